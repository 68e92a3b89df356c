/*
 * Checks clsAge, which splits the span between a birth date and a current date string into years,
 * months and days. When the day count goes negative, it borrows the lengths of the months before
 * the current one until the count is no longer negative. ComputeAge takes the current date by
 * reference and, when it is empty, fills it with the date from Core::Clock; cleanup resets the
 * clock after each test. An unparsable date throws std::invalid_argument and leaves the previous
 * result in place, and gAge hands out one shared instance.
 */
#include "employee/clsAge.h"
#include "platform/core/Clock.h"

#include <QTest>

#include <stdexcept>

class tst_clsAge : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Only the clock needs undoing, because every test except sharedInstance builds its own
    // clsAge.
    void cleanup();

    void freshInstanceIsZero();
    void computeAge_data();
    void computeAge();
    void emptyCurrentDateMeansToday();
    void notADateKeepsTheLastResult_data();
    void notADateKeepsTheLastResult();
    void sharedInstance();
};

void tst_clsAge::cleanup()
{
    Core::Clock::reset();
}

void tst_clsAge::freshInstanceIsZero()
{
    // A default-constructed age reports zero for every part before any ComputeAge.
    const clsAge age;
    QCOMPARE(age.Years(), 0);
    QCOMPARE(age.Months(), 0);
    QCOMPARE(age.Days(), 0);
}

void tst_clsAge::computeAge_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("days");

    QTest::newRow("birthday") << "03/20/1980"
                              << "03/20/2010" << 30 << 0 << 0;
    QTest::newRow("same date") << "07/04/2001"
                               << "07/04/2001" << 0 << 0 << 0;
    // Days 10 - 25 = -15 borrow April's 30 to give 15, and the month count drops from 2 to 1.
    QTest::newRow("borrows April") << "03/25/1980"
                                   << "05/10/2010" << 30 << 1 << 15;
    // Days 5 - 20 = -15 borrow December's 31 to give 16. Months 1 - 12 - 1 wrap to 0, and a year
    // is taken, leaving 30.
    QTest::newRow("borrows December across the year") << "12/20/1979"
                                                      << "01/05/2010" << 30 << 0 << 16;
    // Days 15 - 31 = -16 plus February's 28 give 12; in the leap year below, February's 29 give
    // 13.
    QTest::newRow("borrows February of a common year") << "01/31/1980"
                                                       << "03/15/2009" << 29 << 1 << 12;
    QTest::newRow("borrows February of a leap year") << "01/31/1980"
                                                     << "03/15/2008" << 28 << 1 << 13;
    // February is shorter than the days to make up: January is borrowed as well.
    QTest::newRow("Feb too short, common year") << "01/31/1980"
                                                << "03/01/2010" << 30 << 0 << 29;
    // Days 1 - 31 = -30 plus February's 29 are still -1, so January's 31 is borrowed too, giving
    // 30. Months 3 - 1 - 2 leave 0.
    QTest::newRow("Feb too short, leap year") << "01/31/2000"
                                              << "03/01/2012" << 12 << 0 << 30;
    // Days 1 - 31 = -30 plus February's 28 and January's 31 give 29. Months 3 - 12 - 2 wrap to 1,
    // and a year is taken.
    QTest::newRow("Feb too short, across the year") << "12/31/1979"
                                                    << "03/01/2010" << 30 << 1 << 29;
    // Days 1 - 29 = -28 plus February's 28 come to exactly 0, so only one month is borrowed.
    QTest::newRow("Feb just long enough") << "01/29/1980"
                                          << "03/01/2010" << 30 << 1 << 0;
    // A 29 February birth reaches 1 March of a common year as one full year: -28 days plus
    // February's 28 give 0.
    QTest::newRow("leap day, next 1 March") << "02/29/2000"
                                            << "03/01/2001" << 1 << 0 << 0;
    // Days 28 - 29 = -1 borrow January's 31 to give 30. Months 2 - 2 - 1 wrap to 11, and a year is
    // taken.
    QTest::newRow("leap day, day before 4th birthday") << "02/29/2000"
                                                       << "02/28/2004" << 3 << 11 << 30;
    QTest::newRow("leap day, 4th birthday") << "02/29/2000"
                                            << "02/29/2004" << 4 << 0 << 0;
    QTest::newRow("one day short of a year") << "06/15/2000"
                                             << "06/14/2001" << 0 << 11 << 30;
    // Both dates may come in other textual forms and give the same result as the 03/25/1980 to
    // 05/10/2010 row.
    QTest::newRow("other date forms") << "1980-03-25"
                                      << "May 10, 2010" << 30 << 1 << 15;
    // A birth after the current date gives a negative year count rather than an error.
    QTest::newRow("birth after current date") << "03/20/2010"
                                              << "03/20/1980" << -30 << 0 << 0;
}

void tst_clsAge::computeAge()
{
    QFETCH(QString, birth);
    QFETCH(QString, current);
    QFETCH(int, years);
    QFETCH(int, months);
    QFETCH(int, days);

    clsAge age;
    QString currentDate = current;
    age.ComputeAge(birth, currentDate);
    QCOMPARE(int(age.Years()), years);
    QCOMPARE(int(age.Months()), months);
    QCOMPARE(int(age.Days()), days);
    // A current date that is not empty stays as given after the call.
    QCOMPARE(currentDate, current); // a given date is left as it is
}

void tst_clsAge::emptyCurrentDateMeansToday()
{
    Core::Clock::setFixed(QDateTime(QDate(2010, 5, 10), QTime(9, 30)));
    clsAge age;
    QString currentDate;
    age.ComputeAge(QStringLiteral("03/25/1980"), currentDate);
    // The empty current date is replaced with the clock's date in MM/dd/yyyy form.
    QCOMPARE(currentDate, QStringLiteral("05/10/2010"));
    QCOMPARE(int(age.Years()), 30);
    QCOMPARE(int(age.Months()), 1);
    QCOMPARE(int(age.Days()), 15);
}

void tst_clsAge::notADateKeepsTheLastResult_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("current");

    QTest::newRow("birth not a date") << "--/--/----"
                                      << "05/10/2010";
    // A day that does not exist in its month is rejected the same way as text that is not a date.
    QTest::newRow("impossible birth date") << "02/30/1980"
                                           << "05/10/2010";
    QTest::newRow("current not a date") << "03/25/1980"
                                        << "soon";
}

void tst_clsAge::notADateKeepsTheLastResult()
{
    QFETCH(QString, birth);
    QFETCH(QString, current);

    clsAge age;
    QString first = QStringLiteral("05/10/2010");
    age.ComputeAge(QStringLiteral("03/25/1980"), first);
    // The throwing call must leave the 30, 1, 15 result of the first call untouched.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, age.ComputeAge(birth, current));
    QCOMPARE(int(age.Years()), 30);
    QCOMPARE(int(age.Months()), 1);
    QCOMPARE(int(age.Days()), 15);
}

void tst_clsAge::sharedInstance()
{
    // gAge returns the same object on every call, so a result written through one call is read
    // back through the next.
    QCOMPARE(&gAge(), &gAge());
    QString current = QStringLiteral("03/20/2010");
    gAge().ComputeAge(QStringLiteral("03/20/1980"), current);
    QCOMPARE(int(gAge().Years()), 30);
}

QTEST_GUILESS_MAIN(tst_clsAge)
#include "tst_clsAge.moc"
