#include "TestDatabase.h"
#include "platform/core/Currency.h"
#include "platform/db/Error.h"
#include "platform/db/UserMessage.h"

#include <QTest>

class tst_ServiceRecordProcedures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void longAndShortForms_data() { TestDatabase::addEngineColumn(); }
    void longAndShortForms();
    void lineIsNamedByStartAndRate_data() { TestDatabase::addEngineColumn(); }
    void lineIsNamedByStartAndRate();
    void deleteOfAMissingLine_data() { TestDatabase::addEngineColumn(); }
    void deleteOfAMissingLine();
    void correctionReplacesTheLineOpened_data() { TestDatabase::addEngineColumn(); }
    void correctionReplacesTheLineOpened();
};

namespace {

Db::Value money(const char *text)
{
    return Db::Value::money(*Core::Currency::parse(QString::fromLatin1(text)));
}

Db::Value text(const char *value)
{
    return Db::Value::text(QString::fromUtf8(value));
}

Db::Call call(const QList<Db::Value> &values)
{
    Db::Call call(QStringLiteral("sp_SaveEmployeeServiceRecord"));
    for (const Db::Value &v : values)
        call << v;
    return call;
}

// The entry window's 24 values.
Db::Call longLine(const char *number, const char *start, const char *end, const char *rate, const char *remarks,
    const char *endStatus)
{
    QList<Db::Value> v = {text(number), text(start), text(end), text("P1"), money(rate), text("A"), money("1200.00"),
        text("M"), text("P"), text("2"), text("OR")};
    for (const char *r : {"1000.00", "200.00", "300.00", "2000.00", "150.00", "125.00", "500.00", "0.00"})
        v << money(r);
    v << text("E") << text("U01") << text("NUR") << text(remarks) << text(endStatus);
    return call(v);
}

// A correction: the 24 values and the line the window opened, by its start and rate.
Db::Call corrected(Db::Call line, const char *openedStart, const char *openedRate)
{
    line << text(openedStart) << money(openedRate);
    return line;
}

// The employee file's 22 values.
Db::Call shortLine(const char *number, const char *start, const char *rate)
{
    QList<Db::Value> v = {text(number), text(start), text(""), text("P1"), money(rate), text("A"),
        Db::Value::integer(0), text("M"), text("P"), text("2"), text("OR")};
    for (int i = 0; i < 8; ++i)
        v << Db::Value::integer(0);
    v << text("S") << text("U01") << text("NUR");
    return call(v);
}

Db::Call remove(const char *number, const char *start, const char *rate)
{
    return Db::Call(QStringLiteral("sp_DeleteEmployeeServiceRecord"), {text(number), text(start), money(rate)});
}

QList<QStringList> lines(Db::Connection &c, const char *number)
{
    return TestDatabase::rowsWithoutVersions(
        c.open(Db::Call(QStringLiteral("sp_GetEmployeeServiceRecord"), {text(number)})));
}

void addEmployees(Db::Connection &c, const QStringList &numbers)
{
    for (const QString &number : numbers)
        c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES (?, ?)"), {number, QStringLiteral("X")});
    c.exec(QStringLiteral("INSERT INTO tbcPosition (Code, Description) VALUES ('P1', 'NURSE I')"));
}

} // namespace

