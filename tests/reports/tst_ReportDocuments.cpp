#include "PdfText.h"
#include "TestDatabase.h"
#include "platform/core/Convert.h"
#include "platform/db/Error.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/modReports.h"
#include "platform/ui/ScriptedDialogs.h"
#include "reports/ReportValues.h"
#include "server/EmployeeSubListProcedures.h"
#include "server/SampleData.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace {

const QString kPeso = QStringLiteral("\u20b1");
// The employee every document is checked on: a name with Ñ and a birthplace with ñ.
const QString kNumber = QStringLiteral("99001");
const QString kLastname = QStringLiteral("PE\u00d1A");
const QString kFirstname = QStringLiteral("NI\u00d1O JOS\u00c9");
// A remark as a clerk pastes it: curly quotes and a dash.
const QString kRemark = QStringLiteral("\u201cFamily trip\u201d \u2013 Bohol");
// An employee whose rate before the newest salary schedule is above his grade's rate.
const QString kLowerRate = QStringLiteral("99002");
// An employee who resigned and still stands as an item's holder until it is re-assigned.
const QString kResigned = QStringLiteral("99004");
// An employee with a long name and a long position title, for the letters.
const QString kLongNumber = QStringLiteral("99003");
const QString kLongName = QStringLiteral("DE LOS SANTOS-MACAPAGAL, MARIA CONCEPCION ESPERANZA VILLAREAL");
const QString kLongPosition = QStringLiteral("Supervising Physical Therapist and Rehabilitation Coordinator");
// Remarks whose 50-character lines end inside "March" and "committee", and once just
// before a blank: joined, they read as typed.
const QString kLongRemarks = QStringLiteral("Re-hired after a leave of two years, effective Mar"
                                            "ch 2026, on the recommendation of the HRM committe"
                                            "e on personnel. Their appointment papers are with "
                                            "the Civil Service Commission field office.");

// The company profile as the dialog reads it: AnnualYear is the stored date.
CompanyFigures company()
{
    CompanyFigures c;
    c.companyName = QStringLiteral("ST. CALVOR GENERAL HOSPITAL");
    c.address = QStringLiteral("Osme\u00f1a Blvd., Cebu City");
    c.administrator = QStringLiteral("DR. ANA REYES");
    c.oicPersonnel = QStringLiteral("LORNA CRUZ");
    c.payrollMaster = QStringLiteral("JOEL TAN");
    c.currentPayrollDate = QStringLiteral("02/15/2026");
    c.isFirstHalf = QStringLiteral("True");
    c.annualYear = QStringLiteral("12/31/2026");
    c.contactNumber1 = QStringLiteral("(032) 255-0000");
    c.gsis = QStringLiteral("GSIS-0001");
    c.pagibig = QStringLiteral("HDMF-0001");
    c.tin = QStringLiteral("123-456-789-000");
    c.phic = QStringLiteral("PHIC-0001");
    return c;
}

// One document of the report dialog: the code (and leave type), the filters the clerk
// chose, the authorization's remarks, the pages, and texts the PDF shows and leaves out.
// A text starting with "re:" is a pattern; one starting with "whole:" is a phrase that
// may wrap over lines but is never cut.
struct DocumentCase {
    const char *tag;
    int code;
    int leaveCode;
    std::function<void(ReportFilters &)> filters;
    QString remarks;
    int pages; // 0: any
    QStringList present;
    QStringList absent;
};

void one(ReportFilters &f)
{
    f.code[0] = kNumber;
}

