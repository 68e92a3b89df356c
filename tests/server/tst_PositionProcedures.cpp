#include "TestDatabase.h"
#include "platform/db/Error.h"
#include "server/PositionProcedures.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

using Db::Call;
using Db::Value;

class tst_PositionProcedures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nextCode_data();
    void nextCode();
    void declarationMatchesTheSchema_data() { TestDatabase::addEngineColumn(); }
    void declarationMatchesTheSchema();
    void positionRoundTrip_data() { TestDatabase::addEngineColumn(); }
    void positionRoundTrip();
    void addTakesTheNextFreeCode_data() { TestDatabase::addEngineColumn(); }
    void addTakesTheNextFreeCode();
    void concurrentAdds_data() { TestDatabase::addEngineColumn(); }
    void concurrentAdds();
    void itemSaves_data() { TestDatabase::addEngineColumn(); }
    void itemSaves();
    void holderSave_data() { TestDatabase::addEngineColumn(); }
    void holderSave();
    void effectivityDates_data();
    void effectivityDates();
    void deletion_data() { TestDatabase::addEngineColumn(); }
    void deletion();
    void holdersLists_data() { TestDatabase::addEngineColumn(); }
    void holdersLists();
    void levels_data() { TestDatabase::addEngineColumn(); }
    void levels();
    void twoClerksSaveOnePosition_data();
    void twoClerksSaveOnePosition();
    void aTakenCodeIsNotWrittenOver_data() { TestDatabase::addEngineColumn(); }
    void aTakenCodeIsNotWrittenOver();
    void aCodeInOtherLettersIsTaken_data();
    void aCodeInOtherLettersIsTaken();
};

namespace {

Call callOf(const QString &procedure, const QList<Value> &values)
{
    Call call(procedure);
    for (const Value &v : values)
        call << v;
    return call;
}

QList<Value> texts(const QStringList &values)
{
    QList<Value> list;
    for (const QString &v : values)
        list << Value::text(v);
    return list;
}

Call savePosition(const QStringList &values)
{
    return callOf(QStringLiteral("sp_SaveBuildPosition"), texts(values));
}

// The level editor's save of a level, with the level it read.
Call savePositionLevel(const QString &code, const QString &level, const QString &read)
{
    return callOf(QStringLiteral("sp_SavePositionLevel"), texts({code, level, read}));
}

QString addPosition(Db::Connection &c, const QString &description)
{
    QStringList values{description, QStringLiteral("1")};
    for (int i = 0; i < 8; ++i)
        values << QString();
    Db::Recordset rs = c.execute(callOf(QStringLiteral("sp_Mirrane_AddBuildPosition"), texts(values)));
    return rs.text(QStringLiteral("Code"));
}

// A read's columns, in lower case as PostgreSQL names the unquoted ones.
QString columnsOf(const Db::Recordset &set)
{
    return set.columns().join(QLatin1Char(',')).toLower();
}

QList<QStringList> call(Db::Connection &c, const QString &procedure, const QStringList &args = {})
{
    return TestDatabase::rowsWithoutVersions(c.open(callOf(procedure, texts(args))));
}

void insertCode(Db::Connection &c, const QString &code)
{
    c.exec(QStringLiteral("INSERT INTO tbcPosition (Code, Description) VALUES (?, ?)"),
        QVariantList{code, QString(QStringLiteral("POSITION ") + code)});
}

void addEmployee(Db::Connection &c, const QString &number, const QString &last, const QString &first,
    const QString &middle = QString())
{
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, Middlename, SalaryGrade, SalGradeStep)"
                          " VALUES (?, ?, ?, ?, '5', '1')"),
        QVariantList{number, last, first, middle.isEmpty() ? QVariant() : QVariant(middle)});
}

// The item save: old key (empty for a new item), new key, title, grade and step.
Call saveItem(const QStringList &oldKey, const QStringList &newKey, const QString &title,
    const QString &grade = QString(), const QString &step = QString())
{
    return callOf(QStringLiteral("sp_SaveBuildPosition_Individual"),
        texts({QStringLiteral("1"), title, QStringLiteral("1"), oldKey.value(0), oldKey.value(1), QStringLiteral("7"),
            QStringLiteral("1"), grade, step, QStringLiteral("9"), QStringLiteral("2"), oldKey.value(2),
            oldKey.value(3), newKey.value(0), newKey.value(1), newKey.value(2), newKey.value(3)}));
}

// The details panel's save: holder, item, page, old type and PT #, new
// type and PT #, print page, department, date, nature.
Call saveHolder(const QString &employee, const QStringList &key, const QString &newType, const QString &newPt,
    const QString &date = QStringLiteral("06/01/2005"), const QString &printPage = QStringLiteral("5.00"))
{
    QList<Value> values = texts({employee, key.value(0), key.value(1), QStringLiteral("11"), QStringLiteral("2"),
        QStringLiteral("10"), QStringLiteral("3"), key.value(2), key.value(3), newType, newPt});
    values << Value::number(printPage.toDouble());
    values << texts({QStringLiteral("014"), date, QStringLiteral("OR")});
    return callOf(QStringLiteral("sp_Position_Save_EmployeeByItemPage"), values);
}

