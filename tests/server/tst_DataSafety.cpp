#include "TestDatabase.h"

#include "platform/db/Error.h"
#include "platform/db/UserMessage.h"
#include "server/ColumnLengths.h"
#include "server/Migrations.h"
#include "server/RecordVersion.h"
#include "server/SampleData.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>

using Db::Call;
using Db::Value;

// What reaches the database is what was meant, on both engines and as a clerk: a new
// employee never replaces one, a changed employee number takes the employee's rows
// along, deletes of rows that are gone say so, values longer than their columns and
// control characters are refused naming the field, and no failure a clerk can provoke
// reads as the driver's or the server's own text.
class tst_DataSafety : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newEmployeeIsAddedNeverReplaced_data() { TestDatabase::addEngineColumn(); }
    void newEmployeeIsAddedNeverReplaced();
    void addsNeverReplaceALine_data() { TestDatabase::addEngineColumn(); }
    void addsNeverReplaceALine();
    void numberChangeTakesEveryRowAlong_data() { TestDatabase::addEngineColumn(); }
    void numberChangeTakesEveryRowAlong();
    void duplicateTestLeavesTheOwnRowOut_data() { TestDatabase::addEngineColumn(); }
    void duplicateTestLeavesTheOwnRowOut();
    void deleteOfARowThatIsGone_data() { TestDatabase::addEngineColumn(); }
    void deleteOfARowThatIsGone();
    void savesAfterANumberChangeAreRefused_data() { TestDatabase::addEngineColumn(); }
    void savesAfterANumberChangeAreRefused();
    void correctionsNeverLeaveTwoLines_data() { TestDatabase::addEngineColumn(); }
    void correctionsNeverLeaveTwoLines();
    void wholeRecordSavesRefuseALaterSave_data() { TestDatabase::addEngineColumn(); }
    void wholeRecordSavesRefuseALaterSave();
    void loadedLineSavesNeverBringALineBack_data() { TestDatabase::addEngineColumn(); }
    void loadedLineSavesNeverBringALineBack();
    void everyWriteOfAMasterRowIsSeen_data() { TestDatabase::addEngineColumn(); }
    void everyWriteOfAMasterRowIsSeen();
    void aLineSavedSinceItWasLoadedIsRefused_data() { TestDatabase::addEngineColumn(); }
    void aLineSavedSinceItWasLoadedIsRefused();
    void everyWriteGivesANewVersion_data() { TestDatabase::addEngineColumn(); }
    void everyWriteGivesANewVersion();
    void theSampleLoadGivesNewVersions_data() { TestDatabase::addEngineColumn(); }
    void theSampleLoadGivesNewVersions();
    void aClerksOwnObjectsGiveNoVersion_data();
    void aClerksOwnObjectsGiveNoVersion();
    void declaredLengthsAreTheSameOnBothEngines();
    void declaredLengthsAreTheSchemas_data() { TestDatabase::addEngineColumn(); }
    void declaredLengthsAreTheSchemas();
    void overlongAndControlValuesAreRefused_data() { TestDatabase::addEngineColumn(); }
    void overlongAndControlValuesAreRefused();
    void clerksReadNoDriverText_data() { TestDatabase::addEngineColumn(); }
    void clerksReadNoDriverText();
};

namespace {

Call call(const QString &procedure, const QStringList &values)
{
    Call c(procedure);
    for (const QString &value : values)
        c << Value::text(value);
    return c;
}

// The identification save: number, last, first and middle name, then 19 values.
Call identification(const QString &number, const QString &lastname, const QString &firstname = QStringLiteral("ANA"))
{
    QStringList values{number, lastname, firstname, QStringLiteral("DELA")};
    while (values.size() < 23)
        values << QString();
    return call(QStringLiteral("sp_SaveEmployeeIdentification"), values);
}

// The connection a clerk works with: the clerks' role on PostgreSQL when one is set up.
std::unique_ptr<Db::Connection> clerk(TestDatabase &db)
{
    const std::optional<Db::Endpoint> endpoint = db.clerkEndpoint();
    return Db::Connection::connect(endpoint ? *endpoint : db.endpoint());
}

QString text(Db::Connection &c, const QString &sql, const QVariantList &binds = {})
{
    return c.scalar(sql, binds).toString();
}

int count(Db::Connection &c, const QString &table, const QString &column, const QString &number)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column), {number}).toInt();
}

} // namespace

// The Save All of a new employee adds the master row inside its transaction: a number
// that is taken is refused, saying so, and the employee there keeps every value.
void tst_DataSafety::newEmployeeIsAddedNeverReplaced()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto c = clerk(db);
    {
        Db::Connection::Transaction save(*c);
        c->execute(call(QStringLiteral("sp_Mirrane_AddEmployee"), {QStringLiteral("00100")}));
        c->execute(identification(QStringLiteral("00100"), QStringLiteral("FIRST")));
        save.commit();
    }
    Db::Error::Kind kind = Db::Error::Kind::Other;
    const QString message = TestDatabase::failure(
        [&] {
            Db::Connection::Transaction save(*c);
            c->execute(call(QStringLiteral("sp_Mirrane_AddEmployee"), {QStringLiteral("00100")}));
            c->execute(identification(QStringLiteral("00100"), QStringLiteral("SECOND")));
            save.commit();
        },
        &kind);
    QCOMPARE(kind, Db::Error::Kind::Duplicate);
    QCOMPARE(message,
        QStringLiteral("The employee number 00100 has been taken by another employee in the meantime. Type another "
                       "number and save again."));
    QCOMPARE(
        text(*c, QStringLiteral("SELECT Lastname FROM tbcMaster WHERE EmpNum = '00100'")), QStringLiteral("FIRST"));
}

// The adds of the windows' lists (the employee file's sub-lists, the advance leaves,
// the medical records, trainings and examinations) add or refuse: a line of the same key, say one another clerk
// added meanwhile, keeps its values; the saves of a line opened still replace it.
void tst_DataSafety::addsNeverReplaceALine()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto c = clerk(db);
    db.connection().execute(identification(QStringLiteral("00017"), QStringLiteral("SANTOS")));
    const struct {
        const char *add;
        const char *save;
        QStringList first, second;
        const char *table, *column;
    } lists[] = {
        {"sp_Mirrane_AddEmployeeDependent", "sp_SaveEmployeeDependent",
            {"00017", "JUAN", "05/02/2010", "S", "SO", "14", "1"},
            {"00017", "JUAN", "05/02/2011", "S", "SO", "13", "0"}, "tbcEmployeeDependent", "Age"},
        {"sp_Mirrane_AddEmployeeSkill", "sp_SaveEmployeeSkill", {"00017", "SK1"}, {"00017", "SK1"}, "tbcEmployeeSkill",
            "SkillCode"},
        {"sp_Mirrane_AddEmployeeOffense", "sp_SaveEmployeeOffense",
            {"00017", "TAR", "verbal warning", "01/05/2023", "01/05/2023"},
            {"00017", "TAR", "suspension", "01/05/2023", "01/05/2023"}, "tbcEmployeeOffense", "Penalty"},
        {"sp_Mirrane_AddEmployeeLeave", "sp_SaveEmployeeLeave",
            {"00017", "801", "03/04/2024", "03/08/2024", "1", "beach", "0", "0"},
            {"00017", "801", "03/04/2024", "03/08/2024", "1", "mountain", "0", "0"}, "tbcEmployeeLeave", "Remarks"},
        {"sp_Mirrane_AddEmployeeLeaveAdvance", "sp_SaveEmployeeLeaveAdvance",
            {"00017", "801", "05/04/2024", "05/08/2024", "1", "beach", "0", "0"},
            {"00017", "801", "05/04/2024", "05/08/2024", "1", "mountain", "0", "0"}, "tbcEmployeeLeaveAdvance",
            "Remarks"},
        {"sp_Mirrane_AddEmployeeTraining", "sp_SaveEmployeeTraining",
            {"00017", "03/01/2021", "03/02/2021", "BLS", "1", "0", "1", "AUD", "RC", "8", "12", "2021", "first", "0"},
            {"00017", "03/01/2021", "03/05/2021", "BLS", "1", "0", "1", "AUD", "RC", "8", "12", "2021", "second", "0"},
            "tbhTraining", "Remarks"},
        {"sp_Mirrane_AddEmployeeExamination", "sp_SaveEmployeeExamination",
            {"00017", "NLE", "11/20/2019", "85", "PRC", "first"}, {"00017", "NLE", "11/20/2019", "90", "PRC", "second"},
            "tbhExamination", "Remarks"},
        {"sp_Mirrane_AddEmployeeMedicalRecord", "sp_SaveEmployeeMedicalRecord",
            {"00017", "AP", "first", "01/02/2020", "", "OK"}, {"00017", "AP", "second", "01/02/2020", "", "OK"},
            "tbhMedicalRecord", "Description"},
        {"sp_Mirrane_AddEmployeeMedicalRecord", "sp_SaveEmployeeMedicalRecord", {"00017", "XR", "first", "", "", ""},
            {"00017", "XR", "second", "", "", ""}, "tbhMedicalRecord", "Description"},
    };
    for (const auto &l : lists) {
        const QString value = QStringLiteral("SELECT CAST(%1 AS VARCHAR(100)) FROM %2 WHERE EmpNum = '00017'"
                                             " AND %1 IS NOT NULL ORDER BY 1 DESC")
                                  .arg(QLatin1String(l.column), QLatin1String(l.table));
        c->execute(call(QLatin1String(l.add), l.first));
        const QString kept = text(*c, value);
        Db::Error::Kind kind = Db::Error::Kind::Other;
        const QString message = TestDatabase::failure([&] { c->execute(call(QLatin1String(l.add), l.second)); }, &kind);
        QVERIFY2(kind == Db::Error::Kind::Duplicate, qPrintable(QLatin1String(l.add) + ": " + message));
        QVERIFY2(
            message.contains(QLatin1String("it may have been added meanwhile, in another window or by another user")),
            qPrintable(message));
        QCOMPARE(text(*c, value), kept);
        c->execute(call(QLatin1String(l.save), l.second));
        QCOMPARE(count(*c, QLatin1String(l.table), QStringLiteral("EmpNum"), QStringLiteral("00017")),
            l.table == QLatin1String("tbhMedicalRecord") && l.first.at(1) == QLatin1String("XR") ? 2 : 1);
        if (l.table != QLatin1String("tbhMedicalRecord"))
            c->exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(l.table)));
    }
}