// A pattern that finds a phrase printed whole in the text pdftotext lays out, on one line
// or wrapped over the next lines.
QRegularExpression printedWhole(const QString &value)
{
    QStringList words;
    for (const QString &word : value.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words << QRegularExpression::escape(word);
    return QRegularExpression(words.join(QStringLiteral("(?:[ \\t]+|[^\\n]*(?:\\n[ \\t]*)+(?:[^\\n]*[ \\t])?)")));
}

bool printed(const QString &text, const QString &expected)
{
    if (expected.startsWith(QLatin1String("re:")))
        return text.contains(QRegularExpression(expected.mid(3)));
    if (expected.startsWith(QLatin1String("whole:")))
        return text.contains(printedWhole(expected.mid(6)));
    return text.contains(expected);
}

const QList<DocumentCase> &documentCases()
{
    const QString name = kLastname + QStringLiteral(", ") + kFirstname;
    // The rate of grade 16, step 2 in the sample salary table.
    const QString newRate = QStringLiteral("42,020.00");
    const QString noCut = QString(QChar(0x2026));
    static const QList<DocumentCase> cases = {
        {"service record", 5, 0, one, {}, 1,
            {"SERVICE RECORD", "Name: " + name, "Employee No.: 99001", "Para\u00f1aque", "INCLUSIVE DATES",
                "RECORD OF APPOINTMENT", "SEPARATION", "Nurse II", kPeso + "439,428.00", "06/15/2015", "to date",
                "PROMOTION", "Executive Order No. 54", "CERTIFIED CORRECT:", "DR. ANA REYES"},
            {"00002", "Page 2"}},
        {"service record without signatory", 67, 0, one, {}, 1,
            {"SERVICE RECORD", "Name: " + name, "Nurse II", "Executive Order No. 54", "Date: "},
            {"CERTIFIED CORRECT", "DR. ANA REYES", "Administrator"}},
        {"service record of a department", 5, 0, [](ReportFilters &f) { f.code[2] = QStringLiteral("ER"); }, {}, 0, {},
            {kLastname}},
        {"authorization letter", 101, 0, one, kRemark + QStringLiteral(" Re-hired after a leave of two years."), 1,
            {"EMPLOYMENT AUTHORIZATION", "THE PAYROLL MASTER", "JOEL TAN", kFirstname + " MU\u00d1OZ " + kLastname,
                "(Permanent)", "Nursing Service", kPeso + "40,000.00",
                "whole:" + kRemark + " Re-hired after a leave of two years.", "LORNA CRUZ", "DR. ANA REYES",
                "Conforme"},
            {"None."}},
        {"authorization remarks as one paragraph", 101, 0, one, kLongRemarks, 1, {"whole:" + kLongRemarks},
            {"Mar\n", "committe\n", "re:withthe"}},
        {"authorization of a long name", 101, 0, [](ReportFilters &f) { f.code[0] = kLongNumber; }, {}, 1,
            {"whole:MARIA CONCEPCION ESPERANZA VILLAREAL DE LOS SANTOS-MACAPAGAL", "whole:" + kLongPosition, "None."},
            {noCut}},
        {"authorization without an employee", 101, 0, [](ReportFilters &) {}, {}, 1, {"Choose the employee"},
            {kLastname}},
        {"salary adjustment", 70, 0, one, {}, 1,
            {"NOTICE OF SALARY ADJUSTMENT", kFirstname, "Salary Grade 16, Step 2", kPeso + newRate, kPeso + "38,000.00",
                kPeso + "4,020.00", "January 1, 2024", "DR. ANA REYES"},
            {"00002"}},
        {"salary adjustment to a lower rate", 70, 0, [](ReportFilters &f) { f.code[0] = kLowerRate; }, {}, 1,
            {kPeso + newRate, kPeso + "44,470.00", "-" + kPeso + "2,450.00"}, {kPeso + "-"}},
        {"salary adjustment of a long name", 70, 0, [](ReportFilters &f) { f.code[0] = kLongNumber; }, {}, 1,
            {"whole:MARIA CONCEPCION ESPERANZA V. DE LOS SANTOS-MACAPAGAL", "whole:" + kLongPosition}, {noCut}},
        {"salary adjustments of a department", 70, 0, [](ReportFilters &f) { f.code[2] = QStringLiteral("ER"); }, {}, 0,
            {"NOTICE OF SALARY ADJUSTMENT", "Emergency Room"}, {kLastname}},
        // The leave card: 15 days of vacation leave for 2025, 12.5 for 2026, sick leave
        // 15 a year; three vacation leaves, one without pay, a sick leave, an emergency
        // leave and a paternity leave. Printed on 03/09/2026, it credits the months to
        // then, March for 9 of its 30 days (12.5 x 9 / 360 = 0.313 of vacation leave);
        // the twelfths of 12.5 days are 1.042 to January and 2.083 to February, so
        // February earns 1.041. The leaves filed for later months still count.
        {"vacation leave card", 108, 4, one, {}, 0,
            {"VACATION LEAVE LEDGER", "Name: " + name, "Employee No.: 99001", "VACATION LEAVE", "SICK LEAVE",
                "Taken with", "January 2025", "December 2025", "Leave credits earned",
                "re:January 2025\\s+Leave credits earned\\s+1\\.250\\s+1\\.250\\s+1\\.250\\s+1\\.250",
                "re:January 2026\\s+Leave credits earned\\s+1\\.042\\s+13\\.042\\s+1\\.250\\s+16\\.250",
                "re:February 2026\\s+Leave credits earned\\s+1\\.041\\s+14\\.083\\s+1\\.250\\s+17\\.500",
                "re:04/14/2025 - 04/16/2025\\s+Vacation leave: " + QRegularExpression::escape(kRemark)
                    + "\\s+3\\.00\\s+2\\.000\\s+5\\.000",
                "re:March 2026\\s+Leave credits earned \\(9 of 30 "
                "days\\)\\s+0\\.313\\s+12\\.396\\s+0\\.375\\s+17\\.875",
                "re:05/04/2026 - 05/08/2026\\s+Vacation leave: Extended stay\\s+5\\.00\\s+12\\.396\\s+17\\.875",
                "re:07/01/2026\\s+Sick leave: Fever\\s+12\\.396\\s+1\\.00\\s+16\\.875",
                "re:Total\\s+17\\.396\\s+5\\.00\\s+5\\.00\\s+17\\.875\\s+1\\.00",
                "re:Balance of leave credits: vacation leave 12\\.396 day/s, sick leave 16\\.875 day/s\\s+Leave "
                "credits "
                "from January 2025\\n",
                "OTHER LEAVES", "09/10/2026 - 09/11/2026 Emergency Leave, 2.00 day/s with pay: Typhoon",
                "06/01/2026 - 06/07/2026 Paternity Leave, 7.00 day/s with pay: Birth of a son", "I hereby certify",
                "CERTIFIED CORRECT:", "LORNA CRUZ"},
            {"None.", "Balance brought forward", "April 2026", "December 2026"}},
        {"leave card of a period", 108, 3,
            [](ReportFilters &f) {
                one(f);
                f.dateFrom = QDate(2026, 1, 1);
                f.dateTo = QDate(2026, 12, 31);
            },
            {}, 1,
            {"SICK LEAVE LEDGER", "FROM 01/01/2026 TO 12/31/2026", "re:Balance brought forward\\s+12\\.000\\s+15\\.000",
                "Enrollment of a child", "Typhoon",
                "re:Balance of leave credits: vacation leave 12\\.396 day/s, sick leave 16\\.875 day/s\\s+Leave "
                "credits "
                "from January 2025"},
            {"re:January 2025\\s+Leave credits earned", kRemark, "April 2026"}},
        // A card of many leaves goes on over pages: each page after the first names him.
        {"leave card over pages", 108, 4, [](ReportFilters &f) { f.code[0] = kLongNumber; }, {}, 0,
            {"re:\\f[^\\f]*Name: DE LOS SANTOS-MACAPAGAL, MARIA CONCEPCION ESPERANZA[^\\n]*Employee No\\.: 99003 "
             "\\(continued\\)"},
            {"re:^[^\\f]*\\(continued\\)"}},
        {"leave card without leave", 108, 4, [](ReportFilters &f) { f.code[0] = kLowerRate; }, {}, 1,
            {"VACATION LEAVE LEDGER", "January 2026", "None.",
                "re:Balance of leave credits: vacation leave 2\\.875 day/s, sick leave 2\\.875 day/s\\s+Leave credits "
                "from January 2026"},
            {"January 2025", "April 2026", "Vacation leave:"}},
        // The other leave types list their own lines, of the employees who have one.
        {"paternity leave ledger", 108, 1, [](ReportFilters &) {}, {}, 1,
            {"PATERNITY LEAVE LEDGER", "Name: " + name, "Employee No.: 99001", "INCLUSIVE DATES",
                "re:06/01/2026\\s+06/07/2026\\s+7\\.00\\s+With pay\\s+Birth of a son", "re:Total\\s+7\\.00\\n",
                "CERTIFIED CORRECT:", "LORNA CRUZ"},
            {"re:(?s)Name: .*Name: ", "BAUTISTA", "Typhoon", "Balance of leave credits", "VACATION LEAVE",
                "Leave credits earned", "No record"}},
        {"emergency leave ledger of a period", 108, 5,
            [](ReportFilters &f) {
                f.dateFrom = QDate(2026, 9, 1);
                f.dateTo = QDate(2026, 9, 30);
            },
            {}, 1,
            {"EMERGENCY LEAVE LEDGER", "FROM 09/01/2026 TO 09/30/2026", "Name: " + name,
                "re:09/10/2026\\s+09/11/2026\\s+2\\.00\\s+With pay\\s+Typhoon"},
            {"Birth of a son", "Balance of leave credits"}},
        // The ledger printed for one employee without a line names him; with no employee
        // chosen and no line, the page says that nothing matches.
        {"study leave ledger of an employee without one", 108, 6, one, {}, 1,
            {"STUDY LEAVE LEDGER", "Name: " + name, "Employee No.: 99001",
                "No leave of this type matches the report's filters.", "CERTIFIED CORRECT:"},
            {"No record matches", "Balance of leave credits", "Typhoon", "With pay"}},
        {"suspension ledger without a line", 108, 7, [](ReportFilters &) {}, {}, 1,
            {"SUSPENSION LEDGER", "No record matches the report's filters."}, {"Name:", "No leave of this type"}},
        {"tax certificate", 53, 0, one, {}, 1,
            {"CERTIFICATE OF COMPENSATION PAYMENT / TAX WITHHELD", "For the year 2026", "FOR 2026", "111-222-333-000",
                name, "123-456-789-000", "(032) 255-0000", kPeso + "480,000.00", "(2 payrolls)", kPeso + "40,000.00",
                kPeso + "7,000.50", kPeso + "32,999.50", "Single", "Boxes 13 to 16 are left empty", "DR. ANA REYES"},
            {"12/31/2026", "No payroll of", "(0 payrolls)", kPeso + "59,000.00"}},
        {"tax certificate of a long name", 53, 0, [](ReportFilters &f) { f.code[0] = kLongNumber; }, {}, 1,
            {"For the year 2026", "No payroll of 2026", "whole:" + kLongName}, {noCut}},
        // Four items: his, two without a holder and one whose holder resigned, which is
        // listed and counted as vacant whatever the status filter.
        {"plantilla", 93, 0, [](ReportFilters &) {}, {}, 1,
            {"PLANTILLA (By Item Number)", "VACANT", kLastname, "Nurse II", "Medical Technologist I", kPeso + newRate,
                "Total items: 4, filled: 1, vacant: 3", "PLANTILLA ITEM", "MONTHLY RATE",
                "re:(?s)\\b9\\s+3\\s+Nurse I\\b.*\\b12\\s+3\\s+Nurse II.*\\b15\\s+3\\s+Utility Worker I\\s+1\\s+1\\s+"
                "\u20b1[\\d,.]+\\s+VACANT.*\\b101\\s+7\\s+Medical"},
            {"Alphabetical", "ABANDO"}},
        {"plantilla of any status", 93, 0, [](ReportFilters &f) { f.code[1].clear(); }, {}, 1,
            {"re:15\\s+3\\s+Utility Worker I\\s+1\\s+1\\s+\u20b1[\\d,.]+\\s+VACANT",
                "Total items: 4, filled: 1, vacant: 3"},
            {"ABANDO"}},
        {"plantilla of resigned holders", 93, 0, [](ReportFilters &f) { f.code[1] = QStringLiteral("2"); }, {}, 1,
            {"Total items: 4, filled: 1, vacant: 3", kLastname}, {"ABANDO"}},
        {"plantilla by department", 94, 0, [](ReportFilters &f) { f.code[2] = QStringLiteral("NUR"); }, {}, 1,
            {"Nursing Service", kLastname, "VACANT", "Nursing Service: 3 item/s, 1 filled, 2 vacant",
                "Total items: 3, filled: 1, vacant: 2"},
            {"Medical Technologist I", "ABANDO"}},
        {"plantilla masterlist", 98, 0, [](ReportFilters &) {}, {}, 1,
            {"Plantilla Masterlist", kLastname, "99001", "VACANT", "Total items: 4, filled: 1, vacant: 3"},
            {"ABANDO", "99004"}},
        {"plantilla masterlist by position", 97, 0, [](ReportFilters &) {}, {}, 1,
            {"Nurse II", "1 item/s: 1 filled, 0 vacant", "1 item/s: 0 filled, 1 vacant", "VACANT",
                "Total items: 4, filled: 1, vacant: 3"},
            {"2 item/s", "ABANDO"}},
        // Printed for one employee, a plantilla counts his items alone; for one who holds
        // none (nor one who has left his), it counts none.
        {"plantilla of a holder", 93, 0, one, {}, 1, {"Nurse II", "Total items: 1, filled: 1, vacant: 0"},
            {"VACANT", "Total items: 4"}},
        {"plantilla masterlist by position of a holder", 97, 0, one, {}, 1,
            {"1 item/s: 1 filled, 0 vacant", "Total items: 1, filled: 1, vacant: 0"}, {"VACANT"}},
        {"plantilla of an employee without an item", 93, 0, [](ReportFilters &f) { f.code[0] = kLowerRate; }, {}, 1,
            {"No plantilla item matches the report's filters.", "Total items: 0, filled: 0, vacant: 0"},
            {"re:filled: *,", "re:vacant: *\\n"}},
        {"plantilla by department of an employee without an item", 94, 0,
            [](ReportFilters &f) { f.code[0] = kLowerRate; }, {}, 1,
            {"No plantilla item matches the report's filters.", "Total items: 0, filled: 0, vacant: 0"},
            {"re:filled: *,", "re:vacant: *\\n"}},
        {"plantilla masterlist of an employee without an item", 98, 0, [](ReportFilters &f) { f.code[0] = kResigned; },
            {}, 1, {"Total items: 0, filled: 0, vacant: 0"}, {"re:filled: *,", "re:vacant: *\\n", "99004"}},
        {"plantilla masterlist by position of an employee without an item", 97, 0,
            [](ReportFilters &f) { f.code[0] = kLowerRate; }, {}, 1, {"Total items: 0, filled: 0, vacant: 0"},
            {"re:filled: *,", "re:vacant: *\\n"}},
        {"vacant items", 100, 0, [](ReportFilters &) {}, {}, 1,
            {"Nurse I", "Medical Technologist I", "Utility Worker I", "Total vacant items: 3",
                // The department and the rate each stand apart: the rate ends its line.
                "re:\\b9\\s+3\\s+Nursing Service\\s+15\\s+1\\s+\u20b1[\\d,.]+[ \\t]*\\n",
                "re:101\\s+7\\s+Clinical Laboratory\\s+11\\s+1\\s+\u20b1[\\d,.]+[ \\t]*\\n"},
            {kLastname, "Nurse II", "re:\u20b1[\\d,.]+ +\\S"}},
    };
    return cases;
}

// A figure of a leave card's column in thousandths of a day ("1,234.5" or "0.625").
std::optional<qint64> thousandths(const QString &text)
{
    static const QRegularExpression figure(QStringLiteral("^-?\\d{1,3}(,\\d{3})*\\.\\d{2,3}$"));
    if (!figure.match(text).hasMatch())
        return std::nullopt;
    return qRound64(QString(text).remove(QLatin1Char(',')).toDouble() * 1000);
}

// Where a leave card's figures, as printed, do not add up: a column with a total whose
// rows do not add up to it, or a balance that is not the one before it plus the credits
// earned less the days taken with pay. Empty when every figure adds up.
QStringList leaveCardSums(const Report::Document &document)
{
    // The rows of figures in their order, each figure by the right edge of its column
    // (figures align right); the totals row is the one of "Total".
    struct Row {
        QMap<int, qint64> figures;
        bool total = false;
    };
    QMap<QPair<int, int>, Row> rows;
    for (int p = 0; p < document.pageCount(); ++p) {
        for (const Report::Document::TextBox &box : document.textBoxes(p)) {
            const QPair<int, int> at(p, qRound(box.rect.top()));
            if (const auto figure = thousandths(box.text))
                rows[at].figures.insert(qRound(box.rect.right()), *figure);
            else if (box.text == QLatin1String("Total"))
                rows[at].total = true;
        }
    }
    QList<Row> lines;
    Row total;
    for (const Row &row : std::as_const(rows)) {
        if (row.total)
            total = row;
        else if (!total.total && !row.figures.isEmpty())
            lines << row;
    }
    // Earned, taken with pay and without pay of vacation leave, then of sick leave; the
    // balance of each stands right of its three.
    const QList<int> totalled = total.figures.keys();
    if (totalled.size() != 6)
        return {QStringLiteral("the totals row has %1 figures, not 6").arg(totalled.size())};
    QStringList faults;
    const auto shown = [](qint64 figure) { return QString::number(figure / 1000.0, 'f', 3); };
    for (int column : totalled) {
        qint64 sum = 0;
        for (const Row &row : std::as_const(lines))
            sum += row.figures.value(column);
        if (sum != total.figures.value(column))
            faults << QStringLiteral("the column ending at %1 adds up to %2, its total is %3")
                          .arg(column)
                          .arg(shown(sum), shown(total.figures.value(column)));
    }
    for (int leave = 0; leave < 2; ++leave) {
        const int earned = totalled.at(3 * leave);
        const int taken = totalled.at(3 * leave + 1);
        const int after = totalled.at(3 * leave + 2);
        const int before = leave == 0 ? totalled.at(3) : std::numeric_limits<int>::max();
        std::optional<qint64> balance;
        for (const Row &row : std::as_const(lines)) {
            std::optional<qint64> printed;
            for (auto it = row.figures.begin(); it != row.figures.end(); ++it) {
                if (it.key() > after && it.key() < before)
                    printed = it.value();
            }
            if (!printed)
                continue;
            const qint64 credit = row.figures.value(earned);
            const qint64 used = row.figures.value(taken);
            if (!balance && credit == 0 && used == 0) {
                balance = printed; // brought forward
                continue;
            }
            const qint64 expected = balance.value_or(0) + credit - used;
            if (*printed != expected)
                faults << QStringLiteral("%1 balance %2 after %3 less %4 from %5")
                              .arg(leave == 0 ? QStringLiteral("vacation leave") : QStringLiteral("sick leave"),
                                  shown(*printed), shown(credit), shown(used), shown(balance.value_or(0)));
            balance = printed;
        }
    }
    return faults;
}

// Adds an employee's lines of one kind, `count` of them, each printed with a mark of its
// own: lines of service a quarter each from 1990 (in place of his others; designations
// "L01", "L02", ...), official business on every other day of 2026 ("Trip 1", ...),
// trainings a week apart ("Course 1", ...) and dependents ("CHILD 01", ...).
void addLines(Db::Connection &c, const QString &kind, const QString &number, int count)
{
    if (kind == QLatin1String("service record"))
        c.exec(QStringLiteral("DELETE FROM tbcEmployeeServiceRecord WHERE EmpNum = ?"), {number});
    for (int i = 0; i < count; ++i) {
        const QString two = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        if (kind == QLatin1String("service record")) {
            const QDate start = QDate(1990, 1, 1).addMonths(3 * i);
            c.exec(QStringLiteral("INSERT INTO tbcEmployeeServiceRecord (EmpNum, DateStart, DateEnd, PositionCode,"
                                  " AnnualRate, EmploymentTypeCode, CompanyCode, RemarksCode, DepartmentCode)"
                                  " VALUES (?, ?, ?, ?, 200000, 'P', 'SCGH', 'OR', 'NUR')"),
                {number, start, start.addMonths(3).addDays(-1), QString(QStringLiteral("L") + two)});
        } else if (kind == QLatin1String("official business")) {
            const QDate day = QDate(2026, 1, 5).addDays(2 * i);
            c.exec(QStringLiteral("INSERT INTO tbcEmployeeLeave (EmpNum, LeaveCode, DateFrom, DateTo, LeaveStatus,"
                                  " Remarks, HalfDay, WithoutPay, Days) VALUES (?, '808', ?, ?, 1, ?, 0, 0, 1)"),
                {number, day, day, QStringLiteral("Trip %1").arg(i + 1)});
        } else if (kind == QLatin1String("trainings")) {
            const QDate day = QDate(2024, 1, 8).addDays(7 * i);
            c.exec(QStringLiteral("INSERT INTO tbhTraining (EmpNum, StartDate, EndDate, TitleCode, Basic, Common, Paid,"
                                  " VenueCode, ConCode, Hours, SONumber, SOYear, Remarks, Advance)"
                                  " VALUES (?, ?, ?, 'BLS', 1, 0, 1, 'CDH', 'PRC', '8', ?, '2024', ?, 0)"),
                {number, day, day, QString::number(i + 1), QStringLiteral("Course %1").arg(i + 1)});
        } else {
            c.exec(QStringLiteral("INSERT INTO tbcEmployeeDependent (EmpNum, DependentName, BirthDate, CivilStatusCode,"
                                  " RelationshipCode, Age, Qualified) VALUES (?, ?, ?, 'S', 'SO', 0, 1)"),
                {number, QString(QStringLiteral("CHILD ") + two), QDate(2000, 1, 1).addDays(30 * i)});
        }
    }
}

// `words` said over and over, cut at `length` characters: a box typed full.
QString filled(const QString &words, int length)
{
    QString text;
    while (text.size() < length)
        text += words + QLatin1Char(' ');
    return text.left(length);
}

// The pages of a PDF's text as pdftotext reads it, one per form feed.
QStringList pagesOf(const QString &text)
{
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast(); // the feed after the last page
    return pages;
}

// Whether a page prints nothing but the letterhead: each of its lines is blank or a part
// of the hospital's name or address (as they wrap).
bool letterheadOnly(const QString &page, const QStringList &letterhead)
{
    const QStringList lines = page.split(QLatin1Char('\n'));
    return std::all_of(lines.begin(), lines.end(), [&](const QString &line) {
        const QString shown = line.simplified();
        return shown.isEmpty()
            || std::any_of(letterhead.begin(), letterhead.end(), [&](const QString &l) { return l.contains(shown); });
    });
}

} // namespace

