#include "TestDatabase.h"

#include "platform/db/Error.h"
#include "server/EmployeeProcedures.h"
#include "server/ListDefinitions.h"
#include "server/MasterTable.h"
#include "server/Migrations.h"
#include "server/RecordVersion.h"
#include "server/Registry.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using Db::Call;
using Db::Value;

// The employee master and the code tables as a new database has them.
class tst_Schema : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void seedRows_data() { TestDatabase::addEngineColumn(); }
    void seedRows();
    void everyListIsServed_data() { TestDatabase::addEngineColumn(); }
    void everyListIsServed();
    void masterRoundTrip_data() { TestDatabase::addEngineColumn(); }
    void masterRoundTrip();
    void photosLeaveTheMasterRows_data() { TestDatabase::addEngineColumn(); }
    void photosLeaveTheMasterRows();
    void masterDeclarationMatchesTheSchema_data() { TestDatabase::addEngineColumn(); }
    void masterDeclarationMatchesTheSchema();
    void masterSavesAreDeclaredWhole();
    void versionFunctionOfAnUpgradedDatabase();
    void versionsOfAnUpgradedDatabase_data() { TestDatabase::addEngineColumn(); }
    void versionsOfAnUpgradedDatabase();
};

namespace {

// The columns the employee record loads, in its order.
const QStringList kRecordColumns = {"EmpNum", "Lastname", "Firstname", "Middlename", "Street", "Barangay", "ZIPCode",
    "BirthDate", "BirthPlace", "GenderCode", "CivilStatusCode", "Height", "Weight", "NationalityCode", "ReligionCode",
    "PositionCode", "TaxStatus", "DateEmployed", "DepartmentCode", "EmploymentTypeCode", "SpouseName", "SpouseJob",
    "EmploymentMode", "BloodTypeCode", "IQRatingCode", "FatherName", "MotherName", "FatherJob", "MotherJob",
    "FatherAddress", "MotherAddress", "DateResigned", "ReasonResigned", "Commendation", "SalaryGrade", "SalGradeStep",
    "MaidenName", "FatherBirthPlace", "MotherBirthPlace", "EmployeeStatusCode", "MinuteRate", "HourRate", "DayRate",
    "MonthRate", "DMark", "Children", "ReportGroupCode", "SalarySchemeCode", "HomeNum", "BusinessNum", "MobileNum",
    "FaxNum", "EmailAdd", "Website", "OtherNum", "PersonName", "PersonNum", "GSNumber", "TIN", "PHICNumber",
    "PRCNumber", "PagNumber", "BankAccount", "Page", "NatureCode", "SalStepDate", "Item", "NextRate", "PrevRate",
    "EffectivityDate", "LongevityDate", "MasteralDate", "SectionCode", "ComputeTax", "ComputeSSS", "ComputePHIC",
    "ComputePAGIBIG", "Compute13thMonth", "ComputeUnion", "ComputePERA", "ComputeSkip", "MinuteRate2", "HourRate2",
    "DayRate2", "MonthRate2", "IsCash", "MinuteRate3", "HourRate3", "DayRate3", "MonthRate3", "LinkNum",
    "ComputeLongevity", "MI", "ContractStart", "ContractEnd", "Masteral", "Remarks", "YearDays", "VacationLeave",
    "SickLeave", "MachineNum", "Peraanumber", "NameTitle", "PositionTitle", "PRCExpiryDate", "CasualDate",
    "ProbationaryDate", "RegularizationDate"};

// A column type as the schema writes it: its lower-case name and, for text, its length.
struct ColumnType {
    QString name;
    int length = 0;
    bool operator==(const ColumnType &) const = default;
};

ColumnType typeOf(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^([^(]*?)\\s*(?:\\((\\d+)(?:,\\s*\\d+)?\\))?$"));
    const auto m = form.match(text.trimmed().toLower());
    ColumnType t{m.captured(1), 0};
    if (t.name == QLatin1String("varchar"))
        t.length = m.captured(2).toInt();
    return t;
}

// The declared type as the engine reports it: PostgreSQL names some types in words.
ColumnType expected(Db::Connection &c, const Server::Column &column)
{
    ColumnType t = typeOf(c.dialect().expand(column.sqlType()));
    if (c.engine() == Db::Engine::Postgres) {
        if (t.name == QLatin1String("varchar"))
            t.name = QStringLiteral("character varying");
        else if (t.name == QLatin1String("timestamp"))
            t.name = QStringLiteral("timestamp without time zone");
    }
    return t;
}

QString text(const ColumnType &t)
{
    return t.length > 0 ? QStringLiteral("%1(%2)").arg(t.name).arg(t.length) : t.name;
}

// Where `declared` and tbcMaster as the engine has it differ, a line each: a declared
// column the table lacks or has of another type or length, a column of the table that
// is not declared.
QStringList masterMismatches(Db::Connection &c, const QList<Server::MasterColumn> &declared)
{
    QHash<QString, ColumnType> schema;
    const bool postgres = c.engine() == Db::Engine::Postgres;
    const QHash<QString, QStringList> columns = TestDatabase::tableColumns(c, QStringLiteral("tbcMaster"));
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        const QString &type = it.value().at(0);
        const bool text = type == QLatin1String("character varying");
        schema.insert(it.key(), postgres ? ColumnType{type, text ? it.value().at(1).toInt() : 0} : typeOf(type));
    }

    QStringList problems;
    for (const Server::MasterColumn &d : declared) {
        const QString name = d.column.name.toLower();
        if (!schema.contains(name)) {
            problems << d.column.name + QStringLiteral(": not in the table");
            continue;
        }
        const ColumnType want = expected(c, d.column);
        const ColumnType have = schema.take(name);
        if (!(want == have))
            problems << QStringLiteral("%1: declared %2, the table has %3").arg(d.column.name, text(want), text(have));
    }
    for (const QString &name : schema.keys())
        problems << name + QStringLiteral(": in the table, not declared");
    problems.sort();
    return problems;
}

QString describe(Db::Connection &c, const QString &list, const QString &code)
{
    auto row = c.open(Call("sp_Bindora_GetItem", {Value::text(list), Value::text(code)}));
    return row.eof() ? QStringLiteral("(none)") : row.text("Name");
}

// The functions of the schema that run with their owner's rights on a search path that
// does not end with the schema of a session's temporary objects (which PostgreSQL
// searches first unless the path names it).
QStringList unpinnedDefiners(Db::Connection &c)
{
    QStringList names;
    for (const QStringList &row : TestDatabase::rows(c.select(QStringLiteral(
             "SELECT p.proname, COALESCE(pg_catalog.array_to_string(p.proconfig, ';'), '') FROM pg_catalog.pg_proc p"
             " WHERE p.pronamespace = pg_catalog.to_regnamespace(pg_catalog.current_schema()) AND p.prosecdef"
             " ORDER BY p.proname")))) {
        if (!QRegularExpression(QStringLiteral("(^|;)search_path=[^;]*pg_temp($|;)")).match(row.at(1)).hasMatch())
            names << row.at(0);
    }
    return names;
}

// Every column of every table of the schema, a line each: table, column, type, length,
// whether it may be NULL and its default.
QStringList schemaColumns(Db::Connection &c)
{
    const Db::Recordset columns = c.engine() == Db::Engine::Postgres
        ? c.select(QStringLiteral("SELECT table_name, column_name, data_type, COALESCE(character_maximum_length, 0),"
                                  " is_nullable, COALESCE(column_default, '') FROM information_schema.columns"
                                  " WHERE table_schema = current_schema()"))
        : c.select(QStringLiteral("SELECT m.name, p.name, p.type, 0, p.\"notnull\", COALESCE(p.dflt_value, '')"
                                  " FROM sqlite_master m, pragma_table_info(m.name) p"
                                  " WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite%'"));
    QStringList lines;
    for (const QStringList &row : TestDatabase::rows(columns))
        lines << row.join(QLatin1Char(' ')).toLower();
    lines.sort();
    return lines;
}

// The type of each table's version column, by lower-case table name.
QHash<QString, QString> versionColumnTypes(Db::Connection &c)
{
    QHash<QString, QString> types;
    for (const QString &line : schemaColumns(c)) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.at(1) == QLatin1String("rowversion"))
            types.insert(parts.at(0), parts.at(2));
    }
    return types;
}