QStringList listKeys(Db::Connection &c)
{
    QStringList keys;
    for (const QStringList &row : call(c, QStringLiteral("sp_Position_EmployeesList")))
        keys << row.mid(0, 4).join(QLatin1Char('/'));
    return keys;
}

Db::Error::Kind failure(Db::Connection &c, const Call &failing)
{
    try {
        c.execute(failing);
    } catch (const Db::Error &e) {
        return e.kind();
    }
    return Db::Error::Kind::ConnectionLost; // stands for "did not fail"
}

// The connection a clerk works with: the clerks' role on PostgreSQL when one is set up.
std::unique_ptr<Db::Connection> clerk(TestDatabase &db)
{
    const std::optional<Db::Endpoint> endpoint = db.clerkEndpoint();
    return Db::Connection::connect(endpoint ? *endpoint : db.endpoint());
}

// Two clerks at once: `first` runs in a transaction of its own and, before that commits,
// `second` on another connection in a thread of its own. Whether the second waited for
// the first one's transaction, and the failure it ended in ("" when none).
struct Race {
    bool waited = false;
    QString failure;
};

Race race(TestDatabase &db, const std::function<void(Db::Connection &)> &first,
    const std::function<void(Db::Connection &)> &second)
{
    const std::optional<Db::Endpoint> clerkEndpoint = db.clerkEndpoint();
    const Db::Endpoint endpoint = clerkEndpoint ? *clerkEndpoint : db.endpoint();
    auto one = Db::Connection::connect(endpoint);
    std::atomic<bool> done{false};
    Race result;
    std::thread other;
    const auto join = qScopeGuard([&other] {
        if (other.joinable())
            other.join();
    });
    Db::Connection::Transaction transaction(*one);
    first(*one);
    other = std::thread([&] {
        auto own = Db::Connection::connect(endpoint);
        result.failure = TestDatabase::failure([&] { second(*own); });
        done = true;
    });
    // The owner's connection sees every session's wait on PostgreSQL.
    Db::Connection &monitor = db.connection();
    if (monitor.engine() == Db::Engine::Postgres) {
        const QDeadlineTimer deadline(10000);
        while (!done && !deadline.hasExpired()) {
            monitor.scalar(QStringLiteral("SELECT pg_stat_clear_snapshot()"));
            if (monitor
                    .scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname ="
                                           " current_database() AND wait_event_type = 'Lock'"))
                    .toInt()
                > 0)
                break;
            QThread::msleep(10);
        }
    } else {
        QThread::msleep(100);
    }
    result.waited = !done;
    transaction.commit();
    other.join();
    return result;
}

} // namespace

void tst_PositionProcedures::nextCode_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("next");
    for (const QString &engine : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
        const QByteArray e = engine.toUtf8();
        QTest::addRow("%s  empty", e.constData()) << engine << QStringList() << QStringLiteral("1");
        QTest::addRow("%s  numbers, not texts", e.constData())
            << engine << QStringList{"1", "2", "10"} << QStringLiteral("11");
        QTest::addRow("%s  other codes passed over", e.constData())
            << engine << QStringList{"1", "ADM", "007", "N-12"} << QStringLiteral("8");
        QTest::addRow("%s  beyond 16 bits", e.constData()) << engine << QStringList{"40000"} << QStringLiteral("40001");
    }
}

void tst_PositionProcedures::nextCode()
{
    QFETCH(QString, engine);
    QFETCH(QStringList, codes);
    QFETCH(QString, next);
    if (!TestDatabase::engines().contains(engine))
        QSKIP("no PostgreSQL server (MIRRANE_PG_TEST)");
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    for (const QString &code : codes)
        insertCode(c, code);
    QCOMPARE(call(c, QStringLiteral("sp_Mirrane_NextPositionCode")), QList<QStringList>{{next}});
    QCOMPARE(addPosition(c, QStringLiteral("NURSE I")), next);
}

