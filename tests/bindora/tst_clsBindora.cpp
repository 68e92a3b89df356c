/*
 * Checks the lookup component clsBindora end to end against a fresh database per test, on every
 * engine TestDatabase::engines() reports. Each test builds a Session, which hands the component a
 * connection text through InitConnection and keeps a separate connection for inserting, updating
 * and counting rows directly. ScriptedDialogs is installed so that pick windows, editors, item
 * forms and message boxes are answered by queued handlers instead of a person. The handlers record
 * what each window showed through see() and press buttons or keys. The test then compares the
 * interaction trail, the rows seen and the values the lists return.
 */
#include "../support/ClerkInput.h"
#include "TestDatabase.h"

#include "bindora/ListBrowser.h"
#include "bindora/ListModel.h"
#include "bindora/ListStore.h"
#include "bindora/PickWindow.h"
#include "bindora/TableEditor.h"
#include "bindora/clsBindora.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/Error.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/ScriptedDialogs.h"
#include "server/ListDefinitions.h"
#include "server/Registry.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using Bindora::clsBindora;
using Ui::ScriptedDialogs;

namespace {

// The 64-bit random value written in base 36 gives each Session its own database or role name, so
// runs and rows never meet across tests.
QString randomName(const char *prefix)
{
    return QLatin1String(prefix) + QString::number(QRandomGenerator::global()->generate64(), 36);
}

// A statement whose names and values PostgreSQL's format() quotes from bound values
// (statements about roles and grants take no parameters of their own).
void pgExec(Db::Connection &c, const QString &pattern, const QStringList &args)
{
    QString call = QStringLiteral("SELECT format(CAST(? AS text)");
    QVariantList binds{pattern};
    for (const QString &arg : args) {
        call += QStringLiteral(", CAST(? AS text)");
        binds << arg;
    }
    // The statement is run in two round trips: scalar() fetches the formatted text, and exec()
    // then runs it as a statement with no binds.
    c.exec(c.scalar(call + QLatin1Char(')'), binds).toString());
}

// Drops a PostgreSQL role when it goes, after whatever logged in as it has gone.
struct RoleGuard {
    // With no connection the destructor does nothing, as on SQLite, where no role is ever created.
    Db::Connection *connection = nullptr;
    QString role;

    ~RoleGuard()
    {
        if (!connection)
            return;
        try {
            // DROP OWNED BY comes first because PostgreSQL refuses to drop a role that still owns
            // objects or holds privileges.
            pgExec(*connection, QStringLiteral("DROP OWNED BY %I"), {role});
            pgExec(*connection, QStringLiteral("DROP ROLE %I"), {role});
        } catch (const Db::Error &error) {
            qWarning("Could not drop the test role: %s", qPrintable(error.message()));
        }
    }
};

// A fresh database with the lookup component connected to it through InitConnection,
// as start-up connects it, and a connection of the test's own to arrange rows behind
// the component's back. On PostgreSQL the component logs in as a role of its own
// whose password holds the characters the connection text must quote.
class Session {
public:
    // The connection text is built from key/value pairs by Db::ConnectionString::build, so each
    // value is quoted there rather than by hand. Only after that does the component receive the
    // text through InitConnection.
    explicit Session(const QString &engine)
    {
        Db::ConnectionString::Pairs pairs{{QStringLiteral("provider"), QStringLiteral("sqlOLEdb")}};
        if (engine == QLatin1String("sqlite")) {
            // SQLite: the test opens its own connection to a randomly named database, and the text
            // names that same database. The password is never used to log in here; its ';' and '}'
            // only test that the text is quoted and parsed.
            Db::Endpoint endpoint;
            endpoint.database = randomName("bindora_");
            m_own = Db::Connection::connect(endpoint);
            pairs << qMakePair(QStringLiteral("Server"), QStringLiteral("(local)"))
                  << qMakePair(QStringLiteral("Database"), endpoint.database)
                  << qMakePair(QStringLiteral("UID"), QStringLiteral("sa"))
                  << qMakePair(QStringLiteral("PWD"), QStringLiteral("x;y}z"));
        } else {
            // PostgreSQL: TestDatabase provides the database and the test's own connection, and a
            // new login role is created with a password that needs quoting.
            m_pg.emplace(engine);
            const QString role = randomName("bindora_role_");
            const QString password = QStringLiteral("pa;ss}w{o=rd 'x\"");
            pgExec(c(), QStringLiteral("CREATE ROLE %I LOGIN PASSWORD %L"), {role, password});
            // The guard is armed straight after CREATE ROLE. If a later GRANT throws, the
            // already-built m_role member is destroyed and the role is dropped.
            m_role.connection = &c();
            m_role.role = role;
            pgExec(c(), QStringLiteral("GRANT ALL ON DATABASE %I TO %I"), {m_pg->endpoint().database, role});
            // The role is granted read and write on all data and USAGE and CREATE on the public
            // schema, so the component can read and change rows the test's own connection created.
            pgExec(c(), QStringLiteral("GRANT pg_read_all_data, pg_write_all_data TO %I"), {role});
            pgExec(c(), QStringLiteral("GRANT USAGE, CREATE ON SCHEMA public TO %I"), {role});
            pairs << qMakePair(QStringLiteral("Server"), m_pg->endpoint().server)
                  << qMakePair(QStringLiteral("Database"), m_pg->endpoint().database)
                  << qMakePair(QStringLiteral("UID"), role) << qMakePair(QStringLiteral("PWD"), password);
        }
        QString text = Db::ConnectionString::build(pairs);
        // InitConnection only takes the text; the first list read opens the connection, as
        // initConnectionOpensTheNamedDatabase checks.
        build.InitConnection(text);
    }

    // On PostgreSQL the test's own connection belongs to TestDatabase; on SQLite it is m_own.
    Db::Connection &c() { return m_pg ? m_pg->connection() : *m_own; }
    const QString &role() const { return m_role.role; }

    // Rows of a list's table: code, description, then its extra columns.
    void addRows(const QString &key, const QList<QStringList> &rows)
    {
        // Every list key used by these tests is expected to be defined by Server; the result is
        // dereferenced unchecked.
        const Server::ListDefinition *list = Server::findList(key);
        QStringList columns{list->codeColumn, list->nameColumn};
        // Columns are code, description, then the list's extra columns. Only as many as the row
        // has values are used, so {"D01", "Nursing Service"} becomes INSERT INTO <table> (<code>,
        // <name>) VALUES (?, ?).
        columns << list->extraColumns;
        for (const QStringList &row : rows) {
            QStringList marks;
            QVariantList values;
            for (const QString &value : row) {
                marks << QStringLiteral("?");
                values << value;
            }
            // The values are bound and never spliced into the text; only table and column names
            // from the list definition are placed in the SQL.
            c().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(list->table, columns.mid(0, row.size()).join(QStringLiteral(", ")),
                             marks.join(QStringLiteral(", "))),
                values);
        }
    }

    void addEmployee(const QString &number, const QString &last, const QString &first, const QString &middle,
        const QString &status, const QString &department = QString())
    {
        // Employees go straight into tbcMaster. The status column's name comes from the
        // objEmployee definition, and an empty department binds an empty string.
        const Server::ListDefinition *list = Server::findList(QStringLiteral("objEmployee"));
        c().exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, Middlename, %1, DepartmentCode)"
                                " VALUES (?, ?, ?, ?, ?, ?)")
                     .arg(list->statusColumn),
            {number, last, first, middle, status, department});
    }

    // Counts rows whose code column equals code exactly, so a test can check what reached the
    // table regardless of what the component's lists remember.
    qint64 count(const QString &key, const QString &code)
    {
        const Server::ListDefinition *list = Server::findList(key);
        return c()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(list->table, list->codeColumn), {code})
            .toLongLong();
    }