// A changed number moves the master row and every row of the employee's, as a clerk,
// in one transaction; a number that is taken or an employee that is gone is refused
// before anything changes.
void tst_DataSafety::numberChangeTakesEveryRowAlong()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &owner = db.connection();
    auto c = clerk(db);
    owner.execute(identification(QStringLiteral("00017"), QStringLiteral("SANTOS")));
    owner.execute(identification(QStringLiteral("00020"), QStringLiteral("CRUZ")));
    owner.exec(QStringLiteral("UPDATE tbcMaster SET TIN = '123-456', LinkNum = '00017' WHERE EmpNum = '00017'"));
    owner.exec(QStringLiteral("UPDATE tbcMaster SET LinkNum = '00017' WHERE EmpNum = '00020'"));
    owner.execute(
        call(QStringLiteral("sp_SaveEmployeeDependent"), {"00017", "JUAN", "05/02/2010", "S", "SO", "14", "1"}));
    owner.execute(call(QStringLiteral("sp_SaveEmployeeSkill"), {"00017", "SK1"}));
    owner.execute(call(QStringLiteral("sp_SaveEmployeeHistory"), {"00017", "U01", "", "1"}));
    owner.execute(call(QStringLiteral("sp_SaveEmployeeMedicalRecord"), {"00017", "AP", "x", "01/02/2020", "", "OK"}));
    owner.execute(call(QStringLiteral("sp_SaveEmployeeAuthorization"), {"00017", "remarks"}));
    owner.exec(QStringLiteral("INSERT INTO tbcPosition (Code, Description) VALUES ('P1', 'NURSE I')"));
    owner.exec(QStringLiteral("INSERT INTO tbcPositionItem (Item, Page, PositionCode, HolderEmpNum)"
                              " VALUES ('1', '1', 'P1', '00017')"));

    c->execute(call(QStringLiteral("sp_Mirrane_ChangeEmployeeNumber"), {"00017", "00917"}));
    QCOMPARE(count(*c, QStringLiteral("tbcMaster"), QStringLiteral("EmpNum"), QStringLiteral("00017")), 0);
    QCOMPARE(text(*c, QStringLiteral("SELECT Lastname || TIN FROM tbcMaster WHERE EmpNum = '00917'")),
        QStringLiteral("SANTOS123-456"));
    for (const char *table :
        {"tbcEmployeeDependent", "tbcEmployeeSkill", "tbcEmployeeHistory", "tbhMedicalRecord", "tbhAuthorization"}) {
        QCOMPARE(count(*c, QLatin1String(table), QStringLiteral("EmpNum"), QStringLiteral("00017")), 0);
        QVERIFY2(count(*c, QLatin1String(table), QStringLiteral("EmpNum"), QStringLiteral("00917")) == 1, table);
    }
    QCOMPARE(count(*c, QStringLiteral("tbcPositionItem"), QStringLiteral("HolderEmpNum"), QStringLiteral("00917")), 1);
    QCOMPARE(count(*c, QStringLiteral("tbcMaster"), QStringLiteral("LinkNum"), QStringLiteral("00917")), 2);

    Db::Error::Kind kind = Db::Error::Kind::Other;
    QCOMPARE(TestDatabase::failure(
                 [&] {
                     c->execute(call(QStringLiteral("sp_Mirrane_ChangeEmployeeNumber"), {"00917", "00020"}));
                 },
                 &kind),
        QStringLiteral("The employee number 00020 has been taken by another employee in the meantime. Type another "
                       "number and save again."));
    QCOMPARE(kind, Db::Error::Kind::Duplicate);
    TestDatabase::failure(
        [&] {
            c->execute(call(QStringLiteral("sp_Mirrane_ChangeEmployeeNumber"), {"00017", "00018"}));
        },
        &kind);
    QCOMPARE(kind, Db::Error::Kind::RowGone);
    QCOMPARE(count(*c, QStringLiteral("tbcEmployeeDependent"), QStringLiteral("EmpNum"), QStringLiteral("00917")), 1);
    QCOMPARE(count(*c, QStringLiteral("tbcMaster"), QStringLiteral("EmpNum"), QStringLiteral("00018")), 0);
}

// The duplicate test of a number leaves out the row of the number it is given as the
// employee's own, which the employee file sends as the number it loaded.
void tst_DataSafety::duplicateTestLeavesTheOwnRowOut()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto c = clerk(db);
    db.connection().execute(identification(QStringLiteral("00017"), QStringLiteral("SANTOS")));
    db.connection().exec(QStringLiteral("UPDATE tbcMaster SET TIN = '123-456' WHERE EmpNum = '00017'"));
    const auto holders = [&](const QString &own) {
        return TestDatabase::rows(c->open(Call(QStringLiteral("sp_Mirrane_GetDuplicateNumber"),
            {Value::integer(5), Value::text(own), Value::text(QStringLiteral("123 456"))})));
    };
    QCOMPARE(holders(QStringLiteral("00017")).size(), 0);
    QCOMPARE(holders(QStringLiteral("00917")).size(), 1);
}

// A delete of a medical record, training or examination that matches no row says so.
void tst_DataSafety::deleteOfARowThatIsGone()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto c = clerk(db);
    db.connection().execute(identification(QStringLiteral("00017"), QStringLiteral("SANTOS")));
    c->execute(call(QStringLiteral("sp_SaveEmployeeMedicalRecord"), {"00017", "AP", "x", "01/02/2020", "", "OK"}));
    c->execute(call(QStringLiteral("sp_SaveEmployeeMedicalRecord"), {"00017", "XR", "undated", "", "", ""}));
    c->execute(call(QStringLiteral("sp_SaveEmployeeTraining"),
        {"00017", "03/01/2021", "03/02/2021", "BLS", "1", "0", "1", "AUD", "RC", "8", "12", "2021", "", "0"}));
    c->execute(call(QStringLiteral("sp_SaveEmployeeExamination"), {"00017", "NLE", "11/20/2019", "85", "PRC", ""}));
    c->execute(call(QStringLiteral("sp_SaveEmployeeDependent"), {"00017", "JUAN", "05/02/2010", "S", "SO", "14", "1"}));
    c->execute(call(QStringLiteral("sp_SaveEmployeeSkill"), {"00017", "SK1"}));
    c->execute(call(QStringLiteral("sp_SaveEmployeeOffense"), {"00017", "O1", "WARNING", "01/02/2020", "01/03/2020"}));
    c->execute(
        call(QStringLiteral("sp_SaveEmployeeLeave"), {"00017", "801", "02/03/2020", "02/04/2020", "1", "", "0", "0"}));
    c->execute(call(QStringLiteral("sp_SaveEmployeeLeaveAdvance"),
        {"00017", "800", "03/03/2020", "03/03/2020", "1", "", "0", "0"}));

    const struct {
        const char *procedure;
        QStringList key;
        const char *message;
    } deletes[] = {
        {"sp_DeleteEmployeeMedicalRecord", {"00017", "AP", "01/02/2020"},
            "The medical record was not found; it may have been changed or removed meanwhile, in another window or by "
            "another user."},
        {"sp_DeleteEmployeeMedicalRecord", {"00017", "XR", ""},
            "The medical record was not found; it may have been changed or removed meanwhile, in another window or by "
            "another user."},
        {"sp_DeleteEmployeeTraining", {"00017", "03/01/2021", "BLS"},
            "The training was not found; it may have been changed or removed meanwhile, in another window or by "
            "another user."},
        {"sp_DeleteEmployeeExamination", {"00017", "11/20/2019", "NLE"},
            "The examination was not found; it may have been changed or removed meanwhile, in another window or by "
            "another user."},
        {"sp_DeleteEmployeeDependent", {"00017", "JUAN"},
            "The dependent was not found; it may have been changed or removed meanwhile, in another window or by "
            "another user."},
        {"sp_DeleteEmployeeSkill", {"00017", "SK1"},
            "The skill was not found; it may have been changed or removed meanwhile, in another window or by another "
            "user."},
        {"sp_DeleteEmployeeOffense", {"00017", "O1", "01/02/2020", "01/03/2020"},
            "The offense was not found; it may have been changed or removed meanwhile, in another window or by another "
            "user."},
        {"sp_DeleteEmployeeLeave", {"00017", "801", "02/03/2020", "02/04/2020"},
            "The leave was not found; it may have been changed or removed meanwhile, in another window or by another "
            "user."},
        {"sp_DeleteEmployeeLeaveAdvance", {"00017", "800", "03/03/2020", "03/03/2020"},
            "The advance leave was not found; it may have been changed or removed meanwhile, in another window or by "
            "another user."},
    };
    for (const auto &d : deletes) {
        // The first delete takes the row; the second, as another clerk's, finds it gone.
        c->execute(call(QLatin1String(d.procedure), d.key));
        Db::Error::Kind kind = Db::Error::Kind::Other;
        QCOMPARE(TestDatabase::failure([&] { c->execute(call(QLatin1String(d.procedure), d.key)); }, &kind),
            QLatin1String(d.message));
        QCOMPARE(kind, Db::Error::Kind::RowGone);
    }
    for (const char *table : {"tbhMedicalRecord", "tbhTraining", "tbhExamination", "tbcEmployeeDependent",
             "tbcEmployeeSkill", "tbcEmployeeOffense", "tbcEmployeeLeave", "tbcEmployeeLeaveAdvance"})
        QCOMPARE(count(*c, QLatin1String(table), QStringLiteral("EmpNum"), QStringLiteral("00017")), 0);
}

