#include "PdfText.h"
#include "TestDatabase.h"
#include "TextOverlaps.h"
#include "platform/core/Convert.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFolder.h"
#include "platform/report/RowSource.h"
#include "platform/report/Typeface.h"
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
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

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

// Rows at hand, for laying a report out without a database.
class ListRows : public Report::RowSource {
public:
    ListRows(QStringList columns, QList<QVariantList> rows)
        : m_columns(std::move(columns))
        , m_rows(std::move(rows))
    {
    }
    const QStringList &columns() const override { return m_columns; }
    bool next() override { return ++m_at < m_rows.size(); }
    QVariant value(int column) const override { return m_rows.at(m_at).value(column); }

private:
    QStringList m_columns;
    QList<QVariantList> m_rows;
    qsizetype m_at = -1;
};

// Lays a report out from its file's JSON, its values (P0, P1, ...) and rows at hand.
Report::Document layOutRows(
    const QJsonObject &file, const QStringList &values, const QStringList &columns, const QList<QVariantList> &rows)
{
    Report::Report report(Report::ReportDefinition::parse(QJsonDocument(file).toJson(), QStringLiteral("X.RPT")),
        QStringLiteral("X.RPT"));
    for (qsizetype i = 0; i < values.size(); ++i)
        report.setParameterValue(i, values.at(i));
    ListRows source(columns, rows);
    return report.render(source);
}

// The texts of a page, top to bottom, as printed (page numbers filled in).
QStringList printedTexts(const Report::Document &document, int page)
{
    QStringList texts;
    for (const Report::Document::TextBox &box : document.textBoxes(page))
        texts << box.text;
    return texts;
}

// Whether a page's texts hold a row of the numbered rows laid out here ("R0001").
bool holdsRow(const QStringList &texts)
{
    return std::any_of(
        texts.begin(), texts.end(), [](const QString &t) { return t.startsWith(QLatin1Char('R')) && t.size() == 5; });
}

// The page of the first text that is `text`; -1 when none is.
int pageOf(const Report::Document &document, const QString &text)
{
    for (int p = 0; p < document.pageCount(); ++p) {
        if (printedTexts(document, p).contains(text))
            return p;
    }
    return -1;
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
    void keyFiltersTakeOneOfTwoForms_data();
    void keyFiltersTakeOneOfTwoForms();
    void groupsTotalsAndPages_data();
    void groupsTotalsAndPages();
    void viewersOwnTheirReports();
    void modalViewerAndDirectPrint();
    void textPrintsAsWritten();
    void documentedExampleRuns_data();
    void documentedExampleRuns();
    void documentLayout();
    void lineTextsShareTheWidth_data();
    void lineTextsShareTheWidth();
    void signaturesStayWithTheirNames_data();
    void signaturesStayWithTheirNames();
    void totalsKeepWithTheirLastRows_data();
    void totalsKeepWithTheirLastRows();
    void addressesBreakAfterAtOrDot_data();
    void addressesBreakAfterAtOrDot();
    void aTextIsOneLineExactlyWhenItFits();
    void documentsCountTheirOwnPages_data();
    void documentsCountTheirOwnPages();
    void headingsKeepWithTheirFirstRow_data();
    void headingsKeepWithTheirFirstRow();
    void carriedRowsKeepTheirTitles_data();
    void carriedRowsKeepTheirTitles();
    void continuedPagesNameTheirDocument();
    void continuedPagesNameTheirGroup_data();
    void continuedPagesNameTheirGroup();
    void continuedLettersNameTheirEmployee();
    void lastBandAtTheFootOpensNoPage_data();
    void lastBandAtTheFootOpensNoPage();
    void linesWithSeveralConditions();
    void fontsCarryTheirSubsetTags();
    void viewerGroupTreeAndPageKeys();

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
    QTest::newRow("another format") << with("format", "report-xml") << "is not in the format";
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
    const auto line = [&](const QJsonObject &l) { return with("pageHeader", QJsonArray{l}); };
    QTest::newRow("unknown rule") << line(QJsonObject{{"rule", "wavy"}}) << "has the unknown rule \"wavy\"";
    QTest::newRow("condition without a list")
        << line(QJsonObject{{"left", "x"}, {"when", QJsonObject{{"value", "{?P0}"}}}}) << "exactly one of";
    QTest::newRow("paragraph beside a text")
        << line(QJsonObject{{"left", "x"}, {"paragraph", "y"}}) << "has a paragraph beside";
    QTest::newRow("unknown column titles") << with("columnTitles", "top") << "unknown columnTitles \"top\"";
    QTest::newRow("derived twice") << with("derived",
        QJsonArray{
            QJsonObject{{"name", "Born"}, {"yearsBefore", "P0"}}, QJsonObject{{"name", "BORN"}, {"yearsBefore", "P1"}}})
                                   << "derived parameter 2 repeats the name";
    // A key filter "employee", with other keys of the file as given.
    const auto filter = [&](const QJsonObject &f, const QJsonObject &others = {}) {
        QJsonObject o = good;
        o.insert(QLatin1String("filters"), QJsonObject{{"employee", f}});
        for (auto it = others.begin(); it != others.end(); ++it)
            o.insert(it.key(), it.value());
        return QJsonDocument(o).toJson();
    };
    QTest::newRow("filter on no parameter") << filter(QJsonObject{{"column", "EmpNum"}, {"parameter", "Nobody"}})
                                            << "filter \"employee\" names \"Nobody\", which is not a text parameter";
    QTest::newRow("filter on a date") << filter(QJsonObject{{"column", "EmpNum"}, {"parameter", "P0"}},
        {{"parameters", QJsonArray{QJsonObject{{"name", "P0"}, {"type", "date"}}}}})
                                      << "names \"P0\", which is not a text parameter";
    QTest::newRow("filter on an expression")
        << filter(QJsonObject{{"column", "m.EmpNum OR 1 = 1"}, {"parameter", "P0"}})
        << "has the column \"m.EmpNum OR 1 = 1\", which is not a column's name";
    QTest::newRow("filter without a column") << filter(QJsonObject{{"parameter", "P0"}}) << "has no \"column\"";
    QTest::newRow("filter named as a fragment") << filter(QJsonObject{{"column", "EmpNum"}, {"parameter", "P0"}},
        {{"views",
            QJsonObject{{"by", "P1"},
                {"cases", QJsonObject{{"X", QJsonObject{{"fragments", QJsonObject{{"employee", "1 = 1"}}}}}}}}}})
                                                << "filter \"employee\" has the name of a fragment";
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

void tst_ReportEngine::keyFiltersTakeOneOfTwoForms_data()
{
    TestDatabase::addEngineColumn();
}

// A key filter is written for the value at hand: a blank value (spaces alone, as SQL's
// TRIM sees them) filters nothing; any other value is looked up in the key, bound.
// Whatever the value, the statement is one of two texts. On PostgreSQL the statement
// without the filter is planned for its values at every run, beside the file's own
// settings, and so is the lookup where the statement uses the value beyond the key.
void tst_ReportEngine::keyFiltersTakeOneOfTwoForms()
{
    QFETCH(QString, engine);
    m_db = std::make_unique<TestDatabase>(engine);
    Db::Connection &c = m_db->connection();
    Server::generateSampleEmployees(c, 30, 7);
    QJsonObject o = employeeReport(2);
    o.insert("parameters", QJsonArray{"Title", "Empnum"});
    o.insert("query",
        "SELECT m.EmpNum AS EmpNum, m.Lastname AS Lastname FROM tbcMaster m"
        " WHERE {employee} AND m.Lastname <> '{employee}' ORDER BY m.EmpNum");
    o.insert("filters", QJsonObject{{"employee", QJsonObject{{"column", "m.EmpNum"}, {"parameter", "Empnum"}}}});
    o.insert("serverSettings", QJsonObject{{"jit", "off"}});
    Report::Report report(
        Report::ReportDefinition::parse(QJsonDocument(o).toJson(), QStringLiteral("K.RPT")), QStringLiteral("K.RPT"));

    const bool postgres = c.engine() == Db::Engine::Postgres;
    const std::pair<QString, QString> jit{QStringLiteral("jit"), QStringLiteral("off")};
    const std::pair<QString, QString> planned{QStringLiteral("plan_cache_mode"), QStringLiteral("force_custom_plan")};
    struct Case {
        QString value;
        int rows;
        bool lookup;
    };
    const QList<Case> cases = {{QString(), 30, false}, {QStringLiteral("   "), 30, false},
        {QStringLiteral("00007"), 1, true}, {QStringLiteral("  00007 "), 1, true},
        {QStringLiteral("\t"), 0, true}, // TRIM keeps a tab: no number is one
        {QStringLiteral("00007' OR '1'='1"), 0, true}, {QStringLiteral("99999"), 0, true}};
    using Settings = QList<std::pair<QString, QString>>;
    QSet<QString> texts;
    for (const Case &k : cases) {
        report.setParameterValue(1, k.value);
        const auto bound = report.boundQuery(c.engine());
        texts << bound.sql;
        QVERIFY2(!bound.sql.contains(QLatin1String("00007")), qPrintable(bound.sql));
        QCOMPARE(bound.sql.contains(QLatin1String("WHERE 1 = 1 AND")), !k.lookup);
        const Settings settings = !postgres ? Settings() : k.lookup ? Settings{jit} : Settings{jit, planned};
        QCOMPARE(bound.settings, settings);
        const auto rows = Report::selectRows(c, bound.sql, bound.binds, bound.settings);
        int count = 0;
        while (rows->next())
            ++count;
        QVERIFY2(count == k.rows, qPrintable(k.value));
        if (!postgres) {
            // SQLite looks the number up in the master's key; without one it reads the
            // table as it would without the filter.
            QSqlQuery plan(c.database());
            QVERIFY(plan.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + bound.sql));
            for (qsizetype i = 0; i < bound.binds.size(); ++i)
                plan.bindValue(int(i), c.dialect().bindValue(bound.binds.at(i)));
            QVERIFY(plan.exec() && plan.next());
            QVERIFY2(plan.value(3).toString().startsWith(k.lookup ? "SEARCH m USING" : "SCAN m"),
                qPrintable(plan.value(3).toString()));
        }
    }
    QCOMPARE(texts.size(), 2);

    // The number used beyond the key too: the lookup is planned for it at every run.
    o.insert("query",
        "SELECT m.EmpNum AS EmpNum, m.Lastname AS Lastname FROM tbcMaster m"
        " WHERE {employee} AND TRIM(:Empnum) <> 'x' ORDER BY m.EmpNum");
    Report::Report beyond(
        Report::ReportDefinition::parse(QJsonDocument(o).toJson(), QStringLiteral("K.RPT")), QStringLiteral("K.RPT"));
    beyond.setParameterValue(1, QStringLiteral("00007"));
    const Settings settings = postgres ? Settings{jit, planned} : Settings();
    QCOMPARE(beyond.boundQuery(c.engine()).settings, settings);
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
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("example"); // the n-th JSON block of docs/reports.md
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("sortKey");
    QTest::addColumn<QStringList>("printed");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s list", qPrintable(engine))
            << engine << 0 << "MONTHLY RATES"
            << "BYRATE" << QStringList{"MONTHLY RATES", "Total number of employees: 40", "Grand Total"};
        QTest::addRow("%s document", qPrintable(engine))
            << engine << 1 << "LEAVE CARDS"
            << "NOTE"
            << QStringList{"LEAVE CARDS", "INCLUSIVE DATES", "Days So Far", "Days of leave taken",
                   "Note: checked by HR", "(filed for Vacation Leave)", "in the order they were taken"};
    }
}