private:
    // Members are destroyed in reverse order: build first, then m_role (which still uses m_pg's
    // connection to drop the role), then m_own and m_pg.
    std::optional<TestDatabase> m_pg;
    std::unique_ptr<Db::Connection> m_own;
    RoleGuard m_role;

public:
    // Last, so that it closes its connection before the role and the database go.
    clsBindora build;
};

// Departments in description order: Nursing Education, Nursing Service, Pharmacy, Radiology.
const QList<QStringList> kDepartments
    = {{"D01", "Nursing Service"}, {"D02", "Pharmacy"}, {"D03", "Radiology"}, {"D04", "Nursing Education"}};

// What a pick window or editor showed when the script reached it.
struct Seen {
    QStringList codes; // the rows left by the search, in order
    QString current; // code of the current row
    QString search;
    // Column headings from the browser's model, e.g. Code and Description for departments.
    QStringList headings;
};

// Reads a dialog's state through its ListBrowser child. A dialog with none, such as an item form,
// yields an empty Seen.
Seen see(QDialog &dialog)
{
    Bindora::ListBrowser *browser = dialog.findChild<Bindora::ListBrowser *>();
    Seen seen;
    if (!browser)
        return seen;
    // Codes are read from column 0 of the view's model, so they are the rows the search left, in
    // display order, not every row the list holds.
    const QAbstractItemModel *rows = browser->view()->model();
    for (int r = 0; r < rows->rowCount(); ++r)
        seen.codes << rows->index(r, 0).data().toString();
    const int current = browser->currentRow();
    // currentRow() is -1 when no row is current, for instance when a search leaves no row; current
    // is then empty.
    seen.current = current >= 0 ? browser->model().item(current).code : QString();
    seen.search = browser->searchBox()->text();
    seen.headings = browser->model().headings();
    return seen;
}

// Presses a button only if it exists, is shown and is enabled. The false result lets a test tell
// that a button was not offered, as cmdSelect in the editor opened from the menu.
bool click(QDialog &dialog, const char *button)
{
    auto *b = dialog.findChild<QPushButton *>(QLatin1String(button));
    if (!b || !b->isVisible() || !b->isEnabled())
        return false;
    ClerkInput::clickButton(b);
    return true;
}

// Every interaction in order: "modal <class> [<title>]" or "message <style> [<title>] <text>".
QStringList trail(const ScriptedDialogs &dialogs)
{
    QStringList out;
    // One line per recorded modal or message, in the order they happened. Modals give their class
    // name and title; messages give their style number, title and text.
    for (const auto &r : dialogs.records()) {
        if (r.kind == ScriptedDialogs::Kind::Modal)
            out << QStringLiteral("modal %1 [%2]").arg(r.prompt, r.title);
        else
            out << QStringLiteral("message %1 [%2] %3").arg(r.style).arg(r.title, r.prompt);
    }
    return out;
}

// A row "<engine>/<case>" that starts with the engine.
QTestData &engineRow(const QString &engine, const char *name)
{
    // Makes a data row named "<engine>/<case>" with the engine already in the first column, so the
    // caller streams only the remaining columns.
    return QTest::newRow(qPrintable(engine + QLatin1Char('/') + QLatin1String(name))) << engine;
}

// The engines that can run here: a PostgreSQL row without a server would run its
// PostgreSQL set-up (roles, grants) on the SQLite database it falls back to.
void engineRows()
{
    // Each engine becomes one data row named after it, feeding the QFETCH(QString, engine) of the
    // test it belongs to.
    QTest::addColumn<QString>("engine");
    for (const QString &engine : TestDatabase::engines())
        QTest::newRow(qPrintable(engine)) << engine;
}

} // namespace

// Each slot with a _data twin runs once per data row. Those using engineRows() or engineRow() run
// once per available engine, while the rest use SQLite only.
class tst_clsBindora : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void initConnectionOpensTheNamedDatabase_data() { engineRows(); }
    void initConnectionOpensTheNamedDatabase();
    void unreachableDatabaseIsToldAtTheFirstList();
    void initConnectionRefusesBadText_data();
    void initConnectionRefusesBadText();

    void pickTakesTheScriptedRow_data() { engineRows(); }
    void pickTakesTheScriptedRow();
    void pickWindowOpensOnTheText_data();
    void pickWindowOpensOnTheText();
    void pickWindowKeyboard();
    void employeeSearch_data();
    void employeeSearch();
    void searchFollowsEveryKeystroke();
    void silentMatch_data();
    void silentMatch();
    void employeeStatusFilter_data();
    void employeeStatusFilter();

    void getItem_data() { engineRows(); }
    void getItem();
    void getItemSeesRowsAddedBehindItsBack_data() { engineRows(); }
    void getItemSeesRowsAddedBehindItsBack();

    void editorAddsThroughTheFormAndSelects_data() { engineRows(); }
    void editorAddsThroughTheFormAndSelects();
    void getItemAsksOncePerCommand_data() { engineRows(); }
    void getItemAsksOncePerCommand();
    void editorChangeIsSeenByGetItem_data() { engineRows(); }
    void editorChangeIsSeenByGetItem();
    void editorShowsRefusalsAndChangesNothing_data() { engineRows(); }
    void editorShowsRefusalsAndChangesNothing();
    void editorDeletesOnlyWhenConfirmed_data() { engineRows(); }
    void editorDeletesOnlyWhenConfirmed();
    void editorOfAListThatIsNotEditable();
    void editorFromTheMenuEditsAndNeverSelects_data() { engineRows(); }
    void editorFromTheMenuEditsAndNeverSelects();
    void editorRefusesACodeOfAnotherCaseAndABadDate_data() { engineRows(); }
    void editorRefusesACodeOfAnotherCaseAndABadDate();
    void editorReadsTheRowsAgainAfterARefusalForAnotherClerk_data();
    void editorReadsTheRowsAgainAfterARefusalForAnotherClerk();
    void deleteOfARowAnotherClerkDeletedReadsTheRowsAgain_data() { engineRows(); }
    void deleteOfARowAnotherClerkDeletedReadsTheRowsAgain();

private:
    // Lives as long as the test object, so every embedded database created by any test stays
    // inside one folder removed when the run ends.
    QTemporaryDir m_dataHome;
};

void tst_clsBindora::initTestCase()
{
    // Embedded databases named by the connection text land in a folder of this run.
    QVERIFY(m_dataHome.isValid());
    // Set before Server::install() and before any Session, so that databases named by connection
    // text are created under the temporary folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    Server::install();
}

void tst_clsBindora::initConnectionOpensTheNamedDatabase()
{
    QFETCH(QString, engine);
    Session s(engine);
    // The text is taken; the connection waits for the first list that reads rows.
    QVERIFY(s.build.hasDatabase());
    QVERIFY(!s.build.isConnected());
    s.addRows(QStringLiteral("objDepartment"), kDepartments);
    // The first GetItem opens the connection and reads the rows the test's own connection inserted
    // a line earlier.
    QCOMPARE(s.build.objDepartment.GetItem(QStringLiteral("D02")), QStringLiteral("Pharmacy"));
    QVERIFY(s.build.isConnected());
    if (engine == QLatin1String("postgres")) {
        // The account of the text logged in: its password's ';' did not cut the text short.
        QCOMPARE(s.build.connection().scalar(QStringLiteral("SELECT CAST(current_user AS text)")).toString(), s.role());
    }
}