// The declared position columns, by which the position file builds its saves, are the
// migrated table's: each column there, of its type; text of its length where the engine
// keeps lengths (PostgreSQL).
void tst_PositionProcedures::declarationMatchesTheSchema()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    const bool sqlite = db.engine() == QLatin1String("sqlite");
    const QHash<QString, QStringList> columns = TestDatabase::tableColumns(c, QStringLiteral("tbcPosition"));
    const Server::TableDeclaration positions = Server::positionTable();
    for (const Server::Column &column : positions.columns) {
        const QStringList found = columns.value(column.name.toLower());
        QVERIFY2(!found.isEmpty(), qPrintable(column.name));
        const QString type = found.at(0).toLower();
        if (column.type == Server::Column::Type::Text) {
            QVERIFY2(type.contains(QLatin1String("char")), qPrintable(column.name + QLatin1Char(' ') + type));
            if (!sqlite)
                QCOMPARE(found.at(1).toInt(), column.length);
        } else {
            QVERIFY2(type.contains(QLatin1String("int")), qPrintable(column.name + QLatin1Char(' ') + type));
        }
    }
    // The save takes the record's columns in the order the position file reads them.
    QCOMPARE(positions.save.arguments.join(QLatin1Char(',')),
        QStringLiteral("Code,Description,Status,Item,ItemCount,ItemPrev,ItemPrevCount,SalaryGrade,SalaryStep,"
                       "SalaryGradePrev,SalaryStepPrev"));
}

void tst_PositionProcedures::positionRoundTrip()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    const QStringList record{"7", "NURSE I", "1", "20", "3", "18", "2", "11", "1", "10", "2"};
    QCOMPARE(savePosition(record).text(),
        QStringLiteral("sp_SaveBuildPosition '7','NURSE I','1','20','3','18','2',"
                       "'11','1','10','2'"));
    c.execute(savePosition(record));
    // Read back in the record's column order: code, description, status, item, slots,
    // previous item and slots, grade, step, previous grade and step.
    QCOMPARE(call(c, QStringLiteral("sp_GetPositionDetails"), {"7"}), QList<QStringList>{record});
    QCOMPARE(call(c, QStringLiteral("sp_GetPositionDetails_ByItem"), {"20"}), QList<QStringList>{record});
    QCOMPARE(call(c, QStringLiteral("sp_GetPositionDetails_ByItem"), {"21"}), QList<QStringList>());
    // Both reads give the record's columns, and nothing more.
    for (const auto &[read, key] : {std::pair{"sp_GetPositionDetails", "7"}, {"sp_GetPositionDetails_ByItem", "20"}}) {
        QCOMPARE(columnsOf(c.open(Call(QLatin1String(read), {Value::text(QLatin1String(key))}))),
            Server::positionTable().save.arguments.join(QLatin1Char(',')).toLower());
    }
    // The lookup component's list reads the same table.
    QCOMPARE(call(c, QStringLiteral("sp_Bindora_GetItem"), {"objPosition", "7"}).value(0).value(1),
        QStringLiteral("NURSE I"));

    // A save of the code with the values read changes it; a code of any form, quotes
    // included.
    QStringList changed = record;
    changed[1] = QStringLiteral("NURSE II");
    changed[2] = QStringLiteral("0");
    c.execute(savePosition(changed + record.mid(1)));
    QCOMPARE(call(c, QStringLiteral("sp_GetPositionDetails"), {"7"}), QList<QStringList>{changed});
    QStringList quoted = record;
    quoted[0] = QStringLiteral("A'1");
    quoted[1] = QStringLiteral("MIDWIFE'S AIDE");
    c.execute(savePosition(quoted));
    QCOMPARE(call(c, QStringLiteral("sp_GetPositionDetails"), {"A'1"}), QList<QStringList>{quoted});
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcPosition")).toInt(), 2);

    // No position without a code or a description; a title of 200 characters is kept whole.
    QStringList empty(11);
    empty[2] = QStringLiteral("1");
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(savePosition(empty)));
    empty[0] = QStringLiteral("9");
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(savePosition(empty)));
    empty[1] = QString(200, QLatin1Char('T'));
    c.execute(savePosition(empty));
    QCOMPARE(call(c, QStringLiteral("sp_GetPositionDetails"), {"9"}).value(0).value(1), empty[1]);
    empty[1] += QLatin1Char('T');
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(savePosition(empty)));
}

void tst_PositionProcedures::addTakesTheNextFreeCode()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    for (const char *code : {"1", "2", "10"})
        insertCode(c, QString::fromLatin1(code));
    // Two windows that both proposed 11 get 11 and 12: nothing is overwritten.
    QCOMPARE(addPosition(c, QStringLiteral("CLERK I")), QStringLiteral("11"));
    QCOMPARE(addPosition(c, QStringLiteral("CLERK II")), QStringLiteral("12"));
    QCOMPARE(call(c, QStringLiteral("sp_GetPositionDetails"), {"11"}).value(0).value(1), QStringLiteral("CLERK I"));
    QCOMPARE(call(c, QStringLiteral("sp_GetPositionDetails"), {"10"}).value(0).value(1), QStringLiteral("POSITION 10"));
}