// Every document of the report dialog renders on a generated database, on every engine,
// from the values the dialog fills for its code and filters, and its PDF gives back its
// title, the known values, the peso sign and the names with Ñ, and only the rows its
// filters choose.
class tst_ReportDocuments : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void documents_data();
    void documents();
    void leaveCardCredits_data();
    void leaveCardCredits();
    void carriedRowsKeepTheirTitles_data();
    void carriedRowsKeepTheirTitles();
    void continuedPagesNameTheirEmployee_data();
    void continuedPagesNameTheirEmployee();
    void stepIncrementNotices_data();
    void stepIncrementNotices();
    void lettersEndOnTheirLastPage_data();
    void lettersEndOnTheirLastPage();

private:
    QString render(const QString &file, const QStringList &values, int *pages);
    std::optional<Report::Document> layOut(const QString &file, const QStringList &values);
    QString pdfTextOf(const Report::Document &document, const QString &file);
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

// The employees of the checks and what the documents read of them, beside the sample staff.
void tst_ReportDocuments::addDocumentData()
{
    Db::Connection &c = m_db->connection();
    const QVariant noDate(QMetaType::fromType<QDate>());
    const QString master = QStringLiteral(
        "INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, Middlename, MI, BirthDate, BirthPlace, GenderCode,"
        " DepartmentCode, PositionCode, EmploymentTypeCode, EmployeeStatusCode, NatureCode, DateEmployed,"
        " SalaryGrade, SalGradeStep, MonthRate, TaxStatus, TIN, Street, Barangay, ZIPCode, VacationLeave,"
        " SickLeave) VALUES (?, ?, ?, ?, ?, ?, 'Para\u00f1aque', 'M', 'NUR', ?, 'P', '1', 'OR', ?, '16', '2', ?, 'S',"
        " '111-222-333-000', '12 Rizal St.', 'Lahug', '6000', 15, 15)");
    c.exec(master,
        {kNumber, kLastname, kFirstname, QStringLiteral("MU\u00d1OZ"), "M", QDate(1985, 3, 4), "NURSE2",
            QDate(2015, 6, 15), 40000.0});
    c.exec(
        master, {kLowerRate, "BAUTISTA", "RAMON", "LIM", "L", QDate(1980, 1, 9), "NURSE2", QDate(2010, 1, 4), 44470.0});
    c.exec(
        QStringLiteral("INSERT INTO tbcPosition (Code, Description) VALUES ('PTSUP', ?) ON CONFLICT (Code) DO NOTHING"),
        {kLongPosition});
    c.exec(master,
        {kLongNumber, "DE LOS SANTOS-MACAPAGAL", "MARIA CONCEPCION ESPERANZA", "VILLAREAL", "V", QDate(1985, 9, 12),
            "PTSUP", QDate(2021, 7, 1), 42020.0});
    c.exec(
        master, {kResigned, "ABANDO", "RESIGNADO", "CRUZ", "C", QDate(1970, 2, 2), "UTIL", QDate(1999, 1, 4), 13000.0});
    c.exec(QStringLiteral("UPDATE tbcMaster SET EmployeeStatusCode = '2', DateResigned = ? WHERE EmpNum = ?"),
        {QDate(2025, 11, 30), kResigned});
    c.exec(QStringLiteral("INSERT INTO tbcCompany (Code, Description) VALUES ('SCGH', 'St. Calvor General Hospital')"
                          " ON CONFLICT (Code) DO NOTHING"));
    const QString line = QStringLiteral(
        "INSERT INTO tbcEmployeeServiceRecord (EmpNum, DateStart, DateEnd, PositionCode, AnnualRate,"
        " EmploymentTypeCode, CompanyCode, RemarksCode, DepartmentCode, EndStatus) VALUES (?, ?, ?, ?, ?, ?, 'SCGH',"
        " ?, 'NUR', ?)");
    c.exec(line, {kNumber, QDate(2015, 6, 15), QDate(2019, 12, 31), "NURSE1", 439428.0, "C", "OR", ""});
    c.exec(line, {kNumber, QDate(2020, 1, 1), noDate, "NURSE2", 476064.0, "P", "PR", "to date"});
    c.exec(line, {QStringLiteral("00002"), QDate(2012, 3, 1), noDate, "NATT", 187032.0, "P", "OR", "to date"});

    // His leave: the credits of two years, three vacation leaves, one without pay, a sick
    // leave, an emergency leave and a paternity leave.
    c.exec(
        QStringLiteral("DELETE FROM tbcEmployeeLeave WHERE EmpNum IN (?, ?, ?)"), {kNumber, kLowerRate, kLongNumber});
    const QString leave = QStringLiteral("INSERT INTO tbcEmployeeLeave (EmpNum, LeaveCode, DateFrom, DateTo,"
                                         " LeaveStatus, Remarks, HalfDay, WithoutPay, Days) VALUES (?, ?, ?, ?, 1, ?,"
                                         " 0, ?, ?)");
    c.exec(leave, {kNumber, "801", QDate(2025, 4, 14), QDate(2025, 4, 16), kRemark, 0, 3.0});
    c.exec(leave, {kNumber, "801", QDate(2026, 2, 2), QDate(2026, 2, 3), "Enrollment of a child", 0, 2.0});
    c.exec(leave, {kNumber, "801", QDate(2026, 5, 4), QDate(2026, 5, 8), "Extended stay", 1, 5.0});
    c.exec(leave, {kNumber, "800", QDate(2026, 7, 1), QDate(2026, 7, 1), "Fever", 0, 1.0});
    c.exec(leave, {kNumber, "805", QDate(2026, 9, 10), QDate(2026, 9, 11), "Typhoon", 0, 2.0});
    c.exec(leave, {kNumber, "803", QDate(2026, 6, 1), QDate(2026, 6, 7), "Birth of a son", 0, 7.0});
    // Sixty one-day leaves of hers: a card of more than a page.
    for (int i = 0; i < 60; ++i) {
        const QDate day = QDate(2025, 1, 6).addDays(i * 5);
        c.exec(leave, {kLongNumber, i % 2 ? "800" : "801", day, day, QStringLiteral("Leave %1").arg(i + 1), 0, 1.0});
    }
    c.exec(QStringLiteral("DELETE FROM tbcEmployeeAllotedLeave WHERE EmpNum IN (?, ?, ?)"),
        {kNumber, kLowerRate, kLongNumber});
    c.exec(QStringLiteral("INSERT INTO tbcEmployeeAllotedLeave (EmpNum, LeaveYear, VacationLeave, SickLeave)"
                          " VALUES (?, 2026, 12.5, 15)"),
        {kNumber});
    c.exec(QStringLiteral("INSERT INTO tbcEmployeeAllotedLeave (EmpNum, LeaveYear, VacationLeave, SickLeave)"
                          " VALUES (?, 2025, 15, 15)"),
        {kNumber});

    // Their rates before the salary schedule of 01/01/2024, and his payrolls of 2026.
    c.exec(QStringLiteral("INSERT INTO tbcEmployeeRateHistory (EmpNum, DateCovered, MonthRate) VALUES (?, ?, 38000)"),
        {kNumber, QDate(2023, 1, 1)});
    c.exec(QStringLiteral("INSERT INTO tbcEmployeeRateHistory (EmpNum, DateCovered, MonthRate) VALUES (?, ?, 44470)"),
        {kLowerRate, QDate(2023, 1, 1)});
    c.exec(QStringLiteral("INSERT INTO tbpEmployeeNetPay (PayrollDate, PayGroup, EmpNum, GrossPay, Deductions, NetPay)"
                          " VALUES (?, 'R', ?, 20000, 3500.25, 16499.75), (?, 'R', ?, 20000, 3500.25, 16499.75),"
                          " (?, 'R', ?, 19000, 3400, 15600)"),
        {QDate(2026, 1, 15), kNumber, QDate(2026, 1, 31), kNumber, QDate(2025, 12, 31), kNumber});

    // Four plantilla items: his, two without a holder and one of the employee who resigned.
    const QString item
        = QStringLiteral("INSERT INTO tbcPositionItem (Item, Page, PositionCode, SalaryGrade, SalaryStep,"
                         " DepartmentCode, HolderEmpNum) VALUES (?, ?, ?, ?, ?, ?, ?)");
    c.exec(item, {"12", "3", "NURSE2", "16", "2", "NUR", kNumber});
    c.exec(item, {"9", "3", "NURSE1", "15", "1", "NUR", QVariant(QMetaType::fromType<QString>())});
    c.exec(item, {"101", "7", "MEDTECH1", "11", "1", "LAB", QVariant(QMetaType::fromType<QString>())});
    c.exec(item, {"15", "3", "UTIL", "1", "1", "NUR", kResigned});
}