// The program as it was at an earlier step: a connection brings its database up to
// `lastStep` only, and runs the procedures of today's.
class EarlierProgram : public Db::ProcedureHost {
public:
    explicit EarlierProgram(int lastStep)
        : m_lastStep(lastStep)
    {
        Db::Connection::setProcedureHost(this);
    }
    ~EarlierProgram() override { Db::Connection::setProcedureHost(&Server::Registry::instance()); }
    EarlierProgram(const EarlierProgram &) = delete;
    EarlierProgram &operator=(const EarlierProgram &) = delete;

    void prepare(Db::Connection &connection) override { Server::migrate(connection, m_lastStep); }
    Db::Recordset run(Db::Connection &connection, const Db::Call &call) override
    {
        return Server::Registry::instance().run(connection, call);
    }
    QHash<QString, int> columnLengths(const QString &table) const override
    {
        return Server::Registry::instance().columnLengths(table);
    }

private:
    int m_lastStep;
};

} // namespace

void tst_Schema::seedRows()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    // The codes the program relies on, and a few a new office expects.
    const QStringList expected = {
        "objEmployeeStatus 1 Active",
        "objNationality 1 Filipino",
        "objReligion 1 Roman Catholic",
        "objReligion 7 Jehovah's Witnesses",
        "objGender M Male",
        "objGender F Female",
        "objCivilStatus S Single",
        "objTaxCode S Single",
        "objTaxCode ME2 Married with 2 Qualified Dependents",
        "objPayCycle M Monthly",
        "objRepGroup O Confidential",
        "objSerRemarks OR ORIGINAL",
        "objBloodType O- O Negative",
        "objLeaveCode 801 Vacation Leave",
        "objLeaveCode 800 Sick Leave",
        "objbank LBP Land Bank of the Philippines",
        "objbank DBP Development Bank of the Philippines",
    };
    QStringList actual;
    for (const QString &line : expected) {
        const QStringList parts = line.split(' ');
        actual << parts[0] + ' ' + parts[1] + ' ' + describe(c, parts[0], parts[1]);
    }
    QCOMPARE(actual, expected);

    // The eight leave ledgers each find their leave code.
    QStringList abbreviations;
    for (const QStringList &row :
        TestDatabase::rows(c.open(Call("sp_Bindora_GetList", {Value::text("objLeaveCode"), Value::text("")}))))
        abbreviations << row.at(2);
    for (const char *ledger : {"PL", "ML", "SL", "VL", "EL", "StudL", "SusL", "OB"})
        QVERIFY2(abbreviations.contains(QLatin1String(ledger)), ledger);

    // The institution's own lists start empty.
    for (const char *list : {"objDepartment", "objPosition", "objSchool"})
        QVERIFY(c.open(Call("sp_Bindora_GetList", {Value::text(list), Value::text("")})).eof());
}