void tst_clsBindora::unreachableDatabaseIsToldAtTheFirstList()
{
    // Nothing listens on port 1: the text is taken, the first list read says why it failed,
    // and a later read tries again.
    QString text = QStringLiteral("provider=sqlOLEdb;Server=127.0.0.1:1;Database=PAYROLL;UID=sa;PWD=x;");
    // Built without a Session: no database is created, and only the connection text is handed
    // over.
    clsBindora build;
    build.InitConnection(text);
    QVERIFY(build.hasDatabase());
    // Two rounds show that a failed connect is not remembered as final: the second read tries
    // again and fails the same way, and isConnected() stays false after each.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            build.objDepartment.GetItem(QStringLiteral("D01"));
            QFAIL("the list read rows from an unreachable server");
        } catch (const Db::Error &e) {
            // The message must start with this fixed sentence and a blank line, followed by
            // whatever detail the failure gave.
            QVERIFY2(e.message().startsWith(QStringLiteral("The lookup lists cannot be read.\n\n")),
                qPrintable(e.message()));
            QCOMPARE(e.kind(), Db::Error::Kind::Unreachable);
        }
        QVERIFY(!build.isConnected());
    }
}

void tst_clsBindora::initConnectionRefusesBadText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("unclosed brace") << "provider=sqlOLEdb;Server=(local);Database={PAYROLL;UID=sa;PWD=;";
    QTest::newRow("part without =") << "provider=sqlOLEdb;Server=(local);Database;UID=sa;";
    QTest::newRow("text after a brace") << "Server=(local);Database={PAY}x;";
    QTest::newRow("database name a path") << "Server=(local);Database=../elsewhere;UID=sa;PWD=;";
}

void tst_clsBindora::initConnectionRefusesBadText()
{
    QFETCH(QString, text);
    clsBindora build;
    QVERIFY_THROWS_EXCEPTION(Db::Error, build.InitConnection(text));
    // After a refusal nothing is kept: no database, no connection, and a list read throws instead
    // of reading an earlier database.
    QVERIFY(!build.hasDatabase());
    QVERIFY(!build.isConnected());
    QVERIFY_THROWS_EXCEPTION(Db::Error, build.objDepartment.GetItem(QStringLiteral("D01")));
}

void tst_clsBindora::pickTakesTheScriptedRow()
{
    QFETCH(QString, engine);
    Session s(engine);
    s.addRows(QStringLiteral("objDepartment"), kDepartments);
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);
    auto &departments = s.build.objDepartment;

    // answerPick queues a pick of D02 for the next pick window; ShowList(text, true) shows the
    // window and returns true once a row is taken.
    dialogs.answerPick(QStringLiteral("D02"));
    QVERIFY(departments.ShowList(QString(), true));
    QCOMPARE(departments.Code(), QStringLiteral("D02"));
    QCOMPARE(departments.Name(), QStringLiteral("Pharmacy"));

    // Closed without a row: false, and the row taken before stays.
    dialogs.cancelModal();
    // Cancelling returns false and leaves Code() at D02, even though "D01" was passed as the text
    // to open on.
    QVERIFY(!departments.ShowList(QStringLiteral("D01"), true));
    QCOMPARE(departments.Code(), QStringLiteral("D02"));

    // Both calls opened a window titled Departments, and no dialog arrived that no handler was
    // queued for.
    QCOMPARE(trail(dialogs), QStringList(2, QStringLiteral("modal Bindora::PickWindow [Departments]")));
    QCOMPARE(dialogs.unexpected(), QStringList());
}

void tst_clsBindora::pickWindowOpensOnTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("codes");
    // The expected cases: a whole code or description (trimmed, any case) leaves the search box
    // empty and makes that row current. A fragment is copied into the search box and narrows the
    // rows, and "d0" keeps all four since every code contains it. Text matching nothing leaves an
    // empty box, all rows, and the first row current.
    const QStringList all{"D04", "D01", "D02", "D03"};
    QTest::newRow("empty") << ""
                           << ""
                           << "D04" << all;
    QTest::newRow("code") << "D02"
                          << ""
                          << "D02" << all;
    QTest::newRow("description, any case and blanks") << "  rADIOLOGY "
                                                      << ""
                                                      << "D03" << all;
    QTest::newRow("fragment of descriptions") << "nurs"
                                              << "nurs"
                                              << "D04" << QStringList{"D04", "D01"};
    QTest::newRow("fragment of a code") << "d0"
                                        << "d0"
                                        << "D04" << all;
    QTest::newRow("matching nothing") << "Dialysis"
                                      << ""
                                      << "D04" << all;
}

void tst_clsBindora::pickWindowOpensOnTheText()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(QString, current);
    QFETCH(QStringList, codes);
    Session s(QStringLiteral("sqlite"));
    s.addRows(QStringLiteral("objDepartment"), kDepartments);
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);

    Seen seen;
    // The handler only looks at the window and rejects it, so ShowList returns false for every
    // case.
    dialogs.answerModal([&seen](QDialog &dialog) {
        seen = see(dialog);
        return int(QDialog::Rejected);
    });
    QVERIFY(!s.build.objDepartment.ShowList(text, true));
    QCOMPARE(seen.search, search);
    QCOMPARE(seen.current, current);
    QCOMPARE(seen.codes, codes);
    QCOMPARE(seen.headings, (QStringList{"Code", "Description"}));
}

void tst_clsBindora::pickWindowKeyboard()
{
    Session s(QStringLiteral("sqlite"));
    s.addRows(QStringLiteral("objDepartment"), kDepartments);
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);
    auto &departments = s.build.objDepartment;

    // Typing narrows the rows at once, Down moves from the search box, Enter takes.
    Seen narrowed;
    dialogs.answerModal([&narrowed](QDialog &dialog) {
        QLineEdit *search = dialog.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
        // After "NURS" the two Nursing rows remain, D04 first; Down moves from the search box to
        // D01, and Return takes it.
        QTest::keyClicks(search, QStringLiteral("NURS"));
        narrowed = see(dialog);
        QTest::keyClick(search, Qt::Key_Down);
        QTest::keyClick(search, Qt::Key_Return);
        // result() is read after Return has closed the dialog, so it reports whether the window
        // was accepted.
        return dialog.result();
    });
    QVERIFY(departments.ShowList(QString(), true));
    QCOMPARE(narrowed.codes, (QStringList{"D04", "D01"}));
    QCOMPARE(departments.Code(), QStringLiteral("D01"));

    // A search that leaves no row takes nothing on Enter; Esc closes.
    dialogs.answerModal([](QDialog &dialog) {
        QLineEdit *search = dialog.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
        QTest::keyClicks(search, QStringLiteral("zzz"));
        QTest::keyClick(search, Qt::Key_Return);
        // With "zzz" no row is left. If Return closed the window anyway, Accepted is returned so
        // ShowList would give true and the test fails.
        if (!dialog.isVisible())
            return int(QDialog::Accepted);
        QTest::keyClick(search, Qt::Key_Escape);
        // Escape must close the window; if it stays open, Accepted is returned again to make the
        // test fail.
        return dialog.isVisible() ? int(QDialog::Accepted) : dialog.result();
    });
    QVERIFY(!departments.ShowList(QString(), true));
    QCOMPARE(departments.Code(), QStringLiteral("D01"));
}

void tst_clsBindora::silentMatch_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    // With show false, ShowList matches silently: a trimmed, any-case code or whole description is
    // found, while unknown text, a fragment or an empty text finds nothing and leaves Code() and
    // Name() empty.
    for (const QString &engine : TestDatabase::engines()) {
        engineRow(engine, "code") << "D02" << true << "D02"
                                  << "Pharmacy";
        engineRow(engine, "description, any case and blanks") << "  nursing SERVICE " << true << "D01"
                                                              << "Nursing Service";
        engineRow(engine, "a code beats a description") << "D03" << true << "D03"
                                                        << "Radiology";
        engineRow(engine, "unknown") << "Dialysis" << false << ""
                                     << "";
        engineRow(engine, "fragment") << "Nurs" << false << ""
                                      << "";
        engineRow(engine, "empty") << "" << false << ""
                                   << "";
    }
}