// A clerk whose window still shows the number that another clerk has changed saves a
// row of the employee's: every save of an employee's rows is refused, saying that the
// employee is not in the file under that number, and writes nothing under it (no
// orphan line, no master row written anew by a Save All of the old number).
void tst_DataSafety::savesAfterANumberChangeAreRefused()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto c = clerk(db);
    db.connection().execute(identification(QStringLiteral("00017"), QStringLiteral("SANTOS")));
    c->execute(call(QStringLiteral("sp_Mirrane_ChangeEmployeeNumber"), {"00017", "00917"}));

    QStringList serviceLine{"00017", "01/01/2020", "", "P1", "120000", "A", "0", "M", "01", "001", "", "0", "0", "0",
        "0", "0", "0", "0", "0", "E", "U01", "NUR"};
    QStringList appraisal{"1", "00017", "01/01/2025", "12/31/2025", "SANTOS, ANA", "Staff Nurse", "Ward 3", "Ana Cruz",
        "Chief Nurse", "Nursing Service", "Patient care", "Cruz", "Peer Appraisal"};
    while (appraisal.size() < 33)
        appraisal << QString();
    const struct {
        const char *procedure;
        QStringList values;
        const char *table;
    } saves[] = {
        {"sp_SaveEmployeeHistory", {"00017", "U01", "", "1"}, "tbcEmployeeHistory"},
        {"sp_SaveEmployeeDependent", {"00017", "JUAN", "05/02/2010", "S", "SO", "14", "1"}, "tbcEmployeeDependent"},
        {"sp_Mirrane_AddEmployeeDependent", {"00017", "JUAN", "05/02/2010", "S", "SO", "14", "1"},
            "tbcEmployeeDependent"},
        {"sp_Mirrane_AddEmployeeSkill", {"00017", "SK1"}, "tbcEmployeeSkill"},
        {"sp_Mirrane_AddEmployeeOffense", {"00017", "O1", "WARNING", "01/02/2020", "01/03/2020"}, "tbcEmployeeOffense"},
        {"sp_Mirrane_AddEmployeeLeave", {"00017", "801", "02/03/2020", "02/04/2020", "1", "", "0", "0"},
            "tbcEmployeeLeave"},
        {"sp_Mirrane_AddEmployeeLeaveAdvance", {"00017", "800", "03/03/2020", "03/03/2020", "1", "", "0", "0"},
            "tbcEmployeeLeaveAdvance"},
        {"sp_SaveEmployeeEducation", {"00017", "01", "S1", "C1", "1990", "1994", ""}, "tbhEmployeeEducation"},
        {"sp_Mirrane_AddEmployeeEducation", {"00017", "01", "S1", "C1", "1990", "1994", ""}, "tbhEmployeeEducation"},
        {"sp_Mirrane_AddEmployeeMembership", {"00017", "A1", "MEMBER", "01/15/2020", "", ""}, "tbhEmployeeMembership"},
        {"sp_Mirrane_AddEmployeeAccomp", {"00017", "AC1", "03/01/2019"}, "tbhEmployeeAccomp"},
        {"MIRRANE_Message_SaveMemo", {"00017", "memo", "U01"}, "tbhEmployeeMemo"},
        {"sp_SaveEmployeeMedicalRecord", {"00017", "AP", "x", "01/02/2020", "", "OK"}, "tbhMedicalRecord"},
        {"sp_Mirrane_AddEmployeeMedicalRecord", {"00017", "AP", "x", "01/02/2020", "", "OK"}, "tbhMedicalRecord"},
        {"sp_SaveEmployeeTraining",
            {"00017", "03/01/2021", "03/02/2021", "BLS", "1", "0", "1", "AUD", "RC", "8", "12", "2021", "", "0"},
            "tbhTraining"},
        {"sp_Mirrane_AddEmployeeExamination", {"00017", "NLE", "11/20/2019", "85", "PRC", ""}, "tbhExamination"},
        {"sp_SaveEmployeeServiceRecord", serviceLine, "tbcEmployeeServiceRecord"},
        {"sp_SaveEmployeeServiceRecord", serviceLine + QStringList{"", ""}, "tbcEmployeeServiceRecord"},
        {"sp_SaveEmployeeComputeStatus", {"00017", "1", "1", "1", "1", "1", "1", "1", "1"}, "tbcMaster"},
        {"sp_SaveEmployeeAuthorization", {"00017", "Re-hired"}, "tbhAuthorization"},
        {"sp_SaveStaffAppraisal", appraisal, "tbStaffAppraisal"},
    };
    for (const auto &save : saves) {
        Db::Error::Kind kind = Db::Error::Kind::Other;
        const QString message
            = TestDatabase::failure([&] { c->execute(call(QLatin1String(save.procedure), save.values)); }, &kind);
        QVERIFY2(kind == Db::Error::Kind::RowGone, qPrintable(QLatin1String(save.procedure) + ": " + message));
        QVERIFY2(message.startsWith(QLatin1String(
                     "The employee 00017 is not in the file: the employee's number may have been changed")),
            qPrintable(QLatin1String(save.procedure) + ": " + message));
        QVERIFY2(count(*c, QLatin1String(save.table), QStringLiteral("EmpNum"), QStringLiteral("00017")) == 0,
            save.procedure);
    }

    // The Save All of the old number: its history line comes first and refuses it, so
    // the five saves never write the old number's master row anew.
    {
        Db::Connection::Transaction saveAll(*c);
        const QString message = TestDatabase::failure([&] {
            c->execute(call(QStringLiteral("sp_SaveEmployeeHistory"), {"00017", "U01", "", "1"}));
            c->execute(identification(QStringLiteral("00017"), QStringLiteral("SANTOS")));
            saveAll.commit();
        });
        QVERIFY2(message.startsWith(QLatin1String("The employee 00017 is not in the file")), qPrintable(message));
    }
    QCOMPARE(count(*c, QStringLiteral("tbcMaster"), QStringLiteral("EmpNum"), QStringLiteral("00017")), 0);
    QCOMPARE(count(*c, QStringLiteral("tbcMaster"), QStringLiteral("EmpNum"), QStringLiteral("00917")), 1);
}

