/*
 * Renders the report files in the REPORTS folder against a freshly generated sample database, once
 * for each engine that TestDatabase lists, and checks the text extracted from the resulting PDF.
 * Each data row supplies an engine column that init() reads to build the database, and cleanup()
 * tears it down again. render() is the one path through the report code: it fills the positional
 * value list, calls PrepareReport with scripted dialogs, renders onto the connection and writes a
 * PDF into the temporary folder. The test methods then compare that text with the rows that plain
 * SQL selects from the same tables.
 */
#include "PdfText.h"
#include "TestDatabase.h"
#include "platform/db/Error.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/modReports.h"
#include "platform/ui/ScriptedDialogs.h"
#include "server/SampleData.h"

#include <QTemporaryDir>
#include <QTest>

// Every report file of the REPORTS folder renders on a generated database, on every
// engine, and prints its title and the rows its filters choose.
class tst_ReportFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyListRenders_data();
    void everyListRenders();
    void filtersChooseTheRows_data();
    void filtersChooseTheRows();
    void serviceRecord_data();
    void serviceRecord();

private:
    // Prepares `file` with these values (title, sort key and filters by position), renders
    // it on the database and gives the PDF's text.
    QString render(const QString &file, const QMap<int, QString> &values, int *pages = nullptr);

    // Rebuilt for every data row by init() and released by cleanup().
    std::unique_ptr<TestDatabase> m_db;
    QTemporaryDir m_dir;
    // Stands in for interactive dialogs while render() installs it, so the prompts that
    // PrepareReport raises are recorded and not shown.
    Ui::ScriptedDialogs m_dialogs;
};

void tst_ReportFiles::init()
{
    // Each _data method declares an "engine" column, so this fetch works for every row of every
    // test.
    QFETCH(QString, engine);
    m_db = std::make_unique<TestDatabase>(engine);
    Server::generateSampleEmployees(m_db->connection(), 80, 5);
    // The sample people have no casual, probationary or regularization dates; a few get them.
    m_db->connection().exec(QStringLiteral("UPDATE tbcMaster SET CasualDate = ?, ProbationaryDate = ?,"
                                           " RegularizationDate = ? WHERE EmpNum IN (SELECT EmpNum FROM tbcMaster"
                                           " ORDER BY UPPER(Lastname), UPPER(Firstname), EmpNum LIMIT 3)"),
        {QDate(2019, 1, 7), QDate(2019, 7, 1), QDate(2020, 1, 2)});
}

void tst_ReportFiles::cleanup()
{
    // Drops the report that PrepareReport left in the global, so the next row starts without it.
    gReport.reset();
    m_db.reset();
}

QString tst_ReportFiles::render(const QString &file, const QMap<int, QString> &values, int *pages)
{
    // Holds 50 empty values, and only the positions given in `values` are overwritten. Slot 0 is
    // always the hospital name that everyListRenders looks for.
    QStringList list(50);
    list[0] = QStringLiteral("ST. CALVOR GENERAL HOSPITAL");
    for (auto it = values.begin(); it != values.end(); ++it)
        list[it.key()] = it.value();
    // Stays installed until render() returns, so every dialog PrepareReport opens is captured.
    Ui::ScriptedDialogs::Install installed(m_dialogs);
    if (!PrepareReport(QStringLiteral("REPORTS\\") + file, list)) {
        // A failed prepare reports the first recorded prompt, which is the message PrepareReport
        // would have shown to a user.
        QTest::qFail(qPrintable(m_dialogs.records().value(0).prompt), __FILE__, __LINE__);
        return {};
    }
    try {
        // Rendering problems arrive as Report::ReportError and become test failures with the
        // error's message.
        const Report::Document document = gReport->render(m_db->connection());
        if (pages)
            *pages = document.pageCount();
        const QString pdf = m_dir.filePath(QStringLiteral("report.pdf"));
        // Passes the title value at slot 2 along with the output path.
        document.writePdf(pdf, list.at(2));
        // Every call writes to the same report.pdf, so each render replaces the text of the
        // previous one.
        return pdfText(pdf);
    } catch (const Report::ReportError &e) {
        QTest::qFail(qPrintable(e.message()), __FILE__, __LINE__);
        return {};
    }
}

void tst_ReportFiles::everyListRenders_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sortKey");
    for (const QString &engine : TestDatabase::engines()) {
        for (const QString &file : {QStringLiteral("EMPLOYEEMISCSA2Z.RPT"), QStringLiteral("EMPLOYEEMISCS.RPT")}) {
            // Opens the report definition only to read its view keys. These become the sort keys
            // passed at slot 8.
            const auto report = Report::Report::open(QCoreApplication::applicationDirPath() + "/REPORTS/" + file);
            QStringList keys = report->definition().viewKeys();
            // Sorting keeps the row names and their order stable from run to run.
            keys.sort();
            // LISTOFALLEMPLOYEE is tested first, in addition to the keys the file defines.
            keys.prepend(QStringLiteral("LISTOFALLEMPLOYEE"));
            for (const QString &key : keys)
                QTest::addRow("%s %s %s", qPrintable(engine), qPrintable(file), qPrintable(key))
                    << engine << file << key;
        }
    }
}

