#include "TableContract.h"
#include "TestDatabase.h"
#include "WholeSheetClaims.h"
#include "platform/core/Clock.h"
#include "platform/db/Error.h"
#include "server/HistorySheetProcedures.h"

#include <QTest>

// The procedures of the education, membership and accomplishment sheets and of the
// employee memo.
class tst_HistorySheetProcedures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void contract_data();
    void contract();
    void listsShowDescriptionsAndKeys_data() { TestDatabase::addEngineColumn(); }
    void listsShowDescriptionsAndKeys();
    void deleteNamesOneRow_data() { TestDatabase::addEngineColumn(); }
    void deleteNamesOneRow();
    void memoKeepsEveryPost_data() { TestDatabase::addEngineColumn(); }
    void memoKeepsEveryPost();
    void addsAndCorrectionsNeverOverwrite_data();
    void addsAndCorrectionsNeverOverwrite();
    void anEntrySavedSinceItWasOpenedIsRefused_data();
    void anEntrySavedSinceItWasOpenedIsRefused();
    void aMemoPostedSinceItWasReadIsRefused_data() { WholeSheetClaims::addCases("memo"); }
    void aMemoPostedSinceItWasReadIsRefused();
};

namespace {

void addEmployee(Db::Connection &c, const QString &number)
{
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname) VALUES (?, 'Abad', 'Luis')"), {number});
}

Db::Call call(const QString &procedure, const QStringList &values)
{
    Db::Call c(procedure);
    for (const QString &v : values)
        c << Db::Value::text(v);
    return c;
}

QList<QStringList> get(Db::Connection &c, const QString &procedure, const QString &number)
{
    return TestDatabase::rows(c.open(call(procedure, {number})));
}

// A sheet's list without the version of its rows, which is last and a number the
// database drew.
QList<QStringList> listed(Db::Connection &c, const QString &procedure, const QString &number)
{
    const Db::Recordset set = c.open(call(procedure, {number}));
    if (set.columns().value(set.columns().size() - 1) != QLatin1String("RowVersion"))
        return {{QStringLiteral("(no RowVersion last)")}};
    QList<QStringList> rows = TestDatabase::rows(set);
    for (QStringList &row : rows) {
        if (row.takeLast().toLongLong() <= 0)
            row << QStringLiteral("(no version)");
    }
    return rows;
}

} // namespace

void tst_HistorySheetProcedures::contract_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("table");
    for (const QString &engine : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
        for (int table : {0, 1, 2})
            QTest::addRow("%s-%d", qPrintable(engine), table) << engine << table;
    }
}

void tst_HistorySheetProcedures::contract()
{
    QFETCH(QString, engine);
    QFETCH(int, table);
    TestDatabase db(engine);
    addEmployee(db.connection(), QStringLiteral("00012"));
    const Server::TableDeclaration t = table == 0 ? Server::educationTable()
        : table == 1                              ? Server::membershipTable()
                                                  : Server::accompTable();
    TableContract::check(db.connection(), t, QStringLiteral("00012"));
}