void tst_Schema::everyListIsServed()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    // Every declaration names a table and columns that exist; an editable list takes a
    // row with every extra, gives it back and lets it go again.
    for (const Server::ListDefinition &list : Server::listDefinitions()) {
        const Value key = Value::text(list.key);
        try {
            auto rows = c.open(Call("sp_Bindora_GetList", {key, Value::text("1")}));
            QCOMPARE(rows.columns(), QStringList({"Code", "Name"}) + list.extraColumns);
            for (const auto &[table, column] : list.usedBy)
                c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column), {QString()});
            if (!list.editable)
                continue;

            QStringList row{"T-1", "Test row"};
            Call save("sp_Bindora_SaveItem", {key, Value::text(""), Value::text(row[0]), Value::text(row[1])});
            for (int i = 0; i < 4; ++i) {
                const QString extra = list.extraColumns.value(i);
                const QString value
                    = list.dateColumns.contains(extra) ? QStringLiteral("02/03/2024") : QStringLiteral("X%1").arg(i);
                save << Value::text(value);
                if (!extra.isEmpty())
                    row << value;
            }
            c.execute(save);
            const Call get("sp_Bindora_GetItem", {key, Value::text("T-1")});
            QCOMPARE(TestDatabase::rows(c.open(get)), QList<QStringList>{row});
            c.execute(Call("sp_Bindora_DeleteItem", {key, Value::text("T-1")}));
            QVERIFY(c.open(get).eof());
        } catch (const Db::Error &e) {
            QFAIL(qPrintable(list.key + QStringLiteral(": ") + e.message()));
        }
    }
}

