#include "TestDatabase.h"

#include "platform/db/Error.h"
#include "platform/db/UserMessage.h"
#include "server/CompensationProcedures.h"

#include <QDate>
#include <QTest>

#include <functional>
#include <memory>

using Db::Call;
using Db::Value;

// The allowance, overtime and absence procedures, on both engines.
class tst_CompensationProcedures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void allowances_data() { TestDatabase::addEngineColumn(); }
    void allowances();
    void allowanceRemovalByFlags_data() { TestDatabase::addEngineColumn(); }
    void allowanceRemovalByFlags();
    void overtime_data() { TestDatabase::addEngineColumn(); }
    void overtime();
    void attendance_data() { TestDatabase::addEngineColumn(); }
    void attendance();
    void declaredCallsReachTheirColumns_data() { TestDatabase::addEngineColumn(); }
    void declaredCallsReachTheirColumns();
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
    void aLineSavedSinceItWasOpenedIsRefused_data();
    void aLineSavedSinceItWasOpenedIsRefused();
};

namespace {

Value T(const QString &text)
{
    return Value::text(text);
}

void seed(Db::Connection &c)
{
    const char *const rows[][2] = {{"00001", "1"}, {"00002", "1"}, {"00003", "2"}};
    for (const auto &row : rows)
        c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, EmployeeStatusCode)"
                              " VALUES (?, 'CRUZ', 'ANA', ?)"),
            {QString::fromLatin1(row[0]), QString::fromLatin1(row[1])});
    c.exec(QStringLiteral("INSERT INTO tbcAllowCode (Code, Description) VALUES ('RA', 'Representation')"));
    c.exec(QStringLiteral("INSERT INTO tbcAllowCode (Code, Description) VALUES ('TA', 'Transportation')"));
    c.exec(QStringLiteral("INSERT INTO tbcAttendCode (Code, Description) VALUES ('OT1', 'Regular Overtime')"));
}

Call saveAllowance(const QString &flags, const QString &number, const QString &code, double amount, const QString &date)
{
    return Call("sp_SaveEmployeeAllowance", {T(flags), T(number), T(code), Value::number(amount), T(date)});
}

QList<QStringList> allowanceRows(Db::Connection &c, const QString &number)
{
    return TestDatabase::rowsWithoutVersions(c.open(Call("sp_GetEmployeeAllowance", {T(number), T("")})));
}

qint64 count(Db::Connection &c, const QString &table)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
}

Call saveOvertime(const QString &number, const QString &date, const QString &start, const QString &stop,
    const Value &hours, const QString &payroll = QStringLiteral("01/15/2024"))
{
    return Call("sp_SaveEmployeeOvertime",
        {T(number), T("OT1"), T(date), T(start), T(stop), T("E"), T(payroll), hours, T("1")});
}

// An absence line: number, pay date, id, month, day, then the 17 numbers (all 1 but
// the days without pay, 2, and the monthly rate).
Call saveAbsence(const QString &number, const QString &payDate, qint64 id, const QString &month, const QString &day,
    double monthRate = 30000)
{
    Call call("sp_SaveEmployeeAttendance", {T(number), T(payDate), T(QString::number(id)), T(month), T(day)});
    for (int i = 0; i < 17; ++i)
        call << Value::number(i == 3 ? 2 : i == 6 ? monthRate : 1);
    return call;
}

qint64 deleted(Db::Recordset set)
{
    return set.eof() ? -1 : set.integer("Deleted");
}

// The connection a clerk works with: the clerks' role on PostgreSQL when one is set up.
std::unique_ptr<Db::Connection> clerk(TestDatabase &db)
{
    const std::optional<Db::Endpoint> endpoint = db.clerkEndpoint();
    return Db::Connection::connect(endpoint ? *endpoint : db.endpoint());
}

} // namespace

void tst_CompensationProcedures::allowances()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    seed(c);

    c.execute(saveAllowance("101", "00001", " RA ", 1234.5, "03/15/2024"));
    QList<QStringList> rows = allowanceRows(c, "00001");
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].mid(0, 2), (QStringList{"RA", "Representation"}));
    QCOMPARE(rows[0][2].toDouble(), 1234.5);
    QCOMPARE(rows[0].mid(3), (QStringList{"03/15/2024", "1 - ACTIVE", "01 - Fixed Amount"}));

    // The same code again: the row's values change, no second row; a percentage stays one.
    c.execute(saveAllowance("110", "00001", "RA", 12, ""));
    rows = allowanceRows(c, "00001");
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][2].toDouble(), 12.0);
    QCOMPARE(rows[0].mid(3), (QStringList{"", "0 - INACTIVE", "02 - Salary Percentage"}));

    // All employees: every active employee, the inactive one left out.
    c.execute(saveAllowance("001", "", "TA", 500, "01/02/2024"));
    QCOMPARE(allowanceRows(c, "00001").size(), 2);
    QCOMPARE(allowanceRows(c, "00002").size(), 1);
    QCOMPARE(allowanceRows(c, "00003").size(), 0);
}