void tst_clsBindora::silentMatch()
{
    QFETCH(QString, engine);
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(QString, code);
    QFETCH(QString, name);
    Session s(engine);
    s.addRows(QStringLiteral("objDepartment"), kDepartments);
    // D05's description is "D03", so the text "D03" matches D03 by code and D05 by description;
    // the expected D03 shows the code match wins.
    s.addRows(QStringLiteral("objDepartment"), {{"D05", "D03"}}); // a description that is another row's code
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);

    QCOMPARE(s.build.objDepartment.ShowList(text, false), found);
    QCOMPARE(s.build.objDepartment.Code(), code);
    QCOMPARE(s.build.objDepartment.Name(), name);
    // No dialog of any kind was recorded: silent matching never opens a window or a message.
    QVERIFY(dialogs.records().isEmpty());
}

void tst_clsBindora::employeeStatusFilter_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QVariant>("status");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<bool>("resignedFound");
    // Ordered by last name, the three employees are E003, E002, E001. E002 alone has status "2",
    // so only status "1" drops it, while the number 0, the text "0" and an empty value keep
    // everybody.
    const QStringList all{"E003", "E002", "E001"};
    for (const QString &engine : TestDatabase::engines()) {
        engineRow(engine, "text 1: active") << QVariant(QStringLiteral("1")) << QStringList{"E003", "E001"} << false;
        engineRow(engine, "number 0: everybody") << QVariant(0) << all << true;
        engineRow(engine, "text 0: everybody") << QVariant(QStringLiteral("0")) << all << true;
        engineRow(engine, "empty: everybody") << QVariant(QString()) << all << true;
    }
}

void tst_clsBindora::employeeStatusFilter()
{
    QFETCH(QString, engine);
    QFETCH(QVariant, status);
    QFETCH(QStringList, codes);
    QFETCH(bool, resignedFound);
    Session s(engine);
    s.addEmployee(QStringLiteral("E001"), QStringLiteral("Santos"), QStringLiteral("Maria"), QStringLiteral("Reyes"),
        QStringLiteral("1"));
    s.addEmployee(QStringLiteral("E002"), QStringLiteral("Cruz"), QStringLiteral("Jose"), QStringLiteral("Lim"),
        QStringLiteral("2"));
    s.addEmployee(QStringLiteral("E003"), QStringLiteral("Abad"), QStringLiteral("Ana"), QStringLiteral("Cruz"),
        QStringLiteral("1"));
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);
    auto &employees = s.build.objEmployee;
    QString userCode = QStringLiteral("E900");

    Seen seen;
    dialogs.answerModal([&seen](QDialog &dialog) {
        seen = see(dialog);
        // The window's Pickable interface chooses E001; if the cast or the selection fails, the
        // window is rejected and the first QVERIFY fails.
        auto *pick = dynamic_cast<Ui::Pickable *>(&dialog);
        if (!pick || !pick->selectCode(QStringLiteral("E001")))
            return int(QDialog::Rejected);
        dialog.accept();
        return int(QDialog::Accepted);
    });
    QVERIFY(employees.ShowList(QString(), true, QString(), status, userCode));
    QCOMPARE(seen.codes, codes);
    QCOMPARE(seen.headings, (QStringList{"Number", "Last Name", "First Name", "Middle Name"}));
    QCOMPARE(employees.Code(), QStringLiteral("E001"));
    QCOMPARE(employees.Name(), QStringLiteral("Santos"));
    QCOMPARE(employees.Firstname(), QStringLiteral("Maria"));
    QCOMPARE(employees.Middlename(), QStringLiteral("Reyes"));
    // ShowList takes userCode by reference, and it comes back unchanged as E900.
    QCOMPARE(userCode, QStringLiteral("E900"));

    // Without a window the same filter holds.
    QCOMPARE(employees.ShowList(QStringLiteral("E002"), false, QString(), status, userCode), resignedFound);
    QCOMPARE(employees.Code(), resignedFound ? QStringLiteral("E002") : QStringLiteral("E001"));
    QCOMPARE(dialogs.unexpected(), QStringList());
}

void tst_clsBindora::getItem()
{
    QFETCH(QString, engine);
    Session s(engine);
    s.addRows(QStringLiteral("objDepartment"), kDepartments);
    // D06's description is "Pharmacy" with a trailing blank.
    s.addRows(QStringLiteral("objDepartment"), {{"D06", "Pharmacy "}}); // shares a description, bar a blank
    auto &departments = s.build.objDepartment;

    // Lookups by code: D06 returns its description with the blank kept, " D02 " is trimmed before
    // matching, and "d01", an unknown code and an empty one all give "UNKNOWN", so codes match
    // with their case.
    const QStringList byCode{departments.GetItem(QStringLiteral("D01")), departments.GetItem(QStringLiteral("D06")),
        departments.GetItem(QStringLiteral(" D02 ")), departments.GetItem(QStringLiteral("d01")),
        departments.GetItem(QStringLiteral("ZZ")), departments.GetItem(QString())};
    QCOMPARE(byCode, (QStringList{"Nursing Service", "Pharmacy ", "Pharmacy", "UNKNOWN", "UNKNOWN", "UNKNOWN"}));

    // Passing 2 looks up by description and returns the code: trimmed, any-case descriptions are
    // found, and "Pharmacy" gives D02 even though D06's description differs only by a trailing
    // blank. Unknown or empty text gives an empty string.
    const QStringList byDescription{departments.GetItem(QStringLiteral("Radiology"), 2),
        departments.GetItem(QStringLiteral("  nursing education "), 2),
        departments.GetItem(QStringLiteral("Pharmacy"), 2), departments.GetItem(QStringLiteral("Dialysis"), 2),
        departments.GetItem(QString(), 2)};
    QCOMPARE(byDescription, (QStringList{"D03", "D04", "D02", "", ""}));

    // Lists of other tables answer from their own rows (seeded or empty).
    QCOMPARE(s.build.objGender.GetItem(QStringLiteral("F")), QStringLiteral("Female"));
    QCOMPARE(s.build.objGender.GetItem(QStringLiteral("D01")), QStringLiteral("UNKNOWN"));
    QCOMPARE(s.build.objLeaveCode.GetItem(QStringLiteral("Sick Leave"), 2), QStringLiteral("800"));
}

void tst_clsBindora::getItemSeesRowsAddedBehindItsBack()
{
    QFETCH(QString, engine);
    Session s(engine);
    s.addRows(QStringLiteral("objDepartment"), kDepartments);
    auto &departments = s.build.objDepartment;
    QCOMPARE(departments.GetItem(QStringLiteral("D01")), QStringLiteral("Nursing Service"));

    // Added by another part of the program after the rows were looked up.
    s.addRows(QStringLiteral("objDepartment"), {{"D07", "Dialysis"}});
    QCOMPARE(departments.GetItem(QStringLiteral("D07")), QStringLiteral("Dialysis"));
    QCOMPARE(departments.GetItem(QStringLiteral("D01")), QStringLiteral("Nursing Service"));
    s.addRows(QStringLiteral("objDepartment"), {{"D09", "Dietary"}});
    // A description added behind the list's back is found too, here by lower-case text.
    QCOMPARE(departments.GetItem(QStringLiteral("dietary"), 2), QStringLiteral("D09"));

    // A change of a known row is seen after Refresh.
    s.c().exec(QStringLiteral("UPDATE tbcDepartment SET Description = ? WHERE Code = ?"),
        {QStringLiteral("Nursing Services"), QStringLiteral("D01")});
    departments.Refresh();
    QCOMPARE(departments.GetItem(QStringLiteral("D01")), QStringLiteral("Nursing Services"));
    QCOMPARE(departments.GetItem(QStringLiteral("Nursing Service"), 2), QString());
}