void tst_PositionProcedures::concurrentAdds()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    insertCode(db.connection(), QStringLiteral("10"));
    QString firstCode;
    QString secondCode;
    const Race second = race(
        db, [&](Db::Connection &c) { firstCode = addPosition(c, QStringLiteral("FIRST")); },
        [&](Db::Connection &c) { secondCode = addPosition(c, QStringLiteral("SECOND")); });
    // The second add waits for the first one's transaction and takes the next code.
    QVERIFY(second.waited);
    QCOMPARE(second.failure, QString());
    QCOMPARE(firstCode, QStringLiteral("11"));
    QCOMPARE(secondCode, QStringLiteral("12"));
    Db::Connection &c = db.connection();
    QCOMPARE(call(c, QStringLiteral("sp_GetPositionDetails"), {"11"}).value(0).value(1), QStringLiteral("FIRST"));
    QCOMPARE(call(c, QStringLiteral("sp_GetPositionDetails"), {"12"}).value(0).value(1), QStringLiteral("SECOND"));
}

void tst_PositionProcedures::itemSaves()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    insertCode(c, QStringLiteral("3"));

    // New items (no old key): a new title makes a position under the next code, the
    // same title finds it again.
    c.execute(saveItem({}, {"12", "1", "P", "1"}, QStringLiteral("NURSE I"), "11", "1"));
    c.execute(saveItem({}, {"12", "2", "P", "1"}, QStringLiteral("nurse i")));
    c.execute(saveItem({}, {"9", "1", "P", "1"}, QStringLiteral("CLERK I")));
    c.execute(saveItem({}, {"20", "1", "C", "2"}, QStringLiteral("NURSE I")));
    c.execute(saveItem({}, {"1'2", "1", "P", ""}, QStringLiteral("DRIVER")));
    QCOMPARE(listKeys(c), (QStringList{"9/1/P/1", "12/1/P/1", "12/2/P/1", "20/1/C/2", "1'2/1/P/"}));
    const QList<QStringList> rows = call(c, QStringLiteral("sp_Position_EmployeesList"));
    QCOMPARE(rows.value(1).mid(0, 10), (QStringList{"12", "1", "P", "1", "NURSE I", "", "7", "1", "9", "2"}));
    QCOMPARE(rows.value(1).value(17), QStringLiteral("4"));
    QCOMPARE(rows.value(0).value(17), QStringLiteral("5"));
    QCOMPARE(rows.value(3).value(17), QStringLiteral("4"));
    QCOMPARE(call(c, QStringLiteral("sp_Position_Get_PositionSalaryGrade"), {"12", "1", "P", "1"}),
        (QList<QStringList>{{"11", "1", "P", "1", "0", ""}}));

    // An add never overwrites an item; an edit moves the item to its new key.
    QCOMPARE(failure(c, saveItem({}, {"12", "1", "P", "1"}, QStringLiteral("OTHER"))), Db::Error::Kind::Duplicate);
    c.execute(saveItem({"20", "1", "C", "2"}, {"20", "2", "C", "2"}, QStringLiteral("NURSE I")));
    QVERIFY(listKeys(c).contains("20/2/C/2"));
    QVERIFY(!listKeys(c).contains("20/1/C/2"));
    QCOMPARE(failure(c, saveItem({"12", "2", "P", "1"}, {"12", "1", "P", "1"}, QStringLiteral("NURSE I"))),
        Db::Error::Kind::Duplicate);
    QCOMPARE(failure(c, saveItem({"20", "1", "C", "2"}, {"20", "3", "C", "2"}, QStringLiteral("NURSE I"))),
        Db::Error::Kind::RowGone);
    // The key read from the list, quote and all, is sent back as it came.
    c.execute(saveItem({"1'2", "1", "P", ""}, {"1'2", "1", "P", ""}, QStringLiteral("DRIVER II")));
    QCOMPARE(call(c, QStringLiteral("sp_Position_EmployeesList")).constLast().value(4), QStringLiteral("DRIVER II"));

    // Empty item number, page or title: refused, nothing written.
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(saveItem({}, {"", "1", "P", "1"}, QStringLiteral("X"))));
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(saveItem({}, {"30", "", "P", "1"}, QStringLiteral("X"))));
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(saveItem({}, {"30", "1", "P", "1"}, QString())));
    QCOMPARE(listKeys(c).size(), 5);
}