void tst_ReportFiles::everyListRenders()
{
    QFETCH(QString, file);
    QFETCH(QString, sortKey);
    int pages = 0;
    const QString text = render(file, {{2, QStringLiteral("LIST UNDER TEST")}, {8, sortKey}}, &pages);
    QVERIFY(text.contains(QStringLiteral("ST. CALVOR GENERAL HOSPITAL")));
    // The title is expected exactly once per page. For example, a three-page report must show
    // "LIST UNDER TEST" three times.
    QCOMPARE(text.count(QStringLiteral("LIST UNDER TEST")), pages);
    // The footer carries the total page count, checked here through page 1.
    QVERIFY(text.contains(QStringLiteral("Page 1 of %1").arg(pages)));
    QVERIFY(!text.contains(QStringLiteral("No employee matches")));

    // The first employee in name order is listed, by number and name.
    Db::Recordset first = m_db->connection().select(
        QStringLiteral("SELECT EmpNum, Lastname FROM tbcMaster ORDER BY UPPER(Lastname), UPPER(Firstname), EmpNum"));
    // Guards against an empty database before the first row is read.
    QVERIFY(!first.eof());
    QVERIFY2(text.contains(first.text(QStringLiteral("EmpNum"))), qPrintable(first.text(QStringLiteral("EmpNum"))));
    QVERIFY(text.contains(first.text(QStringLiteral("Lastname"))));
}

void tst_ReportFiles::filtersChooseTheRows_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("file");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s A2Z", qPrintable(engine)) << engine << "EMPLOYEEMISCSA2Z.RPT";
        QTest::addRow("%s by department", qPrintable(engine)) << engine << "employeemiscs.rpt";
    }
}

void tst_ReportFiles::filtersChooseTheRows()
{
    QFETCH(QString, file);
    Db::Connection &c = m_db->connection();
    // Returns the EmpNum text of every tbcMaster row matching `where` with its bound values. This
    // is the expected answer that each report text is checked against.
    const auto numbers = [&](const QString &where, const QVariantList &binds) {
        QStringList list;
        for (Db::Recordset rs = c.select(QStringLiteral("SELECT EmpNum FROM tbcMaster WHERE ") + where, binds);
             !rs.eof(); rs.moveNext())
            list << rs.text(0);
        return list;
    };

    // Women of the emergency room (value 12 the department, 17 the gender).
    const QString text = render(file,
        {{2, QStringLiteral("LIST OF FEMALE EMPLOYEES")}, {8, QStringLiteral("GENDER")}, {12, QStringLiteral("ER")},
            {17, QStringLiteral("F")}});
    const QStringList chosen = numbers(QStringLiteral("DepartmentCode = 'ER' AND GenderCode = 'F'"), {});
    const QStringList others = numbers(QStringLiteral("NOT (DepartmentCode = 'ER' AND GenderCode = 'F')"), {});
    // Without this guard an empty selection would let the containment loops pass vacuously.
    QVERIFY(!chosen.isEmpty());
    for (const QString &n : chosen)
        QVERIFY2(text.contains(n), qPrintable(n));
    // Every employee outside the filter must be absent from the text, so a match on any part of it
    // fails the row.
    for (const QString &n : others)
        QVERIFY2(!text.contains(n), qPrintable(n));
    // The footer total must equal the SQL count of the chosen rows.
    QVERIFY(text.contains(QStringLiteral("Total number of employees: %1").arg(chosen.size())));

    // Hired in a date range (values 14 and 15), and an age range (20, 21).
    const QString hired = render(file,
        {{8, QStringLiteral("DATEHIRED")}, {14, QStringLiteral("01/01/2000")}, {15, QStringLiteral("12/31/2004")},
            {20, QStringLiteral("")}});
    // The dates are bound as QDate values while the report receives them as MM/DD/YYYY text at
    // slots 14 and 15.
    const QStringList inRange
        = numbers(QStringLiteral("DateEmployed BETWEEN ? AND ?"), {QDate(2000, 1, 1), QDate(2004, 12, 31)});
    const QStringList outside
        = numbers(QStringLiteral("NOT (DateEmployed BETWEEN ? AND ?)"), {QDate(2000, 1, 1), QDate(2004, 12, 31)});
    for (const QString &n : inRange)
        QVERIFY2(hired.contains(n), qPrintable(n));
    for (const QString &n : outside)
        QVERIFY2(!hired.contains(n), qPrintable(n));

    // A value that looks like SQL is only a value: nobody matches it.
    const QString odd = render(file, {{10, QStringLiteral("00001' OR '1'='1")}});
    QVERIFY(odd.contains(QStringLiteral("No employee matches the report's filters.")));
}