void tst_CompensationProcedures::allowanceRemovalByFlags()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    seed(c);
    c.execute(saveAllowance("001", "", "TA", 500, "01/02/2024"));
    c.execute(saveAllowance("101", "00001", "RA", 100, "03/15/2024"));

    auto remove = [&](const QString &flags, const QString &number, const QString &code, const QString &date,
                      const QString &status) {
        return deleted(
            c.execute(Call("sp_DeleteEmployeeAllowance", {T(flags), T(number), T(code), T(date), T(status)})));
    };
    // Another date granted, another status: nothing matches.
    QCOMPARE(remove("110", "00001", "RA", "03/16/2024", "1"), 0);
    QCOMPARE(remove("111", "00001", "RA", "03/15/2024", "0"), 0);
    QCOMPARE(remove("111", "00001", "RA", "03/15/2024", "1"), 1);
    QCOMPARE(allowanceRows(c, "00001").size(), 1);
    // All employees: the code goes from everyone.
    QCOMPARE(remove("000", "00001", "TA", "", "1"), 2);
    QCOMPARE(count(c, "tbhEmployeeAllowance"), 0);
}

void tst_CompensationProcedures::overtime()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    seed(c);

    c.execute(saveOvertime("00001", "01/10/2024", "08:00", "17:00", Value::number(9)));
    c.execute(saveOvertime("00001", "01/20/2024", "22:00", "06:00", Value::number(8), "01/31/2024"));
    QList<QStringList> rows = TestDatabase::rows(c.open(Call("sp_GetEmployeeOvertime", {T("00001"), T("")})));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[1].mid(0, 3), (QStringList{"00001", "Regular Overtime", "01/10/2024"}));
    QCOMPARE(rows[1][3].toDouble(), 9.0);
    QCOMPARE(rows[1].mid(4, 5), (QStringList{"08:00", "17:00", "E", "01/15/2024", "1"}));
    QCOMPARE(rows[1][10], QStringLiteral("OT1"));

    // The payroll date narrows the list.
    rows = TestDatabase::rows(c.open(Call("sp_GetEmployeeOvertime", {T("00001"), T("01/31/2024")})));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][2], QStringLiteral("01/20/2024"));

    // Added again for the same code and day: refused, the line there is kept.
    try {
        c.execute(saveOvertime("00001", "01/10/2024", "08:00", "12:00", Value::number(4)));
        QFAIL("a second line of one code and day was added");
    } catch (const Db::Error &e) {
        QCOMPARE(e.kind(), Db::Error::Kind::Duplicate);
        QCOMPARE(e.message(),
            QStringLiteral("The employee already has an overtime line of the code OT1 on 01/10/2024. Open that "
                           "line to change it."));
    }
    QCOMPARE(count(c, "tbhEmployeeOvertime"), 2);
    QCOMPARE(
        c.scalar(QStringLiteral("SELECT Hours FROM tbhEmployeeOvertime WHERE StartTime = '08:00'")).toDouble(), 9.0);

    // A reopened line is corrected by the code and date it was opened with: a new date
    // or code replaces it instead of adding a line.
    Call correction = saveOvertime("00001", "01/11/2024", "08:00", "12:00", Value::number(4));
    correction << T("OT1") << T("01/10/2024");
    c.execute(correction);
    QCOMPARE(count(c, "tbhEmployeeOvertime"), 2);
    QCOMPARE(c.scalar(QStringLiteral("SELECT mdy(DateRendered) FROM tbhEmployeeOvertime WHERE StartTime = '08:00'"))
                 .toString(),
        QStringLiteral("01/11/2024"));
    // Onto the day of another line of the code: refused; a line gone meanwhile: said so.
    Call clash = saveOvertime("00001", "01/20/2024", "08:00", "12:00", Value::number(4));
    clash << T("OT1") << T("01/11/2024");
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(clash));
    Call gone = saveOvertime("00001", "01/12/2024", "08:00", "12:00", Value::number(4));
    gone << T("OT1") << T("01/10/2024");
    try {
        c.execute(gone);
        QFAIL("a correction of a line that is gone succeeded");
    } catch (const Db::Error &e) {
        QCOMPARE(e.kind(), Db::Error::Kind::RowGone);
    }
    QCOMPARE(count(c, "tbhEmployeeOvertime"), 2);
    rows = TestDatabase::rows(c.open(Call("sp_GetEmployeeOvertime", {T("00001"), T("01/31/2024")})));

    // Deleted by the line's id, and only the employee's own line.
    const qint64 id = rows[0][9].toLongLong();
    QCOMPARE(deleted(c.execute(Call("sp_DeleteEmployeeOvertime", {T("00002"), Value::integer(id)}))), 0);
    QCOMPARE(deleted(c.execute(Call("sp_DeleteEmployeeOvertime", {T("00001"), Value::integer(id)}))), 1);
    QCOMPARE(deleted(c.execute(Call("sp_DeleteEmployeeOvertime", {T("00001"), Value::integer(id)}))), 0);
    QCOMPARE(count(c, "tbhEmployeeOvertime"), 1);
}