// The complete examples of docs/reports.md read and run as they stand.
void tst_ReportEngine::documentedExampleRuns()
{
    QFETCH(QString, engine);
    QFETCH(int, example);
    QFETCH(QString, title);
    QFETCH(QString, sortKey);
    QFETCH(QStringList, printed);
    QFile docs(QStringLiteral(MIRRANE_DOCS_DIR "/reports.md"));
    QVERIFY(docs.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(docs.readAll());
    qsizetype start = -1;
    for (int i = 0; i <= example; ++i) {
        start = text.indexOf(QStringLiteral("```json\n"), start + 1);
        QVERIFY(start >= 0);
    }
    const qsizetype end = text.indexOf(QStringLiteral("```"), start + 8);
    writeFile(m_folder->filePath(QStringLiteral("EXAMPLE.RPT")), text.mid(start + 8, end - start - 8).toUtf8());

    m_db = std::make_unique<TestDatabase>(engine);
    Server::generateSampleEmployees(m_db->connection(), 40, 21);
    QStringList values(50);
    values[2] = title;
    values[4] = QStringLiteral("checked by HR");
    values[8] = sortKey;
    QVERIFY(PrepareReport(QStringLiteral("EXAMPLE.RPT"), values));
    const Report::Document document = gReport->render(m_db->connection());
    const QString pdf = m_folder->filePath(QStringLiteral("example.pdf"));
    document.writePdf(pdf, QStringLiteral("Example"));
    const QString output = pdfText(pdf);
    for (const QString &expected : printed)
        QVERIFY2(output.contains(expected), qPrintable(expected));
    QVERIFY(!document.tree().isEmpty());
}

namespace {

// The texts of a page, top to bottom.
QStringList pageTexts(const Report::Document &document, int page)
{
    QStringList texts;
    for (const Report::Document::Text &t : document.pages().at(page).texts)
        texts << t.text;
    return texts;
}

} // namespace

// The additions for documents: wrapped cells grow their row, paragraphs wrap within the
// margins, column titles print under the group header (and on each page the group goes
// on) or nowhere, a heading spans its columns once, conditions choose lines.
void tst_ReportEngine::documentLayout()
{
    m_db = std::make_unique<TestDatabase>();
    Db::Connection &c = m_db->connection();
    const QString words
        = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu ").repeated(4);
    for (int i = 1; i <= 90; ++i)
        c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, DepartmentCode) VALUES (?, ?, ?)"),
            {QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Name %1").arg(i),
                i <= 80 ? QStringLiteral("A") : QStringLiteral("B")});
    // The first name is longer than the column keeps: the query gives it.
    QJsonObject o = employeeReport(1);
    o.insert("query",
        QStringLiteral("SELECT EmpNum, CASE WHEN EmpNum = '00001' THEN '%1' ELSE Lastname END AS Lastname, "
                       "DepartmentCode FROM tbcMaster ORDER BY DepartmentCode, EmpNum")
            .arg(words.trimmed()));
    o.insert("columnTitles", "group");
    o.insert("grid", true);
    o.insert("columns",
        QJsonArray{QJsonObject{{"title", "Number"}, {"heading", "EMPLOYEE"}, {"field", "EmpNum"}},
            QJsonObject{{"title", "Name"}, {"heading", "EMPLOYEE"}, {"field", "Lastname"}, {"wrap", true}},
            QJsonObject{{"title", "Dept"}, {"field", "DepartmentCode"}}});
    o.insert("groups",
        QJsonArray{QJsonObject{{"field", "DepartmentCode"}, {"newPage", true},
            {"header",
                QJsonArray{QJsonObject{{"left", "Department {DepartmentCode}"}},
                    QJsonObject{{"paragraph", words}, {"indent", 10}},
                    QJsonObject{{"left", "Only for A"},
                        {"when", QJsonObject{{"value", "{DepartmentCode}"}, {"in", QJsonArray{"A"}}}}},
                    QJsonObject{{"rule", "double"}}}}}});
    writeFile(m_folder->filePath(QStringLiteral("D.RPT")), QJsonDocument(o).toJson());
    QVERIFY(PrepareReport(QStringLiteral("D.RPT"), {QStringLiteral("DOCUMENT")}));
    const Report::Document document = gReport->render(c);
    QVERIFY(document.pageCount() >= 3); // A over two pages at least, then B

    const QSizeF size = document.pageSize();
    const double margin = 12 / 25.4 * Report::Document::kUnitsPerInch;
    int titleBlocks = 0;
    for (int p = 0; p < document.pageCount(); ++p) {
        const QStringList texts = pageTexts(document, p);
        // Every page of a group has its titles; the heading prints once over its two columns.
        QCOMPARE(texts.count(QStringLiteral("EMPLOYEE")), 1);
        QCOMPARE(texts.count(QStringLiteral("Number")), 1);
        titleBlocks += 1;
        for (const Report::Document::Text &t : document.pages().at(p).texts) {
            QVERIFY2(!t.text.contains(QChar(0x2026)), qPrintable(t.text)); // nothing cut
            QVERIFY(t.baseline.x() >= margin - 1);
            const double right = t.baseline.x() + document.fonts().at(t.font).advance(t.text);
            QVERIFY2(right <= size.width() - margin + 1, qPrintable(t.text));
        }
    }
    QCOMPARE(titleBlocks, document.pageCount());
    const QStringList first = pageTexts(document, 0);
    QVERIFY(first.contains(QStringLiteral("Only for A")));
    QVERIFY(!pageTexts(document, document.pageCount() - 1).contains(QStringLiteral("Only for A")));
    // The paragraph's lines and the wrapped cell's lines give back every word, in order.
    const QString joined = first.join(QLatin1Char(' ')).simplified();
    QVERIFY(joined.contains(words.simplified()));
    // The wrapped row is several lines high: the next row starts below its last line.
    double titles = 0;
    double lastNameLine = 0;
    double nextRow = 0;
    for (const Report::Document::Text &t : document.pages().at(0).texts) {
        if (t.text == QLatin1String("Number"))
            titles = t.baseline.y();
    }
    for (const Report::Document::Text &t : document.pages().at(0).texts) {
        if (t.font == 0 && t.baseline.y() > titles && words.contains(t.text))
            lastNameLine = std::max(lastNameLine, t.baseline.y());
        if (t.text == QLatin1String("00002"))
            nextRow = t.baseline.y();
    }
    QVERIFY(nextRow > lastNameLine && lastNameLine > 0);
    // Two rules for the double rule, and the grid's rules around the cells.
    QVERIFY(document.pages().at(0).rules.size() > 20);

    // No column titles at all.
    o.insert("columnTitles", "none");
    writeFile(m_folder->filePath(QStringLiteral("D.RPT")), QJsonDocument(o).toJson());
    QVERIFY(PrepareReport(QStringLiteral("D.RPT"), {QStringLiteral("DOCUMENT")}));
    const Report::Document letter = gReport->render(c);
    for (int p = 0; p < letter.pageCount(); ++p) {
        QVERIFY(!pageTexts(letter, p).contains(QStringLiteral("EMPLOYEE")));
        QVERIFY(!pageTexts(letter, p).contains(QStringLiteral("Number")));
    }
}

