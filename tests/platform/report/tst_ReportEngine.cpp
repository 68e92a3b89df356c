#include "PdfText.h"
#include "TestDatabase.h"
#include "platform/core/Convert.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFolder.h"
#include "platform/report/frmReportViewer.h"
#include "platform/report/modReports.h"
#include "platform/ui/ScriptedDialogs.h"
#include "server/SampleData.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A small report on the employee master: `fields` parameter fields P0, P1, ...
QJsonObject employeeReport(int fields)
{
    QJsonArray parameters;
    for (int i = 0; i < fields; ++i)
        parameters.append(QStringLiteral("P%1").arg(i));
    return QJsonObject{
        {"format", "mirrane-report 1"},
        {"tables",
            QJsonArray{QJsonObject{{"name", "tbcMaster"}, {"location", "PAYROLL.dbo.tbcMaster"},
                           {"logOn", QJsonObject{{"server", "old"}, {"database", "PAYROLL"}, {"user", "sa"}}}},
                QJsonObject{{"name", "tbcDepartment"}, {"location", "tbcDepartment"}}}},
        {"parameters", parameters},
        {"query", "SELECT EmpNum, Lastname, DepartmentCode, MonthRate FROM tbcMaster ORDER BY EmpNum"},
        {"pageHeader", QJsonArray{QJsonObject{{"center", "{?P0}"}, {"style", "title"}}}},
        {"pageFooter", QJsonArray{QJsonObject{{"right", "Page {#page} of {#pages}"}}}},
        {"columns",
            QJsonArray{QJsonObject{{"title", "Number"}, {"field", "EmpNum"}},
                QJsonObject{{"title", "Name"}, {"field", "Lastname"}, {"width", 3}}}},
    };
}

void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QStringList fiftyValues()
{
    QStringList values;
    for (int i = 0; i < 50; ++i)
        values << QStringLiteral("v%1").arg(i);
    return values;
}

QList<frmReportViewer *> viewers()
{
    QList<frmReportViewer *> list;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *v = qobject_cast<frmReportViewer *>(w); v && v->isVisible())
            list << v;
    }
    return list;
}

} // namespace

class tst_ReportEngine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void readErrors_data();
    void readErrors();
    void missingFileOpensNoViewer();
    void resolvesInTheReportsFolderOnly_data();
    void resolvesInTheReportsFolderOnly();
    void valuesGoToFieldsByPosition_data();
    void valuesGoToFieldsByPosition();
    void tablesPointAtTheSession_data();
    void tablesPointAtTheSession();
    void valuesNeverChangeTheQuery_data();
    void valuesNeverChangeTheQuery();
    void groupsTotalsAndPages_data();
    void groupsTotalsAndPages();
    void viewersOwnTheirReports();
    void modalViewerAndDirectPrint();
    void textPrintsAsWritten();
    void documentedExampleRuns_data();
    void documentedExampleRuns();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<TestDatabase> m_db;
    Ui::ScriptedDialogs &dialogs() { return *m_dialogs; }
    std::unique_ptr<Ui::ScriptedDialogs> m_dialogs;
    std::unique_ptr<Ui::ScriptedDialogs::Install> m_installed;
};

void tst_ReportEngine::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    Report::setReportsFolder(m_folder->path());
    m_dialogs = std::make_unique<Ui::ScriptedDialogs>();
    m_installed = std::make_unique<Ui::ScriptedDialogs::Install>(dialogs());
    gReport.reset();
}

void tst_ReportEngine::cleanup()
{
    for (frmReportViewer *v : viewers())
        delete v;
    m_installed.reset();
    Report::setSession({}, {});
    Report::setReportsFolder(QString());
    m_db.reset();
}