void tst_clsBindora::getItemAsksOncePerCommand()
{
    QFETCH(QString, engine);
    Session s(engine);
    s.addRows(QStringLiteral("objDepartment"), kDepartments);
    auto &departments = s.build.objDepartment;
    QCOMPARE(departments.GetItem(QStringLiteral("D01")), QStringLiteral("Nursing Service"));

    // A code or description the table lacks is asked for once in a command: a row
    // added meanwhile is seen by the next command.
    QCOMPARE(departments.GetItem(QStringLiteral("D08")), QStringLiteral("UNKNOWN"));
    QCOMPARE(departments.GetItem(QStringLiteral("Laboratory"), 2), QString());
    s.addRows(QStringLiteral("objDepartment"), {{"D08", "Laboratory"}});
    // Within the same command the misses are answered from memory, so D08 is still UNKNOWN and
    // Laboratory still empty.
    QCOMPARE(departments.GetItem(QStringLiteral("D08")), QStringLiteral("UNKNOWN"));
    QCOMPARE(departments.GetItem(QStringLiteral("Laboratory"), 2), QString());
    // Running pending events ends the command, so the next lookups ask the table again and find
    // D08 both ways.
    QCoreApplication::processEvents(); // the command ends
    QCOMPARE(departments.GetItem(QStringLiteral("D08")), QStringLiteral("Laboratory"));
    QCOMPARE(departments.GetItem(QStringLiteral("laboratory"), 2), QStringLiteral("D08"));

    // The row found on the server joined the rows loaded before, which were kept: a
    // change behind the list's back is not seen until Refresh.
    s.c().exec(QStringLiteral("UPDATE tbcDepartment SET Description = ? WHERE Code IN (?, ?)"),
        {QStringLiteral("Changed"), QStringLiteral("D01"), QStringLiteral("D08")});
    // Both rows were changed to Changed, but D01 and D08 keep the descriptions already loaded
    // until Refresh().
    QCOMPARE(departments.GetItem(QStringLiteral("D01")), QStringLiteral("Nursing Service"));
    QCOMPARE(departments.GetItem(QStringLiteral("D08")), QStringLiteral("Laboratory"));
    departments.Refresh();
    QCOMPARE(departments.GetItem(QStringLiteral("D08")), QStringLiteral("Changed"));
}

void tst_clsBindora::editorAddsThroughTheFormAndSelects()
{
    QFETCH(QString, engine);
    Session s(engine);
    s.addRows(QStringLiteral("objDepartment"), kDepartments);
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);
    auto &departments = s.build.objDepartment;

    Seen afterAdd;
    QStringList problems;
    // The first handler answers the editor opened by ShowList() without arguments. The second
    // answers the item form that Add opens inside it, as the trail order confirms.
    dialogs.answerModal([&](QDialog &editor) {
        if (!click(editor, "cmdAdd"))
            problems << QStringLiteral("no Add");
        afterAdd = see(editor);
        if (!click(editor, "cmdSelect"))
            problems << QStringLiteral("no Select");
        return editor.result();
    });
    dialogs.answerModal([&](QDialog &form) {
        auto *code = form.findChild<QLineEdit *>(QStringLiteral("txtCode"));
        auto *name = form.findChild<QLineEdit *>(QStringLiteral("txtName"));
        if (!code || !name)
            return int(QDialog::Rejected);
        // The code is typed with blanks around it; the count of D05 below shows it is stored
        // trimmed.
        code->setText(QStringLiteral(" D05 "));
        name->setText(QStringLiteral("Dietary"));
        form.accept();
        return form.result();
    });
    QVERIFY(departments.ShowList());
    QCOMPARE(problems, QStringList());
    // After Add the editor shows the new row in description order, with Dietary first, and makes
    // it current; Select then takes it for ShowList.
    QCOMPARE(afterAdd.codes, (QStringList{"D05", "D04", "D01", "D02", "D03"}));
    QCOMPARE(afterAdd.current, QStringLiteral("D05"));
    QCOMPARE(departments.Code(), QStringLiteral("D05"));
    QCOMPARE(departments.Name(), QStringLiteral("Dietary"));
    QCOMPARE(s.count(QStringLiteral("objDepartment"), QStringLiteral("D05")), 1);
    QCOMPARE(trail(dialogs),
        (QStringList{"modal Bindora::TableEditor [Departments]", "modal Bindora::ItemForm [Add - Departments]"}));
    QCOMPARE(dialogs.unexpected(), QStringList());
}

void tst_clsBindora::editorChangeIsSeenByGetItem()
{
    QFETCH(QString, engine);
    Session s(engine);
    // Attendance and overtime codes are two lists over one table.
    s.addRows(QStringLiteral("objAttendCode"), {{"AB", "Absent"}, {"LT", "Late"}});
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);
    auto &attendance = s.build.objAttendCode;
    auto &overtime = s.build.objOTCode;
    QCOMPARE(attendance.GetItem(QStringLiteral("LT")), QStringLiteral("Late"));
    QCOMPARE(overtime.GetItem(QStringLiteral("LT")), QStringLiteral("Late"));

    QString shownName;
    dialogs.answerModal([](QDialog &editor) {
        // The editor selects LT, Edit opens its form, and Close shuts the editor without taking a
        // row.
        dynamic_cast<Ui::Pickable &>(editor).selectCode(QStringLiteral("LT"));
        click(editor, "cmdEdit");
        click(editor, "cmdClose");
        return editor.result();
    });
    dialogs.answerModal([&shownName](QDialog &form) {
        auto *name = form.findChild<QLineEdit *>(QStringLiteral("txtName"));
        // The form opens holding the row's current description.
        shownName = name->text();
        name->setText(QStringLiteral("Tardy"));
        form.accept();
        return form.result();
    });
    // Closed: no row taken.
    QVERIFY(!attendance.ShowList());
    QCOMPARE(shownName, QStringLiteral("Late"));
    QCOMPARE(trail(dialogs),
        (QStringList{
            "modal Bindora::TableEditor [Attendance Codes]", "modal Bindora::ItemForm [Edit - Attendance Codes]"}));
    // The edit is seen through both lists over the table, and the old description matches nothing
    // in either.
    for (Bindora::PickList *list : {&attendance, &overtime}) {
        QCOMPARE(list->GetItem(QStringLiteral("LT")), QStringLiteral("Tardy"));
        QCOMPARE(list->GetItem(QStringLiteral("Late"), 2), QString());
    }
    QCOMPARE(dialogs.unexpected(), QStringList());
}

void tst_clsBindora::editorShowsRefusalsAndChangesNothing()
{
    QFETCH(QString, engine);
    Session s(engine);
    s.addRows(QStringLiteral("objDepartment"), kDepartments);
    s.addEmployee(QStringLiteral("E001"), QStringLiteral("Santos"), QStringLiteral("Maria"), QStringLiteral("Reyes"),
        QStringLiteral("1"), QStringLiteral("D01"));
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);

    bool formStayedOpen = false;
    Seen afterwards;
    dialogs.answerModal([&](QDialog &editor) {
        click(editor, "cmdAdd");
        dynamic_cast<Ui::Pickable &>(editor).selectCode(QStringLiteral("D01"));
        // After Add is refused and cancelled, D01 is selected and Delete is pressed; the two
        // answers below confirm the delete and acknowledge its refusal.
        click(editor, "cmdDelete");
        afterwards = see(editor);
        click(editor, "cmdClose");
        return editor.result();
    });
    // A code that is taken: the form says why and stays open until cancelled.
    dialogs.answerModal([&formStayedOpen](QDialog &form) {
        form.findChild<QLineEdit *>(QStringLiteral("txtCode"))->setText(QStringLiteral("D01"));
        form.findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Dialysis"));
        // accept() does not close the form when the code is taken, so formStayedOpen records that,
        // and the handler returns Rejected to cancel it.
        form.accept();
        formStayedOpen = form.isVisible();
        return int(QDialog::Rejected);
    });
    dialogs.answerMessage(Ui::Msg::AnswerOk);
    // A code an employee still holds.
    dialogs.answerMessage(Ui::Msg::AnswerYes);
    dialogs.answerMessage(Ui::Msg::AnswerOk);

    QVERIFY(!s.build.objDepartment.ShowList());
    QVERIFY(formStayedOpen);
    QCOMPARE(trail(dialogs),
        (QStringList{"modal Bindora::TableEditor [Departments]", "modal Bindora::ItemForm [Add - Departments]",
            "message 48 [Departments] The code 'D01' is already in the list.",
            "message 36 [Departments] Are you sure you want to delete \"Nursing Service\" (D01)?",
            "message 48 [Departments] The code 'D01' is still used by 1 record(s) and cannot be "
            "deleted."}));
    // All four rows are still shown after both refusals, and the lookups below show nothing was
    // added or deleted.
    QCOMPARE(afterwards.codes, (QStringList{"D04", "D01", "D02", "D03"}));
    QCOMPARE(s.build.objDepartment.GetItem(QStringLiteral("D01")), QStringLiteral("Nursing Service"));
    QCOMPARE(s.build.objDepartment.GetItem(QStringLiteral("Dialysis"), 2), QString());
    QCOMPARE(dialogs.unexpected(), QStringList());
}