void tst_ReportEngine::lineTextsShareTheWidth_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("center");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("box");
    const QString address = QStringLiteral(
        "Unit 12-B Dona Remedios Trinidad Condominium, 1234 Archbishop Reyes Avenue, Kasambagan, Cebu City, Cebu 6000");
    const QString name = QStringLiteral("DE LOS SANTOS-MACAPAGAL, MARIA CONCEPCION ESPERANZA VILLAREAL");
    const QString other = QStringLiteral("DR. ANA MARGARITA REYES-FERNANDEZ DE LA CRUZ, MD, FPCP, FPSMS, MHA");
    QTest::newRow("long left, short right") << "Address: " + address + " " + address << ""
                                            << "ZIP Code: 6000" << false;
    QTest::newRow("short left, long right") << "Name:"
                                            << "" << address + " " + address << false;
    QTest::newRow("two long names") << name + " " + name << "" << other + " " + other << false;
    QTest::newRow("three texts") << name << "Certified correct: " + other << "Approved by: " + other << false;
    QTest::newRow("long centre alone") << "" << address + " " + address << "" << false;
    QTest::newRow("long left and centre") << address << name << "" << false;
    QTest::newRow("boxed") << "2 Employee's name: " + name + " " + name << ""
                           << "3 TIN: 111-222-333-000" << true;
    QTest::newRow("page number") << "Printed 03/09/2026 for " + address + " " + address << ""
                                 << "Page {#page} of {#pages}" << false;
}

// The texts of a line each keep to their share of the width: a long one wraps within
// it, none prints over another, every word prints and nothing is cut.
void tst_ReportEngine::lineTextsShareTheWidth()
{
    QFETCH(QString, left);
    QFETCH(QString, center);
    QFETCH(QString, right);
    QFETCH(bool, box);
    const QJsonObject line{{"left", "{?P0}"}, {"center", "{?P1}"}, {"right", "{?P2}"}, {"box", box}};
    const QJsonObject file{{"format", "mirrane-report 1"}, {"parameters", QJsonArray{"P0", "P1", "P2"}},
        {"query", "SELECT 1"}, {"columnTitles", "none"}, {"columns", QJsonArray()},
        {"reportHeader", QJsonArray{line, QJsonObject{{"left", "Next line"}}}}};
    const Report::Document document = layOutRows(file, {left, center, right}, {"X"}, {{1}});
    QCOMPARE(document.pageCount(), 1);
    const QStringList overlaps = overlappingTexts(document, 0);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QLatin1Char('\n'))));

    const QSizeF size = document.pageSize();
    const double margin = 12 / 25.4 * Report::Document::kUnitsPerInch;
    QString printed;
    for (const Report::Document::TextBox &box : document.textBoxes(0)) {
        QVERIFY2(!box.text.contains(QChar(0x2026)), qPrintable(box.text));
        QVERIFY2(box.rect.left() >= margin - 1 && box.rect.right() <= size.width() - margin + 1, qPrintable(box.text));
        printed += box.text + QLatin1Char(' ');
    }
    QString expected = left + QLatin1Char(' ') + center + QLatin1Char(' ') + right;
    expected.replace(QLatin1String("{#page}"), QLatin1String("1"))
        .replace(QLatin1String("{#pages}"), QLatin1String("1"));
    for (const QString &word : expected.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        QVERIFY2(printed.contains(word), qPrintable(word));
    // The line grew: the next line prints below all of it.
    double lowest = 0;
    double next = 0;
    for (const Report::Document::TextBox &box : document.textBoxes(0)) {
        if (box.text == QLatin1String("Next line"))
            next = box.rect.top();
        else
            lowest = std::max(lowest, box.rect.bottom());
    }
    QVERIFY(next >= lowest);
}

void tst_ReportEngine::signaturesStayWithTheirNames_data()
{
    QTest::addColumn<QString>("titles");
    QTest::newRow("titles on every page") << "page";
    QTest::newRow("titles under the group") << "group";
}

// Whatever the number of rows, the signature block prints on one page with its names and
// its total, never on a page of its own: where it does not fit under the last row, that
// row goes to the next page with it. No page shows column titles without a row under them.
void tst_ReportEngine::signaturesStayWithTheirNames()
{
    QFETCH(QString, titles);
    const QJsonArray signatures{QJsonObject{{"left", "Total: {#count}"}, {"style", "bold"}}, "", "",
        QJsonObject{{"left", "Prepared by:"}, {"right", "Approved by:"}}, "", "",
        QJsonObject{{"left", "{?P0}"}, {"right", "{?P1}"}, {"style", "bold"}},
        QJsonObject{{"left", "Officer-in-Charge"}, {"right", "Administrator"}, {"style", "small"}}};
    QJsonObject file{{"format", "mirrane-report 1"}, {"parameters", QJsonArray{"P0", "P1"}}, {"query", "SELECT 1"},
        {"pageHeader", QJsonArray{QJsonObject{{"center", "LIST"}, {"style", "title"}}}},
        {"pageFooter", QJsonArray{QJsonObject{{"right", "Page {#page} of {#pages}"}}}}, {"columnTitles", titles},
        {"columns",
            QJsonArray{QJsonObject{{"title", "Number"}, {"field", "EmpNum"}},
                QJsonObject{{"title", "Name"}, {"field", "Name"}, {"width", 3}}}}};
    if (titles == QLatin1String("group")) {
        // One group over all rows, its footer the signatures (as a document per employee).
        file.insert("groups",
            QJsonArray{QJsonObject{{"field", "Group"}, {"header", QJsonArray{"The group"}}, {"footer", signatures}}});
    } else {
        file.insert("summary", signatures);
    }
    int moved = 0;
    for (int count = 40; count <= 110; ++count) {
        QList<QVariantList> rows;
        for (int i = 1; i <= count; ++i)
            rows << QVariantList{QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0')),
                QStringLiteral("Name %1").arg(i), QStringLiteral("G")};
        const Report::Document document = layOutRows(
            file, {QStringLiteral("JOSE CRUZ"), QStringLiteral("DR. ANA REYES")}, {"EmpNum", "Name", "Group"}, rows);
        const int prepared = pageOf(document, QStringLiteral("Prepared by:"));
        QVERIFY(prepared >= 0);
        QCOMPARE(pageOf(document, QStringLiteral("JOSE CRUZ")), prepared);
        QCOMPARE(pageOf(document, QStringLiteral("Administrator")), prepared);
        QCOMPARE(pageOf(document, QStringLiteral("Total: %1").arg(count)), prepared);
        QCOMPARE(pageOf(document, QStringLiteral("R%1").arg(count, 4, 10, QLatin1Char('0'))), prepared);
        if (prepared > pageOf(document, QStringLiteral("R%1").arg(count - 1, 4, 10, QLatin1Char('0'))))
            ++moved;
        for (int p = 0; p < document.pageCount(); ++p) {
            const QStringList texts = printedTexts(document, p);
            if (!texts.contains(QStringLiteral("Number")))
                continue;
            QVERIFY2(holdsRow(texts),
                qPrintable(QStringLiteral("%1 rows: page %2 has titles and no row").arg(count).arg(p + 1)));
            // The block that moved prints right under the page header, where the titles were.
            QVERIFY(overlappingTexts(document, p).isEmpty());
        }
    }
    QVERIFY(moved > 0); // some counts take the last row over to the block's page
}