void tst_CompensationProcedures::attendance()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    seed(c);

    c.execute(saveAbsence("00001", "01/15/2024", 0, "1", "12"));
    c.execute(saveAbsence("00002", "01/15/2024", 0, "2", "3"));
    QList<QStringList> rows
        = TestDatabase::rowsWithoutVersions(c.open(Call("sp_GetEmployeeAttendance", {T("00001"), T("01/15/2024")})));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].size(), 21);
    QCOMPARE(rows[0].mid(0, 2), (QStringList{"1", "12"}));
    QCOMPARE(rows[0][5].toDouble(), 2.0);
    QCOMPARE(rows[0][8].toDouble(), 30000.0);
    QCOMPARE(rows[0][20], QStringLiteral("01/15/2024"));
    const qint64 id = rows[0][19].toLongLong();
    QVERIFY(id > 0);
    QCOMPARE(TestDatabase::rows(c.open(Call("sp_GetEmployeeAttendance", {T("00001"), T("01/31/2024")}))).size(), 0);
    QCOMPARE(TestDatabase::rows(c.open(Call("sp_GetEmployeeAttendance", {T("00001"), T("")}))).size(), 1);

    // Its own id rewrites the line; another employee's id adds a line and leaves that one.
    c.execute(saveAbsence("00001", "01/15/2024", id, "1", "13", 31000));
    rows = TestDatabase::rows(c.open(Call("sp_GetEmployeeAttendance", {T("00001"), T("")})));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][1], QStringLiteral("13"));
    QCOMPARE(rows[0][8].toDouble(), 31000.0);
    c.execute(saveAbsence("00002", "01/15/2024", id, "2", "4"));
    QCOMPARE(
        TestDatabase::rows(c.open(Call("sp_GetEmployeeAttendance", {T("00001"), T("")})))[0][1], QStringLiteral("13"));
    QCOMPARE(TestDatabase::rows(c.open(Call("sp_GetEmployeeAttendance", {T("00002"), T("")}))).size(), 2);

    QCOMPARE(deleted(c.execute(Call("sp_DeleteEmployeeAttendance", {T("00002"), Value::integer(id)}))), 0);
    QCOMPARE(deleted(c.execute(Call("sp_DeleteEmployeeAttendance", {T("00001"), Value::integer(id)}))), 1);
    QCOMPARE(count(c, "tbhEmployeeAttendance"), 2);
    // The save of a line that is gone (removed since the window opened it) is refused,
    // never added again.
    try {
        c.execute(saveAbsence("00001", "01/15/2024", id, "1", "14"));
        QFAIL("the save of a removed line added it again");
    } catch (const Db::Error &e) {
        QCOMPARE(e.kind(), Db::Error::Kind::RowGone);
        QCOMPARE(e.message(),
            QStringLiteral("The absence line was not found; it was removed in another window or by another user. "
                           "Nothing was saved."));
    }
    QCOMPARE(count(c, "tbhEmployeeAttendance"), 2);
}