void tst_PositionProcedures::holderSave()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    c.exec(QStringLiteral("INSERT INTO tbcDepartment (Code, Description) VALUES ('014', 'NURSING')"));
    addEmployee(c, QStringLiteral("E1"), QStringLiteral("CRUZ"), QStringLiteral("ANA"), QStringLiteral("B"));
    addEmployee(c, QStringLiteral("E2"), QStringLiteral("REYES"), QStringLiteral("JOSE"));
    c.execute(saveItem({}, {"12", "3", "P", "1"}, QStringLiteral("NURSE I")));
    c.execute(saveItem({}, {"13", "1", "P", "1"}, QStringLiteral("NURSE II")));
    const QStringList key{"12", "3", "P", "1"};
    QCOMPARE(call(c, QStringLiteral("sp_Position_Get_EmployeeByItemPage"), key), QList<QStringList>());

    QCOMPARE(saveHolder("2041", key, "P", "2").text(),
        QStringLiteral("sp_Position_Save_EmployeeByItemPage '2041','12','3','11','2','10','3','P','1','P','2',5,"
                       "'014','06/01/2005','OR'"));
    // The PT # moves from 1 to 2; the second save names the new key.
    c.execute(saveHolder("E1", key, "P", "2"));
    QCOMPARE(call(c, QStringLiteral("sp_Position_Get_EmployeeByItemPage"), {"12", "3", "P", "2"}),
        (QList<QStringList>{{"E1", "ANA B CRUZ", "NURSE I", "NURSING", "10", "3", "06/01/2005", "OR"}}));
    QCOMPARE(call(c, QStringLiteral("sp_Position_Get_PositionSalaryGrade"), {"12", "3", "P", "2"}),
        (QList<QStringList>{{"11", "2", "P", "2", "5", "014"}}));
    QCOMPARE(failure(c, saveHolder("E1", key, "P", "2")), Db::Error::Kind::RowGone);
    c.execute(saveHolder("E1", {"12", "3", "P", "2"}, "P", "2", QString()));
    QCOMPARE(call(c, QStringLiteral("sp_Position_Get_EmployeeByItemPage"), {"12", "3", "P", "2"}).value(0).value(6),
        QString());
    // The employee file shows the item and page the employee holds.
    QCOMPARE(TestDatabase::rows(c.select(QStringLiteral("SELECT Item, Page, PositionCode FROM tbcMaster"
                                                        " WHERE EmpNum = 'E1'"))),
        (QList<QStringList>{{"12", "3", "1"}}));

    // Another holder: the first one's item and page go; an employee holds one item.
    c.execute(saveHolder("E2", {"12", "3", "P", "2"}, "P", "2"));
    QCOMPARE(TestDatabase::rows(c.select(QStringLiteral("SELECT EmpNum, COALESCE(Item, ''), COALESCE(Page, '')"
                                                        " FROM tbcMaster ORDER BY EmpNum"))),
        (QList<QStringList>{{"E1", "", ""}, {"E2", "12", "3"}}));
    c.execute(saveHolder("E2", {"13", "1", "P", "1"}, "P", "1"));
    QCOMPARE(
        call(c, QStringLiteral("sp_Position_Get_EmployeeByItemPage"), {"12", "3", "P", "2"}), QList<QStringList>());
    QCOMPARE(call(c, QStringLiteral("sp_Position_EmployeesList")).value(1).value(10), QStringLiteral("E2"));

    // Unknown employee, a PT # taken by another item: refused.
    QCOMPARE(failure(c, saveHolder("E9", {"13", "1", "P", "1"}, "P", "1")), Db::Error::Kind::RowGone);
    c.execute(saveItem({}, {"13", "1", "P", "3"}, QStringLiteral("NURSE II")));
    QCOMPARE(failure(c, saveHolder("E2", {"13", "1", "P", "1"}, "P", "3")), Db::Error::Kind::Duplicate);

    // The holder leaves the employee file: the item falls vacant.
    c.exec(QStringLiteral("DELETE FROM tbcMaster WHERE EmpNum = 'E2'"));
    QCOMPARE(call(c, QStringLiteral("sp_Position_EmployeesList")).value(1).value(10), QString());
}

void tst_PositionProcedures::effectivityDates_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("stored");
    for (const QString &engine : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
        const QByteArray e = engine.toUtf8();
        QTest::addRow("%s  whole", e.constData()) << engine << "06/01/2005" << true << "06/01/2005";
        QTest::addRow("%s  empty", e.constData()) << engine << "" << true << "";
        QTest::addRow("%s  blank mask", e.constData()) << engine << "--/--/----" << true << "";
        QTest::addRow("%s  partial", e.constData()) << engine << "06/0-/----" << false << "";
        QTest::addRow("%s  impossible", e.constData()) << engine << "02/30/2005" << false << "";
        QTest::addRow("%s  not a date", e.constData()) << engine << "soon" << false << "";
    }
}

void tst_PositionProcedures::effectivityDates()
{
    QFETCH(QString, engine);
    QFETCH(QString, date);
    QFETCH(bool, taken);
    QFETCH(QString, stored);
    if (!TestDatabase::engines().contains(engine))
        QSKIP("no PostgreSQL server (MIRRANE_PG_TEST)");
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    c.execute(saveItem({}, {"1", "1", "P", "1"}, QStringLiteral("NURSE I")));
    c.exec(QStringLiteral("UPDATE tbcPositionItem SET EffectivityDate = ?"), {QDate(2001, 2, 3)});
    const Call save = saveHolder(QString(), {"1", "1", "P", "1"}, "P", "1", date);
    if (taken) {
        c.execute(save);
    } else {
        QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(save));
        stored = QStringLiteral("02/03/2001");
    }
    QCOMPARE(call(c, QStringLiteral("sp_Position_EmployeesList")).value(0).value(15), stored);
}

