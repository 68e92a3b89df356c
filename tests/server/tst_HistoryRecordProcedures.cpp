#include "TableContract.h"
#include "TestDatabase.h"

#include "platform/db/Error.h"
#include "server/HistoryRecordProcedures.h"

#include <QTest>

// The medical record, training and examination procedures on both engines: the
// declared contract of each table, the descriptions the lists show, and the keys the
// windows save and delete by.
class tst_HistoryRecordProcedures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void contracts_data() { TestDatabase::addEngineColumn(); }
    void contracts();
    void medicalRecords_data() { TestDatabase::addEngineColumn(); }
    void medicalRecords();
    void trainings_data() { TestDatabase::addEngineColumn(); }
    void trainings();
    void examinations_data() { TestDatabase::addEngineColumn(); }
    void examinations();
};

namespace {

Db::Call call(const QString &procedure, const QStringList &values)
{
    Db::Call c(procedure);
    for (const QString &value : values)
        c << Db::Value::text(value);
    return c;
}

QList<QStringList> get(Db::Connection &c, const char *procedure, const QString &number)
{
    return TestDatabase::rows(c.open(call(QLatin1String(procedure), {number})));
}

void prepare(Db::Connection &c)
{
    for (const char *number : {"00017", "00020"})
        c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES (?, ?)"),
            {QLatin1String(number), QStringLiteral("X")});
    const struct {
        const char *table, *code, *description;
    } codes[] = {
        {"tbcMedType", "AP", "Annual Physical"},
        {"tbcTrainingTitle", "BLS", "Basic Life Support"},
        {"tbcTrainingVenue", "AUD", "Auditorium"},
        {"tbcTrainingCon", "RC", "Red Cross"},
        {"tbcExamTitle", "NLE", "Nurse Licensure"},
        {"tbcExamVenue", "PRC", "PRC Manila"},
    };
    for (const auto &row : codes)
        c.exec(QStringLiteral("INSERT INTO %1 (Code, Description) VALUES (?, ?)").arg(QLatin1String(row.table)),
            {QLatin1String(row.code), QLatin1String(row.description)});
}

} // namespace

void tst_HistoryRecordProcedures::contracts()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    prepare(c);
    for (const Server::TableDeclaration &t :
        {Server::medicalRecordTable(), Server::trainingTable(), Server::examinationTable()})
        TableContract::check(c, t, QStringLiteral("00017"));
}

// The list shows the record type's description; a save replaces the record of the same
// code and From date (a blank From date included), and the delete takes the same key.
void tst_HistoryRecordProcedures::medicalRecords()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    prepare(c);
    const auto save
        = [&](const QStringList &values) { c.execute(call(QStringLiteral("sp_SaveEmployeeMedicalRecord"), values)); };
    save({"00017", "AP", "Chest X-ray", "01/02/2015", "01/31/2015", "Fit"});
    save({"00017", "AP", "No date", "", "--/--/----", "Pending"});
    save({"00017", "AP", "No date, again", "--/--/----", "", "Cleared"});
    save({"00017", "XX", "Unknown type", "03/04/2016", "", "O'Brien's"});
    save({"00020", "AP", "Other employee", "01/02/2015", "", ""});
    const QList<QStringList> rows = get(c, "sp_GetEmployeeMedicalRecord", QStringLiteral("00017"));
    QCOMPARE(rows.size(), 3);
    QVERIFY(
        rows.contains(QStringList{"Annual Physical", "Chest X-ray", "01/02/2015", "01/31/2015", "Fit", "AP", "00017"}));
    QVERIFY(rows.contains(QStringList{"Annual Physical", "No date, again", "", "", "Cleared", "AP", "00017"}));
    QVERIFY(rows.contains(QStringList{"", "Unknown type", "03/04/2016", "", "O'Brien's", "XX", "00017"}));

    c.execute(call(QStringLiteral("sp_DeleteEmployeeMedicalRecord"), {"00017", "AP", ""}));
    c.execute(call(QStringLiteral("sp_DeleteEmployeeMedicalRecord"), {"00017", "AP", "01/02/2015"}));
    QCOMPARE(get(c, "sp_GetEmployeeMedicalRecord", QStringLiteral("00017")),
        (QList<QStringList>{{"", "Unknown type", "03/04/2016", "", "O'Brien's", "XX", "00017"}}));
    QCOMPARE(get(c, "sp_GetEmployeeMedicalRecord", QStringLiteral("00020")).size(), 1);
    // A record of an employee the master does not hold is refused.
    QVERIFY_THROWS_EXCEPTION(Db::Error, save({"99999", "AP", "", "01/02/2015", "", ""}));
}