// The overtime and absence windows build their saves and deletes from the declarations:
// a value given for each declared argument comes back under its own column, the line's
// id rewrites the line, and the declared delete removes it.
void tst_CompensationProcedures::declaredCallsReachTheirColumns()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    seed(c);
    using Type = Server::Column::Type;
    const auto callOf = [](const Server::TableDeclaration &t, const Server::TableDeclaration::Procedure &procedure,
                            const QHash<QString, QString> &values) {
        return t.call(procedure.name, procedure.arguments, [&values](const Server::Column &column) {
            const QString value = values.value(column.name);
            return column.type == Type::Number || column.type == Type::Money ? Value::number(value.toDouble())
                : column.type == Type::Serial                                ? Value::integer(value.toLongLong())
                                                                             : T(value);
        });
    };

    const Server::TableDeclaration overtime = Server::overtimeTable();
    const QHash<QString, QString> line{{"EmpNum", "00001"}, {"OTCode", "OT1"}, {"DateRendered", "01/10/2024"},
        {"StartTime", "17:00"}, {"StopTime", "19:30"}, {"TypeOfOT", "E"}, {"PayrollDate", "01/15/2024"},
        {"Hours", "2.5"}, {"Status", "1"}};
    QCOMPARE(overtime.save.arguments.size(), line.size());
    c.execute(callOf(overtime, overtime.save, line));
    Db::Recordset got = c.open(Call("sp_GetEmployeeOvertime", {T("00001"), T("")}));
    QVERIFY(!got.eof());
    for (auto it = line.begin(); it != line.end(); ++it) {
        if (it.key() == QLatin1String("Hours"))
            QCOMPARE(got.number(it.key()), 2.5);
        else
            QCOMPARE(got.text(it.key()), it.value());
    }
    const QString overtimeId = QString::number(got.integer("OvertimeId"));
    QCOMPARE(
        deleted(c.execute(callOf(overtime, overtime.remove, {{"EmpNum", "00001"}, {"OvertimeId", overtimeId}}))), 1);
    QCOMPARE(count(c, "tbhEmployeeOvertime"), 0);

    const Server::TableDeclaration attendance = Server::attendanceTable();
    QCOMPARE(attendance.save.arguments.size(), 22);
    QHash<QString, QString> absence{
        {"EmpNum", "00001"}, {"PayDate", "01/15/2024"}, {"AttendanceId", "0"}, {"Month", "3"}, {"Day", "7"}};
    for (qsizetype i = 5; i < attendance.save.arguments.size(); ++i)
        absence.insert(attendance.save.arguments.at(i), QString::number(i * 10 + 1));
    c.execute(callOf(attendance, attendance.save, absence));
    got = c.open(Call("sp_GetEmployeeAttendance", {T("00001"), T("")}));
    QVERIFY(!got.eof());
    for (auto it = absence.begin(); it != absence.end(); ++it) {
        if (it.key() == QLatin1String("EmpNum") || it.key() == QLatin1String("AttendanceId"))
            continue;
        if (it.key() == QLatin1String("PayDate"))
            QCOMPARE(got.text(it.key()), it.value());
        else
            QVERIFY2(got.number(it.key()) == it.value().toDouble(), qPrintable(it.key()));
    }
    absence.insert("AttendanceId", QString::number(got.integer("AttendanceId")));
    absence.insert("Day", "8");
    c.execute(callOf(attendance, attendance.save, absence));
    got = c.open(Call("sp_GetEmployeeAttendance", {T("00001"), T("")}));
    QCOMPARE(got.recordCount(), 1);
    QCOMPARE(got.text("Day"), QStringLiteral("8"));
    QCOMPARE(deleted(c.execute(callOf(attendance, attendance.remove,
                 {{"EmpNum", "00001"}, {"AttendanceId", absence.value("AttendanceId")}}))),
        1);
    QCOMPARE(count(c, "tbhEmployeeAttendance"), 0);
}

void tst_CompensationProcedures::refusalsWriteNothing_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("which");
    const char *const cases[] = {"allowance without employee", "allowance of an unknown code", "allowance bad flags",
        "overtime hours not a number", "overtime hours 0", "overtime bad time", "overtime without date",
        "absence month 13", "absence day 0", "absence month 1.5", "absence without pay date",
        "absence without employee"};
    for (const QString &engine : TestDatabase::engines()) {
        for (int i = 0; i < int(std::size(cases)); ++i)
            QTest::newRow(qPrintable(engine + QStringLiteral(": ") + QLatin1String(cases[i]))) << engine << i;
    }
}