void tst_PositionProcedures::deletion()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    addEmployee(c, QStringLiteral("E1"), QStringLiteral("CRUZ"), QStringLiteral("ANA"));
    c.execute(saveItem({}, {"12", "3", "P", ""}, QStringLiteral("NURSE I")));
    c.execute(saveHolder("E1", {"12", "3", "P", ""}, "P", ""));
    const Call remove = callOf(QStringLiteral("sp_Position_Item_Delete"), texts({"12", "3", "P", ""}));
    QCOMPARE(remove.text(), QStringLiteral("sp_Position_Item_Delete '12','3','P',''"));
    c.execute(remove);
    QCOMPARE(listKeys(c), QStringList());
    QCOMPARE(
        c.scalar(QStringLiteral("SELECT COALESCE(Item, '') FROM tbcMaster WHERE EmpNum = 'E1'")).toString(), QString());
    QCOMPARE(failure(c, remove), Db::Error::Kind::RowGone);
    // The position stays, and its code cannot go while an item names it.
    QCOMPARE(call(c, QStringLiteral("sp_GetPositionDetails"), {"1"}).size(), 1);
    c.execute(saveItem({}, {"12", "3", "P", ""}, QStringLiteral("NURSE I")));
    QVERIFY_THROWS_EXCEPTION(
        Db::Error, c.execute(callOf(QStringLiteral("sp_Bindora_DeleteItem"), texts({"objPosition", "1"}))));
}

void tst_PositionProcedures::holdersLists()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    c.exec(QStringLiteral("INSERT INTO tbcDepartment (Code, Description) VALUES ('014', 'NURSING')"));
    addEmployee(c, QStringLiteral("E1"), QStringLiteral("CRUZ"), QStringLiteral("ANA"), QStringLiteral("B"));
    addEmployee(c, QStringLiteral("E2"), QStringLiteral("REYES"), QStringLiteral("JOSE"));
    addEmployee(c, QStringLiteral("E3"), QStringLiteral("SANTOS"), QStringLiteral("LINA"));
    c.exec(QStringLiteral("UPDATE tbcMaster SET DepartmentCode = '014', EmployeeStatusCode = '1'"));
    c.execute(saveItem({}, {"12", "1", "P", "1"}, QStringLiteral("NURSE I")));
    c.execute(saveItem({}, {"12", "2", "P", "1"}, QStringLiteral("NURSE I")));
    c.execute(saveHolder("E2", {"12", "2", "P", "1"}, "P", "1"));
    c.execute(saveHolder("E1", {"12", "1", "P", "1"}, "P", "1"));
    // E3 has the position in the employee file but no item of it.
    c.exec(QStringLiteral("UPDATE tbcMaster SET PositionCode = '1' WHERE EmpNum = 'E3'"));

    const Db::Recordset byCode
        = c.open(Call(QStringLiteral("sp_Position_Item_Employees"), {Value::text(QStringLiteral("1"))}));
    QCOMPARE(byCode.columns(),
        (QStringList{"Emp #", "Item #", "Employee Name", "Page", "Department", "Type", "PT #", "Salary Grade", "Step",
            "Status"}));
    QCOMPARE(TestDatabase::rows(byCode),
        (QList<QStringList>{{"E1", "12", "CRUZ, ANA B", "1", "NURSING", "P", "1", "10", "3", "Active"},
            {"E2", "12", "REYES, JOSE", "2", "NURSING", "P", "1", "10", "3", "Active"},
            {"E3", "", "SANTOS, LINA", "", "NURSING", "", "", "5", "1", "Active"}}));
    QCOMPARE(call(c, QStringLiteral("sp_Position_Item_Employees_ByItem"), {"12"}).size(), 2);
    QCOMPARE(call(c, QStringLiteral("sp_Position_Item_Employees_ByItem"), {"13"}).size(), 0);
    QCOMPARE(call(c, QStringLiteral("sp_Position_Item_Employees"), {"2"}).size(), 0);
}

void tst_PositionProcedures::levels()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    for (const char *code : {"10", "2", "1"})
        insertCode(c, QString::fromLatin1(code));
    c.execute(callOf(QStringLiteral("sp_SavePositionLevel"), texts({"2", "A1"})));
    const Db::Recordset read = c.open(Call(QStringLiteral("sp_GetPositionLevel")));
    QCOMPARE(columnsOf(read), QStringLiteral("code,description,level"));
    QCOMPARE(TestDatabase::rows(read),
        (QList<QStringList>{{"1", "POSITION 1", ""}, {"2", "POSITION 2", "A1"}, {"10", "POSITION 10", ""}}));
    QCOMPARE(failure(c, callOf(QStringLiteral("sp_SavePositionLevel"), texts({"99", "A1"}))), Db::Error::Kind::RowGone);
}