// The report laid out as the viewer shows it; none (the test failed) when it cannot be.
std::optional<Report::Document> tst_ReportDocuments::layOut(const QString &file, const QStringList &values)
{
    Ui::ScriptedDialogs::Install installed(m_dialogs);
    if (!PrepareReport(QStringLiteral("REPORTS\\") + file, values)) {
        QTest::qFail(qPrintable(m_dialogs.records().value(0).prompt), __FILE__, __LINE__);
        return std::nullopt;
    }
    try {
        return gReport->render(m_db->connection());
    } catch (const Report::ReportError &e) {
        QTest::qFail(qPrintable(e.message()), __FILE__, __LINE__);
        return std::nullopt;
    }
}

// The text of the report's PDF, as "Save as PDF" writes it.
QString tst_ReportDocuments::render(const QString &file, const QStringList &values, int *pages)
{
    const std::optional<Report::Document> document = layOut(file, values);
    if (!document)
        return {};
    *pages = document->pageCount();
    return pdfTextOf(*document, file);
}

QString tst_ReportDocuments::pdfTextOf(const Report::Document &document, const QString &file)
{
    const QString pdf = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".pdf"));
    try {
        document.writePdf(pdf, file);
    } catch (const Report::ReportError &e) {
        QTest::qFail(qPrintable(e.message()), __FILE__, __LINE__);
        return {};
    }
    return pdfText(pdf);
}