void tst_ReportEngine::totalsKeepWithTheirLastRows_data()
{
    QTest::addColumn<QString>("titles");
    QTest::addColumn<bool>("grouped");
    QTest::newRow("grand total under the page's titles") << "page" << false;
    QTest::newRow("group totals under the page's titles") << "page" << true;
    QTest::newRow("group totals under the group's titles") << "group" << true;
}

// A totals row, a group's footer and the summary never start a page of their own (under
// the column titles, with no row): where they do not fit under the last row, that row
// (with its group's heading when the group opened there) goes to the next page with them.
void tst_ReportEngine::totalsKeepWithTheirLastRows()
{
    QFETCH(QString, titles);
    QFETCH(bool, grouped);
    QJsonObject file{{"format", "mirrane-report 1"}, {"query", "SELECT 1"},
        {"pageHeader", QJsonArray{QJsonObject{{"center", "PLANTILLA"}, {"style", "title"}}}},
        {"pageFooter", QJsonArray{QJsonObject{{"right", "Page {#page} of {#pages}"}}}}, {"columnTitles", titles},
        {"columns",
            QJsonArray{QJsonObject{{"title", "Item"}, {"field", "Item"}},
                QJsonObject{{"title", "Name"}, {"field", "Name"}, {"width", 3}},
                QJsonObject{{"title", "Rate"}, {"field", "Rate"}, {"format", "money"}, {"total", "sum"}}}},
        {"summary", QJsonArray{"", QJsonObject{{"left", "Total items: {#count}"}, {"style", "bold"}}}},
        {"summaryTotals", true}};
    if (grouped) {
        file.insert("groups",
            QJsonArray{QJsonObject{{"field", "Group"}, {"header", QJsonArray{"Department {Group}"}},
                {"footer", QJsonArray{"Items of {Group}: {#count}"}}, {"totals", true}}});
    }
    int carried = 0;
    for (int count = 40; count <= 110; ++count) {
        QList<QVariantList> rows;
        for (int i = 1; i <= count; ++i) {
            // The last department has a single row.
            rows << QVariantList{QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0')),
                QStringLiteral("Name %1").arg(i), 1000, i < count ? QStringLiteral("A") : QStringLiteral("B")};
        }
        const Report::Document document = layOutRows(file, {}, {"Item", "Name", "Rate", "Group"}, rows);
        const QString last = QStringLiteral("R%1").arg(count, 4, 10, QLatin1Char('0'));
        QStringList totals{QStringLiteral("Grand Total"), QStringLiteral("Total items: %1").arg(count)};
        if (grouped)
            totals << QStringLiteral("Department B") << QStringLiteral("Items of B: 1");
        for (const QString &total : std::as_const(totals))
            QVERIFY2(pageOf(document, total) == pageOf(document, last),
                qPrintable(QStringLiteral("%1 rows: \"%2\" on page %3, the last row on page %4")
                               .arg(count)
                               .arg(total)
                               .arg(pageOf(document, total) + 1)
                               .arg(pageOf(document, last) + 1)));
        if (pageOf(document, last) > pageOf(document, QStringLiteral("R%1").arg(count - 1, 4, 10, QLatin1Char('0'))))
            ++carried;
        for (int p = 0; p < document.pageCount(); ++p) {
            const QStringList texts = printedTexts(document, p);
            QVERIFY2(holdsRow(texts) || !texts.contains(QStringLiteral("Item")),
                qPrintable(QStringLiteral("%1 rows: page %2 has titles and no row").arg(count).arg(p + 1)));
            QVERIFY(overlappingTexts(document, p).isEmpty());
        }
        // The carried block prints where it was laid out, the tree entry with it.
        if (grouped) {
            const Report::Document::TreeEntry &entry = document.tree().last();
            QCOMPARE(entry.text, QStringLiteral("Department B"));
            QCOMPARE(entry.page, pageOf(document, QStringLiteral("Department B")));
        }
    }
    QVERIFY(carried > 0); // some counts leave no room for the totals under the last row
}

void tst_ReportEngine::addressesBreakAfterAtOrDot_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("room"); // a text as wide as the line
    QTest::addColumn<QStringList>("lines"); // empty: any lines that end after '@' or '.'
    QTest::newRow("an address one letter too wide")
        << "dwenceslao@example.org"
        << "dwenceslao@example.or" << QStringList{"dwenceslao@example.", "org"};
    QTest::newRow("a dotted name before the '@'")
        << "juan.dela.cruz@example.org"
        << "juan.dela.cruz@exa" << QStringList{"juan.dela.cruz@", "example.org"};
    QTest::newRow("a long address over several lines")
        << "maria.concepcion.delossantos-macapagal@rehabilitation-services.example.org"
        << "delossantos-macapagal@re" << QStringList();
    QTest::newRow("after a word of the text") << "E-mail: lquimpo@example.org"
                                              << "lquimpo@exampl" << QStringList{"E-mail:", "lquimpo@", "example.org"};
}

// A word wider than its line breaks after its last '@' or '.' that fits, so an address
// never loses its last letters to the next line ("...@example.or" then "g"); a word
// without either breaks where the line is full.
void tst_ReportEngine::addressesBreakAfterAtOrDot()
{
    QFETCH(QString, text);
    QFETCH(QString, room);
    QFETCH(QStringList, lines);
    const Report::Typeface face(80, false); // 8 points
    const double width = face.advance(room);
    const QStringList wrapped = face.wrapped(text, width);
    if (!lines.isEmpty())
        QCOMPARE(wrapped, lines);
    QVERIFY(wrapped.size() > 1);
    QCOMPARE(wrapped.join(QString()), QString(text).remove(QLatin1Char(' ')));
    for (qsizetype i = 0; i < wrapped.size(); ++i) {
        QVERIFY2(face.advance(wrapped.at(i)) <= width, qPrintable(wrapped.at(i)));
        if (i + 1 < wrapped.size() && !text.contains(wrapped.at(i) + QLatin1Char(' ')))
            QVERIFY2(wrapped.at(i).endsWith(QLatin1Char('@')) || wrapped.at(i).endsWith(QLatin1Char('.')),
                qPrintable(wrapped.join(QLatin1Char('|'))));
    }

    // Without '@' or '.', the word breaks where the line is full.
    const QString plain = QStringLiteral("rehabilitationservices");
    const QStringList broken = face.wrapped(plain, face.advance(QStringLiteral("rehabilitation")));
    QCOMPARE(broken, (QStringList{"rehabilitation", "services"}));
}

// A cell is one line, as it stands, exactly when it fits its width; blanks around and
// between its words count once, and a text that does not fit goes on over more lines.
void tst_ReportEngine::aTextIsOneLineExactlyWhenItFits()
{
    const Report::Typeface face(80, false);
    const QStringList texts{"DELA CRUZ, JUAN P.", "Ñ ₱ 1,234.50", "NURSING SERVICE-WARD 3 (ANNEX)", "SANTOS"};
    for (const QString &text : texts) {
        const double own = face.advance(text);
        for (double width : {own - 1.0, own - 1e-4, own + 1e-4, own + 1.0}) {
            const QStringList lines = face.wrapped(text, width);
            if (width > own)
                QCOMPARE(lines, QStringList{text});
            else if (text.contains(QLatin1Char(' ')))
                QVERIFY2(lines.size() > 1, qPrintable(text));
            // the indent of the first line counts against the room
            QCOMPARE(face.wrapped(text, width + 20, 20).size(), lines.size());
        }
    }
    QCOMPARE(face.wrapped(QStringLiteral("  DELA  CRUZ "), 1e6), QStringList{"DELA CRUZ"});
    QCOMPARE(face.wrapped(QStringLiteral("LINE ONE\r\nLINE TWO"), 1e6), (QStringList{"LINE ONE", "LINE TWO"}));
}

void tst_ReportEngine::documentsCountTheirOwnPages_data()
{
    QTest::addColumn<bool>("inner");
    QTest::newRow("the document is the group") << false;
    QTest::newRow("the document is an inner group") << true;
}