namespace {

// What clerk B does to position 2 after clerk A read it, and the window A saves from.
enum class Write { Title, Level, Removal };

} // namespace

void tst_PositionProcedures::twoClerksSaveOnePosition_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("theirs");
    QTest::addColumn<int>("mine");
    QTest::addColumn<QString>("refusal");
    const QString gone
        = QStringLiteral("The position '2' that was opened is no longer in the list; it may have been changed or "
                         "removed meanwhile, in another window or by another user. Nothing was saved.");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        const auto row = [&](const char *name, Write theirs, Write mine, const QString &refusal) {
            QTest::addRow("%s: %s", e.constData(), name) << engine << int(theirs) << int(mine) << refusal;
        };
        row("title after title", Write::Title, Write::Title, TestDatabase::changedText(QStringLiteral("The position")));
        // The level editor reads the levels again itself, and tells so after these words.
        row("level after level", Write::Level, Write::Level,
            QStringLiteral("The level of position '2' was changed after this window opened it, in another window or "
                           "by another user. Nothing was saved."));
        row("title after level", Write::Level, Write::Title, QString());
        row("level after title", Write::Title, Write::Level, QString());
        row("title after removal", Write::Removal, Write::Title, gone);
        row("level after removal", Write::Removal, Write::Level, gone);
    }
}

// Two clerks read position 2, in the position file or the level editor, and save one
// after the other, each as its window sends it: the position file its values with the
// values it read, the level editor the level with the level it read. A save of the
// columns the other saved meanwhile is refused in words and writes nothing, and so is
// one of a position removed meanwhile (it is not added again); the two windows write
// different columns and never refuse each other.
void tst_PositionProcedures::twoClerksSaveOnePosition()
{
    QFETCH(QString, engine);
    QFETCH(int, theirs);
    QFETCH(int, mine);
    QFETCH(QString, refusal);
    TestDatabase db(engine);
    for (const char *code : {"1", "2", "10"})
        insertCode(db.connection(), QString::fromLatin1(code));
    auto a = clerk(db);
    auto b = clerk(db);
    const QString code = QStringLiteral("2");

    // A window's read of position 2, and its save of `text` from what it read.
    const auto read = [&code](Db::Connection &c, Write window) {
        if (window == Write::Level) {
            for (const QStringList &row : call(c, QStringLiteral("sp_GetPositionLevel"))) {
                if (row.value(0) == code)
                    return QStringList{row.value(2)};
            }
            return QStringList();
        }
        return call(c, QStringLiteral("sp_GetPositionDetails"), {code}).value(0).mid(1);
    };
    const auto save = [&code](Db::Connection &c, Write window, const QStringList &asRead, const QString &text) {
        if (window == Write::Level) {
            c.execute(savePositionLevel(code, text, asRead.value(0)));
            return;
        }
        QStringList values = QStringList{code} + asRead;
        values[1] = text;
        values[7] = text.left(2); // the grade
        c.execute(savePosition(values + asRead));
    };
    const QStringList readByA = read(*a, Write(mine));
    QVERIFY(!readByA.isEmpty());
    if (Write(theirs) == Write::Removal)
        b->execute(callOf(QStringLiteral("sp_Bindora_DeleteItem"), texts({"objPosition", code})));
    else
        save(*b, Write(theirs), read(*b, Write(theirs)), QStringLiteral("B2"));
    const QList<QStringList> before = call(*b, QStringLiteral("sp_GetPositionLevel"));
    const QList<QStringList> detailsBefore = call(*b, QStringLiteral("sp_GetPositionDetails"), {code});

    Db::Error::Kind kind = Db::Error::Kind::Other;
    QCOMPARE(TestDatabase::failure([&] { save(*a, Write(mine), readByA, QStringLiteral("A2")); }, &kind), refusal);
    if (!refusal.isEmpty()) {
        QCOMPARE(kind, Db::Error::Kind::RowGone);
        QCOMPARE(call(*b, QStringLiteral("sp_GetPositionLevel")), before);
        QCOMPARE(call(*b, QStringLiteral("sp_GetPositionDetails"), {code}), detailsBefore);
        return;
    }
    // Both saves hold: B's of its columns, A's of the others.
    const QStringList details = call(*b, QStringLiteral("sp_GetPositionDetails"), {code}).value(0);
    const QString level = call(*b, QStringLiteral("sp_GetPositionLevel")).value(1).value(2);
    QCOMPARE(details.value(1), Write(mine) == Write::Title ? QStringLiteral("A2") : QStringLiteral("B2"));
    QCOMPARE(level, Write(mine) == Write::Level ? QStringLiteral("A2") : QStringLiteral("B2"));
    // And each clerk saves again from what the last save left.
    QCOMPARE(
        TestDatabase::failure([&] { save(*a, Write(mine), read(*a, Write(mine)), QStringLiteral("A3")); }), QString());
    QCOMPARE(TestDatabase::failure([&] { save(*b, Write(theirs), read(*b, Write(theirs)), QStringLiteral("B3")); }),
        QString());
}

