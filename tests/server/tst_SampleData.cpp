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
    void everyAlertHasEmployees_data() { TestDatabase::addEngineColumn(); }
    void everyAlertHasEmployees();
};

void tst_SampleData::everyAlertHasEmployees()
{
    QFETCH(QString, engine);
    Core::Clock::setFixed(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    TestDatabase db(engine);
    auto &c = db.connection();
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES ('00001', 'Kept')"));

    Server::generateSampleEmployees(c, 400, 11);
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster")).toInt(), 401);
    QCOMPARE(c.scalar(QStringLiteral("SELECT Lastname FROM tbcMaster WHERE EmpNum = '00001'")).toString(),
        QStringLiteral("Kept"));
    for (const char *list :
        {"sp_GetEmployeeForEvaluatonList", "sp_GetEmployeeExpiringContractList", "sp_GetEmployeeExpiringPRCList"})
        QVERIFY2(!c.open(Call(QLatin1String(list))).eof(), list);
    QVERIFY(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster WHERE BankAccount IS NOT NULL")).toInt() > 300);
    // The banks the accounts are kept at are on the banks list.
    QVERIFY(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcBank")).toInt() >= 10);
    Core::Clock::reset();
}

QTEST_GUILESS_MAIN(tst_SampleData)
#include "tst_SampleData.moc"
