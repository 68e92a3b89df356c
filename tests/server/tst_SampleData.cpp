/*
 * Checks the sample-data generator against a fresh database for each engine, with the clock held
 * at one fixed moment: the first test shows it adds employees beside an existing one and fills the
 * alert lists and the banks list, and the second shows every history window gets rows, identities
 * keep growing and coded values resolve against their lists.
 */
#include "TestDatabase.h"

#include "platform/core/Clock.h"
#include "server/SampleData.h"

#include <QTest>

using Db::Call;

// The sample employees give every alert list someone to show, and leave the people
// already in the database alone.
class tst_SampleData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each _data slot adds the engine column, so the test below runs once per engine TestDatabase
    // offers.
    void everyAlertHasEmployees_data() { TestDatabase::addEngineColumn(); }
    void everyAlertHasEmployees();
    void everyWindowHasRecords_data() { TestDatabase::addEngineColumn(); }
    void everyWindowHasRecords();
};

void tst_SampleData::everyAlertHasEmployees()
{
    QFETCH(QString, engine);
    // The clock is fixed before the database and the sample rows are made, so every run generates
    // from the same day; it is reset at the end.
    Core::Clock::setFixed(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    TestDatabase db(engine);
    auto &c = db.connection();
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES ('00001', 'Kept')"));

    // 400 employees are added here, so the count of 401 also proves the row '00001' was neither
    // replaced nor duplicated.
    Server::generateSampleEmployees(c, 400, 11);
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster")).toInt(), 401);
    QCOMPARE(c.scalar(QStringLiteral("SELECT Lastname FROM tbcMaster WHERE EmpNum = '00001'")).toString(),
        QStringLiteral("Kept"));
    // Each list must return at least one row; the list's name is the failure message.
    for (const char *list :
        {"sp_GetEmployeeForEvaluatonList", "sp_GetEmployeeExpiringContractList", "sp_GetEmployeeExpiringPRCList"})
        QVERIFY2(!c.open(Call(QLatin1String(list))).eof(), list);
    QVERIFY(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster WHERE BankAccount IS NOT NULL")).toInt() > 300);
    // The banks the accounts are kept at are on the banks list.
    QVERIFY(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcBank")).toInt() >= 10);
    Core::Clock::reset();
}

void tst_SampleData::everyWindowHasRecords()
{
    QFETCH(QString, engine);
    Core::Clock::setFixed(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    TestDatabase db(engine);
    auto &c = db.connection();
    // The per-table checks below compare distinct employee numbers with this count of 60.
    Server::generateSampleEmployees(c, 60, 5);
    // Every employee has a line in each history window, and a photo.
    for (const char *table : {"tbhEmployeeEducation", "tbhEmployeeMembership", "tbhTraining", "tbhExamination",
             "tbhMedicalRecord", "tbcEmployeeServiceRecord", "tbhEmployeeMemo", "tbcEmployeePhoto"})
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(DISTINCT EmpNum) FROM ") + QLatin1String(table)).toInt(), 60);
    // These tables need only some rows, not one per employee.
    for (const char *table :
        {"tbhEmployeeAccomp", "tbhEmployeeAllowance", "tbhEmployeeOvertime", "tbhEmployeeAttendance"})
        QVERIFY2(c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)).toInt() > 0, table);
    // Each employee has an identity of its own, and the next employee entered a newer one.
    QCOMPARE(
        c.scalar(QStringLiteral("SELECT COUNT(DISTINCT EmployeeId) FROM tbcMaster WHERE EmployeeId > 0")).toInt(), 60);
    const qint64 newest = c.scalar(QStringLiteral("SELECT MAX(EmployeeId) FROM tbcMaster")).toLongLong();
    // No EmployeeId is given, so the database assigns one, which must exceed the generated
    // maximum.
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES ('99999', 'NEW')"));
    QVERIFY(c.scalar(QStringLiteral("SELECT EmployeeId FROM tbcMaster WHERE EmpNum = '99999'")).toLongLong() > newest);
    // The extra row is removed so the later checks see only the 60 generated employees.
    c.exec(QStringLiteral("DELETE FROM tbcMaster WHERE EmpNum = '99999'"));

    // The windows read them with their descriptions: the codes are on their lists.
    const QString number = c.scalar(QStringLiteral("SELECT MIN(EmpNum) FROM tbcMaster")).toString();
    const QList<QStringList> medical
        = TestDatabase::rows(c.open(Call(QStringLiteral("sp_GetEmployeeMedicalRecord"), {Db::Value::text(number)})));
    QCOMPARE(medical.size(), 1);
    QCOMPARE(medical.first().at(0), QStringLiteral("Annual Physical Examination"));
    // The second column must hold more than one line.
    QVERIFY(medical.first().at(1).contains(QLatin1Char('\n')));
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcEmployeeServiceRecord s"
                                     " JOIN tbcCompany k ON k.Code = s.CompanyCode"))
                 .toInt(),
        60);
    // The join keeps every overtime row only if each OTCode has a match in tbcAttendCode.
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbhEmployeeOvertime o"
                                     " JOIN tbcAttendCode a ON a.Code = o.OTCode"))
                 .toInt(),
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbhEmployeeOvertime")).toInt());
    Core::Clock::reset();
}

QTEST_GUILESS_MAIN(tst_SampleData)
#include "tst_SampleData.moc"