void tst_CompensationProcedures::refusalsWriteNothing()
{
    QFETCH(QString, engine);
    QFETCH(int, which);
    TestDatabase db(engine);
    auto &c = db.connection();
    seed(c);
    const Call calls[] = {
        saveAllowance("101", "", "RA", 1, ""),
        saveAllowance("101", "00001", "RA'", 1, ""),
        saveAllowance("1x1", "00001", "RA", 1, ""),
        saveOvertime("00001", "01/10/2024", "08:00", "17:00", T("9 hours")),
        saveOvertime("00001", "01/10/2024", "08:00", "08:00", Value::number(0)),
        saveOvertime("00001", "01/10/2024", "25:00", "17:00", Value::number(1)),
        saveOvertime("00001", "", "08:00", "17:00", Value::number(9)),
        saveAbsence("00001", "01/15/2024", 0, "13", "1"),
        saveAbsence("00001", "01/15/2024", 0, "1", "0"),
        saveAbsence("00001", "01/15/2024", 0, "1.5", "1"),
        saveAbsence("00001", "", 0, "1", "1"),
        saveAbsence("", "01/15/2024", 0, "1", "1"),
    };
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(calls[which]));
    QCOMPARE(count(c, "tbhEmployeeAllowance") + count(c, "tbhEmployeeOvertime") + count(c, "tbhEmployeeAttendance"), 0);
}

void tst_CompensationProcedures::aLineSavedSinceItWasOpenedIsRefused_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("line");
    for (const QString &engine : TestDatabase::engines()) {
        for (const char *line : {"allowance", "overtime"})
            QTest::newRow(qPrintable(engine + QStringLiteral(": ") + QLatin1String(line))) << engine << line;
    }
}