// A group that starts each value on a page of its own is a document: "Page n of m"
// counts its pages, not the run's.
void tst_ReportEngine::documentsCountTheirOwnPages()
{
    QFETCH(bool, inner);
    QJsonArray groups{QJsonObject{{"field", "EmpNum"}, {"newPage", true}, {"header", QJsonArray{"Employee {EmpNum}"}}}};
    if (inner)
        groups.prepend(QJsonObject{{"field", "Department"}, {"header", QJsonArray{"Department {Department}"}}});
    const QJsonObject file{{"format", "mirrane-report 1"}, {"query", "SELECT 1"},
        {"pageFooter", QJsonArray{QJsonObject{{"left", "Printed {#today}"}, {"right", "Page {#page} of {#pages}"}}}},
        {"columns", QJsonArray{QJsonObject{{"title", "Line"}, {"field", "Line"}}}}, {"groups", groups}};
    // Employees of 150, 3 and 70 lines; the second and third in another department.
    QList<QVariantList> rows;
    const QList<QPair<QString, int>> employees{{"A", 150}, {"B", 3}, {"C", 70}};
    for (const auto &[employee, lines] : employees) {
        for (int i = 1; i <= lines; ++i)
            rows << QVariantList{employee == QLatin1String("A") ? "D1" : "D2", employee, i};
    }
    const Report::Document document = layOutRows(file, {}, {"Department", "EmpNum", "Line"}, rows);
    QList<int> starts;
    for (const QString &employee : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        starts << pageOf(document, QStringLiteral("Employee ") + employee);
    starts << document.pageCount();
    QCOMPARE(starts.at(0), 0);
    QVERIFY(starts.at(1) >= 2); // the first takes more than a page
    QCOMPARE(starts.at(2), starts.at(1) + 1);
    QVERIFY(starts.at(3) > starts.at(2) + 1);
    for (int d = 0; d < 3; ++d) {
        const int pages = starts.at(d + 1) - starts.at(d);
        for (int p = starts.at(d); p < starts.at(d + 1); ++p) {
            const QString expected = QStringLiteral("Page %1 of %2").arg(p - starts.at(d) + 1).arg(pages);
            QVERIFY2(printedTexts(document, p).contains(expected),
                qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(printedTexts(document, p).join(" | "))));
        }
    }
}

void tst_ReportEngine::headingsKeepWithTheirFirstRow_data()
{
    QTest::addColumn<bool>("nested");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<QString>("titles");
    QTest::newRow("nested groups") << true << false << "page";
    QTest::newRow("nested groups, titles under the inner one") << true << false << "group";
    QTest::newRow("a first row that wraps") << false << true << "page";
    QTest::newRow("nested groups and a first row that wraps") << true << true << "group";
}

// Wherever the page ends, a group's heading prints on the page of its first row: an outer
// heading with the inner ones under it, and a heading whose first row wraps onto several
// lines, go to the next page with that row rather than stay alone at the foot.
void tst_ReportEngine::headingsKeepWithTheirFirstRow()
{
    QFETCH(bool, nested);
    QFETCH(bool, wraps);
    QFETCH(QString, titles);
    QJsonArray groups{QJsonObject{{"field", "Department"},
        {"header", QJsonArray{QJsonObject{{"left", "Department {Department}"}, {"style", "heading"}}}},
        {"footer", QJsonArray{QJsonObject{{"left", "Employees: {#count}"}}}}}};
    if (nested) {
        groups.prepend(QJsonObject{{"field", "Month"},
            {"header", QJsonArray{QJsonObject{{"left", "Month {Month}"}, {"style", "heading"}}, ""}}});
    }
    const QJsonObject file{{"format", "mirrane-report 1"}, {"query", "SELECT 1"},
        {"pageHeader", QJsonArray{QJsonObject{{"center", "LIST"}, {"style", "title"}}}},
        {"pageFooter", QJsonArray{QJsonObject{{"right", "Page {#page} of {#pages}"}}}}, {"columnTitles", titles},
        {"columns",
            QJsonArray{QJsonObject{{"title", "Number"}, {"field", "EmpNum"}},
                QJsonObject{{"title", "Name"}, {"field", "Name"}, {"wrap", true}},
                QJsonObject{{"title", "Position"}, {"field", "Position"}, {"wrap", true}}}},
        {"groups", groups}};
    const QString longName = QStringLiteral("DE LOS SANTOS-MACAPAGAL, MARIA CONCEPCION ESPERANZA VILLAREAL");
    const QString longPosition
        = QStringLiteral("Supervising Physical Therapist and Rehabilitation Coordinator of the Outpatient Clinic");
    // Rows enough to fill most of a page, then groups of one or two rows each: as the
    // first count grows, each heading meets the foot of the page at every height.
    int failures = 0;
    for (int filler = 30; filler <= 75; ++filler) {
        QList<QVariantList> rows;
        int number = 0;
        const auto add = [&](const QString &month, const QString &department, bool first) {
            ++number;
            rows << QVariantList{month, department, QStringLiteral("R%1").arg(number, 4, 10, QLatin1Char('0')),
                wraps && first ? longName : QStringLiteral("Name %1").arg(number),
                wraps && first ? longPosition : QStringLiteral("Nurse")};
        };
        for (int i = 0; i < filler; ++i)
            add(QStringLiteral("M0"), QStringLiteral("D0"), false);
        for (int m = 1; m <= 3; ++m) {
            for (int d = 1; d <= 3; ++d) {
                const QString month = QStringLiteral("M%1").arg(nested ? m : 0);
                const QString department = QStringLiteral("D%1%2").arg(m).arg(d);
                add(month, department, true);
                add(month, department, false);
            }
        }
        const Report::Document document
            = layOutRows(file, {}, {"Month", "Department", "EmpNum", "Name", "Position"}, rows);
        // Each heading is on the page of the first row under it.
        for (int r = filler; r < rows.size(); r += 2) {
            const QVariantList &row = rows.at(r);
            const int first = pageOf(document, row.at(2).toString());
            QVERIFY(first >= 0);
            QStringList headings{QStringLiteral("Department ") + row.at(1).toString()};
            if (nested && (r == filler || rows.at(r - 1).at(0) != row.at(0)))
                headings << QStringLiteral("Month ") + row.at(0).toString();
            for (const QString &heading : std::as_const(headings)) {
                const int page = pageOf(document, heading);
                if (page != first && ++failures <= 5)
                    qWarning("%d rows before: \"%s\" on page %d, its first row %s on page %d", filler,
                        qPrintable(heading), page + 1, qPrintable(row.at(2).toString()), first + 1);
            }
        }
        for (int p = 0; p < document.pageCount(); ++p)
            QVERIFY(overlappingTexts(document, p).isEmpty());
    }
    QCOMPARE(failures, 0);
}

namespace {

// A document per employee, its column titles on every page or under the employee's
// heading, closed by a totals row, a footer of signatures or a summary.
QJsonObject carriedRowsFile(const QString &titles, const QString &closing)
{
    QJsonObject group{{"field", "EmpNum"}, {"newPage", true},
        {"header", QJsonArray{QJsonObject{{"left", "Employee {EmpNum}"}, {"style", "bold"}}, "Lines of service"}}};
    const QJsonArray signatures{"", QJsonObject{{"left", "Prepared by:"}, {"right", "Approved by:"}}, "", "",
        QJsonObject{{"left", "JOSE CRUZ"}, {"right", "DR. ANA REYES"}, {"style", "bold"}}};
    QJsonObject file{{"format", "mirrane-report 1"}, {"query", "SELECT 1"},
        {"pageHeader",
            QJsonArray{QJsonObject{{"center", "SERVICE RECORD"}, {"style", "title"}}, QJsonObject{{"rule", "single"}}}},
        {"pageFooter", QJsonArray{QJsonObject{{"right", "Page {#page} of {#pages}"}}}}, {"columnTitles", titles},
        {"grid", true},
        {"columns",
            QJsonArray{QJsonObject{{"title", "Line No."}, {"heading", "SERVICE"}, {"field", "Line"}},
                QJsonObject{{"title", "Particulars"}, {"heading", "SERVICE"}, {"field", "Name"}, {"width", 3}},
                QJsonObject{{"title", "Days"}, {"field", "Days"}, {"format", "number"}, {"total", "sum"}}}}};
    if (closing == QLatin1String("totals"))
        group.insert("totals", true);
    else if (closing == QLatin1String("footer"))
        group.insert("footer", signatures);
    else
        file.insert("summary", signatures);
    file.insert("groups", QJsonArray{group});
    return file;
}

} // namespace

void tst_ReportEngine::carriedRowsKeepTheirTitles_data()
{
    QTest::addColumn<QString>("titles");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<int>("count");
    // A page holds some 60 rows under these titles: the counts about the foot of the
    // first and of the second page of the card, where its last row goes over with what
    // closes the card.
    for (const char *titles : {"page", "group"}) {
        for (const char *closing : {"totals", "footer", "summary"}) {
            for (int first : {54, 116}) {
                for (int count = first; count <= first + 8; ++count)
                    QTest::addRow("%s, %s, %d rows", titles, closing, count) << titles << closing << count;
            }
        }
    }
}

