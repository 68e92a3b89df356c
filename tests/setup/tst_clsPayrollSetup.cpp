#include "TestDatabase.h"

#include "setup/clsPayrollSetup.h"

#include <QTest>

// The payroll switches: the load on every engine, the column of each switch, a setup
// without a row, and how a switch's text reads as on or off.
class tst_clsPayrollSetup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void load_data() { TestDatabase::addEngineColumn(); }
    void load();
    void reading_data();
    void reading();
};

namespace {

QStringList switches(const clsPayrollSetup &s)
{
    return {s.AutoNumber(), s.ProcessOnce(), s.ViewMachineNumber(), s.PostOnce(), s.LockEmpnum(), s.ViewLecRate(),
        s.ViewLabRate(), s.WithCustomCalendarStatus()};
}

} // namespace

void tst_clsPayrollSetup::load()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    clsPayrollSetup setup(&c);
    QCOMPARE(switches(setup), QStringList(8, QString()));
    QVERIFY(setup.PayrollSetup());
    QCOMPARE(switches(setup), (QStringList{"1", "0", "1", "0", "0", "0", "0", "1"}));
    QVERIFY(setup.autoNumberOn());

    // Each switch from its own column (the machine number from ViewMacNum).
    c.exec(QStringLiteral("UPDATE tbcPayrollSetup SET AutoNumber = 11, ProcessOnce = 12, ViewMacNum = 13,"
                          " PostOnce = 14, LockEmpnum = 15, ViewLecRate = 16, ViewLabRate = 17,"
                          " WithCustomCalendarStatus = 18"));
    setup.PayrollSetup();
    QCOMPARE(switches(setup), (QStringList{"11", "12", "13", "14", "15", "16", "17", "18"}));

    // Setters change the object alone; a load replaces every value.
    setup.setPostOnce(QStringLiteral("1"));
    setup.setLockEmpnum(QStringLiteral(" 1"));
    QCOMPARE(setup.PostOnce(), QStringLiteral("1"));
    QCOMPARE(setup.LockEmpnum(), QStringLiteral(" 1"));
    QCOMPARE(c.scalar(QStringLiteral("SELECT PostOnce FROM tbcPayrollSetup")).toInt(), 14);

    // No setup row: every switch empty, all of them off.
    c.exec(QStringLiteral("DELETE FROM tbcPayrollSetup"));
    QVERIFY(setup.PayrollSetup());
    QCOMPARE(switches(setup), QStringList(8, QString()));
    QVERIFY(!setup.autoNumberOn());
    QVERIFY(!clsPayrollSetup::isOn(setup.LockEmpnum()));
}

void tst_clsPayrollSetup::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("on"); // any switch but AutoNumber
    QTest::addColumn<bool>("autoNumberOn"); // AutoNumber, read as a number
    QTest::newRow("1") << "1" << true << true;
    QTest::newRow("blank before") << " 1" << false << true;
    QTest::newRow("blank after") << "1 " << false << true;
    QTest::newRow("leading zero") << "01" << false << true;
    QTest::newRow("1.0") << "1.0" << false << true;
    QTest::newRow("0") << "0" << false << false;
    QTest::newRow("2") << "2" << false << false;
    QTest::newRow("Y") << "Y" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void tst_clsPayrollSetup::reading()
{
    QFETCH(QString, text);
    QFETCH(bool, on);
    QFETCH(bool, autoNumberOn);
    QCOMPARE(clsPayrollSetup::isOn(text), on);
    clsPayrollSetup setup;
    setup.setAutoNumber(text);
    QCOMPARE(setup.autoNumberOn(), autoNumberOn);
}

QTEST_MAIN(tst_clsPayrollSetup)
#include "tst_clsPayrollSetup.moc"