void tst_ReportEngine::readErrors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");

    const QJsonObject good = employeeReport(2);
    const auto with = [&](const char *key, const QJsonValue &value) {
        QJsonObject o = good;
        o.insert(QLatin1String(key), value);
        return QJsonDocument(o).toJson();
    };
    QTest::newRow("not JSON") << QByteArray("{\n  \"format\": \n}") << "BAD.RPT is not valid: at line 3";
    QTest::newRow("no object") << QByteArray("[1, 2]") << "is not a report object";
    QTest::newRow("another format") << with("format", "crystal") << "is not in the format";
    QTest::newRow("no query") << with("query", QJsonValue()) << "has no \"query\"";
    QTest::newRow("no columns") << with("columns", QJsonArray()) << "has no columns";
    QTest::newRow("unknown format") << with(
        "columns", QJsonArray{QJsonObject{{"field", "EmpNum"}, {"format", "roman"}}})
                                    << "column 1 has the unknown format \"roman\"";
    QTest::newRow("a password") << with("tables",
        QJsonArray{QJsonObject{{"name", "t"}, {"location", "a.b"}, {"logOn", QJsonObject{{"password", "x"}}}}})
                                << "holds a password";
    QTest::newRow("parameter twice") << with("parameters", QJsonArray{"A", "a"}) << "repeats the name";
    QTest::newRow("view by an unknown parameter")
        << with("views", QJsonObject{{"by", "Nope"}, {"cases", QJsonObject()}}) << "unknown parameter \"Nope\"";
    QTest::newRow("bad view") << with(
        "views", QJsonObject{{"by", "P1"}, {"cases", QJsonObject{{"X", QJsonObject{{"columns", 3}}}}}})
                              << "is not a list";
}

void tst_ReportEngine::readErrors()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    writeFile(m_folder->filePath(QStringLiteral("BAD.RPT")), text);
    try {
        Report::Report::open(m_folder->filePath(QStringLiteral("BAD.RPT")));
        QFAIL("the file was read");
    } catch (const Report::ReportError &e) {
        QVERIFY2(e.message().contains(error), qPrintable(e.message()));
    }
    // Through PrepareReport: the reader's error, no report, no viewer.
    QVERIFY(!PrepareReport(QStringLiteral("REPORTS\\BAD.RPT"), fiftyValues()));
    QCOMPARE(dialogs().records().size(), 1);
    QVERIFY(dialogs().records().at(0).prompt.contains(error));
    QVERIFY(!gReport);
}

void tst_ReportEngine::missingFileOpensNoViewer()
{
    m_db = std::make_unique<TestDatabase>();
    Report::setSession([this]() -> Db::Connection & { return m_db->connection(); }, [] { return Report::LogOn(); });
    writeFile(m_folder->filePath(QStringLiteral("SMALL.RPT")), QJsonDocument(employeeReport(3)).toJson());
    QVERIFY(PrepareReport(QStringLiteral("SMALL.RPT"), fiftyValues()));
    QVERIFY(gReport);

    // A missing file does not leave the earlier report to be shown under a new caption.
    QVERIFY(!PrepareReport(QStringLiteral("C:\\Program\\REPORTS\\NOSUCH.RPT"), fiftyValues()));
    QVERIFY(!gReport);
    ShowReport(true, QStringLiteral("Other Report"), false, false);
    QVERIFY(viewers().isEmpty());
    QCOMPARE(dialogs().records().size(), 1);
    QCOMPARE(dialogs().records().at(0).prompt, QStringLiteral("Report file not found: NOSUCH.RPT"));
}

void tst_ReportEngine::resolvesInTheReportsFolderOnly_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("found");
    QTest::newRow("as named") << "Small.rpt" << true;
    QTest::newRow("other case") << "SMALL.RPT" << true;
    QTest::newRow("backslashes") << "REPORTS\\small.rpt" << true;
    QTest::newRow("full path") << "C:\\Program Files\\Calvor\\REPORTS\\small.RPT" << true;
    QTest::newRow("slashes") << "/somewhere/else/SMALL.rpt" << true;
    QTest::newRow("another file") << "BIG.RPT" << false;
    QTest::newRow("up a folder") << "REPORTS\\.." << false;
    QTest::newRow("empty") << "" << false;
}