// A row that goes over to the next page with its group's totals, footer or the summary
// prints under its column titles there, as every row does, wherever the file puts the
// titles: under the page header or under the employee's heading.
void tst_ReportEngine::carriedRowsKeepTheirTitles()
{
    QFETCH(QString, titles);
    QFETCH(QString, closing);
    QFETCH(int, count);
    const auto number = [](int i) { return QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0')); };
    // A card of a few lines first: the card of `count` lines starts on a page of its own.
    QList<QVariantList> rows;
    for (int i = 1; i <= 3; ++i)
        rows << QVariantList{"A", QStringLiteral("A%1").arg(i), QStringLiteral("Line %1").arg(i), 1.0};
    for (int i = 1; i <= count; ++i)
        rows << QVariantList{"B", number(i), QStringLiteral("Line %1").arg(i), 1.0};
    const Report::Document document
        = layOutRows(carriedRowsFile(titles, closing), {}, {"EmpNum", "Line", "Name", "Days"}, rows);
    const QString total = closing == QLatin1String("totals") ? QStringLiteral("Total") : QStringLiteral("JOSE CRUZ");
    QCOMPARE(pageOf(document, number(count)), document.pageCount() - 1);
    QVERIFY(printedTexts(document, document.pageCount() - 1).contains(total));
    for (int p = 0; p < document.pageCount(); ++p) {
        const QList<Report::Document::TextBox> boxes = document.textBoxes(p);
        double titlesBottom = -1;
        for (const Report::Document::TextBox &box : boxes) {
            if (box.text == QLatin1String("Line No."))
                titlesBottom = box.rect.bottom();
        }
        for (const Report::Document::TextBox &box : boxes) {
            if (box.text.startsWith(QLatin1Char('R')) && box.text.size() == 5)
                QVERIFY2(titlesBottom >= 0 && box.rect.top() > titlesBottom,
                    qPrintable(QStringLiteral("page %1: row %2 without its titles over it: %3")
                                   .arg(p + 1)
                                   .arg(box.text, printedTexts(document, p).join(QStringLiteral(" | ")))));
        }
        QVERIFY(overlappingTexts(document, p).isEmpty());
    }
}

// A page-header line marked "continued" prints on each page that goes on with the page
// before, with the fields of the rows there, and on no first page of the report or of a
// document: a leave card's second page names its employee.
void tst_ReportEngine::continuedPagesNameTheirDocument()
{
    const QJsonObject file{{"format", "mirrane-report 1"}, {"query", "SELECT 1"},
        {"pageHeader",
            QJsonArray{QJsonObject{{"center", "LEAVE CARD"}, {"style", "title"}},
                QJsonObject{{"left", "Name: {Name}"}, {"right", "(continued)"}, {"continued", true}}}},
        {"pageFooter", QJsonArray{QJsonObject{{"right", "Page {#page} of {#pages}"}}}},
        {"columns", QJsonArray{QJsonObject{{"title", "Line"}, {"field", "Line"}}}},
        {"groups",
            QJsonArray{QJsonObject{{"field", "EmpNum"}, {"newPage", true},
                {"header", QJsonArray{QJsonObject{{"left", "Employee {Name}"}}}},
                {"footer", QJsonArray{QJsonObject{{"left", "End of {Name}"}}}}}}}};
    // A card of 150 lines, one of 3 and one of 70.
    QList<QVariantList> rows;
    const QList<QPair<QString, int>> employees{{"ANA", 150}, {"BEN", 3}, {"CORA", 70}};
    for (const auto &[name, lines] : employees) {
        for (int i = 1; i <= lines; ++i)
            rows << QVariantList{name, name, QStringLiteral("%1-%2").arg(name).arg(i)};
    }
    const Report::Document document = layOutRows(file, {}, {"EmpNum", "Name", "Line"}, rows);
    QList<int> starts;
    for (const auto &employee : employees)
        starts << pageOf(document, QStringLiteral("Employee ") + employee.first);
    starts << document.pageCount();
    QVERIFY(starts.at(1) - starts.at(0) >= 2);
    QVERIFY(starts.at(3) - starts.at(2) >= 2);
    for (int d = 0; d < 3; ++d) {
        const QString name = employees.at(d).first;
        for (int p = starts.at(d); p < starts.at(d + 1); ++p) {
            const QStringList texts = printedTexts(document, p);
            const bool first = p == starts.at(d);
            QCOMPARE(texts.contains(QStringLiteral("(continued)")), !first);
            QCOMPARE(texts.contains(QStringLiteral("Name: ") + name), !first);
            QCOMPARE(texts.filter(QStringLiteral("Name: ")).size(), first ? 0 : 1);
            // It prints under the title, above the rows of the page.
            if (!first)
                QCOMPARE(texts.indexOf(QStringLiteral("Name: ") + name), 1);
        }
    }
    // Nowhere but in the page header and the group headers.
    const QJsonObject continuedLine{{"left", "Total"}, {"continued", true}};
    QJsonObject inSummary = file;
    inSummary.insert("summary", QJsonArray{continuedLine});
    QJsonObject inFooter = file;
    inFooter.insert("groups", QJsonArray{QJsonObject{{"field", "EmpNum"}, {"footer", QJsonArray{continuedLine}}}});
    for (const QJsonObject &misplaced : {inSummary, inFooter}) {
        try {
            Report::ReportDefinition::parse(QJsonDocument(misplaced).toJson(), QStringLiteral("X.RPT"));
            QFAIL("a continued line outside the page header and the group headers was read");
        } catch (const Report::ReportError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("continued")), qPrintable(e.message()));
        }
    }
}

void tst_ReportEngine::continuedPagesNameTheirGroup_data()
{
    QTest::addColumn<bool>("nested");
    QTest::newRow("employees") << false;
    QTest::newRow("employees in departments") << true;
}

// A group-header line marked "continued" prints not where the group opens but at the top
// of each page that goes on with the group, under the page header (outer group first),
// with the fields of the rows that go on: a ledger of several employees names, over the
// rows that go on from the page before, the employee they belong to, also where the next
// employee starts under them, and names no one on a page that starts with the next one.
void tst_ReportEngine::continuedPagesNameTheirGroup()
{
    QFETCH(bool, nested);
    QJsonArray groups{QJsonObject{{"field", "EmpNum"}, {"totals", true},
        {"header",
            QJsonArray{QJsonObject{{"left", "Employee {EmpNum}"}, {"style", "bold"}},
                QJsonObject{{"left", "Name: {EmpNum}"}, {"right", "(continued)"}, {"continued", true}}}}}};
    if (nested) {
        groups.prepend(QJsonObject{{"field", "Department"},
            {"header",
                QJsonArray{QJsonObject{{"left", "Department {Department}"}, {"style", "heading"}},
                    QJsonObject{{"left", "Department {Department} (continued)"}, {"continued", true}}}}});
    }
    const QJsonObject file{{"format", "mirrane-report 1"}, {"query", "SELECT 1"},
        {"pageHeader", QJsonArray{QJsonObject{{"center", "LEDGER"}, {"style", "title"}}}},
        {"pageFooter", QJsonArray{QJsonObject{{"right", "Page {#page} of {#pages}"}}}}, {"columnTitles", "group"},
        {"columns",
            QJsonArray{QJsonObject{{"title", "Line"}, {"field", "Line"}},
                QJsonObject{{"title", "Days"}, {"field", "Days"}, {"format", "number"}, {"total", "sum"}}}},
        {"groups", groups}, {"summary", QJsonArray{"", "CERTIFIED CORRECT:", "", "", "LORNA CRUZ"}}};
    // ANA's lines, from a page and a half to over two pages, then BEN's two in her
    // department and CORA's one in another.
    const QHash<QString, QString> departments{{"ANA", "D1"}, {"BEN", "D1"}, {"CORA", "D2"}};
    int nextUnderCarried = 0;
    for (int count = 40; count <= 130; ++count) {
        QList<QVariantList> rows;
        for (const auto &[employee, lines] : QList<QPair<QString, int>>{{"ANA", count}, {"BEN", 2}, {"CORA", 1}}) {
            for (int i = 1; i <= lines; ++i)
                rows << QVariantList{
                    departments.value(employee), employee, QStringLiteral("%1-%2").arg(employee).arg(i), 1.0};
        }
        const Report::Document document = layOutRows(file, {}, {"Department", "EmpNum", "Line", "Days"}, rows);
        for (int p = 0; p < document.pageCount(); ++p) {
            const QStringList texts = printedTexts(document, p);
            // What the page's body starts with, under the title and the column titles.
            QString first;
            for (const QString &text : texts.mid(1)) {
                if (!text.startsWith(QLatin1String("Name: ")) && !text.endsWith(QLatin1String("(continued)"))
                    && text != QLatin1String("Line") && text != QLatin1String("Days")) {
                    first = text;
                    break;
                }
            }
            // Whose rows go on at the top of the page: those of a row there before any
            // heading. The department goes on too where a page starts with a row or with
            // the heading of an employee.
            const bool rowGoesOn = first.contains(QLatin1Char('-'));
            QString employee;
            if (rowGoesOn)
                employee = first.section(QLatin1Char('-'), 0, 0);
            else if (first.startsWith(QLatin1String("Employee ")))
                employee = first.mid(9);
            QStringList expected{QStringLiteral("LEDGER")};
            if (nested && !employee.isEmpty())
                expected << QStringLiteral("Department %1 (continued)").arg(departments.value(employee));
            if (rowGoesOn)
                expected << QStringLiteral("Name: ") + employee << QStringLiteral("(continued)");
            const QString failure
                = QStringLiteral("%1 lines, page %2: %3").arg(count).arg(p + 1).arg(texts.join(" | "));
            QVERIFY2(texts.mid(0, expected.size()) == expected, qPrintable(failure));
            QVERIFY2(
                texts.filter(QStringLiteral("continued")).size() == expected.filter(QStringLiteral("continued")).size()
                    && texts.filter(QStringLiteral("Name: ")).size() == (rowGoesOn ? 1 : 0),
                qPrintable(failure));
            if (rowGoesOn && employee == QLatin1String("ANA") && texts.contains(QStringLiteral("Employee BEN")))
                ++nextUnderCarried;
            QVERIFY(overlappingTexts(document, p).isEmpty());
        }
    }
    QVERIFY(nextUnderCarried > 0); // some counts start BEN under ANA's rows on her last page
}