// A correction replaces the line it opened and never leaves two: a service record line
// corrected onto the start date and rate of another line is refused as an add of them
// is, and both lines stay; so is a sheet entry corrected onto a code that another entry
// has; and of two clerks correcting one entry, the second finds it gone.
void tst_DataSafety::correctionsNeverLeaveTwoLines()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto c = clerk(db);
    db.connection().execute(identification(QStringLiteral("00017"), QStringLiteral("SANTOS")));

    const auto line = [](const char *start, const char *rate, const char *position) {
        return QStringList{"00017", QLatin1String(start), "", QLatin1String(position), QLatin1String(rate), "A", "0",
            "M", "01", "001", "", "0", "0", "0", "0", "0", "0", "0", "0", "E", "U01", "NUR", "", ""};
    };
    c->execute(call(QStringLiteral("sp_SaveEmployeeServiceRecord"), line("01/01/2019", "100000", "P1")));
    c->execute(call(QStringLiteral("sp_SaveEmployeeServiceRecord"), line("01/01/2020", "120000", "P2")));
    Db::Error::Kind kind = Db::Error::Kind::Other;
    QString message = TestDatabase::failure(
        [&] {
            c->execute(call(QStringLiteral("sp_SaveEmployeeServiceRecord"),
                line("01/01/2020", "120000", "P3") + QStringList{"01/01/2019", "100000"}));
        },
        &kind);
    QCOMPARE(kind, Db::Error::Kind::Duplicate);
    QCOMPARE(message,
        QStringLiteral("The employee already has a service record line starting 01/01/2020 with that annual rate. "
                       "Open that line to change it. Nothing was saved."));
    QCOMPARE(text(*c,
                 QStringLiteral("SELECT PositionCode FROM tbcEmployeeServiceRecord WHERE EmpNum = '00017'"
                                " ORDER BY DateStart")),
        QStringLiteral("P1"));
    QCOMPARE(
        count(*c, QStringLiteral("tbcEmployeeServiceRecord"), QStringLiteral("EmpNum"), QStringLiteral("00017")), 2);
    // The line corrected in place (its rate alone changed) is no clash with itself.
    c->execute(call(QStringLiteral("sp_SaveEmployeeServiceRecord"),
        line("01/01/2020", "125000", "P2") + QStringList{"01/01/2020", "120000"}));
    QCOMPARE(
        count(*c, QStringLiteral("tbcEmployeeServiceRecord"), QStringLiteral("EmpNum"), QStringLiteral("00017")), 2);

    // The accomplishments: an add of a code the employee has is refused naming it.
    c->exec(
        QStringLiteral("INSERT INTO tbcAccomp (Code, Description) VALUES ('AC1', 'Best Nurse'), ('AC2', 'Loyalty')"));
    c->execute(call(QStringLiteral("sp_Mirrane_AddEmployeeAccomp"), {"00017", "AC1", "03/01/2019"}));
    message = TestDatabase::failure(
        [&] {
            c->execute(call(QStringLiteral("sp_Mirrane_AddEmployeeAccomp"), {"00017", "AC1", "05/01/2020"}));
        },
        &kind);
    QCOMPARE(kind, Db::Error::Kind::Duplicate);
    QCOMPARE(message,
        QStringLiteral("The employee already has the accomplishment Best Nurse granted 03/01/2019. Open that entry in "
                       "the list to change it; nothing was saved."));
    QCOMPARE(text(*c, QStringLiteral("SELECT mdy(DateGranted) FROM tbhEmployeeAccomp WHERE AccompCode = 'AC1'")),
        QStringLiteral("03/01/2019"));
    // A correction under another code replaces the entry opened.
    c->execute(
        call(QStringLiteral("sp_Mirrane_CorrectEmployeeAccomp"), {"00017", "AC2", "03/01/2019", "AC1", "03/01/2019"}));
    QCOMPARE(text(*c, QStringLiteral("SELECT AccompCode FROM tbhEmployeeAccomp WHERE EmpNum = '00017'")),
        QStringLiteral("AC2"));
    QCOMPARE(count(*c, QStringLiteral("tbhEmployeeAccomp"), QStringLiteral("EmpNum"), QStringLiteral("00017")), 1);
    // A second clerk correcting the entry as it was opened finds it gone.
    message = TestDatabase::failure(
        [&] {
            c->execute(call(QStringLiteral("sp_Mirrane_CorrectEmployeeAccomp"),
                {"00017", "AC3", "03/01/2019", "AC1", "03/01/2019"}));
        },
        &kind);
    QCOMPARE(kind, Db::Error::Kind::RowGone);
    QCOMPARE(message,
        QStringLiteral("The accomplishment that was opened is no longer in the list; it may have been changed or "
                       "removed meanwhile, in another window or by another user. Nothing was saved."));
    QCOMPARE(count(*c, QStringLiteral("tbhEmployeeAccomp"), QStringLiteral("EmpNum"), QStringLiteral("00017")), 1);
    // A correction onto a code another entry has is refused, and both entries stay.
    c->execute(call(QStringLiteral("sp_Mirrane_AddEmployeeAccomp"), {"00017", "AC1", "03/01/2019"}));
    message = TestDatabase::failure(
        [&] {
            c->execute(call(QStringLiteral("sp_Mirrane_CorrectEmployeeAccomp"),
                {"00017", "AC2", "07/07/2021", "AC1", "03/01/2019"}));
        },
        &kind);
    QCOMPARE(kind, Db::Error::Kind::Duplicate);
    QVERIFY2(
        message.startsWith(QLatin1String("The employee already has the accomplishment Loyalty granted 03/01/2019.")),
        qPrintable(message));
    QCOMPARE(count(*c, QStringLiteral("tbhEmployeeAccomp"), QStringLiteral("EmpNum"), QStringLiteral("00017")), 2);
}