void tst_ReportEngine::resolvesInTheReportsFolderOnly()
{
    QFETCH(QString, path);
    QFETCH(bool, found);
    writeFile(m_folder->filePath(QStringLiteral("Small.rpt")), "{}");
    const QString file = Report::resolveReportFile(path);
    QCOMPARE(file.isEmpty(), !found);
    if (found)
        QCOMPARE(file, m_folder->filePath(QStringLiteral("Small.rpt")));
}

void tst_ReportEngine::valuesGoToFieldsByPosition_data()
{
    QTest::addColumn<int>("fields");
    QTest::newRow("52 fields") << 52;
    QTest::newRow("50 fields") << 50;
    QTest::newRow("10 fields") << 10;
    QTest::newRow("no fields") << 0;
}

void tst_ReportEngine::valuesGoToFieldsByPosition()
{
    QFETCH(int, fields);
    writeFile(m_folder->filePath(QStringLiteral("FIELDS.RPT")), QJsonDocument(employeeReport(fields)).toJson());
    QStringList values = fiftyValues();
    values[3] = QString(); // an empty value is a value: the next one still goes to the next field
    QVERIFY(PrepareReport(QStringLiteral("REPORTS\\FIELDS.RPT"), values));
    const auto &parameters = gReport->parameterFields();
    QCOMPARE(parameters.size(), fields);
    for (int i = 0; i < fields; ++i) {
        QCOMPARE(parameters.at(i).hasValue, i < 50);
        QCOMPARE(parameters.at(i).value, i < 50 ? values.at(i) : QString());
    }
}

void tst_ReportEngine::tablesPointAtTheSession_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("location");
    QTest::newRow("database, owner, table") << 0 << "SESSIONDB.dbo.tbcMaster";
    QTest::newRow("no dot") << 1 << "tbcDepartment";
}

void tst_ReportEngine::tablesPointAtTheSession()
{
    QFETCH(int, table);
    QFETCH(QString, location);
    Report::setSession([this]() -> Db::Connection & { return m_db->connection(); },
        [] {
            return Report::LogOn{QStringLiteral("db.host"), QStringLiteral("SESSIONDB"), QStringLiteral("clerk")};
        });
    writeFile(m_folder->filePath(QStringLiteral("T.RPT")), QJsonDocument(employeeReport(1)).toJson());
    QVERIFY(PrepareReport(QStringLiteral("T.RPT"), fiftyValues()));
    const Report::Report::Table &t = gReport->tables().at(table);
    QCOMPARE(t.location, location);
    QCOMPARE(t.server, QStringLiteral("db.host"));
    QCOMPARE(t.database, QStringLiteral("SESSIONDB"));
    QCOMPARE(t.user, QStringLiteral("clerk"));
}

void tst_ReportEngine::valuesNeverChangeTheQuery_data()
{
    TestDatabase::addEngineColumn();
}