void tst_HistorySheetProcedures::listsShowDescriptionsAndKeys()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    addEmployee(c, QStringLiteral("00012"));
    for (const auto &[table, code, description] : {std::tuple("tbcEducCode", "01", "College"),
             std::tuple("tbcSchool", "S1", "State University"), std::tuple("tbcCourse", "C1", "Nursing"),
             std::tuple("tbcClubs", "A1", "Nurses Association"), std::tuple("tbcAccomp", "AC1", "Best Nurse")}) {
        c.exec(QStringLiteral("INSERT INTO %1 (Code, Description) VALUES (?, ?)").arg(QLatin1String(table)),
            {QLatin1String(code), QLatin1String(description)});
    }

    QCOMPARE(call(QStringLiteral("sp_SaveEmployeeEducation"), {"00012", "01", "S1", "C1", "1990", "1994", "X"}).text(),
        QStringLiteral("sp_SaveEmployeeEducation '00012','01','S1','C1','1990','1994','X'"));
    c.execute(call(QStringLiteral("sp_SaveEmployeeEducation"), {"00012", "01", "S1", "C1", "1990", "1994", "X"}));
    // A code without a description shows as the code; empty years stay empty.
    c.execute(call(QStringLiteral("sp_SaveEmployeeEducation"), {"00012", "09", "", "", "", "", "Nurse's aide"}));
    QCOMPARE(listed(c, QStringLiteral("sp_GetEmployeeEducation"), QStringLiteral("00012")),
        (QList<QStringList>{
            {"09", "", "", "", "", "Nurse's aide", "00012", "09", "", "", "", ""},
            {"College", "State University", "Nursing", "1990", "1994", "X", "00012", "01", "S1", "C1", "1990", "1994"},
        }));

    c.execute(call(
        QStringLiteral("sp_SaveEmployeeMembership"), {"00012", "A1", "PRESIDENT", "01/15/2020", "12/31/2021", "X"}));
    // One entry per association: a second save of it replaces the first.
    c.execute(call(QStringLiteral("sp_SaveEmployeeMembership"), {"00012", "A1", "MEMBER", "01/15/2020", "", "Y"}));
    QCOMPARE(listed(c, QStringLiteral("sp_GetEmployeeMembership"), QStringLiteral("00012")),
        (QList<QStringList>{{"Nurses Association", "MEMBER", "01/15/2020", "", "Y", "00012", "A1", "01/15/2020", ""}}));

    c.execute(call(QStringLiteral("sp_SaveEmployeeAccomp"), {"00012", "AC1", "03/01/2019"}));
    QCOMPARE(listed(c, QStringLiteral("sp_GetEmployeeAccomp"), QStringLiteral("00012")),
        (QList<QStringList>{{"Best Nurse", "03/01/2019", "00012", "AC1", "03/01/2019"}}));
    QCOMPARE(listed(c, QStringLiteral("sp_GetEmployeeAccomp"), QStringLiteral("00099")), QList<QStringList>());

    // An employee another clerk removed meanwhile: the program's own words.
    try {
        c.execute(call(QStringLiteral("sp_SaveEmployeeAccomp"), {"00099", "AC1", ""}));
        QFAIL("saved for an employee that does not exist");
    } catch (const Db::Error &e) {
        QCOMPARE(e.kind(), Db::Error::Kind::RowGone);
    }
}

void tst_HistorySheetProcedures::deleteNamesOneRow()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    addEmployee(c, QStringLiteral("00012"));
    addEmployee(c, QStringLiteral("00013"));
    c.execute(call(QStringLiteral("sp_SaveEmployeeAccomp"), {"00012", "AC1", "03/01/2019"}));
    c.execute(call(QStringLiteral("sp_SaveEmployeeAccomp"), {"00013", "AC1", "03/01/2019"}));
    c.execute(call(QStringLiteral("sp_SaveEmployeeMembership"), {"00012", "A1", "", "", "", ""}));

    // Nothing matches: another date, another employee's code, a row already gone.
    for (const QStringList &values : {QStringList{"00012", "AC1", "03/02/2019"}, QStringList{"00012", "AC2", ""},
             QStringList{"00014", "AC1", "03/01/2019"}}) {
        try {
            c.execute(call(QStringLiteral("sp_DeleteEmployeeAccomp"), values));
            QFAIL(qPrintable(values.join(QLatin1Char(','))));
        } catch (const Db::Error &e) {
            QCOMPARE(e.kind(), Db::Error::Kind::RowGone);
            QVERIFY(e.message().contains(QLatin1String("accomplishment was not found")));
        }
    }
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbhEmployeeAccomp")).toInt(), 2);

    c.execute(call(QStringLiteral("sp_DeleteEmployeeAccomp"), {"00012", "AC1", "03/01/2019"}));
    QCOMPARE(listed(c, QStringLiteral("sp_GetEmployeeAccomp"), QStringLiteral("00012")), QList<QStringList>());
    QCOMPARE(listed(c, QStringLiteral("sp_GetEmployeeAccomp"), QStringLiteral("00013")).size(), 1);

    // A blank date names the row without one.
    c.execute(call(QStringLiteral("sp_DeleteEmployeeMembership"), {"00012", "A1", ""}));
    QCOMPARE(listed(c, QStringLiteral("sp_GetEmployeeMembership"), QStringLiteral("00012")), QList<QStringList>());
    QVERIFY_THROWS_EXCEPTION(
        Db::Error, c.execute(call(QStringLiteral("sp_DeleteEmployeeEducation"), {"00012", "01", "1990"})));
}

