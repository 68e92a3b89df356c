#include "PdfText.h"
#include "TestDatabase.h"
#include "platform/core/Convert.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/modReports.h"
#include "platform/ui/ScriptedDialogs.h"
#include "server/SampleData.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kPeso = QStringLiteral("\u20b1");
// The employee every document is checked on: a name with Ñ and a birthplace with ñ.
const QString kNumber = QStringLiteral("99001");
const QString kLastname = QStringLiteral("PE\u00d1A");
const QString kFirstname = QStringLiteral("NI\u00d1O JOS\u00c9");
// A remark as a clerk pastes it: curly quotes and a dash.
const QString kRemark = QStringLiteral("\u201cFamily trip\u201d \u2013 Bohol");

using Values = QMap<int, QString>;

} // namespace

// Every document of the REPORTS folder renders on a generated database, on every engine,
// and its PDF gives back its title, the known values, the peso sign and the names with Ñ,
// and only the rows its filters choose.
class tst_ReportDocuments : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void documents_data();
    void documents();

private:
    QString render(const QString &file, const Values &values, int *pages);
    void addDocumentData();

    std::unique_ptr<TestDatabase> m_db;
    // MIRRANE_KEEP_REPORT_PDF keeps the PDFs (to look at them) and prints their folder.
    QTemporaryDir m_dir;
    Ui::ScriptedDialogs m_dialogs;
};

void tst_ReportDocuments::init()
{
    if (!qEnvironmentVariableIsEmpty("MIRRANE_KEEP_REPORT_PDF") && m_dir.autoRemove()) {
        m_dir.setAutoRemove(false);
        qInfo("The PDFs stay in %s", qPrintable(m_dir.path()));
    }
    QFETCH(QString, engine);
    m_db = std::make_unique<TestDatabase>(engine);
    Server::generateSampleEmployees(m_db->connection(), 30, 7);
    addDocumentData();
}

void tst_ReportDocuments::cleanup()
{
    gReport.reset();
    m_db.reset();
}