// Two clerks open the same allowance, or overtime line, and save it one after the other,
// each as its window does: the claim of the version the list showed, then the save, in
// one transaction. The save of the clerk who opened it before the other's save is
// refused in words and writes nothing, also when the line was removed and added again
// meanwhile, or removed; opened again, it goes through, and so does the same clerk's next
// save.
void tst_CompensationProcedures::aLineSavedSinceItWasOpenedIsRefused()
{
    QFETCH(QString, engine);
    QFETCH(QString, line);
    TestDatabase db(engine);
    seed(db.connection());
    auto a = clerk(db);
    auto b = clerk(db);

    // A value of the line: an allowance's amount and active flag, an overtime line's
    // hours and type; the save of the line as opened with it.
    struct LineValue {
        double amount;
        QString flag;
    };
    const bool allowance = line == QLatin1String("allowance");
    const QString table = allowance ? QStringLiteral("tbhEmployeeAllowance") : QStringLiteral("tbhEmployeeOvertime");
    const QString name = allowance ? QStringLiteral("EmployeeAllowance") : QStringLiteral("OvertimeLine");
    const QStringList key = allowance ? QStringList{"00001", "RA"} : QStringList{"00001", "OT1", "01/10/2024"};
    const QString what = allowance ? QStringLiteral("The allowance") : QStringLiteral("The overtime line");
    // An allowance is saved for this employee (scope "1") or every active one ("0").
    const auto save = [allowance](const LineValue &v, bool opened = true, const QString &scope = QStringLiteral("1")) {
        if (allowance) {
            Call call = saveAllowance(scope + QStringLiteral("0") + v.flag, "00001", "RA", v.amount, "");
            if (opened)
                call << T("RA");
            return call;
        }
        Call call("sp_SaveEmployeeOvertime",
            {T("00001"), T("OT1"), T("01/10/2024"), T("08:00"), T("10:00"), T(v.flag), T("01/15/2024"),
                Value::number(v.amount), T("1")});
        if (opened)
            call << T("OT1") << T("01/10/2024");
        return call;
    };
    const auto stored = [&](Db::Connection &c) {
        const Db::Recordset set = c.select(allowance
                ? QStringLiteral("SELECT Amount, Active FROM tbhEmployeeAllowance WHERE EmpNum = '00001'")
                : QStringLiteral("SELECT Hours, TypeOfOT FROM tbhEmployeeOvertime WHERE EmpNum = '00001'"));
        return set.eof() ? QString() : QString::number(set.value(0).toDouble()) + QLatin1Char('/') + set.text(1);
    };
    // The version of the line as the window's list shows it (-1: the list has none).
    const auto listed = [allowance](Db::Connection &c) {
        const Db::Recordset set
            = c.open(Call(allowance ? "sp_GetEmployeeAllowance" : "sp_GetEmployeeOvertime", {T("00001"), T("")}));
        return set.eof() ? qint64(-1) : set.integer("RowVersion");
    };
    const auto saveOpened = [&](Db::Connection &c, qint64 loaded, const Call &call) {
        Call claim(QStringLiteral("sp_Mirrane_Claim%1Version").arg(name));
        for (const QString &k : key)
            claim << T(k);
        claim << Value::integer(loaded);
        Db::Connection::Transaction transaction(c);
        c.execute(claim);
        c.execute(call);
        transaction.commit();
    };
    // Allowance: 5.00 inactive, then 9.00 active and 7.25. Overtime: 2 hours of type S,
    // then 5 of type E and 3.
    const LineValue first = allowance ? LineValue{5, "0"} : LineValue{2, "S"};
    const LineValue others = allowance ? LineValue{9, "1"} : LineValue{5, "E"};
    const LineValue typed = allowance ? LineValue{7.25, "0"} : LineValue{3, "S"};
    const QString othersStored = allowance ? QStringLiteral("9/1") : QStringLiteral("5/E");
    const QString typedStored = allowance ? QStringLiteral("7.25/0") : QStringLiteral("3/S");
    const QString changed = TestDatabase::changedText(what);

    db.connection().execute(save(first, false));
    const qint64 openedByA = listed(*a);
    saveOpened(*b, listed(*b), save(others));
    Db::Error::Kind kind = Db::Error::Kind::Other;
    QCOMPARE(TestDatabase::failure([&] { saveOpened(*a, openedByA, save(typed)); }, &kind), changed);
    QCOMPARE(kind, Db::Error::Kind::RowGone);
    QCOMPARE(stored(*a), othersStored);

    // Opened again: saved; opened after that save, saved again.
    saveOpened(*a, listed(*a), save(typed));
    QCOMPARE(stored(*a), typedStored);
    saveOpened(*a, listed(*a), save(others));
    QCOMPARE(stored(*a), othersStored);

    // Removed and added again, as it was, by the other clerk: a line of another version.
    const qint64 opened = listed(*a);
    b->exec(QStringLiteral("DELETE FROM %1 WHERE EmpNum = '00001'").arg(table));
    b->execute(save(others, false));
    QCOMPARE(TestDatabase::failure([&] { saveOpened(*a, opened, save(typed)); }), changed);
    QCOMPARE(stored(*a), othersStored);

    if (allowance) {
        // A new allowance of a code the employee had none of when the window opened:
        // one the other clerk added meanwhile is not replaced.
        b->exec(QStringLiteral("DELETE FROM tbhEmployeeAllowance"));
        const qint64 none = listed(*a);
        QCOMPARE(none, qint64(-1));
        b->execute(save(others, false));
        QCOMPARE(TestDatabase::failure([&] { saveOpened(*a, none, save(typed, false)); }), changed);
        QCOMPARE(stored(*a), othersStored);
        b->exec(QStringLiteral("DELETE FROM tbhEmployeeAllowance"));
        saveOpened(*a, none, save(typed, false));
        QCOMPARE(stored(*a), typedStored);

        // Removed by the other clerk: the save of the line opened, for this employee or for
        // all, is refused and does not bring it back.
        for (const char *scope : {"1", "0"}) {
            b->execute(save(others, false));
            const qint64 loaded = listed(*a);
            b->execute(Call("sp_DeleteEmployeeAllowance", {T("100"), T("00001"), T("RA"), T(""), T("")}));
            QCOMPARE(
                TestDatabase::failure([&] { saveOpened(*a, loaded, save(typed, true, QLatin1String(scope))); }, &kind),
                QStringLiteral("The allowance that was opened is no longer in the list; it may have been changed or "
                               "removed meanwhile, in another window or by another user. Nothing was saved."));
            QCOMPARE(kind, Db::Error::Kind::RowGone);
            QCOMPARE(count(*a, "tbhEmployeeAllowance"), 0);
        }
    } else {
        // Moved to another day by the other clerk: the line opened is no longer there.
        const qint64 loaded = listed(*a);
        b->exec(QStringLiteral("UPDATE tbhEmployeeOvertime SET DateRendered = ?"), {QDate(2024, 1, 11)});
        QCOMPARE(TestDatabase::failure([&] { saveOpened(*a, loaded, save(typed)); }, &kind),
            QStringLiteral("The overtime line that was opened is no longer in the list; it may have been changed or "
                           "removed meanwhile, in another window or by another user. Nothing was saved."));
        QCOMPARE(kind, Db::Error::Kind::RowGone);
        QCOMPARE(stored(*a), othersStored);
    }
}

QTEST_GUILESS_MAIN(tst_CompensationProcedures)
#include "tst_CompensationProcedures.moc"