// A letter laid out in its group's header and footer, one to a page, names its employee
// at the top of each page after its first where its text runs over: the group is open
// from its header's first line.
void tst_ReportEngine::continuedLettersNameTheirEmployee()
{
    const QString body = QStringLiteral("This paragraph of the letter goes on and on. ").repeated(300);
    const QJsonObject file{{"format", "mirrane-report 1"}, {"query", "SELECT 1"},
        {"pageHeader", QJsonArray{QJsonObject{{"center", "HOSPITAL"}, {"style", "title"}}}}, {"columnTitles", "none"},
        {"columns", QJsonArray{}},
        {"groups",
            QJsonArray{QJsonObject{{"field", "EmpNum"}, {"newPage", true},
                {"header",
                    QJsonArray{QJsonObject{{"left", "Name: {EmpNum}"}, {"right", "(continued)"}, {"continued", true}},
                        "Dear {EmpNum}:", QJsonObject{{"paragraph", body}}}},
                {"footer", QJsonArray{"", "Very truly yours,", "", "", "DR. ANA REYES"}}}}}};
    const Report::Document document = layOutRows(file, {}, {"EmpNum"}, {{"ANA"}, {"BEN"}});
    const int second = pageOf(document, QStringLiteral("Dear BEN:"));
    QCOMPARE(pageOf(document, QStringLiteral("Dear ANA:")), 0);
    QVERIFY(second >= 2);
    QVERIFY(document.pageCount() >= second + 2);
    for (int p = 0; p < document.pageCount(); ++p) {
        const QStringList texts = printedTexts(document, p);
        const bool first = p == 0 || p == second;
        const QStringList expected = first
            ? QStringList()
            : QStringList{QStringLiteral("Name: ") + (p < second ? QStringLiteral("ANA") : QStringLiteral("BEN"))};
        QVERIFY2(texts.filter(QStringLiteral("Name: ")) == expected,
            qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(texts.join(" | "))));
    }
}

void tst_ReportEngine::lastBandAtTheFootOpensNoPage_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("a letter") << "letter";
    QTest::newRow("a letter, then a summary of blank lines") << "blank summary";
    QTest::newRow("letters of two documents, each closed by blank lines") << "blank footers";
    QTest::newRow("the rows of a group") << "rows";
}

