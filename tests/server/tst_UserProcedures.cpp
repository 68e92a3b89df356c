/*
 * Runs the users-table procedures through a TestDatabase connection, once per engine for the
 * data-driven tests. Each test builds its own TestDatabase, sends procedures as Call objects with
 * Value arguments, and checks either one named column of the returned record or every row through
 * TestDatabase::rows. userCall gives every account the same six arguments, so whole rows can be
 * compared as text. The last test runs only when a PostgreSQL server and a clerk log-in are
 * configured; it checks the error kind and its exact wording.
 */
#include "TestDatabase.h"

#include "platform/db/Error.h"

#include <QTest>

using Db::Call;
using Db::Value;

// The login component's users table, through its procedures.
class tst_UserProcedures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstAccountOnlyOnce_data() { TestDatabase::addEngineColumn(); }
    void firstAccountOnlyOnce();
    void hashIsReplacedOnlyWhileUnchanged_data() { TestDatabase::addEngineColumn(); }
    void hashIsReplacedOnlyWhileUnchanged();
    void administration_data() { TestDatabase::addEngineColumn(); }
    void administration();
    void serverPasswordWithoutTheRight();
};

namespace {
// Builds the six arguments that the create, save and add procedures take: the name, "E-" plus the
// name, "Name of " plus the name, the department, the fixed "ASMIN" and the hash. For "maria" this
// gives maria, E-maria, Name of maria, HR, ASMIN, h1.
Call userCall(const QString &procedure, const QString &name, const QString &dept, const QString &hash)
{
    return Call(procedure,
        {Value::text(name), Value::text("E-" + name), Value::text("Name of " + name), Value::text(dept),
            Value::text("ASMIN"), Value::text(hash)});
}
} // namespace

void tst_UserProcedures::firstAccountOnlyOnce()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    // The count is queried again on each call, so it reflects every insert made since the last
    // one.
    const auto count = [&] { return c.open(Call("sp_Portiva_CountUsers")).integer("UserCount"); };
    QCOMPARE(count(), 0);

    // The returned record's Created column is 1 when an account was made and 0 when one already
    // existed.
    auto created = c.execute(userCall("sp_Portiva_CreateFirstUser", "maria", "HR", "h1"));
    QCOMPARE(created.integer("Created"), 1);
    // A second "first account" never replaces or adds to what exists.
    created = c.execute(userCall("sp_Portiva_CreateFirstUser", "intruder", "HR", "h2"));
    QCOMPARE(created.integer("Created"), 0);
    QCOMPARE(count(), 1);

    auto user = c.open(Call("sp_Portiva_GetUser", {Value::text("maria")}));
    // The seventh column is the disabled flag, which reads 0 for an account that was never
    // disabled; the list in administration shows it as 1 after SetDisabled.
    QCOMPARE(TestDatabase::rows(user),
        (QList<QStringList>{{"maria", "E-maria", "Name of maria", "HR", "ASMIN", "h1", "0"}}));
    // eof on the opened result means that no row exists for that name.
    QVERIFY(c.open(Call("sp_Portiva_GetUser", {Value::text("intruder")})).eof());

    // Saving replaces the account of that name; an empty hash is stored as none.
    c.execute(userCall("sp_Portiva_SaveUser", "maria", "00", ""));
    user = c.open(Call("sp_Portiva_GetUser", {Value::text("maria")}));
    QCOMPARE(user.text("DepartmentCode"), QStringLiteral("00"));
    QVERIFY(user.isNull("PasswordHash"));
    QCOMPARE(count(), 1);
}

void tst_UserProcedures::hashIsReplacedOnlyWhileUnchanged()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    c.execute(userCall("sp_Portiva_SaveUser", "maria", "HR", "old"));
    c.execute(userCall("sp_Portiva_SaveUser", "jose", "HR", "old"));
    c.execute(userCall("sp_Portiva_SaveUser", "nohash", "HR", ""));
    // Returns the Replaced column: 1 only when the stored hash still equals the old one given,
    // otherwise 0.
    const auto replace = [&](const QString &user, const QString &old, const QString &now) {
        return c
            .execute(Call("sp_Portiva_ReplacePasswordHash", {Value::text(user), Value::text(old), Value::text(now)}))
            .integer("Replaced");
    };
    const auto hash = [&](const QString &user) {
        return c.open(Call("sp_Portiva_GetUser", {Value::text(user)})).text("PasswordHash");
    };

    // Changed meanwhile (another log-in upgraded it, or a new password was set): kept.
    QCOMPARE(replace("maria", "older", "new"), 0);
    QCOMPARE(hash("maria"), QStringLiteral("old"));
    QCOMPARE(replace("maria", "old", "new"), 1);
    QCOMPARE(hash("maria"), QStringLiteral("new"));
    // After the replacement the stored hash is "new", so an "old" that was read earlier no longer
    // matches and "newer" is not written.
    QCOMPARE(replace("maria", "old", "newer"), 0);
    QCOMPARE(hash("maria"), QStringLiteral("new"));
    // Only that account; an account without a hash, an unknown one or an empty new
    // hash change nothing.
    QCOMPARE(hash("jose"), QStringLiteral("old"));
    // An empty old hash does not match an account that has no hash, and the hash stays null.
    QCOMPARE(replace("nohash", "", "new"), 0);
    QVERIFY(c.open(Call("sp_Portiva_GetUser", {Value::text("nohash")})).isNull("PasswordHash"));
    QCOMPARE(replace("nobody", "old", "new"), 0);
    QCOMPARE(replace("jose", "old", ""), 0);
    QCOMPARE(hash("jose"), QStringLiteral("old"));
}