void tst_clsBindora::editorDeletesOnlyWhenConfirmed()
{
    QFETCH(QString, engine);
    Session s(engine);
    s.addRows(QStringLiteral("objDepartment"), kDepartments);
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);
    auto &departments = s.build.objDepartment;
    QCOMPARE(departments.GetItem(QStringLiteral("D03")), QStringLiteral("Radiology"));

    Seen afterNo;
    Seen afterYes;
    dialogs.answerModal([&](QDialog &editor) {
        dynamic_cast<Ui::Pickable &>(editor).selectCode(QStringLiteral("D03"));
        // The first confirmation is answered No, so the rows are unchanged; the Delete key then
        // asks again, is answered Yes, and D03 goes.
        click(editor, "cmdDelete");
        afterNo = see(editor);
        // The Delete key of the rows asks the same.
        QTest::keyClick(editor.findChild<QTableView *>(QStringLiteral("lstItems")), Qt::Key_Delete);
        afterYes = see(editor);
        click(editor, "cmdClose");
        return editor.result();
    });
    dialogs.answerMessage(Ui::Msg::AnswerNo);
    dialogs.answerMessage(Ui::Msg::AnswerYes);

    QVERIFY(!departments.ShowList());
    const QString ask = QStringLiteral("message 36 [Departments] Are you sure you want to delete \"Radiology\" (D03)?");
    QCOMPARE(trail(dialogs), (QStringList{"modal Bindora::TableEditor [Departments]", ask, ask}));
    QCOMPARE(afterNo.codes, (QStringList{"D04", "D01", "D02", "D03"}));
    QCOMPARE(afterYes.codes, (QStringList{"D04", "D01", "D02"}));
    QCOMPARE(s.count(QStringLiteral("objDepartment"), QStringLiteral("D03")), 0);
    // Besides the editor's rows and the table's count, the list's own lookup forgets D03.
    QCOMPARE(departments.GetItem(QStringLiteral("D03")), QStringLiteral("UNKNOWN"));
    QCOMPARE(dialogs.unexpected(), QStringList());
}

void tst_clsBindora::editorOfAListThatIsNotEditable()
{
    Session s(QStringLiteral("sqlite"));
    s.addEmployee(QStringLiteral("E001"), QStringLiteral("Santos"), QStringLiteral("Maria"), QStringLiteral("Reyes"),
        QStringLiteral("1"));
    s.addEmployee(QStringLiteral("E002"), QStringLiteral("Cruz"), QStringLiteral("Jose"), QStringLiteral("Lim"),
        QStringLiteral("2"));
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);

    QStringList buttons;
    dialogs.answerModal([&buttons](QDialog &editor) {
        // Only Close and Select are expected among the editor's buttons for employees: no Add,
        // Edit or Delete.
        for (const QPushButton *b : editor.findChildren<QPushButton *>())
            buttons << b->objectName();
        buttons.sort();
        // Insert, which adds in an editable list, does nothing here.
        QTest::keyClick(editor.findChild<QTableView *>(QStringLiteral("lstItems")), Qt::Key_Insert);
        dynamic_cast<Ui::Pickable &>(editor).selectCode(QStringLiteral("E001"));
        // Return on the selected row takes it as the pick, so ShowList returns true with E001.
        QTest::keyClick(editor.findChild<QTableView *>(QStringLiteral("lstItems")), Qt::Key_Return);
        return editor.result();
    });
    QVERIFY(s.build.objEmployee.ShowList());
    QCOMPARE(buttons, (QStringList{"cmdClose", "cmdSelect"}));
    QCOMPARE(s.build.objEmployee.Code(), QStringLiteral("E001"));
    QCOMPARE(s.build.objEmployee.Firstname(), QStringLiteral("Maria"));
    QCOMPARE(trail(dialogs), QStringList{"modal Bindora::TableEditor [Employees]"});
    QCOMPARE(dialogs.unexpected(), QStringList());
}

// Opened from the Setup menu the editor is titled as the menu item; Enter and a double
// click open the row's form, F5 adds, and nothing closes the window as a pick.
void tst_clsBindora::editorFromTheMenuEditsAndNeverSelects()
{
    QFETCH(QString, engine);
    Session s(engine);
    s.addRows(QStringLiteral("objRepGroup"), {{"R1", "Regular"}, {"C1", "Casual"}});
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);

    bool selectShown = true;
    bool openAfterEnter = false;
    bool openAfterDoubleClick = false;
    dialogs.answerModal([&](QDialog &editor) {
        // click returns false here because no enabled, visible Select button is offered when the
        // editor comes from EditList.
        selectShown = click(editor, "cmdSelect");
        auto *browser = editor.findChild<Bindora::ListBrowser *>();
        browser->searchBox()->setText(QStringLiteral("Reg"));
        QTest::keyClick(browser->searchBox(), Qt::Key_Return);
        // Return in the search box, with Reg narrowing the rows to R1, opens that row's form. The
        // editor must stay open and not be accepted as a pick.
        openAfterEnter = editor.isVisible() && editor.result() != QDialog::Accepted;
        QTableView *rows = browser->view();
        // The centre of row 0, column 1 is clicked and then double-clicked; the double click opens
        // the same row's form again.
        const QRect cell = rows->visualRect(rows->model()->index(0, 1));
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, cell.center());
        openAfterDoubleClick = editor.isVisible() && editor.result() != QDialog::Accepted;
        QTest::keyClick(rows, Qt::Key_F5);
        click(editor, "cmdClose");
        return editor.result();
    });
    const auto cancel = [](QDialog &) { return int(QDialog::Rejected); };
    // Three cancelling handlers answer the forms opened by Enter, the double click and F5, in that
    // order.
    dialogs.answerModal(cancel); // Enter: the row's form
    dialogs.answerModal(cancel); // double click: the row's form
    dialogs.answerModal(cancel); // F5: a new row's form

    s.build.objRepGroup.EditList(QStringLiteral("Employee Class List"));
    QVERIFY(!selectShown);
    QVERIFY(openAfterEnter);
    QVERIFY(openAfterDoubleClick);
    QCOMPARE(trail(dialogs),
        (QStringList{"modal Bindora::TableEditor [Employee Class List]",
            "modal Bindora::ItemForm [Edit - Employee Class List]",
            "modal Bindora::ItemForm [Edit - Employee Class List]",
            "modal Bindora::ItemForm [Add - Employee Class List]"}));
    QCOMPARE(dialogs.unexpected(), QStringList());
}

