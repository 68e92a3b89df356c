/*
 * Checks the leave rules on fixed data rows. The clash rows run firstClash against a two-line
 * ledger, optionally with the ledger's first line as the line being edited. The balance rows check
 * fits, the balance message built from allotted minus used, and allotmentOf.
 */
#include "employee_file/LeaveRules.h"

#include <QTest>

using namespace EmployeeFile::LeaveRules;

namespace {

// Both dates are parsed as MM/dd/yyyy; a string in any other form gives an invalid QDate.
Line line(const char *code, const char *start, const char *end)
{
    return {QLatin1String(code), QDate::fromString(QLatin1String(start), QStringLiteral("MM/dd/yyyy")),
        QDate::fromString(QLatin1String(end), QStringLiteral("MM/dd/yyyy"))};
}

} // namespace

// The rules a leave passes before it is filed.
class tst_SubListsLeaveRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clash_data();
    void clash();
    void balance_data();
    void balance();
};

void tst_SubListsLeaveRules::clash_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("editing"); // the entry changes the line 03/10 - 03/12
    QTest::addColumn<QString>("clash"); // the start of the line it clashes with, "" none

    // The ledger: 03/10/2024 - 03/12/2024 and 03/20/2024 - 03/20/2024.
    QTest::newRow("shared last day") << "03/12/2024"
                                     << "03/15/2024" << false << "03/10/2024";
    // Ranges that share only one end day with a ledger line still count as clashing; a range that
    // ends the day before, or lies between the lines, does not.
    QTest::newRow("shared first day") << "03/08/2024"
                                      << "03/10/2024" << false << "03/10/2024";
    QTest::newRow("line inside the range") << "03/08/2024"
                                           << "03/14/2024" << false << "03/10/2024";
    QTest::newRow("range inside the line") << "03/11/2024"
                                           << "03/11/2024" << false << "03/10/2024";
    QTest::newRow("overlap without a shared end") << "03/11/2024"
                                                  << "03/13/2024" << false << "03/10/2024";
    QTest::newRow("the day before") << "03/09/2024"
                                    << "03/09/2024" << false << "";
    QTest::newRow("between the lines") << "03/13/2024"
                                       << "03/19/2024" << false << "";
    // 03/01 to 03/31 covers both ledger lines, and the expected clash is the line that comes first
    // in the ledger.
    QTest::newRow("over both, first wins") << "03/01/2024"
                                           << "03/31/2024" << false << "03/10/2024";
    // While editing, the edited line is passed to firstClash, so the entry never clashes with its
    // own old dates, even when widened; it still clashes with the 03/20 line.
    QTest::newRow("the edited line itself") << "03/10/2024"
                                            << "03/12/2024" << true << "";
    QTest::newRow("edited line widened") << "03/09/2024"
                                         << "03/13/2024" << true << "";
    QTest::newRow("edited line onto the next") << "03/11/2024"
                                               << "03/20/2024" << true << "03/20/2024";
}

void tst_SubListsLeaveRules::clash()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, editing);
    QFETCH(QString, clash);
    const QList<Line> ledger{line("801", "03/10/2024", "03/12/2024"), line("800", "03/20/2024", "03/20/2024")};
    const Line entry = line("801", qPrintable(start), qPrintable(end));
    // The edited line is the ledger's first element, the same value as the 03/10 line, and
    // std::nullopt is passed when not editing.
    const auto found = firstClash(ledger, entry, editing ? std::optional(ledger.first()) : std::nullopt);
    // No clash gives an empty QString, which the rows write as "".
    QCOMPARE(found ? found->start.toString(QStringLiteral("MM/dd/yyyy")) : QString(), clash);
}

void tst_SubListsLeaveRules::balance_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("allotted");
    QTest::addColumn<double>("used");
    QTest::addColumn<double>("days");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QString>("message");

    QTest::newRow("two days over") << "801" << 15.0 << 14.0 << 2.0 << false
                                   << "Employee has  1 vacation leave available.";
    // With 15 allotted and 14 used, 1 day is left, so a 1-day leave fits and a 2-day leave does
    // not: a balance equal to the days asked counts as fitting.
    QTest::newRow("half day fits") << "801" << 15.0 << 14.0 << 1.0 << true
                                   << "Employee has  1 vacation leave available.";
    QTest::newRow("last day exactly") << "800" << 15.0 << 14.0 << 1.0 << true
                                      << "Employee has  1 sick leave available.";
    // 10 - 9.5 leaves 0.5, less than the 1 day asked; the message shows it as ".5", without a
    // leading zero, after the space a positive balance takes.
    QTest::newRow("half left") << "800" << 10.0 << 9.5 << 1.0 << false << "Employee has  .5 sick leave available.";
    QTest::newRow("nothing left") << "801" << 5.0 << 5.0 << 0.5 << false << "Employee has  0 vacation leave available.";
    QTest::newRow("overdrawn") << "801" << 5.0 << 7.5 << 1.0 << false << "Employee has -2.5 vacation leave available.";
    QTest::newRow("overdrawn by a half") << "800" << 5.0 << 5.5 << 1.0 << false
                                         << "Employee has -.5 sick leave available.";
}

void tst_SubListsLeaveRules::balance()
{
    QFETCH(QString, code);
    QFETCH(double, allotted);
    QFETCH(double, used);
    QFETCH(double, days);
    QFETCH(bool, fits);
    QFETCH(QString, message);
    QCOMPARE(EmployeeFile::LeaveRules::fits(allotted, used, days), fits);
    // The message gets the balance, not the used days: 5 - 7.5 gives -2.5, which takes the space
    // where a positive balance has it.
    QCOMPARE(balanceMessage(allotmentOf(code), allotted - used), message);
    // Code 802 and the empty code both give Allotment::None.
    QCOMPARE(allotmentOf(QStringLiteral("802")), Allotment::None);
    QCOMPARE(allotmentOf(QString()), Allotment::None);
}

QTEST_GUILESS_MAIN(tst_SubListsLeaveRules)
#include "tst_SubListsLeaveRules.moc"