void tst_ReportDocuments::documents_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("index");
    for (const QString &engine : TestDatabase::engines()) {
        for (int i = 0; i < documentCases().size(); ++i)
            QTest::addRow("%s %s", qPrintable(engine), documentCases().at(i).tag) << engine << i;
    }
}

void tst_ReportDocuments::documents()
{
    QFETCH(int, index);
    const DocumentCase &c = documentCases().at(index);

    // The dialog's Print/View: the catalogue row, status "Active" as at its activation,
    // the clerk's filters, the authorization's remarks, the company profile.
    ReportFilters filters;
    filters.code[1] = QStringLiteral("1");
    c.filters(filters);
    ReportState state;
    state.reportCode = c.code;
    state.leaveCode = c.leaveCode;
    applyCatalogue(state);
    if (c.code == 101)
        applyRemarks(state, c.remarks);
    fillReportValues(state, filters, company(), QDate(2026, 3, 9));
    const QStringList values(state.values.begin(), state.values.end());

    int pages = 0;
    const QString text = render(state.file, values, &pages);
    if (QTest::currentTestFailed())
        return;
    if (c.pages > 0)
        QCOMPARE(pages, c.pages);
    QVERIFY(text.contains(QStringLiteral("ST. CALVOR GENERAL HOSPITAL")) || c.code == 53);
    for (const QString &expected : c.present)
        QVERIFY2(printed(text, expected), qPrintable(expected + QStringLiteral(" not in\n") + text));
    for (const QString &excluded : c.absent)
        QVERIFY2(!printed(text, excluded), qPrintable(excluded + QStringLiteral(" in\n") + text));
}

// The leave card credits the service rendered up to the date it is printed for (the
// print date, or the end of the date range when that is earlier), from the month of
// employment on, a month counted as 30 days: a whole month earns its twelfth of the
// year's leave, a month served in part its twelfth times the days served over 30 (the
// table of leave credits: 1 day 0.042, 15 days 0.625), and each day without pay (any
// leave line marked so, a half day counting half) is taken off the days of its month.
// The balance line says from when it counts, and the card says how it credits. The
// employee has 15 days of each a year unless the year has its own allotment. Each
// figure is computed by hand from that rule.
void tst_ReportDocuments::leaveCardCredits_data()
{
    struct Allotment {
        int year;
        double vacation;
        double sick;
    };
    // A leave line without pay: its code, first and last day, and whether a half day.
    struct Unpaid {
        const char *code;
        QDate from;
        QDate to;
        bool halfDay;
    };
    struct Case {
        const char *tag;
        QDate hired;
        QDate printed;
        QDate rangeFrom;
        QDate rangeTo;
        QList<Allotment> allotments;
        QList<Unpaid> unpaid;
        const char *vacation;
        const char *sick;
        const char *countsFrom; // the right of the balance line
        QStringList present;
        QStringList absent;
    };
    const QDate none;
    const QList<Case> cases = {
        // 1.25 + 1.25 + 9 days (0.375).
        {"employed before January, printed mid-month", QDate(2015, 6, 15), QDate(2026, 3, 9), none, none, {}, {},
            "2.875", "2.875", "Leave credits from January 2026",
            {"re:February 2026\\s+Leave credits earned\\s+1\\.250\\s+2\\.500",
                "re:March 2026\\s+Leave credits earned \\(9 of 30 days\\)\\s+0\\.375\\s+2\\.875"},
            {"April 2026", "December 2026", " of 31 days"}},
        // 10 days of vacation leave for 2025, its twelfths 0.833, 1.667, 2.500, ... to
        // 10.000: 0.833, 0.834, 0.833, ... a month.
        {"printed on the last day of the month", QDate(2015, 6, 15), QDate(2026, 3, 31), none, none,
            {{2025, 10, 15}, {2026, 15, 15}}, {}, "13.750", "18.750", "Leave credits from January 2025",
            {"re:January 2025\\s+Leave credits earned\\s+0\\.833\\s+0\\.833\\s+1\\.250\\s+1\\.250",
                "re:February 2025\\s+Leave credits earned\\s+0\\.834\\s+1\\.667\\s+1\\.250\\s+2\\.500",
                "re:December 2025\\s+Leave credits earned\\s+0\\.833\\s+10\\.000\\s+1\\.250\\s+15\\.000",
                "re:March 2026\\s+Leave credits earned\\s+1\\.250\\s+13\\.750"},
            {"April 2026", " of 3"}},
        // 15 days of November (0.625) and 15 of December (0.625): a month's 1.25.
        {"employed mid-month", QDate(2026, 11, 16), QDate(2026, 12, 15), none, none, {}, {}, "1.250", "1.250",
            "Leave credits from November 2026",
            {"re:November 2026\\s+Leave credits earned \\(15 of 30 days\\)\\s+0\\.625\\s+0\\.625",
                "re:December 2026\\s+Leave credits earned \\(15 of 30 days\\)\\s+0\\.625\\s+1\\.250",
                "re:Total\\s+1\\.250\\s+0\\.00\\s+0\\.00\\s+1\\.250\\s+0\\.00"},
            {"January 2026", "October 2026", " of 31 days"}},
        // The 31st served alone is one day (0.042); February whole, then 15 days of March.
        {"employed on the 31st", QDate(2026, 1, 31), QDate(2026, 3, 15), none, none, {}, {}, "1.917", "1.917",
            "Leave credits from January 2026",
            {"re:January 2026\\s+Leave credits earned \\(1 of 30 days\\)\\s+0\\.042\\s+0\\.042",
                "re:February 2026\\s+Leave credits earned\\s+1\\.250\\s+1\\.292"},
            {"December 2025"}},
        // From the 2nd of a month of 31 days: 30 days served, no more than a whole month.
        {"employed on the 2nd of a month of 31 days", QDate(2026, 1, 2), QDate(2026, 1, 31), none, none, {}, {},
            "1.250", "1.250", "Leave credits from January 2026",
            {"re:January 2026\\s+Leave credits earned\\s+1\\.250\\s+1\\.250"}, {" of 3"}},
        // 14 days of February (15th to 28th: 0.583), then March whole.
        {"employed in February", QDate(2026, 2, 15), QDate(2026, 3, 31), none, none, {}, {}, "1.833", "1.833",
            "Leave credits from February 2026",
            {"re:February 2026\\s+Leave credits earned \\(14 of 30 days\\)\\s+0\\.583\\s+0\\.583",
                "re:March 2026\\s+Leave credits earned\\s+1\\.250\\s+1\\.833"},
            {" of 28 days"}},
        // 19 days of February (0.792), March and April whole.
        {"employed in a later year than the card's first", QDate(2026, 2, 10), QDate(2026, 4, 30), none, none,
            {{2025, 15, 15}}, {}, "3.292", "3.292", "Leave credits from February 2026",
            {"Leave credits earned (19 of 30 days)", "re:April 2026\\s+Leave credits earned\\s+1\\.250\\s+3\\.292"},
            {"2025", "January 2026", "May 2026"}},
        // 16 days (0.667).
        {"employed and printed in one month", QDate(2026, 3, 5), QDate(2026, 3, 20), none, none, {}, {}, "0.667",
            "0.667", "Leave credits from March 2026", {"Leave credits earned (16 of 30 days)"},
            {"February 2026", "April 2026"}},
        // 15 days of a February of 29 (0.625).
        {"employed in February of a leap year", QDate(2028, 2, 15), QDate(2028, 2, 29), none, none, {}, {}, "0.625",
            "0.625", "Leave credits from February 2028", {"Leave credits earned (15 of 30 days)"},
            {"January 2028", "March 2028"}},
        {"employed after the print date", QDate(2026, 4, 1), QDate(2026, 3, 9), none, none, {}, {}, "0.000", "0.000",
            "No leave credits earned yet", {"No leave credits earned"},
            {"January 2026", "March 2026", "April 2026", "Leave credits from"}},
        // January to May whole, 10 days of June (0.417).
        {"a date range that ends before the print date", QDate(2015, 6, 15), QDate(2026, 12, 15), QDate(2026, 1, 1),
            QDate(2026, 6, 10), {}, {}, "6.667", "6.667", "Leave credits from January 2026",
            {"re:Balance brought forward\\s+0\\.000\\s+0\\.000", "Leave credits earned (10 of 30 days)"},
            {"July 2026", "December 2026"}},
        // Five days without pay in May: 25 days (1.042); 5.00 + 1.042 + 1.25.
        {"five days without pay in May", QDate(2015, 6, 15), QDate(2026, 6, 30), none, none, {},
            {{"801", QDate(2026, 5, 4), QDate(2026, 5, 8), false}}, "7.292", "7.292", "Leave credits from January 2026",
            {"re:May 2026\\s+Leave credits earned \\(25 of 30 days\\)\\s+1\\.042\\s+6\\.042",
                "re:05/04/2026 - 05/08/2026\\s+Vacation leave\\s+5\\.00\\s+6\\.042\\s+6\\.042",
                "re:June 2026\\s+Leave credits earned\\s+1\\.250\\s+7\\.292"},
            {}},
        // Without pay 05/30 to 06/02 and half of 06/10 (an emergency leave): 28 days of
        // May (1.167), 27.5 of June (1.146).
        {"leave without pay over two months and a half day", QDate(2015, 6, 15), QDate(2026, 6, 30), none, none, {},
            {{"801", QDate(2026, 5, 30), QDate(2026, 6, 2), false},
                {"805", QDate(2026, 6, 10), QDate(2026, 6, 10), true}},
            "7.313", "7.313", "Leave credits from January 2026",
            {"re:May 2026\\s+Leave credits earned \\(28 of 30 days\\)\\s+1\\.167\\s+6\\.167",
                "re:June 2026\\s+Leave credits earned \\(27\\.5 of 30 days\\)\\s+1\\.146\\s+7\\.313",
                "Emergency Leave, 0.50 day/s without pay"},
            {}},
    };
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QDate>("hired");
    QTest::addColumn<QDate>("printDate");
    QTest::addColumn<QDate>("rangeFrom");
    QTest::addColumn<QDate>("rangeTo");
    QTest::addColumn<QVariantList>("allotments");
    QTest::addColumn<QVariantList>("unpaid");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const QString basis = QStringLiteral("whole:A month counts as 30 days: a month served in part earns its days of "
                                         "service over 30, and each day of leave without pay");
    for (const QString &engine : TestDatabase::engines()) {
        for (const Case &c : cases) {
            QVariantList allotments;
            for (const Allotment &a : c.allotments)
                allotments << QVariant(QVariantList{a.year, a.vacation, a.sick});
            QVariantList unpaid;
            for (const Unpaid &u : c.unpaid)
                unpaid << QVariant(QVariantList{QLatin1String(u.code), u.from, u.to, u.halfDay});
            const QString balance
                = QStringLiteral("re:Balance of leave credits: vacation leave %1 day/s, sick leave %2 day/s\\s+%3\\n")
                      .arg(QRegularExpression::escape(QLatin1String(c.vacation)),
                          QRegularExpression::escape(QLatin1String(c.sick)), QLatin1String(c.countsFrom));
            QTest::addRow("%s %s", qPrintable(engine), c.tag)
                << engine << c.hired << c.printed << c.rangeFrom << c.rangeTo << allotments << unpaid
                << (QStringList{balance, basis} + c.present) << c.absent;
        }
    }
}