void tst_ServiceRecordProcedures::longAndShortForms()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    addEmployees(c, {QStringLiteral("E1")});

    QCOMPARE(shortLine("E1", "12/14/2026", "21000.00").text(),
        QStringLiteral("sp_SaveEmployeeServiceRecord 'E1','12/14/2026','','P1',21000.00,'A',0,'M','P','2','OR',"
                       "0,0,0,0,0,0,0,0,'S','U01','NUR'"));
    c.execute(longLine("E1", "01/02/2020", "", "240000.00", "Nurse's aide", "To date"));
    c.execute(shortLine("E1", "12/14/2026", "21000.00"));

    // The company the lines name is gone from its table (a new database holds it).
    c.exec(QStringLiteral("DELETE FROM tbcCompany WHERE Code = '2'"));
    const QList<QStringList> got = lines(c, "E1");
    QCOMPARE(got.size(), 2);
    for (const QStringList &row : got)
        QCOMPARE(row.size(), 24);
    // Oldest first; descriptions in place of codes, the department as its code.
    const QStringList &first = got.at(0);
    QCOMPARE(first.mid(0, 4), (QStringList{"E1", "01/02/2020", "", "NURSE I"}));
    QCOMPARE(Core::Currency::parse(first.at(4))->toDouble(), 240000.0);
    QCOMPARE(first.at(5), QStringLiteral("Annual"));
    QCOMPARE(first.at(7), QStringLiteral("Monthly"));
    QCOMPARE(first.at(8), QStringLiteral("Permanent"));
    QCOMPARE(first.at(9), QStringLiteral("2")); // a company code the table does not know
    QCOMPARE(first.at(10), QStringLiteral("ORIGINAL"));
    QCOMPARE(Core::Currency::parse(first.at(17))->toDouble(), 500.0);
    QCOMPARE(first.mid(19), (QStringList{"To date", "NUR", "NURSE I", "Permanent", "Nurse's aide"}));

    const QStringList &second = got.at(1);
    QCOMPARE(second.mid(0, 3), (QStringList{"E1", "12/14/2026", ""}));
    QCOMPARE(Core::Currency::parse(second.at(6))->toDouble(), 0.0);
    QCOMPARE(second.at(19), QString());
    QCOMPARE(second.at(23), QString());
    QCOMPARE(c.scalar(QStringLiteral("SELECT SourceMark || EncodedBy FROM tbcEmployeeServiceRecord"
                                     " WHERE DateEnd IS NULL AND EndStatus IS NULL"))
                 .toString(),
        QStringLiteral("SU01"));

    // Other counts of values are refused.
    QList<Db::Value> tooFew = shortLine("E1", "12/14/2026", "1.00").args();
    tooFew.removeLast();
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(call(tooFew)));
}

void tst_ServiceRecordProcedures::lineIsNamedByStartAndRate()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    addEmployees(c, {QStringLiteral("E1"), QStringLiteral("E2")});

    c.execute(longLine("E1", "01/02/2020", "", "1500.00", "first", "To date"));
    // The same start and rate added again: refused, never saved over the line there.
    try {
        c.execute(longLine("E1", "01/02/2020", "12/31/2021", "1500.00", "again", ""));
        QFAIL("a second line of the same start and rate was added");
    } catch (const Db::Error &e) {
        QCOMPARE(e.kind(), Db::Error::Kind::Duplicate);
        QCOMPARE(Db::userMessage(e),
            QStringLiteral("The employee already has a service record line starting 01/02/2020 with that annual "
                           "rate. Open that line to change it."));
    }
    // The entry window's correction names the line it opened.
    c.execute(corrected(longLine("E1", "01/02/2020", "12/31/2021", "1500.00", "changed", ""), "01/02/2020", "1500.00"));
    // The employee file's form leaves the remark and end status of a line it meets alone,
    // and the allowance and detail rates it sends as zeros, as the entry window saved them.
    c.execute(shortLine("E1", "01/02/2020", "1500.00"));
    QCOMPARE(lines(c, "E1").size(), 1);
    const QStringList kept = lines(c, "E1").at(0);
    QCOMPARE(kept.at(2), QString());
    QCOMPARE(kept.at(23), QStringLiteral("changed"));
    QCOMPARE(kept.at(7), QStringLiteral("Monthly"));
    QStringList amounts;
    for (const int column : {6, 11, 12, 13, 14, 15, 16, 17, 18})
        amounts << Core::Currency::parse(kept.at(column))->toFixed(2);
    QCOMPARE(amounts,
        (QStringList{"1200.00", "1000.00", "200.00", "300.00", "2000.00", "150.00", "125.00", "500.00", "0.00"}));
    // A line without a start date is a line of its own, and named as such.
    c.execute(longLine("E1", "", "", "1500.00", "undated", "To date"));
    c.execute(longLine("E2", "01/02/2020", "", "1500.00", "other employee", ""));
    QCOMPARE(lines(c, "E1").size(), 2);

    // The delete names the line as the list shows it: its start date and its rate
    // without the thousands separator.
    c.execute(remove("E1", "01/02/2020", "1500.00"));
    QCOMPARE(lines(c, "E1").size(), 1);
    QCOMPARE(lines(c, "E1").at(0).at(23), QStringLiteral("undated"));
    c.execute(remove("E1", "", "1500.00"));
    QCOMPARE(lines(c, "E1").size(), 0);
    QCOMPARE(lines(c, "E2").size(), 1);

    // Deleting an employee deletes his lines.
    c.exec(QStringLiteral("DELETE FROM tbcMaster WHERE EmpNum = 'E2'"));
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcEmployeeServiceRecord")).toInt(), 0);
}