// The 14 values in the window's order; the list's 14 columns in the Part's order with
// the descriptions, the flags as digits; the key (employee, start date, title).
void tst_HistoryRecordProcedures::trainings()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    prepare(c);
    const QStringList values = {
        "00017", "03/01/2019", "03/02/2019", "BLS", "1", "0", "1", "AUD", "RC", "16", "SO-7", "2019", "Refresher", "0"};
    c.execute(call(QStringLiteral("sp_SaveEmployeeTraining"), values));
    QCOMPARE(get(c, "sp_GetEmployeeTraining", QStringLiteral("00017")),
        (QList<QStringList>{{"00017", "SO-7", "2019", "03/01/2019", "03/02/2019", "Basic Life Support", "Red Cross",
            "16", "1", "0", "1", "Auditorium", "Refresher", "0", "BLS", "AUD", "RC"}}));

    // The same key replaces the row; another start date is another training.
    QStringList changed = values;
    changed[4] = "0";
    changed[13] = "1";
    changed[12] = "Second";
    c.execute(call(QStringLiteral("sp_SaveEmployeeTraining"), changed));
    changed[1] = "04/01/2019";
    c.execute(call(QStringLiteral("sp_SaveEmployeeTraining"), changed));
    QList<QStringList> rows = get(c, "sp_GetEmployeeTraining", QStringLiteral("00017"));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).mid(8, 6), (QStringList{"0", "0", "1", "Auditorium", "Second", "1"}));

    c.execute(call(QStringLiteral("sp_DeleteEmployeeTraining"), {"00017", "03/01/2019", "BLS"}));
    rows = get(c, "sp_GetEmployeeTraining", QStringLiteral("00017"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).at(3), QStringLiteral("04/01/2019"));
    // A training needs its start date.
    changed[1] = "";
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(call(QStringLiteral("sp_SaveEmployeeTraining"), changed)));
}

void tst_HistoryRecordProcedures::examinations()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    prepare(c);
    const auto save
        = [&](const QStringList &values) { c.execute(call(QStringLiteral("sp_SaveEmployeeExamination"), values)); };
    save({"00017", "NLE", "06/10/2018", "85.5", "PRC", "Passed"});
    save({"00017", "NLE", "06/10/2018", "88", "PRC", "Re-checked"});
    save({"00017", "NLE", "12/01/2018", "90", "XX", ""});
    QCOMPARE(get(c, "sp_GetEmployeeExamination", QStringLiteral("00017")),
        (QList<QStringList>{{"00017", "Nurse Licensure", "06/10/2018", "88", "PRC Manila", "Re-checked", "NLE", "PRC"},
            {"00017", "Nurse Licensure", "12/01/2018", "90", "", "", "NLE", "XX"}}));
    c.execute(call(QStringLiteral("sp_DeleteEmployeeExamination"), {"00017", "06/10/2018", "NLE"}));
    QCOMPARE(get(c, "sp_GetEmployeeExamination", QStringLiteral("00017")).size(), 1);
    QVERIFY(get(c, "sp_GetEmployeeExamination", QStringLiteral("00020")).isEmpty());
}

QTEST_GUILESS_MAIN(tst_HistoryRecordProcedures)
#include "tst_HistoryRecordProcedures.moc"