// A code typed over another's, or over nothing, names a new position: the save adds it
// under that code, and refuses a code that is taken (by a position added meanwhile too)
// in words, writing nothing.
void tst_PositionProcedures::aTakenCodeIsNotWrittenOver()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto a = clerk(db);
    auto b = clerk(db);
    insertCode(*a, QStringLiteral("2"));
    const auto record = [](const QString &code, const QString &title) {
        return QStringList{code, title, "1", "20", "3", "", "", "11", "1", "", ""};
    };
    a->exec(QStringLiteral("UPDATE tbcPosition SET PositionLevel = 'L2' WHERE Code = '2'"));
    const QList<QStringList> two = call(*a, QStringLiteral("sp_GetPositionDetails"), {"2"});

    Db::Error::Kind kind = Db::Error::Kind::Other;
    const QString taken = QStringLiteral("The position '%1' is already in the list. To change it, press Enter on its "
                                         "code to look it up first, then make your change. Nothing was saved.");
    QCOMPARE(TestDatabase::failure([&] { a->execute(savePosition(record("2", "MINE"))); }, &kind),
        taken.arg(QStringLiteral("2")));
    QCOMPARE(kind, Db::Error::Kind::Duplicate);
    QCOMPARE(call(*b, QStringLiteral("sp_GetPositionDetails"), {"2"}), two);
    QCOMPARE(b->scalar(QStringLiteral("SELECT PositionLevel FROM tbcPosition WHERE Code = '2'")).toString(),
        QStringLiteral("L2"));

    // Two clerks type the same new code: the first adds it, the second is refused.
    b->execute(savePosition(record("7", "THEIRS")));
    QCOMPARE(TestDatabase::failure([&] { a->execute(savePosition(record("7", "MINE"))); }), taken.arg("7"));
    QCOMPARE(call(*a, QStringLiteral("sp_GetPositionDetails"), {"7"}), QList<QStringList>{record("7", "THEIRS")});
}

namespace {

// Who saves a new position: the position file (sp_SaveBuildPosition) or the position list
// of the lookup component (sp_Bindora_SaveItem).
enum class Saver { File, List };

Call newPosition(Saver saver, const QString &code, const QString &title)
{
    if (saver == Saver::List)
        return callOf(QStringLiteral("sp_Bindora_SaveItem"), texts({"objPosition", "", code, title, "", "", "", ""}));
    return savePosition({code, title, "1", "", "", "", "", "", "", "", ""});
}

} // namespace

void tst_PositionProcedures::aCodeInOtherLettersIsTaken_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("refusal");
    const QString file = QStringLiteral("The position 'NRS-A' is already in the list. To change it, press Enter on its "
                                        "code to look it up first, then make your change. Nothing was saved.");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        QTest::addRow("%s: file, then file", e.constData()) << engine << int(Saver::File) << int(Saver::File) << file;
        QTest::addRow("%s: list, then file", e.constData()) << engine << int(Saver::List) << int(Saver::File) << file;
        QTest::addRow("%s: file, then list", e.constData())
            << engine << int(Saver::File) << int(Saver::List)
            << QStringLiteral("The code 'nrs-a' is already in the list.");
    }
}

// Codes are told apart without regard to case, by the position file as by the position
// list: of two clerks who add NRS-A and nrs-a at once, in either window, the second
// waits for the first one's save and is refused in words; one position stands.
void tst_PositionProcedures::aCodeInOtherLettersIsTaken()
{
    QFETCH(QString, engine);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, refusal);
    TestDatabase db(engine);
    const Race added = race(
        db,
        [&](Db::Connection &c) {
            c.execute(newPosition(Saver(first), QStringLiteral("NRS-A"), QStringLiteral("THEIRS")));
        },
        [&](Db::Connection &c) {
            c.execute(newPosition(Saver(second), QStringLiteral("nrs-a"), QStringLiteral("MINE")));
        });
    QVERIFY(added.waited);
    QCOMPARE(added.failure, refusal);
    QCOMPARE(TestDatabase::rows(db.connection().select(QStringLiteral("SELECT Code, Description FROM tbcPosition"))),
        (QList<QStringList>{{"NRS-A", "THEIRS"}}));
}

QTEST_GUILESS_MAIN(tst_PositionProcedures)
#include "tst_PositionProcedures.moc"