void tst_HistorySheetProcedures::memoKeepsEveryPost()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    addEmployee(c, QStringLiteral("00012"));
    QCOMPARE(get(c, QStringLiteral("MIRRANE_Message_GetMemo"), QStringLiteral("00012")), QList<QStringList>());

    Core::Clock::setFixed(QDateTime(QDate(2024, 3, 4), QTime(9, 30)));
    c.execute(call(QStringLiteral("MIRRANE_Message_SaveMemo"), {"00012", "First", "00001"}));
    Core::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(8, 0)));
    c.execute(call(QStringLiteral("MIRRANE_Message_SaveMemo"), {"00012", "\nIt's the second\n", "00002"}));
    Core::Clock::reset();
    QCOMPARE(get(c, QStringLiteral("MIRRANE_Message_GetMemo"), QStringLiteral("00012")),
        (QList<QStringList>{{"\nIt's the second\n", "03/05/2024", "00002"}, {"First", "03/04/2024", "00001"}}));

    QVERIFY_THROWS_EXCEPTION(
        Db::Error, c.execute(call(QStringLiteral("MIRRANE_Message_SaveMemo"), {" ", "Memo", "00001"})));
}

void tst_HistorySheetProcedures::addsAndCorrectionsNeverOverwrite_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("select");
    for (const char *engine : {"sqlite", "postgres"}) {
        const QString e = QLatin1String(engine);
        QTest::addRow("%s education", engine)
            << e << "Education" << QStringList{"00012", "01", "S1", "C1", "1990", "1994", "first"}
            << QStringList{"00012", "01", "S2", "C2", "1995", "1996", "second"} << QStringList{"01", "1990"}
            << "The employee already has an education entry of the level College (1990-1994)."
            << "SELECT EducCode || ' ' || YearFrom || ' ' || Remarks FROM tbhEmployeeEducation ORDER BY 1";
        QTest::addRow("%s membership", engine)
            << e << "Membership" << QStringList{"00012", "A1", "MEMBER", "01/15/2020", "", "first"}
            << QStringList{"00012", "A1", "PRESIDENT", "02/01/2021", "", "second"} << QStringList{"A1", "01/15/2020"}
            << "The employee already has a membership in Nurses Association from 01/15/2020."
            << "SELECT ClubCode || ' ' || Position || ' ' || Remarks FROM tbhEmployeeMembership ORDER BY 1";
        QTest::addRow("%s accomplishment", engine)
            << e << "Accomp" << QStringList{"00012", "AC1", "03/01/2019"} << QStringList{"00012", "AC1", "05/01/2020"}
            << QStringList{"AC1", "03/01/2019"}
            << "The employee already has the accomplishment Best Nurse granted 03/01/2019."
            << "SELECT AccompCode || ' ' || mdy(DateGranted) FROM tbhEmployeeAccomp ORDER BY 1";
    }
}

