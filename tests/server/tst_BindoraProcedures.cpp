/*
 * Tests the pick-list procedures sp_Bindora_GetList, GetItem, FindItem, SaveItem and DeleteItem on
 * each engine. A list is named by an object name such as objDepartment. Lists are filled through
 * SaveItem, while employees go straight into tbcMaster, because objEmployee cannot be edited
 * through the procedures. Helpers build text-only calls and return a call's rows, its first
 * column, or its failure message, so most checks compare plain string lists.
 */
#include "TestDatabase.h"

#include "platform/db/Error.h"

#include <QTest>

using Db::Call;
using Db::Value;

// The pick-list procedures of the lookup component, on every engine.
class tst_BindoraProcedures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void employeeList_data() { TestDatabase::addEngineColumn(); }
    void employeeList();
    void getAndFind_data() { TestDatabase::addEngineColumn(); }
    void getAndFind();
    void saveItem_data() { TestDatabase::addEngineColumn(); }
    void saveItem();
    void deleteItem_data() { TestDatabase::addEngineColumn(); }
    void deleteItem();
    void unknownList_data() { TestDatabase::addEngineColumn(); }
    void unknownList();
};

namespace {

using Rows = QList<QStringList>;

Call call(const char *procedure, const QStringList &args)
{
    // The procedure name is read as Latin-1, and every argument is bound as text.
    Call c(QString::fromLatin1(procedure));
    for (const QString &a : args)
        c << Value::text(a);
    return c;
}

Call save(const QString &list, const QString &original, const QString &code, const QString &name,
    const QString &extra1 = {}, const QString &extra2 = {})
{
    // Eight arguments: list, original code (empty for a new item), new code, description, two
    // extras, and two always-empty trailing ones.
    return call("sp_Bindora_SaveItem", {list, original, code, name, extra1, extra2, "", ""});
}

Rows rowsOf(Db::Connection &c, const Call &call)
{
    return TestDatabase::rows(c.open(call));
}

QStringList codesOf(Db::Connection &c, const Call &call)
{
    QStringList codes;
    // The first column is the item's code.
    for (const QStringList &row : rowsOf(c, call))
        codes << row.first();
    return codes;
}

// The message of the call's failure; "" when it succeeds.
QString errorOf(Db::Connection &c, const Call &call)
{
    // Only Db::Error is caught; any other exception propagates. Rows from a successful call are
    // discarded.
    try {
        c.execute(call);
    } catch (const Db::Error &e) {
        return e.message();
    }
    return {};
}

void addEmployee(Db::Connection &c, const QString &number, const QString &last, const QString &first,
    const QVariant &middle, const QString &status, const QString &department = {})
{
    // The values are bound as parameters. An empty department goes in as a NULL string, so the
    // employee has no department rather than ''.
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, Middlename, EmployeeStatusCode,"
                          " DepartmentCode) VALUES (?, ?, ?, ?, ?, ?)"),
        {number, last, first, middle, status,
            department.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(department)});
}

} // namespace

void tst_BindoraProcedures::employeeList()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    // A null QString variant, stored as a NULL middle name.
    const QVariant noMiddle(QMetaType::fromType<QString>());
    // Inserted out of order. 00001 and 00006 share a full name, so only the number can order them.
    addEmployee(c, "00003", "REYES", "ANA", "B", "1");
    addEmployee(c, "00006", "CRUZ", "JUAN", "D", "1");
    addEmployee(c, "00001", "CRUZ", "JUAN", "D", "1");
    addEmployee(c, "00002", "CRUZ", "ANA", noMiddle, "0");
    addEmployee(c, "00004", "CRUZ", "ANA", "A", "1");

    // By last, first and middle name, then number; a missing middle name reads as "".
    auto set = c.open(call("sp_Bindora_GetList", {"objEmployee", ""}));
    QCOMPARE(set.columns(), (QStringList{"Code", "Name", "Firstname", "Middlename"}));
    QCOMPARE(TestDatabase::rows(set),
        (Rows{{"00002", "CRUZ", "ANA", ""}, {"00004", "CRUZ", "ANA", "A"}, {"00001", "CRUZ", "JUAN", "D"},
            {"00006", "CRUZ", "JUAN", "D"}, {"00003", "REYES", "ANA", "B"}}));

    // A status keeps the employees of that status.
    QCOMPARE(codesOf(c, call("sp_Bindora_GetList", {"objEmployee", "1"})),
        (QStringList{"00004", "00001", "00006", "00003"}));
    QCOMPARE(codesOf(c, call("sp_Bindora_GetList", {"objEmployee", "0"})), QStringList{"00002"});
    // An unknown status gives no rows, not an error.
    QCOMPARE(codesOf(c, call("sp_Bindora_GetList", {"objEmployee", "9"})), QStringList());
    // A list without a status column ignores the status.
    QCOMPARE(codesOf(c, call("sp_Bindora_GetList", {"objGender", "1"})), (QStringList{"F", "M"}));
}