// Whatever the margins, a report whose last band ends at the foot of its page, or within
// the space after its last group, prints nothing more: no page of the page header and
// footer alone (also where a band of blank lines follows, at a document's end or the
// report's), and no last row taken over to a page of its own with nothing under it.
void tst_ReportEngine::lastBandAtTheFootOpensNoPage()
{
    QFETCH(QString, ending);
    const bool rows = ending == QLatin1String("rows");
    QJsonObject file{{"format", "mirrane-report 1"}, {"query", "SELECT 1"},
        {"pageHeader", QJsonArray{QJsonObject{{"center", "HOSPITAL"}, {"style", "title"}}}},
        {"pageFooter", QJsonArray{QJsonObject{{"right", "Page {#page} of {#pages}"}}}}};
    const QString last = rows ? QStringLiteral("R0060") : QStringLiteral("DR. ANA REYES");
    QList<QVariantList> lines; // Line, Group, Document
    if (rows) {
        file.insert("columns", QJsonArray{QJsonObject{{"title", "Number"}, {"field", "Line"}}});
        file.insert("groups", QJsonArray{QJsonObject{{"field", "Group"}, {"header", QJsonArray{"Department A"}}}});
        for (int i = 1; i <= 60; ++i)
            lines << QVariantList{QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0')), "A", "D"};
    } else {
        // Lines of their own: the letter is as long at every width.
        QStringList body;
        for (int i = 1; i <= 60; ++i)
            body << QStringLiteral("Line %1 of the letter.").arg(i);
        file.insert("columnTitles", "none");
        file.insert("columns", QJsonArray());
        QJsonArray groups{QJsonObject{{"field", "Group"},
            {"header", QJsonArray{"Dear Madam:", QJsonObject{{"paragraph", body.join(QLatin1Char('\n'))}}}},
            {"footer", QJsonArray{"", "Very truly yours,", "", "", last}}}};
        if (ending == QLatin1String("blank footers"))
            groups.prepend(QJsonObject{{"field", "Document"}, {"newPage", true}, {"footer", QJsonArray{"", ""}}});
        file.insert("groups", groups);
        if (ending == QLatin1String("blank summary"))
            file.insert("summary", QJsonArray{"", ""});
        lines << QVariantList{QString(), "A", "D1"};
        if (ending == QLatin1String("blank footers"))
            lines << QVariantList{QString(), "A", "D2"};
    }
    const QStringList columns{"Line", "Group", "Document"};
    static const QRegularExpression headerOrFooter(QStringLiteral("^(HOSPITAL|Page \\d+ of \\d+)$"));
    int landed = 0; // margins that end the last band within a line of the foot
    // Margins from 15 to 20 mm take the end of each report across the foot of its first page.
    for (int hundredths = 1500; hundredths <= 2000; hundredths += 5) {
        file.insert("page", QJsonObject{{"margin", hundredths / 100.0}});
        const Report::Document document = layOutRows(file, {}, columns, lines);
        const QString failure = QStringLiteral("%1 mm margins, page %2 of %3");
        for (int p = 0; p < document.pageCount(); ++p) {
            const QStringList texts = printedTexts(document, p);
            QVERIFY2(!std::all_of(texts.begin(), texts.end(),
                         [](const QString &t) { return headerOrFooter.match(t).hasMatch(); }),
                qPrintable(failure.arg(hundredths / 100.0).arg(p + 1).arg(document.pageCount())));
        }
        const int lastPage = pageOf(document, last);
        if (rows) {
            // The last row prints where it prints with a row more after it.
            QList<QVariantList> more = lines;
            more << QVariantList{QStringLiteral("R0061"), "A", "D"};
            QCOMPARE(lastPage, pageOf(layOutRows(file, {}, columns, more), last));
        } else {
            QVERIFY2(printedTexts(document, document.pageCount() - 1).contains(last),
                qPrintable(failure.arg(hundredths / 100.0).arg(document.pageCount()).arg(document.pageCount())));
        }
        double lastBottom = 0;
        double footerTop = 0;
        for (const Report::Document::TextBox &box : document.textBoxes(lastPage)) {
            if (box.text == last)
                lastBottom = box.rect.bottom();
            else if (box.text.startsWith(QLatin1String("Page ")))
                footerTop = box.rect.top();
        }
        if (footerTop - lastBottom < 100) // 100 units: a line of 8 points
            ++landed;
    }
    QVERIFY(landed > 0);
}

// A line's "when" may be a list of conditions: it prints only when all are met (the
// notice's "a) Length of service" when no merit line comes before it, "b)" after one).
void tst_ReportEngine::linesWithSeveralConditions()
{
    const QJsonArray none{"", "0"};
    const QJsonObject file{{"format", "mirrane-report 1"}, {"parameters", QJsonArray{"Merit", "Service"}},
        {"query", "SELECT 1"}, {"columnTitles", "none"}, {"columns", QJsonArray()},
        {"reportHeader",
            QJsonArray{QJsonObject{{"left", "a) Merit"}, {"when", QJsonObject{{"value", "{?Merit}"}, {"notIn", none}}}},
                QJsonObject{{"left", "a) Service"},
                    {"when",
                        QJsonArray{QJsonObject{{"value", "{?Merit}"}, {"in", none}},
                            QJsonObject{{"value", "{?Service}"}, {"notIn", none}}}}},
                QJsonObject{{"left", "b) Service"},
                    {"when",
                        QJsonArray{QJsonObject{{"value", "{?Merit}"}, {"notIn", none}},
                            QJsonObject{{"value", "{?Service}"}, {"notIn", none}}}}}}}};
    const struct {
        const char *merit;
        const char *service;
        QStringList lines;
    } cases[] = {
        {"1", "2", {"a) Merit", "b) Service"}},
        {"0", "2", {"a) Service"}},
        {"1", "", {"a) Merit"}},
        {"", "0", {}},
    };
    for (const auto &c : cases) {
        const Report::Document document
            = layOutRows(file, {QLatin1String(c.merit), QLatin1String(c.service)}, {"X"}, {{1}});
        QCOMPARE(printedTexts(document, 0), c.lines);
    }
}

// Each font subset of a saved PDF carries its subset tag in its name, the one its font
// descriptor has, and the file's cross-reference table still points at every object.
void tst_ReportEngine::fontsCarryTheirSubsetTags()
{
    const QJsonObject file{{"format", "mirrane-report 1"}, {"query", "SELECT 1"},
        {"pageHeader", QJsonArray{QJsonObject{{"center", "PE\u00d1A \u20b1 1,000.00"}, {"style", "title"}}}},
        {"columns", QJsonArray{QJsonObject{{"title", "Line"}, {"field", "Line"}}}}};
    QList<QVariantList> rows;
    for (int i = 1; i <= 120; ++i)
        rows << QVariantList{QStringLiteral("Line %1 \u2013 NI\u00d1O").arg(i)};
    const Report::Document document = layOutRows(file, {}, {"Line"}, rows);
    QVERIFY(document.pageCount() >= 2);
    const QString path = m_folder->filePath(QStringLiteral("fonts.pdf"));
    document.writePdf(path, QStringLiteral("Fonts"));

    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {path});
    QVERIFY(fonts.waitForFinished(60000));
    QCOMPARE(fonts.exitCode(), 0);
    const QString listed = QString::fromUtf8(fonts.readAllStandardOutput());
    const QString errors = QString::fromUtf8(fonts.readAllStandardError());
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    // name, type, encoding, emb, sub, uni, object, generation
    static const QRegularExpression line(QStringLiteral("^(\\S+)\\s+CID TrueType\\s+Identity-H\\s+(\\w+)\\s+(\\w+)"));
    int listedFonts = 0;
    for (const QString &row : listed.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(row);
        if (!m.hasMatch())
            continue;
        ++listedFonts;
        QVERIFY2(m.captured(1).contains(QRegularExpression(QStringLiteral("^[A-Z]{6}\\+"))), qPrintable(row));
        QCOMPARE(m.captured(2), QStringLiteral("yes"));
        QCOMPARE(m.captured(3), QStringLiteral("yes"));
    }
    QVERIFY2(listedFonts >= 2, qPrintable(listed)); // Liberation Sans and DejaVu Sans at least

    // The tag of each font's name is the tag of its descriptor's FontName; every entry of
    // the cross-reference table points at its object.
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    static const QRegularExpression fontName(QStringLiteral("/FontName\\s*/([A-Z]{6}\\+[^\\s/]+)"));
    static const QRegularExpression baseFont(QStringLiteral("/BaseFont\\s*/([^\\s/]+)"));
    const QString latin = QString::fromLatin1(bytes);
    QSet<QString> descriptors;
    for (const QRegularExpressionMatch &m : fontName.globalMatch(latin))
        descriptors << m.captured(1);
    int bases = 0;
    for (const QRegularExpressionMatch &m : baseFont.globalMatch(latin)) {
        ++bases;
        QVERIFY2(descriptors.contains(m.captured(1)), qPrintable(m.captured(1)));
    }
    QVERIFY(bases >= 4); // a Type0 font and its CID font for each face
    const qsizetype startxref = bytes.lastIndexOf("startxref");
    const qsizetype xref = bytes.mid(startxref + 9).trimmed().split('\n').value(0).toLongLong();
    QCOMPARE(bytes.mid(xref, 4), QByteArray("xref"));
    const QList<QByteArray> table = bytes.mid(xref).split('\n');
    const int count = table.value(1).split(' ').value(1).toInt();
    QVERIFY(count > 10);
    for (int object = 1; object < count; ++object) {
        const QByteArray entry = table.value(2 + object);
        QVERIFY(entry.endsWith(" n "));
        const qsizetype offset = entry.left(10).toLongLong();
        QVERIFY2(bytes.mid(offset).startsWith(QByteArray(QByteArray::number(object) + " 0 obj")),
            qPrintable(QStringLiteral("object %1 at %2").arg(object).arg(offset)));
    }
    const QString text = pdfText(path);
    QVERIFY(text.contains(QStringLiteral("PE\u00d1A \u20b1 1,000.00")));
    QVERIFY(text.contains(QStringLiteral("Line 120 \u2013 NI\u00d1O")));
}

// The group tree brings a group's heading to the top of the view; Page Down and Page Up
// turn the page.
void tst_ReportEngine::viewerGroupTreeAndPageKeys()
{
    m_db = std::make_unique<TestDatabase>();
    Db::Connection &c = m_db->connection();
    Server::generateSampleEmployees(c, 400, 4);
    Report::setSession([this]() -> Db::Connection & { return m_db->connection(); }, [] { return Report::LogOn(); });
    QJsonObject o = employeeReport(1);
    o.insert("query", "SELECT EmpNum, Lastname, DepartmentCode FROM tbcMaster ORDER BY DepartmentCode, EmpNum");
    o.insert("groups",
        QJsonArray{QJsonObject{{"field", "DepartmentCode"}, {"header", QJsonArray{"Department {DepartmentCode}"}}}});
    writeFile(m_folder->filePath(QStringLiteral("T.RPT")), QJsonDocument(o).toJson());
    QVERIFY(PrepareReport(QStringLiteral("T.RPT"), {QStringLiteral("TREE")}));
    ShowReport(true, QStringLiteral("Tree"), false, false);
    QCOMPARE(viewers().size(), 1);
    frmReportViewer *viewer = viewers().first();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    auto *tree = viewer->findChild<QTreeWidget *>(QStringLiteral("treeGroups"));
    auto *scroll = viewer->findChild<QScrollArea *>(QStringLiteral("scrPages"));
    QVERIFY(tree && tree->isVisible() && scroll);

    // A group that starts well down its page.
    const QList<Report::Document::TreeEntry> &entries = viewer->document().tree();
    const double pageHeight = viewer->document().pageSize().height();
    int chosen = -1;
    for (int i = 0; i < entries.size() && chosen < 0; ++i) {
        if (entries.at(i).page > 0 && entries.at(i).page + 2 < viewer->document().pageCount()
            && entries.at(i).top > pageHeight / 3)
            chosen = i;
    }
    QVERIFY(chosen >= 0);
    const Report::Document::TreeEntry entry = entries.at(chosen);
    viewer->showPage(entry.page);
    const int pageTopValue = scroll->verticalScrollBar()->value();
    QTreeWidgetItem *item = tree->topLevelItem(chosen);
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    QCOMPARE(viewer->currentPage(), entry.page);
    const int shown = scroll->verticalScrollBar()->value();
    const double scale = double(scroll->widget()->width() - 32) / viewer->document().pageSize().width();
    QVERIFY2(std::abs((shown - pageTopValue) - entry.top * scale) < 16,
        qPrintable(QStringLiteral("%1 %2 %3").arg(shown).arg(pageTopValue).arg(entry.top * scale)));

    scroll->setFocus();
    QTest::keyClick(scroll, Qt::Key_PageDown);
    QCOMPARE(viewer->currentPage(), entry.page + 1);
    QTest::keyClick(scroll, Qt::Key_PageDown);
    QCOMPARE(viewer->currentPage(), entry.page + 2);
    QTest::keyClick(scroll, Qt::Key_PageUp);
    QCOMPARE(viewer->currentPage(), entry.page + 1);
}

QTEST_MAIN(tst_ReportEngine)
#include "tst_ReportEngine.moc"