// The add of a code the employee has is refused, naming the entry there, which stays as
// it was; a correction replaces the entry it opened, also under another code, and one
// whose opened entry is gone is refused: one entry, never two from one or one lost.
void tst_HistorySheetProcedures::addsAndCorrectionsNeverOverwrite()
{
    QFETCH(QString, engine);
    QFETCH(QString, sheet);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, opened);
    QFETCH(QString, taken);
    QFETCH(QString, select);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    addEmployee(c, QStringLiteral("00012"));
    c.exec(QStringLiteral("INSERT INTO tbcEducCode (Code, Description) VALUES ('01', 'College'), ('02', 'Masters')"));
    c.exec(QStringLiteral("INSERT INTO tbcClubs (Code, Description) VALUES ('A1', 'Nurses Association'),"
                          " ('A2', 'Red Cross')"));
    c.exec(
        QStringLiteral("INSERT INTO tbcAccomp (Code, Description) VALUES ('AC1', 'Best Nurse'), ('AC2', 'Loyalty')"));
    const QString add = QStringLiteral("sp_Mirrane_AddEmployee") + sheet;
    const QString correct = QStringLiteral("sp_Mirrane_CorrectEmployee") + sheet;
    const auto rows = [&] {
        QStringList found;
        for (const QStringList &row : TestDatabase::rows(c.select(select)))
            found << row.value(0);
        return found;
    };
    // The message of the refusal of `call`, when it is of `kind`.
    const auto refusal = [&](const Db::Call &call, Db::Error::Kind kind) {
        try {
            c.execute(call);
        } catch (const Db::Error &e) {
            return e.kind() == kind ? e.message() : QStringLiteral("(another kind) ") + e.message();
        }
        return QStringLiteral("(saved)");
    };

    c.execute(call(add, first));
    const QStringList kept = rows();
    QCOMPARE(refusal(call(add, second), Db::Error::Kind::Duplicate),
        taken + QStringLiteral(" Open that entry in the list to change it; nothing was saved."));
    QCOMPARE(rows(), kept);

    // The entry opened, saved under another code: it is replaced.
    QStringList moved = second;
    moved[1] = sheet == QLatin1String("Accomp") ? QStringLiteral("AC2")
        : sheet == QLatin1String("Membership")  ? QStringLiteral("A2")
                                                : QStringLiteral("02");
    c.execute(call(correct, moved + opened));
    QCOMPARE(rows().size(), 1);
    QVERIFY2(rows().at(0).startsWith(moved.at(1) + QLatin1Char(' ')), qPrintable(rows().at(0)));
    // Another clerk's correction of the entry as it was opened: refused.
    QVERIFY(refusal(call(correct, second + opened), Db::Error::Kind::RowGone).contains(QLatin1String("no longer")));
    QCOMPARE(rows().size(), 1);
}

void tst_HistorySheetProcedures::anEntrySavedSinceItWasOpenedIsRefused_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("added"); // the entry as both clerks opened it
    QTest::addColumn<QStringList>("byB"); // clerk B's correction of it, another value changed
    QTest::addColumn<QStringList>("byA"); // clerk A's, the same key, another value
    QTest::addColumn<QStringList>("key"); // the entry's key as the delete takes it
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("select"); // the value that tells the two corrections apart
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        QTest::addRow("%s education", e.constData())
            << engine << "Education" << QStringList{"00012", "01", "S1", "C1", "1990", "1994", ""}
            << QStringList{"00012", "01", "S1", "C1", "1990", "1994", "by B"}
            << QStringList{"00012", "01", "S2", "C1", "1990", "1994", ""} << QStringList{"00012", "01", "1990"}
            << "The education entry"
            << "SELECT SchoolCode || '/' || Remarks FROM tbhEmployeeEducation";
        QTest::addRow("%s membership", e.constData())
            << engine << "Membership" << QStringList{"00012", "A1", "MEMBER", "01/15/2020", "", ""}
            << QStringList{"00012", "A1", "MEMBER", "01/15/2020", "", "by B"}
            << QStringList{"00012", "A1", "PRESIDENT", "01/15/2020", "", ""} << QStringList{"00012", "A1", "01/15/2020"}
            << "The membership"
            << "SELECT Position || '/' || Remarks FROM tbhEmployeeMembership";
        // An accomplishment holds its key alone: B's correction removes it and adds it
        // again as it was, a row of its own.
        QTest::addRow("%s accomplishment", e.constData())
            << engine << "Accomp" << QStringList{"00012", "AC1", "03/01/2019"}
            << QStringList{"00012", "AC1", "03/01/2019"} << QStringList{"00012", "AC2", "03/01/2019"}
            << QStringList{"00012", "AC1", "03/01/2019"} << "The accomplishment"
            << "SELECT AccompCode FROM tbhEmployeeAccomp";
    }
}