void tst_Schema::masterRoundTrip()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    // The record's columns are all there.
    c.select(QStringLiteral("SELECT ") + kRecordColumns.join(", ") + QStringLiteral(" FROM tbcMaster"));

    // Split literals: "\x00b" would read as one escape. The bytes hold a zero of their own.
    static const char photoBytes[] = "\xFF\xD8\xFF\x00"
                                     "jpeg\x00"
                                     "bytes";
    const QByteArray photo(photoBytes, sizeof photoBytes - 1);
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, BirthDate, MonthRate, NextRate, VacationLeave,"
                          " Masteral, Children, SavedBy, SavedOn) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {QStringLiteral("00017"), QStringLiteral("DELA CRUZ"), QDate(1980, 2, 29),
            QVariant::fromValue(Core::Currency::fromUnits(123456789)),
            QVariant::fromValue(Core::Currency::fromUnits(5)), 2.5, 1, 3, QStringLiteral("ADMIN"),
            QStringLiteral("2024-03-01T08:30:00")});
    c.exec(
        QStringLiteral("INSERT INTO tbcEmployeePhoto (EmpNum, Photo) VALUES (?, ?)"), {QStringLiteral("00017"), photo});

    auto row = c.select(QStringLiteral("SELECT m.EmpNum, Lastname, Firstname, mdy(BirthDate) AS BirthDate,"
                                       " mdy(ContractEnd) AS ContractEnd, MonthRate, NextRate, DayRate, VacationLeave,"
                                       " SickLeave, Masteral, IsCash, Children, Photo, SavedBy, mdy(SavedOn) AS SavedOn"
                                       " FROM tbcMaster m JOIN tbcEmployeePhoto p ON p.EmpNum = m.EmpNum"
                                       " WHERE m.EmpNum = ?"),
        {QStringLiteral("00017")});
    QCOMPARE(row.recordCount(), 1);
    QCOMPARE(row.text("Lastname"), QStringLiteral("DELA CRUZ"));
    QCOMPARE(row.text("Firstname"), QString()); // never filled: NULL reads as ""
    QCOMPARE(row.text("BirthDate"), QStringLiteral("02/29/1980"));
    QCOMPARE(row.text("ContractEnd"), QString());
    QCOMPARE(row.money("MonthRate"), Core::Currency::fromUnits(123456789));
    QCOMPARE(row.money("NextRate"), Core::Currency::fromUnits(5));
    QCOMPARE(row.text("DayRate"), QStringLiteral("0")); // rates default to 0
    QCOMPARE(row.number("VacationLeave"), 2.5);
    QCOMPARE(row.number("SickLeave"), 0.0);
    QCOMPARE(row.integer("Masteral"), 1);
    QCOMPARE(row.integer("IsCash"), 0);
    QCOMPARE(row.integer("Children"), 3);
    QCOMPARE(row.value("Photo").toByteArray(), photo);
    QCOMPARE(row.text("SavedBy"), QStringLiteral("ADMIN"));
    QCOMPARE(row.text("SavedOn"), QStringLiteral("03/01/2024"));

    // The employee number is the key.
    QVERIFY_THROWS_EXCEPTION(
        Db::Error, c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum) VALUES (?)"), {QStringLiteral("00017")}));
}