// Two clerks load one employee, and the company profile, and change different values.
// The save of the one whose record was loaded before the other's save is refused in
// words and writes nothing; loaded again, it goes through, and so does the next save
// from the version it left. A save sent without a claim makes the loaded versions old
// too.
void tst_DataSafety::wholeRecordSavesRefuseALaterSave()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto a = clerk(db);
    auto b = clerk(db);
    db.connection().execute(identification(QStringLiteral("00017"), QStringLiteral("SANTOS")));

    struct Record {
        Call get;
        std::function<Call(qint64)> claim;
        QString changed;
    };
    const Record employee{call(QStringLiteral("sp_Mirrane_GetEmployeeVersion"), {"00017"}),
        [](qint64 v) {
            return Call(QStringLiteral("sp_Mirrane_ClaimEmployeeVersion"),
                {Value::text(QStringLiteral("00017")), Value::integer(v)});
        },
        TestDatabase::changedText(QStringLiteral("The employee's profile"))};
    const Record company{call(QStringLiteral("sp_Mirrane_GetCompanyProfileVersion"), {}),
        [](qint64 v) { return Call(QStringLiteral("sp_Mirrane_ClaimCompanyProfileVersion"), {Value::integer(v)}); },
        TestDatabase::changedText(QStringLiteral("The company profile"))};
    // A plantilla item, and a service record line, both saved whole by their windows.
    const QStringList item{"12", "1", "P", "1"};
    const Record positionItem{call(QStringLiteral("sp_Mirrane_GetPositionItemVersion"), item),
        [&item](qint64 v) {
            Call claim = call(QStringLiteral("sp_Mirrane_ClaimPositionItemVersion"), item);
            return claim << Value::integer(v);
        },
        TestDatabase::changedText(QStringLiteral("The position item"))};
    const auto itemSave = [&item](const QString &previousItem, const QString &grade, bool adding = false) {
        const QStringList old = adding ? QStringList{"", "", "", ""} : item;
        return call(QStringLiteral("sp_SaveBuildPosition_Individual"),
            QStringList{
                "", "NURSE I", "1", old.at(0), old.at(1), previousItem, "1", grade, "1", "", "", old.at(2), old.at(3)}
                + item);
    };
    a->execute(itemSave(QString(), QStringLiteral("10"), true));
    const QStringList lineKey{"00017", "01/02/2020", "120000"};
    const Record serviceLine{call(QStringLiteral("sp_Mirrane_GetServiceRecordLineVersion"), lineKey),
        [&lineKey](qint64 v) {
            Call claim = call(QStringLiteral("sp_Mirrane_ClaimServiceRecordLineVersion"), lineKey);
            return claim << Value::integer(v);
        },
        TestDatabase::changedText(QStringLiteral("The service record line"))};
    const auto lineSave = [](const QString &position, const QString &remarks, bool adding = false) {
        QStringList values{"00017", "01/02/2020", "", position, "120000", "A", "0", "M", "01", "001", "", "0", "0", "0",
            "0", "0", "0", "0", "0", "E", "U01", "NUR", remarks, ""};
        if (!adding)
            values << QStringList{"01/02/2020", "120000"};
        return call(QStringLiteral("sp_SaveEmployeeServiceRecord"), values);
    };
    a->execute(lineSave(QStringLiteral("P1"), QString(), true));

    const auto version = [](Db::Connection &c, const Record &r) { return c.open(r.get).integer("RowVersion"); };
    // A window's save: the claim of the version it loaded, the save, the version it left.
    const auto saveFrom = [&](Db::Connection &c, const Record &r, qint64 loaded, const Call &save) {
        Db::Connection::Transaction transaction(c);
        c.execute(r.claim(loaded));
        c.execute(save);
        const qint64 left = version(c, r);
        transaction.commit();
        return left;
    };
    const auto contacts = [](const QString &street) {
        QStringList values{QStringLiteral("00017"), street};
        while (values.size() < 14)
            values << QString();
        return call(QStringLiteral("sp_SaveEmployeeContacts"), values);
    };
    const auto otherDetails = [](const QString &father) {
        QStringList values{QStringLiteral("00017"), QString(), QString(), QString(), father};
        while (values.size() < 13)
            values << QString();
        return call(QStringLiteral("sp_SaveEmployeeOtherDetails"), values);
    };
    const auto profile = [](const QString &name, const QString &street) {
        QStringList values{name};
        while (values.size() < 81)
            values << QString();
        values[8] = street;
        return call(QStringLiteral("sp_SaveCompanyProfile"), values);
    };
    const struct {
        const Record &record;
        Call first, second, third;
        const char *check;
        QString kept;
    } cases[] = {
        {employee, contacts(QStringLiteral("MABINI ST")), otherDetails(QStringLiteral("PEDRO")),
            otherDetails(QStringLiteral("PEDRO II")), "SELECT Street FROM tbcMaster WHERE EmpNum = '00017'",
            QStringLiteral("MABINI ST")},
        {company, profile(QStringLiteral("ST. LUKE"), QString()), profile(QString(), QStringLiteral("RIZAL AVE")),
            profile(QStringLiteral("ST. LUKE"), QStringLiteral("RIZAL AVE")),
            "SELECT CompanyName FROM tbcCompanyProfile", QStringLiteral("ST. LUKE")},
        {positionItem, itemSave(QString(), QStringLiteral("11")), itemSave(QStringLiteral("7"), QStringLiteral("10")),
            itemSave(QStringLiteral("7"), QStringLiteral("11")),
            "SELECT SalaryGrade FROM tbcPositionItem WHERE Item = '12'", QStringLiteral("11")},
        {serviceLine, lineSave(QStringLiteral("P2"), QString()),
            lineSave(QStringLiteral("P1"), QStringLiteral("moved")),
            lineSave(QStringLiteral("P2"), QStringLiteral("moved")),
            "SELECT PositionCode FROM tbcEmployeeServiceRecord WHERE EmpNum = '00017'", QStringLiteral("P2")},
    };
    for (const auto &r : cases) {
        const qint64 loadedByA = version(*a, r.record);
        const qint64 loadedByB = version(*b, r.record);
        saveFrom(*a, r.record, loadedByA, r.first);
        Db::Error::Kind kind = Db::Error::Kind::Other;
        QCOMPARE(TestDatabase::failure([&] { saveFrom(*b, r.record, loadedByB, r.second); }, &kind), r.record.changed);
        QCOMPARE(kind, Db::Error::Kind::RowGone);
        QCOMPARE(text(*b, QLatin1String(r.check)), r.kept);
        // Loaded again: saved, and saved again from the version the save left.
        const qint64 left = saveFrom(*b, r.record, version(*b, r.record), r.second);
        saveFrom(*b, r.record, saveFrom(*b, r.record, left, r.third), r.second);
        // A save without a claim (another program, say) makes the version B left old.
        const qint64 loaded = version(*b, r.record);
        a->execute(r.first);
        QCOMPARE(TestDatabase::failure([&] { saveFrom(*b, r.record, loaded, r.third); }), r.record.changed);
    }
    QCOMPARE(
        text(*a, QStringLiteral("SELECT FatherName FROM tbcMaster WHERE EmpNum = '00017'")), QStringLiteral("PEDRO"));

    // The employee gone (a number changed meanwhile) is said so.
    const qint64 loaded = version(*b, employee);
    a->execute(call(QStringLiteral("sp_Mirrane_ChangeEmployeeNumber"), {"00017", "00917"}));
    const QString gone
        = TestDatabase::failure([&] { saveFrom(*b, employee, loaded, otherDetails(QStringLiteral("X"))); });
    QVERIFY2(gone.startsWith(QLatin1String("The employee 00017 is not in the file")), qPrintable(gone));
    QCOMPARE(count(*a, QStringLiteral("tbcMaster"), QStringLiteral("EmpNum"), QStringLiteral("00017")), 0);
}

// A loaded line saved under its own key changes that line only while it is there as
// loaded: the windows delete it as loaded and add it again in one transaction (the
// sub-lists and the advance leaves), or correct it onto its own key (the medical
// records, trainings and examinations). A line that another clerk renamed or removed
// meanwhile is refused in the removals' words and never comes back.
void tst_DataSafety::loadedLineSavesNeverBringALineBack()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto a = clerk(db);
    auto b = clerk(db);
    db.connection().execute(identification(QStringLiteral("00017"), QStringLiteral("SANTOS")));

    const struct {
        const char *table;
        QStringList added; // the line both clerks loaded
        QStringList renamed; // clerk B's correction of it
        QList<Call> saveA; // clerk A's save of the line as loaded, with another value
        QString refused;
    } lines[] = {
        {"tbcEmployeeDependent",
            {"sp_Mirrane_AddEmployeeDependent", "00017", "JUAN", "05/02/2010", "S", "SO", "14", "1"},
            {"sp_Mirrane_AddEmployeeDependent", "00017", "JUANITO", "05/02/2010", "S", "SO", "14", "1"},
            {call(QStringLiteral("sp_DeleteEmployeeDependent"), {"00017", "JUAN"}),
                call(QStringLiteral("sp_Mirrane_AddEmployeeDependent"),
                    {"00017", "JUAN", "05/02/2010", "S", "DA", "14", "1"})},
            QStringLiteral("The dependent was not found; it may have been changed or removed meanwhile, in another "
                           "window or by another user.")},
        {"tbcEmployeeLeave",
            {"sp_Mirrane_AddEmployeeLeave", "00017", "801", "02/03/2020", "02/04/2020", "1", "", "0", "0"},
            {"sp_Mirrane_AddEmployeeLeave", "00017", "801", "02/03/2020", "02/05/2020", "1", "", "0", "0"},
            {call(QStringLiteral("sp_DeleteEmployeeLeave"), {"00017", "801", "02/03/2020", "02/04/2020"}),
                call(QStringLiteral("sp_Mirrane_AddEmployeeLeave"),
                    {"00017", "801", "02/03/2020", "02/04/2020", "1", "sick child", "0", "0"})},
            QStringLiteral("The leave was not found; it may have been changed or removed meanwhile, in another window "
                           "or by another user.")},
        {"tbhExamination", {"sp_Mirrane_AddEmployeeExamination", "00017", "NLE", "11/20/2019", "85", "PRC", ""},
            {"sp_Mirrane_AddEmployeeExamination", "00017", "NLE", "11/21/2019", "85", "PRC", ""},
            {call(QStringLiteral("sp_Mirrane_CorrectEmployeeExamination"),
                {"00017", "NLE", "11/20/2019", "90", "PRC", "", "11/20/2019", "NLE"})},
            QStringLiteral("The examination was not found; it may have been changed or removed meanwhile, in another "
                           "window or by another user.")},
        {"tbhMedicalRecord", {"sp_Mirrane_AddEmployeeMedicalRecord", "00017", "AP", "x", "01/02/2020", "", "OK"},
            {"sp_Mirrane_AddEmployeeMedicalRecord", "00017", "AP", "x", "01/03/2020", "", "OK"},
            {call(QStringLiteral("sp_Mirrane_CorrectEmployeeMedicalRecord"),
                {"00017", "AP", "x", "01/02/2020", "", "FIT", "AP", "01/02/2020"})},
            QStringLiteral("The medical record was not found; it may have been changed or removed meanwhile, in "
                           "another window or by another user.")},
    };
    const auto lineCall = [](const QStringList &values) { return call(values.first(), values.mid(1)); };
    for (const auto &line : lines) {
        const QString table = QLatin1String(line.table);
        for (const bool removes : {false, true}) {
            a->execute(lineCall(line.added));
            // Clerk B renames the line (a delete and an add) or removes it.
            {
                Db::Connection::Transaction other(*b);
                b->exec(QStringLiteral("DELETE FROM %1 WHERE EmpNum = '00017'").arg(table));
                if (!removes)
                    b->execute(lineCall(line.renamed));
                other.commit();
            }
            Db::Error::Kind kind = Db::Error::Kind::Other;
            const QString message = TestDatabase::failure(
                [&] {
                    Db::Connection::Transaction save(*a);
                    for (const Call &c : line.saveA)
                        a->execute(c);
                    save.commit();
                },
                &kind);
            QCOMPARE(message, line.refused);
            QCOMPARE(kind, Db::Error::Kind::RowGone);
            QCOMPARE(count(*a, table, QStringLiteral("EmpNum"), QStringLiteral("00017")), removes ? 0 : 1);
            b->exec(QStringLiteral("DELETE FROM %1 WHERE EmpNum = '00017'").arg(table));
        }
        // A line still there as loaded is saved with its new value, once.
        a->execute(lineCall(line.added));
        {
            Db::Connection::Transaction save(*a);
            for (const Call &c : line.saveA)
                a->execute(c);
            save.commit();
        }
        QCOMPARE(count(*a, table, QStringLiteral("EmpNum"), QStringLiteral("00017")), 1);
    }
}