// The employee of the checks and what the documents read of him, beside the sample staff.
void tst_ReportDocuments::addDocumentData()
{
    Db::Connection &c = m_db->connection();
    const QVariant noDate(QMetaType::fromType<QDate>());
    c.exec(QStringLiteral(
               "INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, Middlename, MI, BirthDate, BirthPlace, GenderCode,"
               " DepartmentCode, PositionCode, EmploymentTypeCode, EmployeeStatusCode, NatureCode, DateEmployed,"
               " SalaryGrade, SalGradeStep, MonthRate, TaxStatus, TIN, Street, Barangay, ZIPCode, VacationLeave,"
               " SickLeave) VALUES (?, ?, ?, 'MU\u00d1OZ', 'M', ?, 'Para\u00f1aque', 'M', 'NUR', 'NURSE2', 'P', '1',"
               " 'OR', ?, '16', '2', 40000, 'S', '111-222-333-000', '12 Rizal St.', 'Lahug', '6000', 15, 15)"),
        {kNumber, kLastname, kFirstname, QDate(1985, 3, 4), QDate(2015, 6, 15)});
    c.exec(QStringLiteral("INSERT INTO tbcCompany (Code, Description) VALUES ('SCGH', 'St. Calvor General Hospital')"
                          " ON CONFLICT (Code) DO NOTHING"));
    const QString line = QStringLiteral(
        "INSERT INTO tbcEmployeeServiceRecord (EmpNum, DateStart, DateEnd, PositionCode, AnnualRate,"
        " EmploymentTypeCode, CompanyCode, RemarksCode, DepartmentCode, EndStatus) VALUES (?, ?, ?, ?, ?, ?, 'SCGH',"
        " ?, 'NUR', ?)");
    c.exec(line, {kNumber, QDate(2015, 6, 15), QDate(2019, 12, 31), "NURSE1", 439428.0, "C", "OR", ""});
    c.exec(line, {kNumber, QDate(2020, 1, 1), noDate, "NURSE2", 476064.0, "P", "PR", "to date"});
    c.exec(line, {QStringLiteral("00002"), QDate(2012, 3, 1), noDate, "NATT", 187032.0, "P", "OR", "to date"});

    // His vacation leave: the credits of two years, three leaves, one without pay.
    c.exec(QStringLiteral("DELETE FROM tbcEmployeeLeave WHERE EmpNum = ?"), {kNumber});
    const QString leave = QStringLiteral("INSERT INTO tbcEmployeeLeave (EmpNum, LeaveCode, DateFrom, DateTo,"
                                         " LeaveStatus, Remarks, HalfDay, WithoutPay, Days) VALUES (?, ?, ?, ?, 1, ?,"
                                         " 0, ?, ?)");
    c.exec(leave, {kNumber, "801", QDate(2025, 4, 14), QDate(2025, 4, 16), kRemark, 0, 3.0});
    c.exec(leave, {kNumber, "801", QDate(2026, 2, 2), QDate(2026, 2, 3), "Enrollment of a child", 0, 2.0});
    c.exec(leave, {kNumber, "801", QDate(2026, 5, 4), QDate(2026, 5, 8), "Extended stay", 1, 5.0});
    c.exec(leave, {kNumber, "800", QDate(2026, 7, 1), QDate(2026, 7, 1), "Fever", 0, 1.0});
    c.exec(QStringLiteral("INSERT INTO tbcEmployeeAllotedLeave (EmpNum, LeaveYear, VacationLeave, SickLeave)"
                          " VALUES (?, 2025, 15, 15), (?, 2026, 12.5, 15)"),
        {kNumber, kNumber});

    // His rate before the salary schedule of 01/01/2024, and his payrolls of 2026.
    c.exec(QStringLiteral("INSERT INTO tbcEmployeeRateHistory (EmpNum, DateCovered, MonthRate) VALUES (?, ?, 38000)"),
        {kNumber, QDate(2023, 1, 1)});
    c.exec(QStringLiteral("INSERT INTO tbpEmployeeNetPay (PayrollDate, PayGroup, EmpNum, GrossPay, Deductions, NetPay)"
                          " VALUES (?, 'R', ?, 20000, 3500.25, 16499.75), (?, 'R', ?, 20000, 3500.25, 16499.75),"
                          " (?, 'R', ?, 19000, 3400, 15600)"),
        {QDate(2026, 1, 15), kNumber, QDate(2026, 1, 31), kNumber, QDate(2025, 12, 31), kNumber});

    // Three plantilla items: his, and two vacant ones.
    const QString item
        = QStringLiteral("INSERT INTO tbcPositionItem (Item, Page, PositionCode, SalaryGrade, SalaryStep,"
                         " DepartmentCode, HolderEmpNum) VALUES (?, ?, ?, ?, ?, ?, ?)");
    c.exec(item, {"12", "3", "NURSE2", "16", "2", "NUR", kNumber});
    c.exec(item, {"9", "3", "NURSE1", "15", "1", "NUR", QVariant(QMetaType::fromType<QString>())});
    c.exec(item, {"101", "7", "MEDTECH1", "11", "1", "LAB", QVariant(QMetaType::fromType<QString>())});
}

QString tst_ReportDocuments::render(const QString &file, const Values &values, int *pages)
{
    QStringList list(50);
    list[0] = QStringLiteral("ST. CALVOR GENERAL HOSPITAL");
    list[1] = QStringLiteral("Osme\u00f1a Blvd., Cebu City");
    list[27] = QStringLiteral("DR. ANA REYES");
    list[28] = QStringLiteral("LORNA CRUZ");
    list[29] = QStringLiteral("JOEL TAN");
    for (auto it = values.begin(); it != values.end(); ++it)
        list[it.key()] = it.value();
    Ui::ScriptedDialogs::Install installed(m_dialogs);
    if (!PrepareReport(QStringLiteral("REPORTS\\") + file, list)) {
        QTest::qFail(qPrintable(m_dialogs.records().value(0).prompt), __FILE__, __LINE__);
        return {};
    }
    try {
        const Report::Document document = gReport->render(m_db->connection());
        *pages = document.pageCount();
        const QString pdf = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".pdf"));
        document.writePdf(pdf, file);
        return pdfText(pdf);
    } catch (const Report::ReportError &e) {
        QTest::qFail(qPrintable(e.message()), __FILE__, __LINE__);
        return {};
    }
}