// A database of an earlier version kept its photos in the master rows: the upgrade moves
// each one, bytes unchanged, into the photo table, and the master rows no longer hold any.
void tst_Schema::photosLeaveTheMasterRows()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    // The tables as the step finds them.
    c.exec(QStringLiteral("DROP TABLE tbcEmployeePhoto"));
    c.exec(c.dialect().expand(QStringLiteral("ALTER TABLE tbcMaster ADD COLUMN Photo {BLOB}")));
    const QByteArray photo("\xff\xd8\xff\0photo", 10);
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Photo) VALUES (?, ?, ?)"),
        {QStringLiteral("00017"), QStringLiteral("SANTOS"), photo});
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES (?, ?)"),
        {QStringLiteral("00018"), QStringLiteral("REYES")});

    const auto step = std::find_if(Server::migrations().cbegin(), Server::migrations().cend(),
        [](const Server::Migration &m) { return m.description.startsWith(QLatin1String("Photos of the employees")); });
    QVERIFY(step != Server::migrations().cend());
    {
        Db::Connection::Transaction transaction(c);
        for (const QString &sql : step->statements)
            c.exec(c.dialect().expand(sql));
        transaction.commit();
    }

    auto photos = c.select(QStringLiteral("SELECT EmpNum, Photo FROM tbcEmployeePhoto ORDER BY EmpNum"));
    QCOMPARE(photos.recordCount(), 1);
    QCOMPARE(photos.text("EmpNum"), QStringLiteral("00017"));
    QCOMPARE(photos.value("Photo").toByteArray(), photo);
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster")).toInt(), 2);
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.select(QStringLiteral("SELECT Photo FROM tbcMaster")));
}

// The master's one declaration is the table the released steps leave, column for
// column, and what it loads is the record's columns in the record's order.
void tst_Schema::masterDeclarationMatchesTheSchema()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    QCOMPARE(masterMismatches(c, Server::masterColumns()), QStringList());

    // A declaration gone stale is told column by column.
    QList<Server::MasterColumn> stale = Server::masterColumns();
    for (Server::MasterColumn &d : stale) {
        if (d.column.name == QLatin1String("Lastname"))
            d.column.length = 40;
        else if (d.column.name == QLatin1String("Firstname"))
            d.column.name = QStringLiteral("FirstName2");
        else if (d.column.name == QLatin1String("BirthDate"))
            d.column.type = Server::Column::Type::Timestamp;
    }
    stale.removeIf([](const Server::MasterColumn &d) { return d.column.name == QLatin1String("MaidenName"); });
    const QString date = engine == QLatin1String("postgres") ? QStringLiteral("date") : QStringLiteral("text");
    const QString timestamp
        = engine == QLatin1String("postgres") ? QStringLiteral("timestamp without time zone") : QStringLiteral("text");
    const QString varchar
        = engine == QLatin1String("postgres") ? QStringLiteral("character varying") : QStringLiteral("varchar");
    QStringList expectedProblems{
        QStringLiteral("FirstName2: not in the table"),
        QStringLiteral("Lastname: declared %1(40), the table has %1(50)").arg(varchar),
        QStringLiteral("firstname: in the table, not declared"),
        QStringLiteral("maidenname: in the table, not declared"),
    };
    // SQLite keeps dates and timestamps alike as text: only PostgreSQL tells them apart.
    if (date != timestamp)
        expectedProblems << QStringLiteral("BirthDate: declared %1, the table has %2").arg(timestamp, date);
    expectedProblems.sort();
    QCOMPARE(masterMismatches(c, stale), expectedProblems);

    // The load reads the record's columns, in its order, and every one of them is there.
    QStringList loaded;
    static const QRegularExpression alias(QStringLiteral("^mdy\\((\\w+)\\) AS \\1$"));
    const QString select = Server::allFieldsSelect();
    const QString list = select.section(QStringLiteral(" FROM "), 0, 0).mid(int(qstrlen("SELECT ")));
    for (const QString &item : list.split(QStringLiteral(", "))) {
        const auto m = alias.match(item);
        loaded << (m.hasMatch() ? m.captured(1) : item).toLower();
    }
    QStringList record;
    for (const QString &column : kRecordColumns)
        record << column.toLower();
    QCOMPARE(loaded, record);
    QCOMPARE(c.select(select, {QStringLiteral("none")}).recordCount(), 0);
}