// Two clerks open one entry of a sheet and correct different values of it, one after the
// other: the second correction claims the entry as its list showed it and is refused in
// words, the first one's values stay. Opened again, it goes through, and so does the next
// save from the version the save left.
void tst_HistorySheetProcedures::anEntrySavedSinceItWasOpenedIsRefused()
{
    QFETCH(QString, engine);
    QFETCH(QString, sheet);
    QFETCH(QStringList, added);
    QFETCH(QStringList, byB);
    QFETCH(QStringList, byA);
    QFETCH(QStringList, key);
    QFETCH(QString, what);
    QFETCH(QString, select);
    TestDatabase db(engine);
    addEmployee(db.connection(), QStringLiteral("00012"));
    auto a = WholeSheetClaims::clerk(db);
    auto b = WholeSheetClaims::clerk(db);
    const QString correct = QStringLiteral("sp_Mirrane_CorrectEmployee") + sheet;
    const QString claim = QStringLiteral("sp_Mirrane_ClaimEmployee%1Version").arg(sheet);
    // The entry as A saves it: its code is the save's second value, its date unchanged.
    const QStringList savedKey{byA.at(0), byA.at(1), key.at(2)};
    // The version of the entry as the sheet's list shows it.
    const auto listedVersion = [&](Db::Connection &c) {
        return c.open(call(QStringLiteral("sp_GetEmployee") + sheet, {QStringLiteral("00012")})).integer("RowVersion");
    };
    // A sheet's correction: the claim of the entry as opened (`from`), the correction, the
    // version the entry was left with.
    const auto correctFrom = [&](Db::Connection &c, const QStringList &from, qint64 loaded, const QStringList &values) {
        Db::Connection::Transaction transaction(c);
        c.execute(call(claim, from) << Db::Value::integer(loaded));
        c.execute(call(correct, values + from.mid(1)));
        const qint64 left = c.open(call(QStringLiteral("sp_Mirrane_GetEmployee%1Version").arg(sheet), savedKey))
                                .integer("RowVersion");
        transaction.commit();
        return left;
    };
    const auto stored = [&] { return db.connection().scalar(select).toString(); };

    a->execute(call(QStringLiteral("sp_Mirrane_AddEmployee") + sheet, added));
    const qint64 openedByA = listedVersion(*a);
    b->execute(call(correct, byB + key.mid(1)));
    const QString kept = stored();
    Db::Error::Kind kind = Db::Error::Kind::Other;
    QCOMPARE(
        TestDatabase::failure([&] { correctFrom(*a, key, openedByA, byA); }, &kind), TestDatabase::changedText(what));
    QCOMPARE(kind, Db::Error::Kind::RowGone);
    QCOMPARE(stored(), kept);

    // Opened again: corrected; the entry, under its new key, saved again from there.
    qint64 left = 0;
    QCOMPARE(TestDatabase::failure([&] { left = correctFrom(*a, key, listedVersion(*a), byA); }), QString());
    QCOMPARE(TestDatabase::failure([&] { correctFrom(*a, savedKey, left, byA); }), QString());
    QCOMPARE(db.connection().scalar(QStringLiteral("SELECT COUNT(*) FROM tbhEmployee") + sheet).toInt(), 1);
}

// The memo shown is the newest of the employee's posts; a post claims the posts as the
// window read them, an empty list too.
void tst_HistorySheetProcedures::aMemoPostedSinceItWasReadIsRefused()
{
    QFETCH(QString, engine);
    QFETCH(int, change);
    TestDatabase db(engine);
    addEmployee(db.connection(), QStringLiteral("00012"));
    addEmployee(db.connection(), QStringLiteral("00013"));
    const auto post = [](Db::Connection &c, const QStringList &key, const QString &text) {
        c.execute(call(QStringLiteral("MIRRANE_Message_SaveMemo"), {key.at(0), text, QStringLiteral("00001")}));
    };
    WholeSheetClaims::Sheet memo;
    memo.name = QStringLiteral("EmployeeMemo");
    memo.key = {QStringLiteral("00012")};
    memo.otherKey = {QStringLiteral("00013")};
    memo.what = QStringLiteral("The memo");
    memo.table = QStringLiteral("tbhEmployeeMemo");
    memo.textColumn = QStringLiteral("Remarks");
    memo.write = post;
    memo.add = [post](Db::Connection &c, const QStringList &key) { post(c, key, QStringLiteral("added")); };
    WholeSheetClaims::refusesALaterChange(db, memo, WholeSheetClaims::Change(change));
}

QTEST_GUILESS_MAIN(tst_HistorySheetProcedures)
#include "tst_HistorySheetProcedures.moc"