void tst_ReportDocuments::leaveCardCredits()
{
    QFETCH(QDate, hired);
    QFETCH(QDate, printDate);
    QFETCH(QDate, rangeFrom);
    QFETCH(QDate, rangeTo);
    QFETCH(QVariantList, allotments);
    QFETCH(QVariantList, unpaid);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    Db::Connection &c = m_db->connection();
    const QString number = QStringLiteral("99010");
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, DepartmentCode, PositionCode,"
                          " EmployeeStatusCode, DateEmployed, VacationLeave, SickLeave)"
                          " VALUES (?, 'ALCANTARA', 'ROSARIO', 'NUR', 'NURSE1', '1', ?, 15, 15)"),
        {number, hired});
    for (const QVariant &a : std::as_const(allotments)) {
        const QVariantList year = a.toList();
        c.exec(QStringLiteral("INSERT INTO tbcEmployeeAllotedLeave (EmpNum, LeaveYear, VacationLeave, SickLeave)"
                              " VALUES (?, ?, ?, ?)"),
            {number, year.at(0), year.at(1), year.at(2)});
    }
    for (const QVariant &u : std::as_const(unpaid)) {
        const QVariantList line = u.toList();
        const bool halfDay = line.at(3).toBool();
        c.exec(QStringLiteral("INSERT INTO tbcEmployeeLeave (EmpNum, LeaveCode, DateFrom, DateTo, LeaveStatus,"
                              " Remarks, HalfDay, WithoutPay, Days) VALUES (?, ?, ?, ?, 1, '', ?, 1, ?)"),
            {number, line.at(0), line.at(1), line.at(2), halfDay ? 1 : 0,
                Server::leaveDays(line.at(1).toDate(), line.at(2).toDate(), halfDay)});
    }

    ReportFilters filters;
    filters.code[0] = number;
    filters.code[1] = QStringLiteral("1");
    if (rangeFrom.isValid()) {
        filters.dateFrom = rangeFrom;
        filters.dateTo = rangeTo;
    }
    ReportState state;
    state.reportCode = 108;
    state.leaveCode = 4;
    applyCatalogue(state);
    fillReportValues(state, filters, company(), printDate);
    const std::optional<Report::Document> document
        = layOut(state.file, QStringList(state.values.begin(), state.values.end()));
    if (!document)
        return;
    const QString text = pdfTextOf(*document, state.file);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(document->pageCount(), 1);
    const QStringList sums = leaveCardSums(*document);
    QVERIFY2(sums.isEmpty(), qPrintable(sums.join(QLatin1Char('\n')) + QStringLiteral("\n") + text));
    for (const QString &expected : std::as_const(present))
        QVERIFY2(printed(text, expected), qPrintable(expected + QStringLiteral(" not in\n") + text));
    for (const QString &excluded : std::as_const(absent))
        QVERIFY2(!printed(text, excluded), qPrintable(excluded + QStringLiteral(" in\n") + text));
}

void tst_ReportDocuments::carriedRowsKeepTheirTitles_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("lines");
    // The numbers of lines that bring the last row to the foot of the first and of the
    // second page, where it goes over to the next page with the totals, the certification
    // or the signatures (the leave card's long certification takes any of 9 to 24 lines
    // over), and those next to them.
    const struct {
        const char *report;
        QList<int> lines;
    } cases[] = {
        {"service record", {15, 16, 17, 18, 19, 20, 21, 22, 38, 39, 40, 41, 42, 43, 44}},
        {"leave card", {8, 9, 12, 16, 20, 24, 25, 49, 50, 54, 58, 62, 65, 66}},
        {"official business ledger",
            {49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118}},
    };
    for (const QString &engine : TestDatabase::engines()) {
        for (const auto &c : cases) {
            for (int lines : c.lines)
                QTest::addRow("%s %s of %d lines", qPrintable(engine), c.report, lines) << engine << c.report << lines;
        }
    }
}

// Wherever the page ends, a page that holds rows shows their column titles over them:
// the service record, the leave card and a leave-type ledger put their titles under the
// employee's heading, and a last row that goes over to the next page with its totals,
// the certification or the signatures prints under them there too.
void tst_ReportDocuments::carriedRowsKeepTheirTitles()
{
    QFETCH(QString, report);
    QFETCH(int, lines);
    Db::Connection &c = m_db->connection();
    ReportState state;
    ReportFilters filters;
    filters.code[1] = QStringLiteral("1");
    one(filters);
    QRegularExpression row;
    QString titles;
    if (report == QLatin1String("service record")) {
        addLines(c, report, kNumber, lines);
        state.reportCode = 5;
        row.setPattern(QStringLiteral("^L\\d+$"));
        titles = QStringLiteral("INCLUSIVE DATES");
    } else if (report == QLatin1String("leave card")) {
        // His card: the months from January 2025 to March 2026 and a vacation leave of a day
        // every three days of 2025.
        filters.code[0] = kLowerRate;
        for (int i = 0; i < lines; ++i) {
            const QDate day = QDate(2025, 1, 2).addDays(3 * i);
            c.exec(QStringLiteral("INSERT INTO tbcEmployeeLeave (EmpNum, LeaveCode, DateFrom, DateTo, LeaveStatus,"
                                  " Remarks, HalfDay, WithoutPay, Days) VALUES (?, '801', ?, ?, 1, '', 0, 0, 1)"),
                {kLowerRate, day, day});
        }
        state.reportCode = 108;
        state.leaveCode = 4;
        row.setPattern(QStringLiteral("^(\\w+ \\d{4}|\\d\\d/\\d\\d/\\d{4})$"));
        titles = QStringLiteral("VACATION LEAVE");
    } else {
        addLines(c, QStringLiteral("official business"), kNumber, lines);
        state.reportCode = 108;
        state.leaveCode = 8;
        row.setPattern(QStringLiteral("^Trip \\d+$"));
        titles = QStringLiteral("INCLUSIVE DATES");
    }
    applyCatalogue(state);
    fillReportValues(state, filters, company(), QDate(2026, 3, 9));
    const std::optional<Report::Document> document
        = layOut(state.file, QStringList(state.values.begin(), state.values.end()));
    if (!document)
        return;
    for (int p = 0; p < document->pageCount(); ++p) {
        const QList<Report::Document::TextBox> boxes = document->textBoxes(p);
        double titlesBottom = -1;
        for (const Report::Document::TextBox &box : boxes) {
            if (box.text == titles)
                titlesBottom = box.rect.bottom();
        }
        QStringList texts;
        for (const Report::Document::TextBox &box : boxes)
            texts << box.text;
        for (const Report::Document::TextBox &box : boxes) {
            if (!row.match(box.text).hasMatch())
                continue;
            QVERIFY2(titlesBottom >= 0 && box.rect.top() > titlesBottom,
                qPrintable(QStringLiteral("page %1: the row of %2 without its titles over it: %3")
                               .arg(p + 1)
                               .arg(box.text, texts.join(QStringLiteral(" | ")))));
        }
    }
}