void tst_BindoraProcedures::getAndFind()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    // X1's description equals OR's code, which the FindItem case for "OR" relies on.
    for (const auto &[code, name] : {std::pair{"ER", "Emergency Room"}, {"OR", "Operating Room"}, {"X1", "OR"}})
        c.execute(save("objDepartment", "", code, name));
    // The trailing blank and mixed case show that FindItem compares trimmed text without regard to
    // case.
    addEmployee(c, "00001", "Cruz ", "JUAN", "D", "1");
    addEmployee(c, "00002", "SANTOS", "ANA", "B", "0");

    // A lookup before anything is saved returns no rows rather than failing.
    QCOMPARE(rowsOf(c, call("sp_Bindora_GetItem", {"objZIPCode", ""})), Rows());
    c.execute(save("objZIPCode", "", "8100", "Tagum City, Davao del Norte", "Tagum City", "Davao del Norte"));
    QCOMPARE(rowsOf(c, call("sp_Bindora_GetItem", {"objZIPCode", "8100"})),
        (Rows{{"8100", "Tagum City, Davao del Norte", "Tagum City", "Davao del Norte"}}));

    struct Case {
        const char *procedure, *list, *text;
        QStringList codes;
    };
    // GetItem matches the code only ("Male" finds nothing). FindItem matches the code or the whole
    // description, trimmed and without regard to case, but not a prefix ("Fem"), and an empty text
    // matches nothing.
    const Case cases[] = {
        {"sp_Bindora_GetItem", "objGender", "M", {"M"}},
        {"sp_Bindora_GetItem", "objGender", "Male", {}},
        {"sp_Bindora_GetItem", "objGender", "X", {}},
        {"sp_Bindora_FindItem", "objGender", "F", {"F"}},
        {"sp_Bindora_FindItem", "objGender", "  female ", {"F"}},
        {"sp_Bindora_FindItem", "objGender", "MALE", {"M"}},
        {"sp_Bindora_FindItem", "objGender", "Fem", {}},
        {"sp_Bindora_FindItem", "objGender", "", {}},
        {"sp_Bindora_FindItem", "objDepartment", "emergency room", {"ER"}},
        // The row of that code first, then the rows of that description.
        {"sp_Bindora_FindItem", "objDepartment", "OR", {"OR", "X1"}},
        {"sp_Bindora_FindItem", "objEmployee", "cruz", {"00001"}},
        {"sp_Bindora_FindItem", "objEmployee", "00002", {"00002"}},
    };
    for (const Case &k : cases) {
        // Putting the procedure, list and text before both lists makes a failed comparison name
        // its case.
        QCOMPARE(QStringList{k.procedure} << k.list << k.text << codesOf(c, call(k.procedure, {k.list, k.text})),
            QStringList{k.procedure} << k.list << k.text << k.codes);
    }
}