void tst_ReportEngine::valuesNeverChangeTheQuery()
{
    QFETCH(QString, engine);
    m_db = std::make_unique<TestDatabase>(engine);
    Server::generateSampleEmployees(m_db->connection(), 30, 7);

    QJsonObject o = employeeReport(3);
    o.insert("parameters", QJsonArray{"Title", "Number", QJsonObject{{"name", "Since"}, {"type", "date"}}});
    o.insert("query",
        "SELECT EmpNum, Lastname FROM tbcMaster WHERE (:Number = '' OR EmpNum = :Number)"
        " AND (:Since IS NULL OR DateEmployed >= :Since) AND Lastname <> ':Number' ORDER BY EmpNum");
    auto report = std::make_shared<Report::Report>(
        Report::ReportDefinition::parse(QJsonDocument(o).toJson(), QStringLiteral("Q.RPT")), QStringLiteral("Q.RPT"));

    const auto count = [&](const QString &number, const QString &since) {
        report->setParameterValue(1, number);
        report->setParameterValue(2, since);
        const auto bound = report->boundQuery(m_db->connection().engine());
        if (bound.sql.contains(number) && !number.isEmpty())
            return -1;
        int rows = 0;
        for (Db::Recordset rs = m_db->connection().select(bound.sql, bound.binds); !rs.eof(); rs.moveNext())
            ++rows;
        return rows;
    };
    QCOMPARE(count(QString(), QString()), 30);
    QCOMPARE(count(QStringLiteral("00007"), QString()), 1);
    QCOMPARE(count(QStringLiteral("x' OR '1'='1"), QString()), 0);
    QCOMPARE(count(QStringLiteral("00007' --"), QString()), 0);
    QCOMPARE(count(QString(), QStringLiteral("01/01/2999")), 0);
    QCOMPARE(count(QString(), QStringLiteral("not a date")), 30);

    QJsonObject unknown = o;
    unknown.insert("query", "SELECT EmpNum, Lastname FROM tbcMaster WHERE EmpNum = :Nobody");
    Report::Report bad(Report::ReportDefinition::parse(QJsonDocument(unknown).toJson(), QStringLiteral("U.RPT")),
        QStringLiteral("U.RPT"));
    QVERIFY_THROWS_EXCEPTION(Report::ReportError, bad.boundQuery(m_db->connection().engine()));
}

void tst_ReportEngine::groupsTotalsAndPages_data()
{
    TestDatabase::addEngineColumn();
}

void tst_ReportEngine::groupsTotalsAndPages()
{
    QFETCH(QString, engine);
    m_db = std::make_unique<TestDatabase>(engine);
    Db::Connection &c = m_db->connection();
    Server::generateSampleEmployees(c, 150, 11);

    QJsonObject o = employeeReport(1);
    o.insert("query",
        "SELECT m.EmpNum AS EmpNum, m.Lastname AS Lastname, d.Description AS Department, m.MonthRate AS MonthRate"
        " FROM tbcMaster m JOIN tbcDepartment d ON d.Code = m.DepartmentCode ORDER BY d.Description, m.EmpNum");
    o.insert("columns",
        QJsonArray{QJsonObject{{"title", "Number"}, {"field", "EmpNum"}},
            QJsonObject{{"title", "Name"}, {"field", "Lastname"}, {"width", 3}},
            QJsonObject{{"title", "Monthly"}, {"field", "MonthRate"}, {"format", "money"}, {"align", "right"},
                {"total", "sum"}, {"width", 2}}});
    o.insert("groups",
        QJsonArray{QJsonObject{{"field", "Department"}, {"header", QJsonArray{"== {Department} =="}},
            {"footer", QJsonArray{"{Department} has {#count} employees"}}, {"totals", true}}});
    o.insert("summary", QJsonArray{"All: {#count} employees, {#sum:MonthRate} a month"});
    writeFile(m_folder->filePath(QStringLiteral("G.RPT")), QJsonDocument(o).toJson());
    QStringList values = fiftyValues();
    values[0] = QStringLiteral("EMPLOYEES BY DEPARTMENT");
    QVERIFY(PrepareReport(QStringLiteral("G.RPT"), values));
    const Report::Document document = gReport->render(c);

    // The group tree: every department once, on the page where it starts.
    Db::Recordset departments = c.select(QStringLiteral(
        "SELECT d.Description AS Department, COUNT(*) AS Employees, SUM(m.MonthRate) AS Total FROM tbcMaster m"
        " JOIN tbcDepartment d ON d.Code = m.DepartmentCode GROUP BY d.Description ORDER BY d.Description"));
    QCOMPARE(document.tree().size(), departments.recordCount());
    QVERIFY(document.pageCount() > 2);

    const QString pdf = m_folder->filePath(QStringLiteral("g.pdf"));
    document.writePdf(pdf, QStringLiteral("Employees"));
    const QString text = pdfText(pdf);
    QCOMPARE(text.count(QStringLiteral("EMPLOYEES BY DEPARTMENT")), document.pageCount());
    for (int page = 1; page <= document.pageCount(); ++page)
        QVERIFY(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(document.pageCount())));
    int i = 0;
    for (; !departments.eof(); departments.moveNext(), ++i) {
        const QString name = departments.text(QStringLiteral("Department"));
        QCOMPARE(document.tree().at(i).text, QStringLiteral("== %1 ==").arg(name));
        if (!text.contains(
                QStringLiteral("%1 has %2 employees").arg(name, departments.text(QStringLiteral("Employees")))))
            qWarning().noquote() << text.left(4000);
        QVERIFY2(text.contains(
                     QStringLiteral("%1 has %2 employees").arg(name, departments.text(QStringLiteral("Employees")))),
            qPrintable(name));
    }
    const QString grand
        = Core::formatFixed(c.scalar(QStringLiteral("SELECT SUM(MonthRate) FROM tbcMaster")).toDouble(), 2, true);
    if (!text.contains(QStringLiteral("All: 150")))
        qWarning().noquote() << text.right(3000);
    QVERIFY2(text.contains(QStringLiteral("All: 150 employees, %1 a month").arg(grand)), qPrintable(grand));
}