// Every value of every save of the master stands for one declared column (the mode
// aside), and each column a save writes has its member among the save's values, but the
// saving user, which the record adds itself.
void tst_Schema::masterSavesAreDeclaredWhole()
{
    using Server::MasterSave;
    for (const Server::MasterSaveProcedure &save : Server::masterSaves()) {
        int declared = 0;
        for (const Server::MasterColumn &c : Server::masterColumns()) {
            if (c.save != save.save || c.argument < 0)
                continue;
            ++declared;
            QVERIFY2(
                c.argument > 0 && c.argument < save.arguments && c.argument != save.mode, qPrintable(c.column.name));
            const bool member = [&] {
                switch (save.save) {
                case MasterSave::Identification:
                    return c.identification != nullptr || c.column.name == QLatin1String("SavedBy");
                case MasterSave::OtherDetails:
                    return c.otherDetails != nullptr;
                case MasterSave::Employment:
                    return c.employment != nullptr;
                case MasterSave::WageTax:
                    return c.wageTax != nullptr || c.wageFlag != nullptr;
                case MasterSave::Contacts:
                    return c.contacts != nullptr;
                case MasterSave::ComputeStatus:
                    return c.column.type == Server::Column::Type::Flag;
                case MasterSave::None:
                    break;
                }
                return false;
            }();
            QVERIFY2(member, qPrintable(save.name + QStringLiteral(": ") + c.column.name));
            // A value the record checks before sending is named in its refusal.
            using T = Server::Column::Type;
            if (c.column.type == T::Date || c.column.type == T::Money || c.column.type == T::Integer)
                QVERIFY2(qstrlen(c.what) > 0, qPrintable(c.column.name));
        }
        // One column a place: the number, the mode and the declared columns fill them all.
        QCOMPARE(declared + 1 + (save.mode >= 0 ? 1 : 0), save.arguments);
        const auto arguments = Server::masterArguments(save.save);
        QCOMPARE(arguments.count(nullptr), save.mode >= 0 ? 1 : 0);
    }
    QCOMPARE(Server::masterSaves().size(), 6);
}