void tst_ReportDocuments::continuedPagesNameTheirEmployee_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("everyone");
    // His lines run past the first page, and past the second; printed for everyone,
    // another employee's lines follow his on the page where his end.
    const struct {
        const char *kind;
        int code;
        int count;
        bool everyone;
    } cases[] = {
        {"service record", 5, 16, false},
        {"service record", 67, 45, false},
        {"official business", 108, 53, false},
        {"official business", 108, 130, true},
        {"trainings", 16, 40, false},
        {"trainings", 16, 100, false},
        {"dependents", 3, 70, true},
    };
    for (const QString &engine : TestDatabase::engines()) {
        for (const auto &c : cases) {
            QTest::addRow("%s %s (code %d) of %d lines%s", qPrintable(engine), c.kind, c.code, c.count,
                c.everyone ? " before the next employee" : "")
                << engine << c.kind << c.code << c.count << c.everyone;
        }
    }
}

// Every page that goes on with an employee's lines names him at its top ("Name: ...
// Employee No.: ... (continued)"), in every document that groups by employee: the service
// record, a leave-type ledger, the trainings of an employee and the list of dependents.
// The first page does not, and where the next employee starts under the lines that went
// on, the page names the employee whose lines they are, never the next one.
void tst_ReportDocuments::continuedPagesNameTheirEmployee()
{
    QFETCH(QString, kind);
    QFETCH(int, code);
    QFETCH(int, count);
    QFETCH(bool, everyone);
    Db::Connection &c = m_db->connection();
    // Printed for everyone, his lines come first (BAUTISTA) and PEÑA's three after them.
    const QString number = everyone ? kLowerRate : kNumber;
    const QString name = everyone ? QStringLiteral("BAUTISTA, RAMON") : kLastname + QStringLiteral(", ") + kFirstname;
    addLines(c, kind, number, count);
    ReportFilters filters;
    filters.code[1] = QStringLiteral("1");
    if (everyone)
        addLines(c, kind, kNumber, 3);
    else
        one(filters);
    ReportState state;
    state.reportCode = code;
    state.leaveCode = code == 108 ? 8 : 0;
    applyCatalogue(state);
    fillReportValues(state, filters, company(), QDate(2026, 3, 9));
    int pages = 0;
    const QString text = render(state.file, QStringList(state.values.begin(), state.values.end()), &pages);
    if (QTest::currentTestFailed())
        return;
    const QStringList pageTexts = text.split(QLatin1Char('\f'));
    const QRegularExpression continued(QStringLiteral("Name: %1[^\\n]*Employee No\\.: %2 \\(continued\\)")
                                           .arg(QRegularExpression::escape(name), number));
    static const QHash<QString, QString> marks{
        {"service record", "L"}, {"official business", "Trip "}, {"trainings", "Course "}, {"dependents", "CHILD "}};
    const QString mark = QStringLiteral("\\b") + QRegularExpression::escape(marks.value(kind));
    const QRegularExpression anyLine(mark + QStringLiteral("\\d+\\b"));
    const QRegularExpression lastLine(mark + QString::number(count) + QStringLiteral("\\b"));
    int last = -1; // the page of his last line
    for (int p = 0; p < pageTexts.size(); ++p) {
        if (pageTexts.at(p).contains(lastLine))
            last = p;
    }
    QVERIFY2(last >= 1, qPrintable(text));
    QVERIFY2(!pageTexts.first().contains(QStringLiteral("(continued)")), qPrintable(pageTexts.first()));
    for (int p = 1; p <= last; ++p) {
        const QString &page = pageTexts.at(p);
        const QRegularExpressionMatch named = continued.match(page);
        QVERIFY2(named.hasMatch() && named.capturedStart() < page.indexOf(anyLine),
            qPrintable(QStringLiteral("page %1:\n%2").arg(p + 1).arg(page)));
        // The next employee starts on the page where his lines end, under them.
        if (everyone && p == last)
            QVERIFY2(page.indexOf(kNumber) > named.capturedStart(), qPrintable(page));
    }
    QCOMPARE(text.count(QStringLiteral("(continued)")), text.count(continued));
}

// The notices of step increment, single and multiple, print one form: dates as
// "January 1, 2027", the signatory with its comma, a negative amount as "-₱2,450.00",
// and no merit or service line without a value; the lines of the salary adjustment are
// lettered from a) whichever of them print. The values are laid out as the notice
// window and the list of notices pass them.
void tst_ReportDocuments::stepIncrementNotices_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<bool>("merit");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s single", qPrintable(engine)) << engine << false << false;
        QTest::addRow("%s multiple", qPrintable(engine)) << engine << true << false;
        QTest::addRow("%s single with merit", qPrintable(engine)) << engine << false << true;
        QTest::addRow("%s multiple with merit", qPrintable(engine)) << engine << true << true;
    }
}

void tst_ReportDocuments::stepIncrementNotices()
{
    QFETCH(bool, multiple);
    QFETCH(bool, merit);
    Db::Connection &c = m_db->connection();
    // A notice of a lower rate: no merit (the save keeps 0 for it) or one step of merit,
    // a negative length-of-service amount. The save keeps the signatory without its comma.
    c.exec(QStringLiteral("INSERT INTO tbhStepIncrement (Effectivity, EmpNum, CurrentDate, Department, Designation,"
                          " MeritSteps, ServiceSteps, MeritAmount, ServiceAmount, Director, SalaryGrade, SalaryStep,"
                          " SalaryGrade_New, SalaryStep_New, CurrentRate, NewRate, Employment)"
                          " VALUES (?, ?, ?, 'Nursing Service', ?, ?, -1, ?, -2450, 'Ana B. Reyes M.D.', '16',"
                          " '3', '16', '2', 44470, 42020, ?)"),
        {QDate(2027, 1, 1), kLongNumber, QDate(2026, 12, 1), kLongPosition, merit ? 1 : 0, merit ? 1200.0 : 0.0,
            QDate(2021, 7, 1)});
    QStringList values(50);
    values[0] = QStringLiteral("ST. CALVOR GENERAL HOSPITAL");
    values[1] = QStringLiteral("Osme\u00f1a Blvd., Cebu City");
    values[2] = QStringLiteral("NOTICE FOR CHANGE OF SALARY");
    values[11] = QStringLiteral("JOEL TAN");
    values[12] = QStringLiteral("LORNA CRUZ");
    if (multiple) {
        values[4] = QStringLiteral("01/01/2027");
    } else {
        values[4] = values[39] = QStringLiteral("January 01, 2027");
        values[10] = values[48] = kLongNumber;
        values[35] = QStringLiteral("December 01, 2026");
        values[36] = QStringLiteral("Maria Concepcion Esperanza V. De Los Santos-Macapagal");
        values[37] = QStringLiteral("Nursing Service");
        values[38] = kLongPosition;
        values[40] = QStringLiteral("December 01, 2026");
        values[41] = QStringLiteral("44,470.00");
        if (merit) {
            values[42] = QStringLiteral("1");
            values[43] = QStringLiteral("1,200.00");
        }
        values[44] = QStringLiteral("-1");
        values[45] = QStringLiteral("-2,450.00");
        values[46] = QStringLiteral("Ana B. Reyes, M.D.");
        values[47] = values[49] = QStringLiteral("July 01, 2021");
    }
    int pages = 0;
    const QString text
        = render(multiple ? QStringLiteral("NOSI_Multiple.RPT") : QStringLiteral("NOSI.RPT"), values, &pages);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(pages, 1);
    for (const QString &expected :
        QStringList{QStringLiteral("December 1, 2026"), QStringLiteral("whole:effective January 1, 2027 as follows"),
            QStringLiteral("whole:your salary as ") + kLongPosition, QStringLiteral("Ana B. Reyes, M.D."),
            QStringLiteral("re:%1\\) Length of service \\(-1 step/s\\)\\s+-\u20b12,450.00").arg(merit ? 'b' : 'a'),
            QStringLiteral("re:Basic monthly salary \\(grade 16, step 3\\)\\s+\u20b144,470.00"),
            QStringLiteral("\u20b142,020.00"), QStringLiteral("July 1, 2021")})
        QVERIFY2(printed(text, expected), qPrintable(expected + QStringLiteral(" not in\n") + text));
    if (merit)
        QVERIFY2(printed(text, QStringLiteral("re:a\\) Merit \\(1 step/s\\)\\s+\u20b11,200.00")), qPrintable(text));
    for (const QString &excluded : QStringList{merit ? QStringLiteral("a) Length") : QStringLiteral("Merit"),
             merit ? QStringLiteral("b) Merit") : QStringLiteral("b)"), QStringLiteral("step/s) \u20b1\n"),
             QStringLiteral("\u20b1-"), QStringLiteral("January 01"), QString(QChar(0x2026))})
        QVERIFY2(!printed(text, excluded), qPrintable(excluded + QStringLiteral(" in\n") + text));
}