void tst_BindoraProcedures::saveItem()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    const auto departments = [&] { return rowsOf(c, call("sp_Bindora_GetList", {"objDepartment", ""})); };

    // Code and description are trimmed: " ER " is stored as ER.
    c.execute(save("objDepartment", "", " ER ", " Emergency Room "));
    c.execute(save("objDepartment", "", "OPD", "Out-Patient Department"));
    QCOMPARE(departments(), (Rows{{"ER", "Emergency Room"}, {"OPD", "Out-Patient Department"}}));

    // A change may take the row's code with it.
    c.execute(save("objDepartment", "ER", "EMR", "Emergency"));
    QCOMPARE(departments(), (Rows{{"EMR", "Emergency"}, {"OPD", "Out-Patient Department"}}));

    // Date extras go in and come out as MM/dd/yyyy; an empty one is no date.
    c.execute(save("objHoliday", "", "NY2025", "New Year's Day", "1/1/2025"));
    QCOMPARE(rowsOf(c, call("sp_Bindora_GetItem", {"objHoliday", "NY2025"})),
        (Rows{{"NY2025", "New Year's Day", "01/01/2025"}}));
    // An empty extra clears the date, which then reads back as "".
    c.execute(save("objHoliday", "NY2025", "NY2025", "New Year's Day", ""));
    QCOMPARE(rowsOf(c, call("sp_Bindora_GetItem", {"objHoliday", "NY2025"})), (Rows{{"NY2025", "New Year's Day", ""}}));

    // An employee in department EMR puts that code in use, so it can no longer be renamed.
    addEmployee(c, "00001", "CRUZ", "JUAN", "D", "1", "EMR");
    const QString p = QStringLiteral("sp_Bindora_SaveItem: ");
    struct Case {
        const char *what;
        Call call;
        QString error;
    };
    // Most messages start with the procedure name; the "not in the list" message has no such
    // prefix.
    const Case cases[] = {
        {"new code taken", save("objDepartment", "", "EMR", "Again"), p + "The code 'EMR' is already in the list."},
        {"changed code taken", save("objDepartment", "OPD", "EMR", "Again"),
            p + "The code 'EMR' is already in the list."},
        {"empty code", save("objDepartment", "", "  ", "Nothing"), p + "The code cannot be empty."},
        {"empty name", save("objDepartment", "", "LAB", " "), p + "The description cannot be empty."},
        {"code in use", save("objDepartment", "EMR", "ER", "Emergency"),
            p + "The code 'EMR' is still used by 1 record(s) and cannot be changed."},
        {"no such row", save("objDepartment", "LAB", "LAB", "Laboratory"),
            QStringLiteral("The code 'LAB' is not in the list.")},
        {"not editable", save("objEmployee", "", "00009", "SANTOS"),
            p + "The list 'Employees' cannot be changed here."},
    };
    for (const Case &k : cases)
        QCOMPARE(QStringList({k.what, errorOf(c, k.call)}), QStringList({k.what, k.error}));
    // None of the refused saves changed the list.
    QCOMPARE(departments(), (Rows{{"EMR", "Emergency"}, {"OPD", "Out-Patient Department"}}));

    // A code in use keeps its code but may change its description.
    c.execute(save("objDepartment", "EMR", "EMR", "Emergency Room"));
    QCOMPARE(departments().first(), (QStringList{"EMR", "Emergency Room"}));
}

void tst_BindoraProcedures::deleteItem()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    c.execute(save("objDepartment", "", "EMR", "Emergency Room"));
    c.execute(save("objDepartment", "", "OPD", "Out-Patient Department"));
    addEmployee(c, "00001", "CRUZ", "JUAN", "D", "1", "EMR");
    addEmployee(c, "00002", "REYES", "ANA", "B", "0", "EMR");

    const QString p = QStringLiteral("sp_Bindora_DeleteItem: ");
    // Both employees are in EMR, hence the count of 2.
    QCOMPARE(errorOf(c, call("sp_Bindora_DeleteItem", {"objDepartment", "EMR"})),
        p + "The code 'EMR' is still used by 2 record(s) and cannot be deleted.");
    QCOMPARE(errorOf(c, call("sp_Bindora_DeleteItem", {"objEmployee", "00001"})),
        p + "The list 'Employees' cannot be changed here.");
    // OPD is used by no one, so the delete succeeds and errorOf returns "".
    QCOMPARE(errorOf(c, call("sp_Bindora_DeleteItem", {"objDepartment", "OPD"})), QString());
    // A code another clerk deleted meanwhile: neither a second delete nor an edit
    // reports success.
    QCOMPARE(errorOf(c, call("sp_Bindora_DeleteItem", {"objDepartment", "OPD"})),
        QStringLiteral("The code 'OPD' is not in the list."));
    QCOMPARE(errorOf(c, save("objDepartment", "OPD", "OPD", "Out-Patients")),
        QStringLiteral("The code 'OPD' is not in the list."));

    QCOMPARE(codesOf(c, call("sp_Bindora_GetList", {"objDepartment", ""})), QStringList{"EMR"});
    // The refused employee delete left both employees.
    QCOMPARE(codesOf(c, call("sp_Bindora_GetList", {"objEmployee", ""})), (QStringList{"00001", "00002"}));
}

void tst_BindoraProcedures::unknownList()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    // Each of the five procedures refuses the unknown list with the same message, prefixed by its
    // own name.
    const QList<Call> calls = {
        call("sp_Bindora_GetList", {"objNope", ""}),
        call("sp_Bindora_GetItem", {"objNope", "1"}),
        call("sp_Bindora_FindItem", {"objNope", "1"}),
        save("objNope", "", "1", "One"),
        call("sp_Bindora_DeleteItem", {"objNope", "1"}),
    };
    for (const Call &k : calls)
        QCOMPARE(errorOf(c, k), k.procedure() + QStringLiteral(": Unknown pick list 'objNope'."));
}

QTEST_GUILESS_MAIN(tst_BindoraProcedures)
#include "tst_BindoraProcedures.moc"