// A database made before the version function took its lasting form gets it with the
// upgrade: no function of the schema runs with its owner's rights on a search path that
// a session's own objects come first in, the function names the sequence with its
// schema, and a clerk whose log-in has no right on the sequence (its owner did not grant
// the clerks' rights again after the upgrade that made it) still saves.
void tst_Schema::versionFunctionOfAnUpgradedDatabase()
{
    if (!TestDatabase::engines().contains(QStringLiteral("postgres")))
        QSKIP("no PostgreSQL server: set MIRRANE_PG_TEST (scripts/test.sh starts one)");
    TestDatabase db(QStringLiteral("postgres"));
    auto &c = db.connection();
    QCOMPARE(unpinnedDefiners(c), QStringList());

    // The function and the sequence's rights as the earlier steps left them.
    const QStringList first = Server::postgresVersionTriggerStatements(27);
    const auto made = std::find_if(first.cbegin(), first.cend(),
        [](const QString &sql) { return sql.startsWith(QLatin1String("CREATE FUNCTION mirrane_new_row_version")); });
    QVERIFY(made != first.cend());
    c.exec(QString(*made).replace(QLatin1String("CREATE FUNCTION"), QLatin1String("CREATE OR REPLACE FUNCTION")));
    c.exec(QStringLiteral("REVOKE USAGE ON SEQUENCE mirrane_row_version FROM PUBLIC"));
    QCOMPARE(unpinnedDefiners(c), QStringList{QStringLiteral("mirrane_new_row_version")});

    const auto step = std::find_if(Server::migrations().cbegin(), Server::migrations().cend(),
        [](const Server::Migration &m) { return m.version == 29; });
    QVERIFY(step != Server::migrations().cend());
    {
        Db::Connection::Transaction transaction(c);
        for (const QString &sql : step->postgresStatements)
            c.exec(sql);
        transaction.commit();
    }
    QCOMPARE(unpinnedDefiners(c), QStringList());
    QVERIFY(c.scalar(QStringLiteral(
                         "SELECT p.prosrc FROM pg_catalog.pg_proc p WHERE p.proname = 'mirrane_new_row_version'"))
                .toString()
                .contains(QStringLiteral("'public.mirrane_row_version'::pg_catalog.regclass")));

    const std::optional<Db::Endpoint> clerkLogIn = db.clerkEndpoint();
    if (!clerkLogIn)
        QSKIP("no clerk log-in: set MIRRANE_PG_CLERK");
    c.exec(QStringLiteral("REVOKE USAGE, SELECT ON SEQUENCE mirrane_row_version FROM mirrane_clerks"));
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES ('00017', 'SANTOS')"));
    const qint64 before = c.scalar(QStringLiteral("SELECT RowVersion FROM tbcMaster")).toLongLong();
    auto clerk = Db::Connection::connect(*clerkLogIn);
    clerk->exec(QStringLiteral("UPDATE tbcMaster SET Street = '12 Mabini St.' WHERE EmpNum = '00017'"));
    QVERIFY(c.scalar(QStringLiteral("SELECT RowVersion FROM tbcMaster")).toLongLong() > before);
}