void tst_ReportEngine::viewersOwnTheirReports()
{
    m_db = std::make_unique<TestDatabase>();
    Server::generateSampleEmployees(m_db->connection(), 20, 3);
    Report::setSession([this]() -> Db::Connection & { return m_db->connection(); }, [] { return Report::LogOn(); });
    writeFile(m_folder->filePath(QStringLiteral("V.RPT")), QJsonDocument(employeeReport(1)).toJson());

    QVERIFY(PrepareReport(QStringLiteral("V.RPT"), {QStringLiteral("FIRST REPORT")}));
    ShowReport(true, QStringLiteral("First"), false, false);
    QVERIFY(PrepareReport(QStringLiteral("V.RPT"), {QStringLiteral("SECOND REPORT")}));
    ShowReport(true, QStringLiteral("Second"), false, false);
    QList<frmReportViewer *> open = viewers();
    QCOMPARE(open.size(), 2);
    frmReportViewer *first = open.at(0)->windowTitle() == QLatin1String("First") ? open.at(0) : open.at(1);
    QPointer<frmReportViewer> second = first == open.at(0) ? open.at(1) : open.at(0);
    QVERIFY(first->isMaximized() || first->windowState().testFlag(Qt::WindowMaximized));

    first->close();
    QTRY_COMPARE(viewers().size(), 1);
    QVERIFY(!gReport); // closing a viewer releases the report last prepared
    QVERIFY(second);
    QCOMPARE(second->report()->parameterValue(QStringLiteral("P0")), QStringLiteral("SECOND REPORT"));

    // Save as PDF through the dialog service.
    const QString pdf = m_folder->filePath(QStringLiteral("second.pdf"));
    dialogs().answerModal([&](QDialog &d) {
        auto &files = dynamic_cast<QFileDialog &>(d);
        files.selectFile(pdf);
        return int(QDialog::Accepted);
    });
    second->saveAsPdf();
    QVERIFY2(dialogs().unexpected().isEmpty(), qPrintable(dialogs().unexpected().join(QLatin1Char('\n'))));
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("SECOND REPORT")));
    QVERIFY(text.contains(QStringLiteral("00020")));
    QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));

    // A cancelled print dialog prints nothing and says nothing.
    dialogs().cancelModal();
    second->printReport();
    QCOMPARE(dialogs().records().last().prompt, QStringLiteral("QPrintDialog"));
    QVERIFY(dialogs().unexpected().isEmpty());
}