void tst_ReportFiles::serviceRecord_data()
{
    QTest::addColumn<QString>("engine");
    for (const QString &engine : TestDatabase::engines())
        QTest::newRow(qPrintable(engine)) << engine;
}

void tst_ReportFiles::serviceRecord()
{
    Db::Connection &c = m_db->connection();
    // The service-record lines' table, as this report reads it, when the schema has none yet.
    const bool exists = [&] {
        try {
            c.select(QStringLiteral("SELECT COUNT(*) FROM tbcEmployeeServiceRecord"));
            return true;
        } catch (const Db::Error &) {
            return false;
        }
    }();
    if (!exists) {
        // The dialect expands the {DATE} and {MONEY} placeholders into each engine's own column
        // types.
        c.exec(c.dialect().expand(QStringLiteral(
            "CREATE TABLE tbcEmployeeServiceRecord (EmpNum VARCHAR(20) NOT NULL, DateStart {DATE}, DateEnd {DATE},"
            " PositionCode VARCHAR(20), AnnualRate {MONEY}, SalaryCycleCode VARCHAR(20), Allowance {MONEY},"
            " AllowanceCycleCode VARCHAR(20), EmploymentTypeCode VARCHAR(20), CompanyCode VARCHAR(20),"
            " RemarksCode VARCHAR(20), DepartmentCode VARCHAR(20), Remarks VARCHAR(250), EndStatus VARCHAR(50))")));
    }
    // Gives the CompanyCode 'SCGH' used by every inserted line a row in tbcCompany.
    c.exec(QStringLiteral("INSERT INTO tbcCompany (Code, Description) VALUES ('SCGH', 'St. Calvor General Hospital')"));
    // Only the lines below: the sample employees' own lines go.
    c.exec(QStringLiteral("DELETE FROM tbcEmployeeServiceRecord"));
    // CompanyCode and DepartmentCode are fixed in the SQL; the eight bound values fill the
    // remaining columns in order.
    const QString insert = QStringLiteral(
        "INSERT INTO tbcEmployeeServiceRecord (EmpNum, DateStart, DateEnd, PositionCode, AnnualRate, "
        "EmploymentTypeCode,"
        " CompanyCode, RemarksCode, DepartmentCode, EndStatus) VALUES (?, ?, ?, ?, ?, ?, 'SCGH', ?, 'NUR', ?)");
    // A null QVariant of date type, used for an open-ended DateEnd on the current lines.
    const QVariant noDate(QMetaType::fromType<QDate>());
    // Employee 00003 gets two lines and 00004 gets one, so exactly two employees have service
    // records.
    c.exec(insert, {"00003", QDate(2010, 6, 1), QDate(2015, 12, 31), "NURSE1", 439428.0, "C", "OR", ""});
    c.exec(insert, {"00003", QDate(2016, 1, 1), noDate, "NURSE2", 476064.0, "P", "PR", "to date"});
    c.exec(insert, {"00004", QDate(2012, 3, 1), noDate, "NATT", 187032.0, "P", "OR", "to date"});
    // Read back because the sample generator chose the name.
    const QString name = c.scalar(QStringLiteral("SELECT Lastname FROM tbcMaster WHERE EmpNum = '00003'")).toString();

    int pages = 0;
    const QString all = render(QStringLiteral("SERVICERECORD.RPT"),
        {{2, QStringLiteral("SERVICE RECORDS")}, {27, QStringLiteral("DR. ANA REYES")}}, &pages);
    // Two employees with lines give two pages.
    QCOMPARE(pages, 2); // one employee to a page
    QVERIFY(all.contains(QStringLiteral("Employee No.: 00003")));
    QVERIFY(all.contains(QStringLiteral("Name: %1, ").arg(name)));
    // The trailing space keeps the check from also matching longer titles that begin with "Nurse
    // I".
    QVERIFY(all.contains(QStringLiteral("Nurse I ")));
    // The annual rate 439428.0 is expected with thousands separators and two decimals.
    QVERIFY(all.contains(QStringLiteral("439,428.00")));
    // DateStart 2010-06-01 is expected printed as month/day/year.
    QVERIFY(all.contains(QStringLiteral("06/01/2010")));
    QVERIFY(all.contains(QStringLiteral("to date")));
    QVERIFY(all.contains(QStringLiteral("PROMOTION")));
    // The signatory name at slot 27 is printed once on each of the two pages.
    QCOMPARE(all.count(QStringLiteral("DR. ANA REYES")), 2);

    const QString one = render(QStringLiteral("SERVICERECORD.RPT"),
        {{2, QStringLiteral("SERVICE RECORDS")}, {10, QStringLiteral("00004")}}, &pages);
    // The slot 10 filter leaves only 00004's single line, which fits on one page.
    QCOMPARE(pages, 1);
    QVERIFY(one.contains(QStringLiteral("Employee No.: 00004")));
    // No trace of the other employee may remain, not even in a header.
    QVERIFY(!one.contains(QStringLiteral("00003")));
}

QTEST_MAIN(tst_ReportFiles)
#include "tst_ReportFiles.moc"