// A database whose versions were 32-bit (as step 29 left it) keeps every version it
// stored through the upgrade, ends with the schema of a new database, every version
// column 64-bit there, and goes on past 2^31; its positions keep their rows and lose
// their version, which nothing claims.
void tst_Schema::versionsOfAnUpgradedDatabase()
{
    QFETCH(QString, engine);
    TestDatabase db(engine, TestDatabase::Schema::None);
    constexpr qint64 kLast32 = (qint64(1) << 31) - 1;
    const QString versions = QStringLiteral("SELECT '%1', RowVersion FROM %1 ORDER BY RowVersion");
    const QStringList tables{
        QStringLiteral("tbcMaster"), QStringLiteral("tbcEmployeeLeave"), QStringLiteral("tbhEmployeeMemo")};
    QList<QStringList> stored;
    {
        const EarlierProgram earlier(29);
        auto old = Db::Connection::connect(db.endpoint());
        QCOMPARE(Server::schemaVersion(*old), 29);
        TestDatabase::moveVersionSource(*old, kLast32 - 10);
        for (const char *sql : {"INSERT INTO tbcMaster (EmpNum, Lastname) VALUES ('00017', 'SANTOS')",
                 "INSERT INTO tbcEmployeeLeave (EmpNum, LeaveCode, DateFrom, DateTo) VALUES ('00017', '801',"
                 " '2020-02-03', '2020-02-04')",
                 "INSERT INTO tbhEmployeeMemo (EmpNum, Remarks, DatePosted, PostedBy) VALUES ('00017', 'Memo',"
                 " '2020-02-03 08:00:00', 'HR01')",
                 "INSERT INTO tbcPosition (Code, Description, PositionLevel) VALUES ('NRS-A', 'Nurse I', '2')"})
            old->exec(QLatin1String(sql));
        for (const QString &table : tables)
            stored << TestDatabase::rows(old->select(versions.arg(table)));
        QCOMPARE(stored.size(), tables.size());
    }

    auto &c = db.connection();
    QCOMPARE(Server::schemaVersion(c), Server::migrations().constLast().version);
    QList<QStringList> kept;
    for (const QString &table : tables)
        kept << TestDatabase::rows(c.select(versions.arg(table)));
    QCOMPARE(kept, stored);
    // The positions lost their version, column and triggers, and kept their rows.
    QCOMPARE(TestDatabase::rows(c.select(QStringLiteral("SELECT Code, Description, PositionLevel FROM tbcPosition"))),
        QList<QStringList>({{QStringLiteral("NRS-A"), QStringLiteral("Nurse I"), QStringLiteral("2")}}));
    const QString triggers = c.engine() == Db::Engine::Postgres
        ? QStringLiteral("SELECT COUNT(*) FROM information_schema.triggers WHERE trigger_schema = current_schema()"
                         " AND lower(event_object_table) = 'tbcposition'")
        : QStringLiteral(
            "SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND lower(tbl_name) = 'tbcposition'");
    QCOMPARE(c.scalar(triggers).toInt(), 0);
    QVERIFY(!Server::keepsVersions(QStringLiteral("tbcPosition")));
    c.exec(QStringLiteral("UPDATE tbcPosition SET Description = 'Nurse II' WHERE Code = 'NRS-A'"));

    TestDatabase fresh(engine);
    QCOMPARE(schemaColumns(c), schemaColumns(fresh.connection()));
    const QHash<QString, QString> types = versionColumnTypes(c);
    const QString wide = c.engine() == Db::Engine::Postgres ? QStringLiteral("bigint") : QStringLiteral("integer");
    QStringList narrow;
    for (auto it = types.cbegin(); it != types.cend(); ++it) {
        QVERIFY2(Server::keepsVersions(it.key()), qPrintable(it.key()));
        if (it.value() != wide)
            narrow << it.key() + QLatin1Char(' ') + it.value();
    }
    QCOMPARE(narrow, QStringList());
    QVERIFY(types.contains(QStringLiteral("tbcmaster")) && types.contains(QStringLiteral("tbhemployeememo")));
    if (c.engine() == Db::Engine::Postgres) {
        QCOMPARE(c.scalar(QStringLiteral("SELECT data_type FROM information_schema.sequences"
                                         " WHERE sequence_schema = current_schema() AND sequence_name = ?"),
                      {QStringLiteral("mirrane_row_version")})
                     .toString(),
            wide);
    }

    // The employee there took an identity, past the versions given; a new one a newer.
    QCOMPARE(
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster WHERE EmployeeId > ?"), {kLast32 - 10}).toInt(), 1);
    const qint64 newest = c.scalar(QStringLiteral("SELECT MAX(EmployeeId) FROM tbcMaster")).toLongLong();
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES ('00019', 'CRUZ')"));
    QVERIFY(c.scalar(QStringLiteral("SELECT EmployeeId FROM tbcMaster WHERE EmpNum = '00019'")).toLongLong() > newest);

    for (int i = 0; i < 12; ++i)
        c.exec(QStringLiteral("UPDATE tbcMaster SET Street = ? WHERE EmpNum = '00017'"), {QString::number(i)});
    QVERIFY(c.scalar(QStringLiteral("SELECT RowVersion FROM tbcMaster WHERE EmpNum = '00017'")).toLongLong() > kLast32);
}

QTEST_GUILESS_MAIN(tst_Schema)
#include "tst_Schema.moc"