// The notices' viewer is modal: ShowReport returns when it is closed. Direct printing
// goes to the print dialog and opens no viewer.
void tst_ReportEngine::modalViewerAndDirectPrint()
{
    m_db = std::make_unique<TestDatabase>();
    Report::setSession([this]() -> Db::Connection & { return m_db->connection(); }, [] { return Report::LogOn(); });
    writeFile(m_folder->filePath(QStringLiteral("M.RPT")), QJsonDocument(employeeReport(1)).toJson());

    QVERIFY(PrepareReport(QStringLiteral("REPORTS\\M.RPT"), {QStringLiteral("NOTICE")}));
    bool shown = false;
    dialogs().answerModal([&](QDialog &d) {
        shown = d.isVisible() && d.windowTitle() == QLatin1String("Notice of Step Increment");
        return int(QDialog::Rejected);
    });
    ShowReport(false, QStringLiteral("Notice of Step Increment"), false, true);
    QVERIFY(shown);
    QCOMPARE(dialogs().records().last().prompt, QStringLiteral("frmReportViewer"));
    QVERIFY(viewers().isEmpty());

    QVERIFY(PrepareReport(QStringLiteral("M.RPT"), {QStringLiteral("NOTICE")}));
    dialogs().cancelModal();
    ShowReport(false, QStringLiteral("Notice"), true, false);
    QCOMPARE(dialogs().records().last().prompt, QStringLiteral("QPrintDialog"));
    QVERIFY(viewers().isEmpty());
    QVERIFY(dialogs().unexpected().isEmpty());
}

// Brackets, backslashes and Latin letters print as written; a text too wide for its
// column is cut with an ellipsis.
void tst_ReportEngine::textPrintsAsWritten()
{
    m_db = std::make_unique<TestDatabase>();
    const QString name = QStringLiteral("PE\u00d1A (JR.) \\ D'ANGELO");
    m_db->connection().exec(
        QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES ('00001', ?), ('00002', ?)"),
        {name, QString(300, QLatin1Char('W'))});
    writeFile(m_folder->filePath(QStringLiteral("T.RPT")), QJsonDocument(employeeReport(1)).toJson());
    QVERIFY(PrepareReport(QStringLiteral("T.RPT"), {QStringLiteral("N\u00daMERO (\\)")}));
    const QString pdf = m_folder->filePath(QStringLiteral("t.pdf"));
    gReport->render(m_db->connection()).writePdf(pdf, QStringLiteral("T"));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(name), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("N\u00daMERO (\\)")));
    QVERIFY(text.contains(QStringLiteral("WWW\u2026")));
    QVERIFY(!text.contains(QString(300, QLatin1Char('W'))));
}

void tst_ReportEngine::documentedExampleRuns_data()
{
    TestDatabase::addEngineColumn();
}

// The complete example of docs/reports.md reads and runs as it stands.
void tst_ReportEngine::documentedExampleRuns()
{
    QFETCH(QString, engine);
    QFile docs(QStringLiteral(MIRRANE_DOCS_DIR "/reports.md"));
    QVERIFY(docs.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(docs.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("```json\n"));
    QVERIFY(start >= 0);
    const qsizetype end = text.indexOf(QStringLiteral("```"), start + 8);
    writeFile(m_folder->filePath(QStringLiteral("EXAMPLE.RPT")), text.mid(start + 8, end - start - 8).toUtf8());

    m_db = std::make_unique<TestDatabase>(engine);
    Server::generateSampleEmployees(m_db->connection(), 40, 21);
    QStringList values(50);
    values[2] = QStringLiteral("MONTHLY RATES");
    values[8] = QStringLiteral("BYRATE");
    QVERIFY(PrepareReport(QStringLiteral("EXAMPLE.RPT"), values));
    const Report::Document document = gReport->render(m_db->connection());
    const QString pdf = m_folder->filePath(QStringLiteral("example.pdf"));
    document.writePdf(pdf, QStringLiteral("Example"));
    const QString printed = pdfText(pdf);
    QVERIFY(printed.contains(QStringLiteral("MONTHLY RATES")));
    QVERIFY(printed.contains(QStringLiteral("Total number of employees: 40")));
    QVERIFY(printed.contains(QStringLiteral("Grand Total")));
    QVERIFY(!document.tree().isEmpty());
}

QTEST_MAIN(tst_ReportEngine)
#include "tst_ReportEngine.moc"
