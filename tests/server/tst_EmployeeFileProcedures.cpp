#include "TestDatabase.h"

#include "platform/core/Clock.h"
#include "platform/db/Error.h"

#include <QTest>

using Db::Call;
using Db::Value;

// The employee file's statements: the save history line and the duplicate-number
// query, on both engines.
class tst_EmployeeFileProcedures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Core::Clock::reset(); }

    void historyLine_data() { TestDatabase::addEngineColumn(); }
    void historyLine();
    void duplicateNumbers_data() { TestDatabase::addEngineColumn(); }
    void duplicateNumbers();
};

namespace {

void insert(Db::Connection &c, const QString &number, const QString &last, const QString &first, const QString &column,
    const QVariant &value)
{
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, %1) VALUES (?, ?, ?, ?)").arg(column),
        {number, last, first, value});
}

QStringList holders(Db::Connection &c, int box, const QString &own, const QString &number)
{
    QStringList found;
    Db::Recordset rs = c.open(Call(
        QStringLiteral("sp_Mirrane_GetDuplicateNumber"), {Value::integer(box), Value::text(own), Value::text(number)}));
    for (; !rs.eof(); rs.moveNext())
        found << rs.text(QStringLiteral("Empnum")) + QLatin1Char('|') + rs.text(QStringLiteral("EmployeeName"));
    return found;
}

} // namespace

void tst_EmployeeFileProcedures::historyLine()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    Core::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    // A Save All's line: its employee is in the file (a number without one is refused).
    insert(
        c, QStringLiteral("00017"), QStringLiteral("SANTOS"), QStringLiteral("ANA"), QStringLiteral("TIN"), QString());

    const Call line(QStringLiteral("sp_SaveEmployeeHistory"),
        {Value::text(QStringLiteral("00017")), Value::text(QStringLiteral("00001")), Value::text(QString()),
            Value::text(QStringLiteral("1"))});
    QCOMPARE(line.text(), QStringLiteral("sp_SaveEmployeeHistory '00017','00001','','1'"));
    c.execute(line);
    c.execute(line);

    Db::Recordset rs = c.select(QStringLiteral("SELECT EmpNum, UserCode, Remark, Mode, SavedOn FROM tbcEmployeeHistory"
                                               " ORDER BY HistoryID"));
    int rows = 0;
    for (; !rs.eof(); rs.moveNext(), ++rows) {
        QCOMPARE(rs.text(0), QStringLiteral("00017"));
        QCOMPARE(rs.text(1), QStringLiteral("00001"));
        QCOMPARE(rs.text(2), QString());
        QCOMPARE(rs.text(3), QStringLiteral("1"));
        // The stamp as each engine's driver gives it.
        QVERIFY2(rs.text(4).startsWith(QLatin1String("2024-03-05")) || rs.text(4) == QLatin1String("03/05/2024"),
            qPrintable(rs.text(4)));
    }
    QCOMPARE(rows, 2);

    Db::Error::Kind kind = Db::Error::Kind::Other;
    try {
        c.execute(Call(QStringLiteral("sp_SaveEmployeeHistory"),
            {Value::text(QStringLiteral("00099")), Value::text(QStringLiteral("00001")), Value::text(QString()),
                Value::text(QStringLiteral("1"))}));
    } catch (const Db::Error &e) {
        kind = e.kind();
    }
    QCOMPARE(kind, Db::Error::Kind::RowGone);
}

void tst_EmployeeFileProcedures::duplicateNumbers()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    insert(c, QStringLiteral("00001"), QStringLiteral("Abad"), QStringLiteral("Zeny"), QStringLiteral("TIN"),
        QStringLiteral("123-456-789"));
    insert(c, QStringLiteral("00002"), QStringLiteral("Reyes"), QStringLiteral("Jose"), QStringLiteral("TIN"),
        QStringLiteral("123 456789"));
    insert(c, QStringLiteral("00003"), QStringLiteral("Cruz"), QStringLiteral("Lea"), QStringLiteral("GSNumber"),
        QStringLiteral("33-1234567-8"));
    insert(c, QStringLiteral("00004"), QStringLiteral("Diaz"), QStringLiteral("Mon"), QStringLiteral("PeraaNumber"),
        QVariant(QMetaType::fromType<QString>()));
    insert(c, QStringLiteral("00005"), QStringLiteral("Lim"), QStringLiteral("Ana"), QStringLiteral("BankAccount"),
        QStringLiteral("O'Neil-1"));

    // Dashes and blanks removed on both sides; the employee's own row left out.
    QCOMPARE(holders(c, 5, QStringLiteral("00009"), QStringLiteral("123456789")),
        (QStringList{QStringLiteral("00001|Abad Zeny"), QStringLiteral("00002|Reyes Jose")}));
    QCOMPARE(holders(c, 5, QStringLiteral("00001"), QStringLiteral(" 123-456 789 ")),
        QStringList{QStringLiteral("00002|Reyes Jose")});
    // Each box asks its own column.
    QCOMPARE(holders(c, 45, QStringLiteral("00009"), QStringLiteral("3312345678")),
        QStringList{QStringLiteral("00003|Cruz Lea")});
    QCOMPARE(holders(c, 46, QStringLiteral("00009"), QStringLiteral("3312345678")), QStringList());
    // A quote in a number is a value like any other.
    QCOMPARE(holders(c, 49, QStringLiteral("00009"), QStringLiteral("O'Neil 1")),
        QStringList{QStringLiteral("00005|Lim Ana")});
    // Nothing to compare: dashes alone, an unknown box, a NULL column.
    QCOMPARE(holders(c, 5, QStringLiteral("00009"), QStringLiteral(" - - ")), QStringList());
    QCOMPARE(holders(c, 7, QStringLiteral("00009"), QStringLiteral("123456789")), QStringList());
    QCOMPARE(holders(c, 92, QStringLiteral("00009"), QStringLiteral("1")), QStringList());
}

QTEST_GUILESS_MAIN(tst_EmployeeFileProcedures)
#include "tst_EmployeeFileProcedures.moc"