// "er" beside "ER" is the same code; 13/45/2027 is no date. Both are refused with a
// message and the form stays open; nothing is written.
void tst_clsBindora::editorRefusesACodeOfAnotherCaseAndABadDate()
{
    QFETCH(QString, engine);
    Session s(engine);
    s.addRows(QStringLiteral("objDepartment"), {{"ER", "Emergency Room"}});
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);

    // Each call queues three answers for one EditList: the editor opens an Add form with F5 and
    // then closes, the form types its fields and accepts, and the refusal message is acknowledged.
    const auto addThrough = [&](const QString &key, const QList<QPair<QString, QString>> &fields) {
        dialogs.answerModal([](QDialog &editor) {
            QTest::keyClick(editor.findChild<QTableView *>(QStringLiteral("lstItems")), Qt::Key_F5);
            click(editor, "cmdClose");
            return editor.result();
        });
        dialogs.answerModal([fields](QDialog &form) {
            for (const auto &[name, text] : fields) {
                ClerkInput::typeInto(form.findChild<QLineEdit *>(name), text);
            }
            form.accept();
            // Rejected is returned if accept() left the form open after the refusal, which cancels
            // it.
            return form.isVisible() ? int(QDialog::Rejected) : form.result();
        });
        dialogs.answerMessage(Ui::Msg::AnswerOk);
        s.build.list(key)->EditList();
    };
    addThrough(QStringLiteral("objDepartment"), {{"txtCode", "er"}, {"txtName", "Emergency"}});
    const Server::ListDefinition *holidays = Server::findList(QStringLiteral("objHoliday"));
    // The holiday's date field is named "txt" plus the first date column of objHoliday; the digits
    // 13452027 are typed as a clerk would.
    addThrough(QStringLiteral("objHoliday"),
        {{"txtCode", "NY"}, {"txtName", "New Year"}, {"txt" + holidays->dateColumns.first(), "13452027"}});

    const QStringList seen = trail(dialogs);
    // Six entries are expected: editor, form and message for each of the two calls, so entries 2
    // and 5 are the two refusals.
    QCOMPARE(seen.size(), 6);
    QCOMPARE(seen.at(2), QStringLiteral("message 48 [Departments] The code 'er' is already in the list."));
    QVERIFY2(seen.at(5).startsWith(QStringLiteral("message 48 [Holidays] ")), qPrintable(seen.at(5)));
    // The refusal quotes the date as 13/45/2027, showing the typed digits were laid out as a date
    // before being checked.
    QVERIFY2(seen.at(5).contains(QStringLiteral("\"13/45/2027\" is not a date")), qPrintable(seen.at(5)));
    QCOMPARE(s.count(QStringLiteral("objDepartment"), QStringLiteral("er")), 0);
    QCOMPARE(s.count(QStringLiteral("objHoliday"), QStringLiteral("NY")), 0);
    QCOMPARE(dialogs.unexpected(), QStringList());
}

void tst_clsBindora::editorReadsTheRowsAgainAfterARefusalForAnotherClerk_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("opened"); // the row the clerk edits; empty: the clerk adds
    QTest::addColumn<QString>("meanwhile"); // what the other clerk does: "add ER" or "delete D03"
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QStringList>("rowsAfter");
    QTest::addColumn<QString>("currentAfter");
    for (const QString &engine : TestDatabase::engines()) {
        // Adding: ER was stored meanwhile by the other clerk and sorts first by description, and
        // the refusal says the code is taken. Editing D03: it was deleted meanwhile, and the
        // refusal says it is not in the list. In both cases the expected current row after reading
        // again is D04.
        engineRow(engine, "code added meanwhile")
            << ""
            << "add ER"
            << "The code 'ER' is already in the list." << QStringList{"ER", "D04", "D01", "D02", "D03"} << "D04";
        engineRow(engine, "row deleted meanwhile")
            << "D03"
            << "delete D03"
            << "The code 'D03' is not in the list." << QStringList{"D04", "D01", "D02"} << "D04";
    }
}

// Another clerk, on a connection of their own, adds ER (or deletes D03) while this clerk's
// editor is open. This clerk's save of ER (or of D03) is refused; the editor's rows behind
// the form show what is stored now, the form keeps what was typed, and Cancel leaves the
// other clerk's row as it is.
void tst_clsBindora::editorReadsTheRowsAgainAfterARefusalForAnotherClerk()
{
    QFETCH(QString, engine);
    QFETCH(QString, opened);
    QFETCH(QString, meanwhile);
    QFETCH(QString, refusal);
    QFETCH(QStringList, rowsAfter);
    QFETCH(QString, currentAfter);
    Session s(engine);
    s.addRows(QStringLiteral("objDepartment"), kDepartments);
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);
    // A ListStore on the test's own connection plays the other clerk, writing to the table behind
    // the editor's back.
    const Bindora::ListStore otherClerk(s.c(), *Server::findList(QStringLiteral("objDepartment")));

    Seen before;
    Seen behindTheForm;
    Seen afterCancel;
    bool formStayedOpen = false;
    QStringList typedAfter;
    const QString typedCode = opened.isEmpty() ? QStringLiteral("ER") : opened;
    const QString typedName = QStringLiteral("Emergency");
    dialogs.answerModal([&](QDialog &editor) {
        // The rows are captured before the other clerk acts, so they hold the four departments and
        // no ER.
        before = see(editor);
        if (meanwhile == QLatin1String("add ER"))
            otherClerk.save(QString(), Bindora::ListItem{QStringLiteral("ER"), QStringLiteral("Emergency Room"), {}});
        else
            otherClerk.remove(QStringLiteral("D03"));
        if (!opened.isEmpty())
            ClerkInput::clickCell(
                editor.findChild<QTableView *>(QStringLiteral("lstItems")), int(before.codes.indexOf(opened)), 0);
        ClerkInput::clickButton(
            editor.findChild<QPushButton *>(opened.isEmpty() ? QStringLiteral("cmdAdd") : QStringLiteral("cmdEdit")));
        afterCancel = see(editor);
        click(editor, "cmdClose");
        return editor.result();
    });
    dialogs.answerModal([&](QDialog &form) {
        auto *code = form.findChild<QLineEdit *>(QStringLiteral("txtCode"));
        auto *name = form.findChild<QLineEdit *>(QStringLiteral("txtName"));
        if (opened.isEmpty())
            ClerkInput::typeInto(code, typedCode);
        ClerkInput::typeInto(name, typedName);
        ClerkInput::clickButton(form.findChild<QPushButton *>(QStringLiteral("cmdOK")));
        formStayedOpen = form.isVisible();
        typedAfter = QStringList{code->text(), name->text()};
        // The editor is found as the form's parent widget, so its rows can be read while the form
        // is still open after the refusal.
        behindTheForm = see(*qobject_cast<QDialog *>(form.parentWidget()));
        ClerkInput::clickButton(form.findChild<QPushButton *>(QStringLiteral("cmdCancel")));
        return form.result();
    });
    dialogs.answerMessage(Ui::Msg::AnswerOk);

    s.build.objDepartment.EditList();
    QVERIFY(formStayedOpen);
    QCOMPARE(typedAfter, (QStringList{typedCode, typedName}));
    QVERIFY(!before.codes.contains(QStringLiteral("ER")));
    QCOMPARE(before.codes.size(), 4);
    QCOMPARE(behindTheForm.codes, rowsAfter);
    QCOMPARE(behindTheForm.current, currentAfter);
    QCOMPARE(afterCancel.codes, rowsAfter);
    const QString title = opened.isEmpty() ? QStringLiteral("Add - Departments") : QStringLiteral("Edit - Departments");
    QCOMPARE(trail(dialogs),
        (QStringList{"modal Bindora::TableEditor [Departments]", "modal Bindora::ItemForm [" + title + "]",
            "message 48 [Departments] " + refusal}));
    // Nothing of this clerk's was written over the other clerk's row, nor brought back.
    QCOMPARE(s.build.objDepartment.GetItem(typedCode),
        opened.isEmpty() ? QStringLiteral("Emergency Room") : QStringLiteral("UNKNOWN"));
    QCOMPARE(s.count(QStringLiteral("objDepartment"), typedCode), opened.isEmpty() ? 1 : 0);
    QCOMPARE(dialogs.unexpected(), QStringList());
}