void tst_UserProcedures::administration()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    // Returns the message of the Db::Error that execute throws, or an empty string when the call
    // succeeds, so one comparison checks both the refusal and its wording.
    const auto failure = [&](const Call &call) {
        try {
            c.execute(call);
        } catch (const Db::Error &e) {
            return e.message();
        }
        return QString();
    };

    // jose is added with an empty hash, which SetPassword fills with h3 further down.
    c.execute(userCall("sp_Portiva_AddUser", "maria", "HR", "h1"));
    c.execute(userCall("sp_Portiva_AddUser", "jose", "00", ""));
    // A name that has an account is refused, and the account stays as it was.
    QCOMPARE(failure(userCall("sp_Portiva_AddUser", "maria", "ACCT", "h2")),
        QStringLiteral("The user \"maria\" already has an account."));
    // Names match regardless of case: "MARIA" is refused against "maria", and the message repeats
    // the name as it was given.
    QCOMPARE(failure(userCall("sp_Portiva_AddUser", "MARIA", "ACCT", "h2")),
        QStringLiteral("The user \"MARIA\" already has an account."));
    // A blank name gets a message prefixed with the procedure's name, unlike the duplicate-name
    // message above.
    QCOMPARE(failure(userCall("sp_Portiva_AddUser", " ", "HR", "h2")),
        QStringLiteral("sp_Portiva_AddUser: The account needs a user name."));

    c.execute(Call("sp_Portiva_SetPassword", {Value::text("jose"), Value::text("h3")}));
    c.execute(Call("sp_Portiva_SetDisabled", {Value::text("maria"), Value::text("1")}));
    QCOMPARE(failure(Call("sp_Portiva_SetPassword", {Value::text("nobody"), Value::text("h4")})),
        QStringLiteral("sp_Portiva_SetPassword: There is no account named \"nobody\"."));
    QCOMPARE(failure(Call("sp_Portiva_SetDisabled", {Value::text("nobody"), Value::text("1")})),
        QStringLiteral("sp_Portiva_SetDisabled: There is no account named \"nobody\"."));

    // The list never carries the hashes.
    QCOMPARE(TestDatabase::rows(c.open(Call("sp_Portiva_ListUsers"))),
        (QList<QStringList>{{"jose", "E-jose", "Name of jose", "00", "ASMIN", "0"},
            {"maria", "E-maria", "Name of maria", "HR", "ASMIN", "1"}}));
    // The hashes are read one account at a time through GetUser, because the list leaves them out.
    QCOMPARE(c.open(Call("sp_Portiva_GetUser", {Value::text("jose")})).text("PasswordHash"), QStringLiteral("h3"));
    QCOMPARE(c.open(Call("sp_Portiva_GetUser", {Value::text("maria")})).text("PasswordHash"), QStringLiteral("h1"));
    c.execute(Call("sp_Portiva_SetDisabled", {Value::text("maria"), Value::text("0")}));
    QCOMPARE(c.open(Call("sp_Portiva_GetUser", {Value::text("maria")})).integer("Disabled"), 0);
}

// A clerk's log-in changing the password of the server's superuser hears why it may
// not in plain words (only a superuser may): no SQLSTATE, no driver text.
void tst_UserProcedures::serverPasswordWithoutTheRight()
{
    // engines() lists the engines configured for this run; without postgres the test is skipped
    // rather than failed.
    if (!TestDatabase::engines().contains(QStringLiteral("postgres")))
        QSKIP("no PostgreSQL server: set MIRRANE_PG_TEST (scripts/test.sh starts one)");
    TestDatabase db(QStringLiteral("postgres"));
    const std::optional<Db::Endpoint> clerk = db.clerkEndpoint();
    if (!clerk)
        QSKIP("no clerk log-in: set MIRRANE_PG_CLERK");
    // A second connection, under the clerk's log-in, that is separate from the owner's
    // db.connection().
    auto c = Db::Connection::connect(*clerk);
    // The owner is the user of the test database's own endpoint, and the expected message treats
    // that user as a superuser.
    const QString owner = db.endpoint().user;
    try {
        c->execute(Call(QStringLiteral("sp_Portiva_SetServerPassword"),
            {Value::text(owner),
                Value::text(QStringLiteral("SCRAM-SHA-256$4096:c2FsdHNhbHQ=$c3RvcmVka2V5:c2VydmVya2V5"))}));
        // Reached only when the call returns without throwing.
        QFAIL("a clerk changed the owner's password");
    } catch (const Db::Error &e) {
        // Both the kind and the full text are compared, and %1 is filled with the owner's name in
        // each of its places.
        QCOMPARE(e.kind(), Db::Error::Kind::NotAllowed);
        QCOMPARE(e.message(),
            QStringLiteral(
                "The log-in you signed in with may not change the password of %1: %1 is a superuser of the "
                "server, and only a superuser may change the password of a superuser. Ask a superuser of the "
                "server to change it, or let %1 change their own password by signing in as %1.")
                .arg(owner));
    }
}

QTEST_GUILESS_MAIN(tst_UserProcedures)
#include "tst_UserProcedures.moc"