void tst_ReportDocuments::lettersEndOnTheirLastPage_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("nameLength"); // the hospital's
    QTest::addColumn<int>("barangayLength");
    // The hospital's name, street and barangay as long as the company profile takes them;
    // under so long a letterhead the notice of step increment takes two pages, so its
    // hospital's name and barangay are shorter.
    const struct {
        const char *letter;
        int nameLength;
        int barangayLength;
    } cases[] = {
        {"salary adjustment", 250, 250},
        {"salary adjustments of a department", 250, 250},
        {"notice of step increment", 200, 100},
    };
    for (const QString &engine : TestDatabase::engines()) {
        for (const auto &c : cases)
            QTest::addRow("%s %s", qPrintable(engine), c.letter)
                << engine << c.letter << c.nameLength << c.barangayLength;
    }
}

// A letter for an employee whose names, position and department fill their fields, from
// a hospital of long name and address: a name that grows a character at a time (the
// administrator's, who signs the notice of salary adjustment; the OIC Personnel's, on
// the last line of the notice of step increment) takes the end of the letter across the
// foot of its page. At every length each letter prints whole, its last line on the last
// page, and no page holds the letterhead alone.
void tst_ReportDocuments::lettersEndOnTheirLastPage()
{
    QFETCH(QString, letter);
    QFETCH(int, nameLength);
    QFETCH(int, barangayLength);
    CompanyFigures profile = company();
    profile.companyName
        = filled(QStringLiteral("ST. CALVOR GENERAL HOSPITAL AND MEDICAL CENTER OF THE VISAYAS"), nameLength);
    profile.address = filled(QStringLiteral("Osme\u00f1a Boulevard corner Jones Avenue"), 250) + QStringLiteral(", ")
        + filled(QStringLiteral("Barangay Capitol Site"), barangayLength);
    profile.payrollMaster = filled(QStringLiteral("MARIA TERESITA DEL ROSARIO-BUENAVENTURA"), 250);
    profile.oicPersonnel = filled(QStringLiteral("JOSE MARIA CONCEPCION VILLANUEVA-SANTISTEBAN"), 250);
    const bool notice = letter == QLatin1String("notice of step increment");
    // Her names, position and department as long as their fields take; printed for her
    // department, her letter comes last, after his.
    Db::Connection &c = m_db->connection();
    c.exec(QStringLiteral("INSERT INTO tbcDepartment (Code, Description) VALUES ('REH', ?)"),
        {filled(QStringLiteral("Department of Physical Medicine and Rehabilitation"), 100)});
    c.exec(QStringLiteral("UPDATE tbcPosition SET Description = ? WHERE Code = 'PTSUP'"), {filled(kLongPosition, 100)});
    const QString lastname = filled(QStringLiteral("DE LOS SANTOS-MACAPAGAL Y VILLAREAL"), 50);
    const QString firstname = filled(QStringLiteral("MARIA CONCEPCION ESPERANZA PURIFICACION"), 50);
    c.exec(QStringLiteral("UPDATE tbcMaster SET Lastname = ?, Firstname = ?, DepartmentCode = 'REH' WHERE EmpNum = ?"),
        {lastname, firstname, kLongNumber});
    c.exec(QStringLiteral("UPDATE tbcMaster SET DepartmentCode = 'REH' WHERE EmpNum = ?"), {kLowerRate});
    if (notice) {
        c.exec(
            QStringLiteral("INSERT INTO tbhStepIncrement (Effectivity, EmpNum, CurrentDate, Department, Designation,"
                           " MeritSteps, ServiceSteps, MeritAmount, ServiceAmount, Director, SalaryGrade, SalaryStep,"
                           " SalaryGrade_New, SalaryStep_New, CurrentRate, NewRate, Employment) VALUES (?, ?, ?, ?, ?,"
                           " 1, 1, 1200, 1250, 'Ana B. Reyes M.D.', '16', '2', '16', '4', 42020, 44470, ?)"),
            {QDate(2027, 1, 1), kLongNumber, QDate(2026, 12, 1), QStringLiteral("Nursing Service"), kLongPosition,
                QDate(2021, 7, 1)});
    }
    const QStringList letterhead{profile.companyName, profile.address};
    const int letters = letter == QLatin1String("salary adjustments of a department") ? 2 : 1; // his and hers
    for (int length = 150; length <= 250; ++length) {
        const QString name = filled(QStringLiteral("DR. ANA MARGARITA REYES-FERNANDEZ DE LA CRUZ"), length);
        QStringList values;
        QString file;
        QString lastLine; // the letter's last line, whole
        if (notice) {
            // The notice window's Save and Print.
            values = QStringList(50);
            values[0] = profile.companyName;
            values[1] = profile.address;
            values[2] = QStringLiteral("NOTICE FOR CHANGE OF SALARY");
            values[4] = values[39] = QStringLiteral("January 01, 2027");
            values[10] = values[48] = kLongNumber;
            values[11] = profile.payrollMaster;
            values[12] = name; // the OIC Personnel
            values[35] = values[40] = QStringLiteral("December 01, 2026");
            values[36] = firstname + QStringLiteral(" V. ") + lastname; // as the employee pick fills it
            values[37] = filled(QStringLiteral("Department of Physical Medicine and Rehabilitation"), 100);
            values[38] = filled(kLongPosition, 100);
            values[41] = QStringLiteral("42,020.00");
            values[42] = values[44] = QStringLiteral("1");
            values[43] = QStringLiteral("1,200.00");
            values[45] = QStringLiteral("1,250.00");
            values[46] = filled(QStringLiteral("Ana Margarita B. Reyes-Fernandez"), 94) + QStringLiteral(", M.D.");
            values[47] = values[49] = QStringLiteral("July 01, 2021");
            file = QStringLiteral("NOSI.RPT");
            lastLine = QStringLiteral("OIC Personnel: ") + name.simplified();
        } else {
            profile.administrator = name;
            ReportFilters filters;
            filters.code[1] = QStringLiteral("1");
            if (letter == QLatin1String("salary adjustment"))
                filters.code[0] = kLongNumber;
            else
                filters.code[2] = QStringLiteral("REH");
            ReportState state;
            state.reportCode = 70;
            applyCatalogue(state);
            fillReportValues(state, filters, profile, QDate(2026, 3, 9));
            values = QStringList(state.values.begin(), state.values.end());
            file = state.file;
            lastLine
                = QStringLiteral("(Personnel); ") + profile.payrollMaster.simplified() + QStringLiteral(" (Payroll)");
        }
        int pages = 0;
        const QString text = render(file, values, &pages);
        if (QTest::currentTestFailed())
            return;
        const QStringList pageTexts = pagesOf(text);
        QCOMPARE(pageTexts.size(), pages);
        for (int p = 0; p < pages; ++p)
            QVERIFY2(!letterheadOnly(pageTexts.at(p), letterhead),
                qPrintable(QStringLiteral("%1 characters: page %2 of %3 holds the letterhead alone")
                               .arg(length)
                               .arg(p + 1)
                               .arg(pages)));
        // Every letter whole, from its heading to the name that grows; the last one's last line
        // on the last page. A paragraph's lines read as one text.
        const QString heading = notice ? values.at(2) : QStringLiteral("NOTICE OF SALARY ADJUSTMENT");
        const QString flat = text.simplified();
        const QString failure = QStringLiteral("%1 characters:\n%2").arg(length).arg(text);
        QVERIFY2(flat.count(heading) == letters && flat.count(QStringLiteral("Very truly yours,")) == letters
                && flat.count(name.simplified()) == (notice ? 1 : letters),
            qPrintable(failure));
        QVERIFY2(pageTexts.last().simplified().contains(lastLine), qPrintable(failure));
    }
}

QTEST_MAIN(tst_ReportDocuments)
#include "tst_ReportDocuments.moc"