void tst_ServiceRecordProcedures::deleteOfAMissingLine()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    addEmployees(c, {QStringLiteral("E1")});
    c.execute(longLine("E1", "01/02/2020", "", "1500.00", "", ""));
    for (const Db::Call &call : {remove("E1", "01/02/2020", "1500.01"), remove("E1", "01/03/2020", "1500.00"),
             remove("E2", "01/02/2020", "1500.00")}) {
        try {
            c.execute(call);
            QFAIL("a delete that meets no line succeeded");
        } catch (const Db::Error &e) {
            QCOMPARE(e.kind(), Db::Error::Kind::RowGone);
        }
    }
    QCOMPARE(lines(c, "E1").size(), 1);
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(longLine("", "01/02/2020", "", "1.00", "", "")));
}

// A correction of the start date or the rate replaces the line the window opened; no
// second line is left beside it, other lines stay, and a line gone meanwhile is said so.
void tst_ServiceRecordProcedures::correctionReplacesTheLineOpened()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    addEmployees(c, {QStringLiteral("E1")});
    c.execute(longLine("E1", "01/02/2020", "", "1500.00", "first", ""));
    c.execute(longLine("E1", "06/01/2022", "", "1800.00", "second", ""));

    c.execute(corrected(longLine("E1", "01/03/2020", "", "1650.00", "rate and start", ""), "01/02/2020", "1500.00"));
    QList<QStringList> got = lines(c, "E1");
    QCOMPARE(got.size(), 2);
    QCOMPARE(got.at(0).at(1), QStringLiteral("01/03/2020"));
    QCOMPARE(Core::Currency::parse(got.at(0).at(4))->toDouble(), 1650.0);
    QCOMPARE(got.at(0).at(23), QStringLiteral("rate and start"));
    QCOMPARE(got.at(1).at(23), QStringLiteral("second"));

    // A line without a start date is opened by its blank date.
    c.execute(longLine("E1", "", "", "900.00", "undated", ""));
    c.execute(corrected(longLine("E1", "02/01/2019", "", "900.00", "dated now", ""), "", "900.00"));
    got = lines(c, "E1");
    QCOMPARE(got.size(), 3);
    QCOMPARE(got.at(0).mid(1, 1), QStringList{"02/01/2019"});

    try {
        c.execute(corrected(longLine("E1", "01/02/2020", "", "1500.00", "", ""), "01/02/2020", "1500.00"));
        QFAIL("a correction of a line that is gone succeeded");
    } catch (const Db::Error &e) {
        QCOMPARE(e.kind(), Db::Error::Kind::RowGone);
    }
    QCOMPARE(lines(c, "E1").size(), 3);
}

QTEST_GUILESS_MAIN(tst_ServiceRecordProcedures)
#include "tst_ServiceRecordProcedures.moc"