// Whatever writes an employee's master row gives it a new version, so that a window that
// loaded the record before refuses to save its old values: the plantilla item's holder
// save and its clearing, and a number change that rewrites the links to the old number.
void tst_DataSafety::everyWriteOfAMasterRowIsSeen()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto a = clerk(db);
    auto b = clerk(db);
    for (const char *number : {"00017", "00018"})
        db.connection().execute(identification(QLatin1String(number), QStringLiteral("SANTOS")));
    db.connection().exec(QStringLiteral("UPDATE tbcMaster SET LinkNum = '00017' WHERE EmpNum = '00018'"));
    db.connection().exec(QStringLiteral("INSERT INTO tbcPosition (Code, Description) VALUES ('1', 'NURSE I')"));
    const QStringList item{"12", "1", "P", "1"};
    a->execute(call(QStringLiteral("sp_SaveBuildPosition_Individual"),
        QStringList{"", "NURSE I", "1", "", "", "", "1", "10", "1", "", "", "", ""} + item));
    const auto holderSave = [&item](const QString &holder) {
        Call save = call(QStringLiteral("sp_Position_Save_EmployeeByItemPage"),
            QStringList{
                holder, item.at(0), item.at(1), "11", "2", "10", "3", item.at(2), item.at(3), item.at(2), item.at(3)});
        return save << Value::number(5) << Value::text(QString()) << Value::text(QString()) << Value::text(QString());
    };
    const auto version = [&](const QString &number) {
        return b->open(call(QStringLiteral("sp_Mirrane_GetEmployeeVersion"), {number})).integer("RowVersion");
    };
    const struct {
        const char *what;
        Call write;
        QString employee; // whose loaded version the write makes old
    } writes[] = {
        {"the item's holder save", holderSave(QStringLiteral("00017")), QStringLiteral("00017")},
        {"the holder's clearing", holderSave(QString()), QStringLiteral("00017")},
        {"the number change of a linked employee",
            call(QStringLiteral("sp_Mirrane_ChangeEmployeeNumber"), {"00017", "00917"}), QStringLiteral("00018")},
    };
    for (const auto &w : writes) {
        const qint64 loaded = version(w.employee);
        a->execute(w.write);
        Db::Error::Kind kind = Db::Error::Kind::Other;
        QCOMPARE(TestDatabase::failure(
                     [&] {
                         Db::Connection::Transaction save(*b);
                         b->execute(Call(QStringLiteral("sp_Mirrane_ClaimEmployeeVersion"),
                             {Value::text(w.employee), Value::integer(loaded)}));
                         save.commit();
                     },
                     &kind),
            TestDatabase::changedText(QStringLiteral("The employee's profile")));
        QCOMPARE(kind, Db::Error::Kind::RowGone);
    }
    QCOMPARE(text(*a, QStringLiteral("SELECT LinkNum FROM tbcMaster WHERE EmpNum = '00018'")), QStringLiteral("00917"));
}

// A line that was saved since a window loaded it (another clerk's change of any of its
// values, or the line removed and added again) is refused when the window saves it: the
// claim of the version the line's row carried in the list. Loaded again, it is claimed.
void tst_DataSafety::aLineSavedSinceItWasLoadedIsRefused()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto a = clerk(db);
    auto b = clerk(db);
    db.connection().execute(identification(QStringLiteral("00017"), QStringLiteral("SANTOS")));

    const struct {
        QString what;
        const char *table;
        const char *get;
        QStringList added; // the line as both clerks loaded it
        QStringList changed; // clerk B's save of it, another value changed
        QString claim; // the claim of the line, without the version
        QStringList key;
    } lines[] = {
        {QStringLiteral("The dependent"), "tbcEmployeeDependent", "sp_GetEmployeeDependents",
            {"sp_Mirrane_AddEmployeeDependent", "00017", "JUAN", "05/02/2010", "S", "SO", "14", "1"},
            {"sp_SaveEmployeeDependent", "00017", "JUAN", "05/02/2010", "M", "SO", "14", "1"},
            QStringLiteral("sp_Mirrane_ClaimEmployeeDependentVersion"), {"00017", "JUAN"}},
        {QStringLiteral("The offense"), "tbcEmployeeOffense", "sp_GetEmployeeOffense",
            {"sp_Mirrane_AddEmployeeOffense", "00017", "OF1", "warning", "02/03/2020", "02/04/2020"},
            {"sp_SaveEmployeeOffense", "00017", "OF1", "suspension", "02/03/2020", "02/04/2020"},
            QStringLiteral("sp_Mirrane_ClaimEmployeeOffenseVersion"), {"00017", "OF1", "02/03/2020", "02/04/2020"}},
        {QStringLiteral("The advance leave"), "tbcEmployeeLeaveAdvance", "sp_GetLeavesAdvance",
            {"sp_Mirrane_AddEmployeeLeaveAdvance", "00017", "801", "02/03/2020", "02/04/2020", "1", "", "0", "0"},
            {"sp_SaveEmployeeLeaveAdvance", "00017", "801", "02/03/2020", "02/04/2020", "1", "x", "0", "0"},
            QStringLiteral("sp_Mirrane_ClaimEmployeeLeaveAdvanceVersion"),
            {"00017", "801", "02/03/2020", "02/04/2020"}},
        {QStringLiteral("The medical record"), "tbhMedicalRecord", "sp_GetEmployeeMedicalRecord",
            {"sp_Mirrane_AddEmployeeMedicalRecord", "00017", "AP", "x", "01/02/2020", "", "OK"},
            {"sp_SaveEmployeeMedicalRecord", "00017", "AP", "x", "01/02/2020", "", "FIT"},
            QStringLiteral("sp_Mirrane_ClaimEmployeeMedicalRecordVersion"), {"00017", "AP", "01/02/2020"}},
        {QStringLiteral("The examination"), "tbhExamination", "sp_GetEmployeeExamination",
            {"sp_Mirrane_AddEmployeeExamination", "00017", "NLE", "11/20/2019", "85", "PRC", ""},
            {"sp_SaveEmployeeExamination", "00017", "NLE", "11/20/2019", "90", "PRC", ""},
            QStringLiteral("sp_Mirrane_ClaimEmployeeExaminationVersion"), {"00017", "11/20/2019", "NLE"}},
    };
    const auto lineCall = [](const QStringList &values) { return call(values.first(), values.mid(1)); };
    for (const auto &line : lines) {
        a->execute(lineCall(line.added));
        const auto loaded
            = [&](Db::Connection &c) { return c.open(call(QLatin1String(line.get), {"00017"})).integer("RowVersion"); };
        const auto claim = [&](qint64 version) {
            Db::Connection::Transaction save(*a);
            a->execute(call(line.claim, line.key) << Value::integer(version));
            save.commit();
        };
        const qint64 loadedByA = loaded(*a);
        b->execute(lineCall(line.changed));
        Db::Error::Kind kind = Db::Error::Kind::Other;
        QCOMPARE(TestDatabase::failure([&] { claim(loadedByA); }, &kind), TestDatabase::changedText(line.what));
        QCOMPARE(kind, Db::Error::Kind::RowGone);
        // Removed and added again as it was: a line of its own, not the one loaded.
        const qint64 again = loaded(*a);
        b->exec(QStringLiteral("DELETE FROM %1 WHERE EmpNum = '00017'").arg(QLatin1String(line.table)));
        b->execute(lineCall(line.changed));
        QCOMPARE(TestDatabase::failure([&] { claim(again); }), TestDatabase::changedText(line.what));
        // Loaded again, the claim goes through.
        QCOMPARE(TestDatabase::failure([&] { claim(loaded(*a)); }), QString());
    }
}