// Another clerk deletes D03 while this clerk's editor shows it; this clerk's Delete of
// D03 is refused in words, and the rows are read again: D03 goes, the others stay.
void tst_clsBindora::deleteOfARowAnotherClerkDeletedReadsTheRowsAgain()
{
    QFETCH(QString, engine);
    Session s(engine);
    s.addRows(QStringLiteral("objDepartment"), kDepartments);
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);
    const Bindora::ListStore otherClerk(s.c(), *Server::findList(QStringLiteral("objDepartment")));

    Seen before;
    Seen after;
    dialogs.answerModal([&](QDialog &editor) {
        before = see(editor);
        // D03 is deleted behind the editor after its rows were captured, so the editor still lists
        // it when it is clicked.
        otherClerk.remove(QStringLiteral("D03"));
        ClerkInput::clickCell(
            editor.findChild<QTableView *>(QStringLiteral("lstItems")), int(before.codes.indexOf("D03")), 0);
        ClerkInput::clickButton(editor.findChild<QPushButton *>(QStringLiteral("cmdDelete")));
        after = see(editor);
        click(editor, "cmdClose");
        return editor.result();
    });
    // Yes confirms the delete, and OK acknowledges the refusal that the row is no longer in the
    // list.
    dialogs.answerMessage(Ui::Msg::AnswerYes);
    dialogs.answerMessage(Ui::Msg::AnswerOk);

    s.build.objDepartment.EditList();
    QVERIFY(before.codes.contains(QStringLiteral("D03")));
    // After the refusal the editor reads the rows again and shows only the three rows still
    // stored.
    QCOMPARE(after.codes, (QStringList{"D04", "D01", "D02"}));
    QCOMPARE(trail(dialogs).last(), QStringLiteral("message 48 [Departments] The code 'D03' is not in the list."));
    QCOMPARE(dialogs.unexpected(), QStringList());
}

void tst_clsBindora::employeeSearch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("codes");

    // A typed ' arrives as ` and still finds the name saved with '.
    QTest::newRow("apostrophe") << "o'br" << QStringList{"E002"};
    QTest::newRow("back quote") << "O`BR" << QStringList{"E002"};
    // The name as it is shown: first name, "last, first", "first last".
    QTest::newRow("first name") << "maria" << QStringList{"E001"};
    QTest::newRow("last, first") << "santos, maria" << QStringList{"E001"};
    QTest::newRow("first last") << "jose o'brien" << QStringList{"E002"};
    // Both employees' numbers contain E00, so both are listed, ordered by last name.
    QTest::newRow("number") << "E00" << QStringList{"E002", "E001"};
    QTest::newRow("middle last") << "REYES santos" << QStringList{"E001"};
    // A match lies within one of those texts, never across two of them.
    QTest::newRow("number and name") << "e001 santos" << QStringList{};
    QTest::newRow("last first without comma") << "santos maria" << QStringList{};
}

void tst_clsBindora::employeeSearch()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, codes);
    Session s(QStringLiteral("sqlite"));
    s.addEmployee(QStringLiteral("E001"), QStringLiteral("Santos"), QStringLiteral("Maria"), QStringLiteral("Reyes"),
        QStringLiteral("1"));
    s.addEmployee(
        QStringLiteral("E002"), QStringLiteral("O'Brien"), QStringLiteral("Jose"), QString(), QStringLiteral("1"));
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);

    Seen found;
    dialogs.answerModal([&](QDialog &dialog) {
        // Keystrokes go into the search box one by one, as typing, before the rows are read.
        QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("txtSearch")), typed);
        found = see(dialog);
        return int(QDialog::Rejected);
    });
    QString userCode;
    // Status "1" keeps both employees in the list, since both were added with status 1.
    s.build.objEmployee.ShowList(QString(), true, QString(), QStringLiteral("1"), userCode);
    QCOMPARE(found.codes, codes);
}

void tst_clsBindora::searchFollowsEveryKeystroke()
{
    Session s(QStringLiteral("sqlite"));
    s.addEmployee(QStringLiteral("E001"), QStringLiteral("Santos"), QStringLiteral("Maria"), QStringLiteral("Reyes"),
        QStringLiteral("1"));
    s.addEmployee(
        QStringLiteral("E002"), QStringLiteral("O'Brien"), QStringLiteral("Jose"), QString(), QStringLiteral("1"));
    s.addEmployee(
        QStringLiteral("E003"), QStringLiteral("Sanchez"), QStringLiteral("Ana"), QString(), QStringLiteral("1"));
    s.addEmployee(
        QStringLiteral("E004"), QStringLiteral("Reyes"), QStringLiteral("Santiago"), QString(), QStringLiteral("1"));
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);

    // A clerk's keystrokes from the empty box, each with the rows it leaves (in the
    // list's order: O'Brien, Reyes, Sanchez, Santos). A longer search, a shorter one and
    // a longer one again after a deletion each look at the rows afresh.
    const QStringList all{"E002", "E004", "E003", "E001"};
    // Tracing the box: s, sa, san, sant, then back to san, sanc, and back down to s and the empty
    // box. It continues with x, empty again, then reyes, which matches E004's last name and E001's
    // middle name. The sant step keeps E004, whose first name begins Sant, and E001, whose last
    // name does.
    const QList<std::pair<QString, QStringList>> steps{
        {"s", all}, {"a", {"E004", "E003", "E001"}}, {"n", {"E004", "E003", "E001"}}, {"t", {"E004", "E001"}},
        {"<", {"E004", "E003", "E001"}}, {"c", {"E003"}}, {"<", {"E004", "E003", "E001"}},
        {"<", {"E004", "E003", "E001"}}, {"<", all}, {"<", all}, {"x", {}}, {"<", all}, {"reyes", {"E004", "E001"}},
        {"*", all}, // every letter selected, then Backspace
    };
    // Mismatches are collected as text instead of failing inside the handler, so the handler still
    // reaches Return and closes the window.
    QStringList wrong;
    dialogs.answerModal([&](QDialog &dialog) {
        auto *search = dialog.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
        auto *select = dialog.findChild<QPushButton *>(QStringLiteral("cmdSelect"));
        for (const auto &[keys, codes] : steps) {
            if (keys == QLatin1String("<")) {
                QTest::keyClick(search, Qt::Key_Backspace);
            } else if (keys == QLatin1String("*")) {
                // Home followed by Shift+End selects every letter, so one Backspace empties the
                // box.
                QTest::keyClick(search, Qt::Key_Home);
                QTest::keyClick(search, Qt::Key_End, Qt::ShiftModifier);
                QTest::keyClick(search, Qt::Key_Backspace);
            } else {
                QTest::keyClicks(search, keys);
            }
            const Seen seen = see(dialog);
            // The first row left is the current one; with none, nothing can be taken.
            const QString first = codes.isEmpty() ? QString() : codes.first();
            // Each step must leave exactly the expected rows, with the first of them current, and
            // Select enabled only when a row is left.
            if (seen.codes != codes || seen.current != first || select->isEnabled() != !codes.isEmpty())
                wrong << QStringLiteral("\"%1\": %2, current %3").arg(seen.search, seen.codes.join(' '), seen.current);
        }
        // The last search's first row is taken.
        QTest::keyClicks(search, QStringLiteral("sanc"));
        QTest::keyClick(search, Qt::Key_Return);
        return dialog.result();
    });
    QString userCode;
    QVERIFY(s.build.objEmployee.ShowList(QString(), true, QString(), QStringLiteral("1"), userCode));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    QCOMPARE(s.build.objEmployee.Code(), QStringLiteral("E003"));
}

// Creates the application Qt Test needs for widgets and runs every slot of tst_clsBindora, with
// its data rows.
QTEST_MAIN(tst_clsBindora)
#include "tst_clsBindora.moc"