void tst_ReportDocuments::documents_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("file");
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("pages"); // 0: any
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    const QString name = kLastname + QStringLiteral(", ") + kFirstname;
    const QString one = kNumber;
    struct Row {
        const char *tag;
        QString file;
        Values values;
        int pages;
        QStringList present;
        QStringList absent;
    };
    // The rate of grade 16, step 2 in the sample salary table.
    const QString newRate = QStringLiteral("42,020.00");
    const QList<Row> rows = {
        {"service record", "SERVICERECORD.RPT", {{2, "SERVICE RECORDS"}, {10, one}}, 1,
            {"SERVICE RECORD", "Name: " + kLastname + ", " + kFirstname, "Employee No.: 99001", "Para\u00f1aque",
                "INCLUSIVE DATES", "RECORD OF APPOINTMENT", "SEPARATION", "Nurse II", kPeso + "439,428.00",
                "06/15/2015", "to date", "PROMOTION", "Executive Order No. 54", "DR. ANA REYES"},
            {"00002", "Page 2"}},
        {"service record of a department", "SERVICERECORD.RPT", {{2, "SERVICE RECORDS"}, {12, "ER"}}, 0, {},
            {kLastname}},
        {"authorization letter", "EmployementAuthorization.RPT",
            {{2, "EMPLOYMENT AUTHORIZATION"}, {10, one}, {30, kRemark}, {31, "Re-hired after a leave of two years."}},
            1,
            {"EMPLOYMENT AUTHORIZATION", "THE PAYROLL MASTER", "JOEL TAN", kFirstname + " MU\u00d1OZ " + kLastname,
                "(Permanent)", "Nursing Service", kPeso + "40,000.00", kRemark, "Re-hired after a leave of two years.",
                "LORNA CRUZ", "DR. ANA REYES", "Conforme"},
            {"None."}},
        {"authorization without an employee", "EmployementAuthorization.RPT", {{2, "EMPLOYMENT AUTHORIZATION"}}, 1,
            {"Choose the employee"}, {kLastname}},
        {"salary adjustment", "NOSA.rpt", {{2, "NOTICE OF SALARY ADJUSTMENT"}, {10, one}}, 1,
            {"NOTICE OF SALARY ADJUSTMENT", kFirstname, "Salary Grade 16, Step 2", kPeso + newRate, kPeso + "38,000.00",
                kPeso + "4,020.00", "January 1, 2024", "DR. ANA REYES"},
            {"00002"}},
        {"salary adjustments of a department", "NOSA.rpt", {{2, "NOTICE OF SALARY ADJUSTMENT"}, {12, "ER"}}, 0,
            {"NOTICE OF SALARY ADJUSTMENT", "Emergency Room"}, {kLastname}},
        {"vacation leave ledger", "EmployeeLeaveLedger.rpt", {{2, "VACATION LEAVE LEDGER"}, {8, "4"}, {10, one}}, 1,
            {"VACATION LEAVE LEDGER", name, "Leave credits for 2025", "Leave credits for 2026", "CREDITS", "Balance",
                kRemark, "Enrollment of a child", "12.00", "22.50", "Balance of Vacation Leave credits: 22.50"},
            {"Fever", "earns no credits"}},
        {"sick leave ledger", "EmployeeLeaveLedger.rpt", {{2, "SICK LEAVE LEDGER"}, {8, "3"}, {10, one}}, 1,
            {"SICK LEAVE LEDGER", "Fever", "Balance of Sick Leave credits: 29.00"}, {kRemark}},
        {"maternity leave ledger", "EmployeeLeaveLedger.rpt", {{2, "MATERNITY LEAVE LEDGER"}, {8, "2"}, {10, one}}, 1,
            {"MATERNITY LEAVE LEDGER", "No leave of this type"}, {"Fever"}},
        {"leave ledger of a period", "EmployeeLeaveLedger.rpt",
            {{2, "VACATION LEAVE LEDGER"}, {8, "4"}, {10, one}, {14, "01/01/2026"}, {15, "12/31/2026"}}, 1,
            {"Leave credits for 2026", "24.50", "Enrollment of a child", "22.50"}, {"Leave credits for 2025", kRemark}},
        {"tax certificate", "W2FORM.RPT",
            {{2, "BIR W-2 FORM"}, {4, "2026"}, {5, "(032) 255-0000"}, {8, "123-456-789-000"}, {10, one},
                {14, "DR. ANA REYES"}},
            1,
            {"CERTIFICATE OF COMPENSATION PAYMENT / TAX WITHHELD", "111-222-333-000", name, "123-456-789-000",
                kPeso + "40,000.00", kPeso + "7,000.50", kPeso + "32,999.50", kPeso + "480,000.00", "Single",
                "Boxes 13 to 16 are left empty"},
            {kPeso + "59,000.00", "No payroll of 2026"}},
        {"plantilla", "PlantillaA2Z.rpt", {{2, "PLANTILLA  (Alphabetical)"}}, 1,
            {"PLANTILLA (Alphabetical)", "VACANT", kLastname, "Nurse II", "Medical Technologist I", kPeso + newRate,
                "Total items: 3, filled: 1, vacant: 2", "PLANTILLA ITEM", "MONTHLY RATE"},
            {}},
        {"plantilla by department", "Plantilla.rpt", {{2, "PLANTILLA  (Departmental)"}, {12, "NUR"}}, 1,
            {"Nursing Service", kLastname, "VACANT", "Nursing Service: 2 item/s, 1 filled, 1 vacant"},
            {"Medical Technologist I"}},
        {"plantilla masterlist", "PlantillaCheckListA2Z.rpt", {{2, "Plantilla Masterlist"}}, 1,
            {"Plantilla Masterlist", kLastname, "99001", "VACANT", "Total items: 3, filled: 1, vacant: 2"}, {}},
        {"plantilla masterlist by position", "PlantillaCheckList.rpt", {{2, "Plantilla Masterlist (By Position)"}}, 1,
            {"Nurse II", "1 item/s: 1 filled, 0 vacant", "1 item/s: 0 filled, 1 vacant", "VACANT"}, {"2 item/s"}},
        {"vacant items", "PlantillaChecklist_Vacancies.rpt", {{2, "Plantilla Masterlist - Vacant Positions"}}, 1,
            {"Nurse I", "Medical Technologist I", "Total vacant items: 2"}, {kLastname, "Nurse II"}},
    };
    for (const QString &engine : TestDatabase::engines()) {
        for (const Row &row : rows) {
            QTest::addRow("%s %s", qPrintable(engine), row.tag)
                << engine << row.file << row.values << row.pages << row.present << row.absent;
        }
    }
}

void tst_ReportDocuments::documents()
{
    QFETCH(QString, file);
    QFETCH(Values, values);
    QFETCH(int, pages);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    int printed = 0;
    const QString text = render(file, values, &printed);
    if (pages > 0)
        QCOMPARE(printed, pages);
    QVERIFY(text.contains(QStringLiteral("ST. CALVOR GENERAL HOSPITAL")) || file == QLatin1String("W2FORM.RPT"));
    for (const QString &expected : present)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in\n") + text));
    for (const QString &excluded : absent)
        QVERIFY2(!text.contains(excluded), qPrintable(excluded + QStringLiteral(" in\n") + text));
}

QTEST_MAIN(tst_ReportDocuments)
#include "tst_ReportDocuments.moc"