// Whatever writes a row gives it a version it never had, newer than every version given
// before, also on a connection that has just made a write of many rows that gave them
// their version itself: a statement that names no version (as one typed into the
// database's own shell), one that names an old version, a line copied by INSERT ...
// SELECT with its version, a line deleted and added again.
void tst_DataSafety::everyWriteGivesANewVersion()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto c = clerk(db);
    db.connection().execute(identification(QStringLiteral("00017"), QStringLiteral("SANTOS")));
    db.connection().execute(call(QStringLiteral("sp_Mirrane_AddEmployeeLeave"),
        {"00017", "801", "02/03/2020", "02/04/2020", "1", "", "0", "0"}));
    {
        Db::Connection::Transaction write(*c);
        const Server::OwnVersions versions(*c);
        c->exec(QStringLiteral("UPDATE tbcMaster SET Remarks = 'Transferred', RowVersion = ?"), {versions.version()});
        write.commit();
    }

    const struct {
        const char *what;
        const char *table;
        const char *row;
        QStringList statements;
    } writes[] = {
        {"an update that names no version", "tbcMaster", "EmpNum = '00017'",
            {"UPDATE tbcMaster SET Street = '12 Mabini St.' WHERE EmpNum = '00017'"}},
        {"an update that names an old version", "tbcMaster", "EmpNum = '00017'",
            {"UPDATE tbcMaster SET Street = '14 Mabini St.', RowVersion = 1 WHERE EmpNum = '00017'"}},
        {"a line copied with its version", "tbcEmployeeLeave", "EmpNum = '00017' AND LeaveCode = '800'",
            {"INSERT INTO tbcEmployeeLeave (EmpNum, LeaveCode, DateFrom, DateTo, Days, RowVersion)"
             " SELECT EmpNum, '800', DateFrom, DateTo, Days, RowVersion FROM tbcEmployeeLeave"
             " WHERE EmpNum = '00017' AND LeaveCode = '801'"}},
        {"a line deleted and added again", "tbcEmployeeLeave", "EmpNum = '00017' AND LeaveCode = '801'",
            {"DELETE FROM tbcEmployeeLeave WHERE EmpNum = '00017' AND LeaveCode = '801'",
                "INSERT INTO tbcEmployeeLeave (EmpNum, LeaveCode, DateFrom, DateTo, Days)"
                " VALUES ('00017', '801', '2020-02-03', '2020-02-04', 1)"}},
    };
    for (const auto &w : writes) {
        const QString table = QLatin1String(w.table);
        const qint64 highest = c->scalar(QStringLiteral("SELECT MAX(RowVersion) FROM %1").arg(table)).toLongLong();
        for (const QString &sql : w.statements)
            c->exec(sql);
        const qint64 now
            = c->scalar(QStringLiteral("SELECT RowVersion FROM %1 WHERE %2").arg(table, QLatin1String(w.row)))
                  .toLongLong();
        QVERIFY2(now > highest, w.what);
    }
}

// The sample load gives every row it adds a version newer than any before (on SQLite in
// its own statements, one version for the whole load), and leaves the rows of an
// employee already there as they were; after it, a write gives a new version again.
void tst_DataSafety::theSampleLoadGivesNewVersions()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    c.execute(identification(QStringLiteral("00017"), QStringLiteral("SANTOS")));
    c.execute(call(QStringLiteral("sp_Mirrane_AddEmployeeLeave"),
        {"00017", "801", "02/03/2020", "02/04/2020", "1", "", "0", "0"}));

    // The tables the load writes that keep versions.
    QStringList tables;
    for (const char *table : {"tbcMaster", "tbcEmployeeLeave", "tbcEmployeeServiceRecord", "tbhTraining",
             "tbhExamination", "tbhMedicalRecord", "tbhEmployeeAttendance", "tbhEmployeeEducation",
             "tbhEmployeeMembership", "tbhEmployeeAccomp", "tbhEmployeeMemo", "tbhEmployeeAllowance",
             "tbhEmployeeOvertime", "tbcEmployeeRateHistory", "tbcEmployeeAttendanceData", "tbcEmployeePhoto"}) {
        if (Server::keepsVersions(QLatin1String(table)))
            tables << QLatin1String(table);
    }
    QVERIFY(tables.contains(QStringLiteral("tbcMaster")) && tables.contains(QStringLiteral("tbcEmployeeLeave")));
    const auto versions = [&](const QString &table, const QString &which) {
        return TestDatabase::rows(
            c.select(QStringLiteral("SELECT RowVersion FROM %1 WHERE %2 ORDER BY RowVersion").arg(table, which)));
    };
    const QString existing = QStringLiteral("EmpNum = '00017'");
    QHash<QString, QList<QStringList>> before;
    qint64 highest = 0;
    for (const QString &table : tables) {
        before.insert(table, versions(table, existing));
        highest = std::max(
            highest, c.scalar(QStringLiteral("SELECT COALESCE(MAX(RowVersion), 0) FROM %1").arg(table)).toLongLong());
    }

    Server::generateSampleEmployees(c, 20, 7);
    QSet<QString> loaded;
    for (const QString &table : tables) {
        QCOMPARE(versions(table, existing), before.value(table));
        const QList<QStringList> added = versions(table, QStringLiteral("EmpNum <> '00017'"));
        for (const QStringList &row : added) {
            QVERIFY2(row.at(0).toLongLong() > highest, qPrintable(table));
            loaded.insert(row.at(0));
        }
    }
    QVERIFY(!loaded.isEmpty());
    if (db.engine() == QLatin1String("sqlite"))
        QCOMPARE(loaded.size(), 1);

    const qint64 newest = c.scalar(QStringLiteral("SELECT MAX(RowVersion) FROM tbcMaster")).toLongLong();
    c.exec(QStringLiteral("UPDATE tbcMaster SET Street = '12 Mabini St.' WHERE EmpNum = '00001'"));
    QVERIFY(c.scalar(QStringLiteral("SELECT RowVersion FROM tbcMaster WHERE EmpNum = '00001'")).toLongLong() > newest);
}

// A clerk's own objects of the names the version trigger uses, made with nothing but
// the clerks' rights (a temporary sequence that would hand out the version another
// clerk's window loaded, a temporary table, temporary functions), change nothing: her
// write gets its version from the database's own sequence, and the window that loaded
// the row before she wrote it is refused.
void tst_DataSafety::aClerksOwnObjectsGiveNoVersion_data()
{
    // %1: the version the other clerk's window loaded.
    QTest::addColumn<QStringList>("objects");
    QTest::newRow("a temporary sequence") << QStringList{
        "CREATE TEMP SEQUENCE mirrane_row_version START %1",
        "GRANT USAGE, SELECT ON SEQUENCE mirrane_row_version TO PUBLIC",
    };
    QTest::newRow("a temporary table") << QStringList{
        "CREATE TEMP TABLE mirrane_row_version (last_value BIGINT)",
        "INSERT INTO mirrane_row_version VALUES (%1)",
        "GRANT SELECT ON mirrane_row_version TO PUBLIC",
    };
    QTest::newRow("temporary functions") << QStringList{
        "CREATE FUNCTION pg_temp.nextval(regclass) RETURNS BIGINT LANGUAGE sql AS 'SELECT CAST(%1 AS BIGINT)'",
        "CREATE FUNCTION pg_temp.nextval(text) RETURNS BIGINT LANGUAGE sql AS 'SELECT CAST(%1 AS BIGINT)'",
        "GRANT EXECUTE ON FUNCTION pg_temp.nextval(regclass), pg_temp.nextval(text) TO PUBLIC",
    };
}

void tst_DataSafety::aClerksOwnObjectsGiveNoVersion()
{
    QFETCH(QStringList, objects);
    if (!TestDatabase::engines().contains(QStringLiteral("postgres")))
        QSKIP("no PostgreSQL server: set MIRRANE_PG_TEST (scripts/test.sh starts one)");
    TestDatabase db(QStringLiteral("postgres"));
    if (!db.clerkEndpoint())
        QSKIP("no clerk log-in: set MIRRANE_PG_CLERK");
    auto window = clerk(db);
    auto psql = clerk(db);
    db.connection().execute(identification(QStringLiteral("00017"), QStringLiteral("SANTOS")));
    const auto version = [&] {
        return window->open(call(QStringLiteral("sp_Mirrane_GetEmployeeVersion"), {"00017"})).integer("RowVersion");
    };
    const qint64 loaded = version();
    for (const QString &sql : objects)
        psql->exec(QString(sql).replace(QStringLiteral("%1"), QString::number(loaded)));

    QCOMPARE(TestDatabase::failure([&] {
        psql->exec(QStringLiteral("UPDATE tbcMaster SET Street = '12 Mabini St.' WHERE EmpNum = '00017'"));
    }),
        QString());
    QVERIFY(version() > loaded);
    Db::Error::Kind kind = Db::Error::Kind::Other;
    QCOMPARE(TestDatabase::failure(
                 [&] {
                     Db::Connection::Transaction save(*window);
                     window->execute(Call(QStringLiteral("sp_Mirrane_ClaimEmployeeVersion"),
                         {Value::text(QStringLiteral("00017")), Value::integer(loaded)}));
                     save.commit();
                 },
                 &kind),
        TestDatabase::changedText(QStringLiteral("The employee's profile")));
    QCOMPARE(kind, Db::Error::Kind::RowGone);
}

// One length per column: the PostgreSQL-only widening of the position title counts on
// SQLite too, and the tables' text columns all have their length.
void tst_DataSafety::declaredLengthsAreTheSameOnBothEngines()
{
    const auto tables = [](const char *table) { return Server::columnLengths(QLatin1String(table)); };
    QCOMPARE(tables("tbcposition").value(QStringLiteral("description")), 200);
    QCOMPARE(tables("tbcmaster").value(QStringLiteral("lastname")), 50);
    QCOMPARE(tables("tbcmaster").value(QStringLiteral("remarks")), 500);
    QCOMPARE(tables("tbhmedicalrecord").value(QStringLiteral("status")), 250);
    QCOMPARE(tables("tbcemployeeservicerecord").value(QStringLiteral("remarks")), 250);
    QVERIFY(!tables("tbcmaster").contains(QStringLiteral("birthdate")));
}

// A declared table's lengths are its declaration's and the table has them, text column
// for text column, on both engines; the tables no declaration holds keep theirs from the
// schema steps, and only they.
void tst_DataSafety::declaredLengthsAreTheSchemas()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    const bool postgres = c.engine() == Db::Engine::Postgres;
    static const QRegularExpression varchar(
        QStringLiteral("^\\s*varchar\\s*\\(\\s*(\\d+)\\s*\\)"), QRegularExpression::CaseInsensitiveOption);

    QStringList problems;
    for (const Server::TableDeclaration &t : Server::declaredTables()) {
        QHash<QString, int> schema;
        const QHash<QString, QStringList> columns = TestDatabase::tableColumns(c, t.table);
        if (columns.isEmpty())
            problems << t.table + QStringLiteral(": not in the schema");
        for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
            const QString &type = it.value().at(0);
            const int length = postgres ? (type == QLatin1String("character varying") ? it.value().at(1).toInt() : 0)
                                        : varchar.match(type).captured(1).toInt();
            if (length > 0)
                schema.insert(it.key(), length);
        }
        const QHash<QString, int> declared = Server::columnLengths(t.table);
        QStringList names = schema.keys() + declared.keys();
        names.removeDuplicates();
        for (const QString &name : names) {
            if (declared.value(name) != schema.value(name)) {
                problems << QStringLiteral("%1.%2: declared %3, the table has %4")
                                .arg(t.table, name)
                                .arg(declared.value(name))
                                .arg(schema.value(name));
            }
        }
        QVERIFY2(!Server::undeclaredColumnLengths().contains(t.table.toLower()), qPrintable(t.table));
    }
    // SQLite keeps the type the position title was first given; its values are held to
    // the declared 200 all the same (declaredLengthsAreTheSameOnBothEngines).
    if (!postgres)
        problems.removeOne(QStringLiteral("tbcPosition.description: declared 200, the table has 100"));
    problems.sort();
    QCOMPARE(problems.join(QLatin1Char('\n')), QString());

    // A table that is not declared: its lengths as its step wrote them.
    QCOMPARE(Server::columnLengths(QStringLiteral("tbcPortivaUser")).value(QStringLiteral("username")), 64);
    QCOMPARE(Server::columnLengths(QStringLiteral("tbcCompanyProfile")),
        Server::undeclaredColumnLengths().value(QStringLiteral("tbccompanyprofile")));
    QVERIFY(!Server::columnLengths(QStringLiteral("tbcCompanyProfile")).isEmpty());
}

// A value longer than its column, or holding a control character, is refused on both
// engines with the field's name, and nothing is stored; the longest value fits.
void tst_DataSafety::overlongAndControlValuesAreRefused()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto c = clerk(db);
    c->execute(identification(QStringLiteral("00017"), QString(50, QLatin1Char('S'))));
    QCOMPARE(text(*c, QStringLiteral("SELECT Lastname FROM tbcMaster WHERE EmpNum = '00017'")).size(), 50);

    const QString nul = QStringLiteral("DELA") + QChar(0) + QStringLiteral("CRUZ");
    const struct {
        Call call;
        const char *message;
    } refused[] = {
        {identification(QStringLiteral("00017"), QString(10000, QLatin1Char('X'))),
            "Lastname is longer than 50 characters. Shorten it and save again."},
        {identification(QStringLiteral("00017"), QStringLiteral("SANTOS"), nul),
            "Firstname holds a control character (such as NUL) that cannot be stored. Remove it and save again."},
        {call(
             QStringLiteral("sp_SaveEmployeeMedicalRecord"), {"00017", "AP", "x", "01/02/2020", "", QString(251, 'R')}),
            "Status is longer than 250 characters. Shorten it and save again."},
        {call(QStringLiteral("sp_SaveEmployeeAuthorization"), {"00017", QStringLiteral("line\n") + QChar(7)}),
            "Remarks holds a control character (such as NUL) that cannot be stored. Remove it and save again."},
        {call(QStringLiteral("sp_SaveEmployeeHistory"), {"00017", "U01", QString(201, 'R'), "1"}),
            "Remark is longer than 200 characters. Shorten it and save again."},
    };
    for (const auto &r : refused)
        QCOMPARE(TestDatabase::failure([&] { c->execute(r.call); }), QLatin1String(r.message));
    // Values after an expression of several arguments are still matched to their column.
    QCOMPARE(TestDatabase::failure([&] {
        c->exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname) VALUES (?, COALESCE(?, ?), ?)"),
            {"00018", "A", "B", QString(51, 'F')});
    }),
        QStringLiteral("Firstname is longer than 50 characters. Shorten it and save again."));
    QCOMPARE(text(*c, QStringLiteral("SELECT Lastname FROM tbcMaster WHERE EmpNum = '00017'")), QString(50, 'S'));
    QCOMPARE(count(*c, QStringLiteral("tbhMedicalRecord"), QStringLiteral("EmpNum"), QStringLiteral("00017")), 0);
    // A line break in a remark is text.
    c->execute(call(QStringLiteral("sp_SaveEmployeeAuthorization"), {"00017", "first line\r\nsecond line"}));
    QCOMPARE(text(*c, QStringLiteral("SELECT Remarks FROM tbhAuthorization WHERE EmpNum = '00017'")),
        QStringLiteral("first line\r\nsecond line"));
}

// Failures a clerk can provoke, on both engines, read in the program's words: never the
// driver's name, a SQLSTATE or the name of a constraint.
void tst_DataSafety::clerksReadNoDriverText()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    const bool server = db.engine() == QLatin1String("postgres");
    const bool asClerk = server && db.clerkEndpoint().has_value();
    auto c = clerk(db);
    db.connection().execute(identification(QStringLiteral("00017"), QStringLiteral("SANTOS")));

    enum Where { Both, Server, ClerkOnServer };
    const struct {
        const char *what;
        std::function<void()> work;
        Where where;
    } provoked[] = {
        {"a key taken", [&] { c->exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum) VALUES (?)"), {"00017"}); }, Both},
        {"a row gone",
            [&] {
                c->exec(QStringLiteral("INSERT INTO tbcEmployeeProvAddress (EmpNum, Street) VALUES (?, ?)"),
                    {"99999", "x"});
            },
            Both},
        {"a value missing", [&] { c->exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum) VALUES (NULL)")); }, Both},
        {"a rule broken", [&] { c->exec(QStringLiteral("UPDATE tbcCompanyProfile SET ProfileKey = ProfileKey + 1")); },
            Both},
        {"too long, unnamed",
            [&] { c->exec(QStringLiteral("UPDATE tbcMaster SET Lastname = Lastname || ?"), {QString(60, 'x')}); },
            Server},
        {"a value of the wrong form", [&] { c->scalar(QStringLiteral("SELECT CAST(? AS INTEGER)"), {"abc"}); }, Server},
        {"no right", [&] { c->exec(QStringLiteral("DELETE FROM tbcPortivaUser")); }, ClerkOnServer},
        {"a statement the database does not know", [&] { c->exec(QStringLiteral("SELEC 1")); }, Both},
        {"a missing table", [&] { c->select(QStringLiteral("SELECT Name FROM tbcNowhere")); }, Both},
        {"a taken number in a procedure",
            [&] { c->execute(call(QStringLiteral("sp_Mirrane_AddEmployee"), {"00017"})); }, Both},
        {"an added account that exists",
            [&] {
                c->execute(call(QStringLiteral("sp_Portiva_AddUser"), {"maria", "1", "M", "D", "", ""}));
                c->execute(call(QStringLiteral("sp_Portiva_AddUser"), {"MARIA", "1", "M", "D", "", ""}));
            },
            Both},
    };
    static const QRegularExpression driverText(
        QStringLiteral(
            "QPSQL|QSQLITE|SQLSTATE|\\b\\w+_(?:pkey|fkey|key|check|not_null|excl)\\b|\\(\\d{2}[0-9A-Z]{3}\\)"),
        QRegularExpression::CaseInsensitiveOption);
    for (const auto &p : provoked) {
        if ((p.where == Server && !server) || (p.where == ClerkOnServer && !asClerk))
            continue;
        const QString message = TestDatabase::failure(p.work);
        QVERIFY2(!message.isEmpty(), p.what);
        QVERIFY2(!driverText.match(message).hasMatch(), qPrintable(QLatin1String(p.what) + ": " + message));
    }
}

QTEST_GUILESS_MAIN(tst_DataSafety)
#include "tst_DataSafety.moc"
