/*
 * Tests the medical record, training and examination procedures on sqlite and postgres: each
 * table's contract, the descriptions the lists fill in, the keys saves replace by and deletes
 * remove by, and the correct procedures that move an opened line to a new key. prepare inserts
 * masters 00017 and 00020 and one code per lookup table; a code outside those tables shows a blank
 * description in these lists. corrections is table-driven: a CorrectionCase names the table, its
 * columns and procedures, and holds four lines and two keys. Each case runs on a clerk connection
 * when the TestDatabase offers a clerk endpoint.
 */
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
    void corrections_data();
    void corrections();
    void correctionOfABlankFromDate_data() { TestDatabase::addEngineColumn(); }
    void correctionOfABlankFromDate();
};

namespace {

// Binds every value as text, in order; the procedure name comes as a QString here.
Db::Call call(const QString &procedure, const QStringList &values)
{
    Db::Call c(procedure);
    for (const QString &value : values)
        c << Db::Value::text(value);
    return c;
}

// Version columns are dropped so rows compare as plain string lists.
QList<QStringList> get(Db::Connection &c, const char *procedure, const QString &number)
{
    return TestDatabase::rowsWithoutVersions(c.open(call(QLatin1String(procedure), {number})));
}

// 00020 is the other employee, whose lines every test expects to stay untouched.
void prepare(Db::Connection &c)
{
    for (const char *number : {"00017", "00020"})
        c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES (?, ?)"),
            {QLatin1String(number), QStringLiteral("X")});
    // One code per lookup table; codes such as XX, DT, ACLS and CSE are absent, so their
    // descriptions come back blank.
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
    // The table name is spliced in with arg since it cannot be a bound parameter; code and
    // description are bound.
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
    // All three contracts are checked in one run per engine, against employee 00017.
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
    // Values are employee, type code, description, From date, To date and a last text; the list
    // shows the type description first and the code and employee last.
    save({"00017", "AP", "Chest X-ray", "01/02/2015", "01/31/2015", "Fit"});
    save({"00017", "AP", "No date", "", "--/--/----", "Pending"});
    // A blank From date and --/--/---- count as the same empty date, so this save replaces the "No
    // date" record instead of adding one.
    save({"00017", "AP", "No date, again", "--/--/----", "", "Cleared"});
    save({"00017", "XX", "Unknown type", "03/04/2016", "", "O'Brien's"});
    save({"00020", "AP", "Other employee", "01/02/2015", "", ""});
    const QList<QStringList> rows = get(c, "sp_GetEmployeeMedicalRecord", QStringLiteral("00017"));
    // Three rows: the two undated AP saves became one.
    QCOMPARE(rows.size(), 3);
    QVERIFY(
        rows.contains(QStringList{"Annual Physical", "Chest X-ray", "01/02/2015", "01/31/2015", "Fit", "AP", "00017"}));
    QVERIFY(rows.contains(QStringList{"Annual Physical", "No date, again", "", "", "Cleared", "AP", "00017"}));
    // XX has no tbcMedType row, so its description column is empty, and a quote in the last text
    // is kept as written.
    QVERIFY(rows.contains(QStringList{"", "Unknown type", "03/04/2016", "", "O'Brien's", "XX", "00017"}));

    // The delete key is employee, code and From date; a blank date finds the undated AP record,
    // the next call the dated one.
    c.execute(call(QStringLiteral("sp_DeleteEmployeeMedicalRecord"), {"00017", "AP", ""}));
    c.execute(call(QStringLiteral("sp_DeleteEmployeeMedicalRecord"), {"00017", "AP", "01/02/2015"}));
    QCOMPARE(get(c, "sp_GetEmployeeMedicalRecord", QStringLiteral("00017")),
        (QList<QStringList>{{"", "Unknown type", "03/04/2016", "", "O'Brien's", "XX", "00017"}}));
    // 00020's record survives both deletes.
    QCOMPARE(get(c, "sp_GetEmployeeMedicalRecord", QStringLiteral("00020")).size(), 1);
    // A record of an employee the master does not hold is refused.
    QVERIFY_THROWS_EXCEPTION(Db::Error, save({"99999", "AP", "", "01/02/2015", "", ""}));
}

// The 14 values in the window's order; the list's 14 columns in the order its readers
// take them, with the descriptions, the flags as digits; the key (employee, start date,
// title).
void tst_HistoryRecordProcedures::trainings()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    prepare(c);
    // Save order: employee, start, end, title code, three flags, venue code, the tbcTrainingCon
    // code, then 16, SO-7, 2019, remarks and a last flag.
    const QStringList values = {
        "00017", "03/01/2019", "03/02/2019", "BLS", "1", "0", "1", "AUD", "RC", "16", "SO-7", "2019", "Refresher", "0"};
    c.execute(call(QStringLiteral("sp_SaveEmployeeTraining"), values));
    // The list reorders these, puts descriptions where codes were, and appends the title, venue
    // and tbcTrainingCon codes at the end.
    QCOMPARE(get(c, "sp_GetEmployeeTraining", QStringLiteral("00017")),
        (QList<QStringList>{{"00017", "SO-7", "2019", "03/01/2019", "03/02/2019", "Basic Life Support", "Red Cross",
            "16", "1", "0", "1", "Auditorium", "Refresher", "0", "BLS", "AUD", "RC"}}));

    // The same key replaces the row; another start date is another training.
    QStringList changed = values;
    changed[4] = "0";
    changed[13] = "1";
    changed[12] = "Second";
    // Same employee, start date and title, so this replaces the row with the changed first flag,
    // remarks and last flag.
    c.execute(call(QStringLiteral("sp_SaveEmployeeTraining"), changed));
    changed[1] = "04/01/2019";
    // A new start date is a new key, hence a second row.
    c.execute(call(QStringLiteral("sp_SaveEmployeeTraining"), changed));
    QList<QStringList> rows = get(c, "sp_GetEmployeeTraining", QStringLiteral("00017"));
    QCOMPARE(rows.size(), 2);
    // Columns 8 to 13 are the three flags, venue description, remarks and last flag; both rows
    // share them, so whichever row comes first the check holds.
    QCOMPARE(rows.at(0).mid(8, 6), (QStringList{"0", "0", "1", "Auditorium", "Second", "1"}));

    // The delete takes employee, start date and title, an order unlike the save's.
    c.execute(call(QStringLiteral("sp_DeleteEmployeeTraining"), {"00017", "03/01/2019", "BLS"}));
    rows = get(c, "sp_GetEmployeeTraining", QStringLiteral("00017"));
    QCOMPARE(rows.size(), 1);
    // Column 3 of the list is the start date; only the 04/01/2019 training remains.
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
    // Values are employee, exam code, date, score, venue code and remarks.
    save({"00017", "NLE", "06/10/2018", "85.5", "PRC", "Passed"});
    // Same employee, code and date: replaces the first save, so only 88 and Re-checked are listed.
    save({"00017", "NLE", "06/10/2018", "88", "PRC", "Re-checked"});
    save({"00017", "NLE", "12/01/2018", "90", "XX", ""});
    // An unknown venue code gives blank venue description and remarks are empty; both codes come
    // last.
    QCOMPARE(get(c, "sp_GetEmployeeExamination", QStringLiteral("00017")),
        (QList<QStringList>{{"00017", "Nurse Licensure", "06/10/2018", "88", "PRC Manila", "Re-checked", "NLE", "PRC"},
            {"00017", "Nurse Licensure", "12/01/2018", "90", "", "", "NLE", "XX"}}));
    // The delete takes employee, date and exam code.
    c.execute(call(QStringLiteral("sp_DeleteEmployeeExamination"), {"00017", "06/10/2018", "NLE"}));
    QCOMPARE(get(c, "sp_GetEmployeeExamination", QStringLiteral("00017")).size(), 1);
    // Nothing saved for 00017 reached 00020.
    QVERIFY(get(c, "sp_GetEmployeeExamination", QStringLiteral("00020")).isEmpty());
}

// One table's correction: two lines of employee 00017, the first opened and saved under
// another key, then under the second line's key.
struct CorrectionCase {
    // Table and the code, date and note columns that corrections reads straight from the table.
    const char *table, *code, *date, *note;
    // The plain save procedure and the correct procedure of this table.
    const char *save, *correct;
    int codeAt, dateAt, noteAt; // of those columns among the save's values
    // first and second are saved at the start; moved corrects first onto a new key; taken tries to
    // correct moved onto second's key.
    QStringList first, second, moved, taken;
    QStringList firstKey, movedKey; // as the delete takes them, without the number
    QString takenWords; // what the refusal names
};

// Lets QTest carry a CorrectionCase as a data column.
Q_DECLARE_METATYPE(CorrectionCase)

void tst_HistoryRecordProcedures::corrections_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<CorrectionCase>("table");
    // Indexes point into the save values: for the medical record the code is at 1, the From date
    // at 3 and the description at 2, so moved changes both code and date of first.
    const QList<QPair<const char *, CorrectionCase>> cases = {
        {"medical record",
            {"tbhMedicalRecord", "MedCode", "DateFrom", "Description", "sp_SaveEmployeeMedicalRecord",
                "sp_Mirrane_CorrectEmployeeMedicalRecord", 1, 3, 2,
                {"00017", "AP", "Chest X-ray", "01/02/2015", "01/31/2015", "Fit"},
                {"00017", "DT", "Cleaning", "03/04/2016", "", ""},
                {"00017", "DT", "Chest X-ray, read again", "01/05/2015", "01/31/2015", "Fit"},
                {"00017", "DT", "Taken", "03/04/2016", "", ""}, {"AP", "01/02/2015"}, {"DT", "01/05/2015"},
                QStringLiteral("The employee already has a medical record of the type DT from 03/04/2016.")}},
        {"training",
            {"tbhTraining", "TitleCode", "StartDate", "Remarks", "sp_SaveEmployeeTraining",
                "sp_Mirrane_CorrectEmployeeTraining", 3, 1, 12,
                {"00017", "03/01/2019", "03/02/2019", "BLS", "1", "0", "1", "AUD", "RC", "16", "SO-7", "2019", "First",
                    "0"},
                {"00017", "04/01/2019", "04/02/2019", "BLS", "0", "0", "0", "AUD", "RC", "8", "", "2019", "Second",
                    "0"},
                {"00017", "03/08/2019", "03/09/2019", "ACLS", "1", "0", "1", "AUD", "RC", "16", "SO-7", "2019", "Moved",
                    "0"},
                {"00017", "04/01/2019", "04/02/2019", "BLS", "1", "0", "1", "AUD", "RC", "16", "SO-7", "2019", "Taken",
                    "0"},
                {"03/01/2019", "BLS"}, {"03/08/2019", "ACLS"},
                QStringLiteral("The employee already has the training BLS starting 04/01/2019.")}},
        {"examination",
            {"tbhExamination", "ExamCode", "ExamDate", "Remarks", "sp_SaveEmployeeExamination",
                "sp_Mirrane_CorrectEmployeeExamination", 1, 2, 5, {"00017", "NLE", "06/10/2018", "85", "PRC", "First"},
                {"00017", "CSE", "01/20/2019", "", "PRC", "Second"},
                {"00017", "CSE", "06/11/2018", "85", "PRC", "Moved"},
                {"00017", "CSE", "01/20/2019", "", "PRC", "Taken"}, {"06/10/2018", "NLE"}, {"06/11/2018", "CSE"},
                QStringLiteral("The employee already has the examination CSE on 01/20/2019.")}},
    };
    // Three tables on two engines: six rows.
    for (const QString &engine : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
        for (const auto &[name, table] : cases)
            QTest::addRow("%s %s", qPrintable(engine), name) << engine << table;
    }
}

// The line opened and saved under another key replaces itself: one line, not two, in one
// transaction, as a clerk (the clerks' role on PostgreSQL). A key another line holds, or
// an opened line that is gone, is refused and nothing changes.
void tst_HistoryRecordProcedures::corrections()
{
    QFETCH(QString, engine);
    QFETCH(CorrectionCase, table);
    TestDatabase db(engine);
    prepare(db.connection());
    // Each line is also saved for 00020, so the final check can prove the corrections touched only
    // 00017.
    for (const QStringList &line : {table.first, table.second}) {
        db.connection().execute(call(QLatin1String(table.save), line));
        QStringList other = line;
        other[0] = QStringLiteral("00020");
        db.connection().execute(call(QLatin1String(table.save), other));
    }
    std::unique_ptr<Db::Connection> clerk;
    // Without a clerk endpoint the owner connection does the corrections instead.
    if (const std::optional<Db::Endpoint> endpoint = db.clerkEndpoint())
        clerk = Db::Connection::connect(*endpoint);
    Db::Connection &c = clerk ? *clerk : db.connection();
    const auto lines = [&](const QString &number) {
        // Reads code, date and note straight from the table, the date through mdy so it compares
        // with the save's date strings, ordered by date then code.
        return TestDatabase::rows(c.select(QStringLiteral("SELECT %1, mdy(%2), %3 FROM %4 WHERE EmpNum = ?"
                                                          " ORDER BY %2, %1")
                                               .arg(QLatin1String(table.code), QLatin1String(table.date),
                                                   QLatin1String(table.note), QLatin1String(table.table)),
            {number}));
    };
    // The procedure takes the new values followed by the opened line's key without the employee
    // number.
    const auto correct = [&](const QStringList &values, const QStringList &opened) {
        c.execute(call(QLatin1String(table.correct), values + opened));
    };
    // Baseline of the other employee's two lines, compared again at the end.
    const QList<QStringList> others = lines(QStringLiteral("00020"));
    QCOMPARE(others.size(), 2);

    // first is moved onto a new code and date: 00017 still has two lines, moved and second, not
    // three.
    correct(table.moved, table.firstKey);
    const QList<QStringList> corrected = lines(QStringLiteral("00017"));
    QCOMPARE(corrected.size(), 2);
    // Picks from save values the three columns lines() returns, in its order.
    const auto shown = [&](const QStringList &values) {
        return QStringList{values.at(table.codeAt), values.at(table.dateAt), values.at(table.noteAt)};
    };
    QVERIFY(corrected.contains(shown(table.moved)));
    QVERIFY(corrected.contains(shown(table.second)));

    // The second line's key: refused in words naming it; nothing written.
    try {
        correct(table.taken, table.movedKey);
        QFAIL("a correction onto another line's key went through");
    } catch (const Db::Error &e) {
        // A taken key is reported as Duplicate, with a message starting with the words naming that
        // line.
        QCOMPARE(e.kind(), Db::Error::Kind::Duplicate);
        QVERIFY2(e.message().startsWith(table.takenWords), qPrintable(e.message()));
    }
    QCOMPARE(lines(QStringLiteral("00017")), corrected);

    // The opened line removed meanwhile (the first key is gone now): refused.
    try {
        // firstKey vanished with the move, so correcting it finds no line and is reported as
        // RowGone.
        correct(table.first, table.firstKey);
        QFAIL("the correction of a line that is gone went through");
    } catch (const Db::Error &e) {
        QCOMPARE(e.kind(), Db::Error::Kind::RowGone);
    }
    QCOMPARE(lines(QStringLiteral("00017")), corrected);

    // The same key again: the line replaced in place. The other employee's lines stay.
    QStringList again = table.moved;
    again[table.noteAt] = QStringLiteral("Once more");
    // Opening moved by its own key and saving under it replaces the line in place, still two
    // lines.
    correct(again, table.movedKey);
    QCOMPARE(lines(QStringLiteral("00017")).size(), 2);
    QVERIFY(lines(QStringLiteral("00017")).contains(shown(again)));
    QCOMPARE(lines(QStringLiteral("00020")), others);
}

// A medical record may have no From date: one opened without it is found and corrected,
// and one corrected to none is kept as none.
void tst_HistoryRecordProcedures::correctionOfABlankFromDate()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    prepare(c);
    // Two undated records of different types, AP and DT.
    c.execute(call(QStringLiteral("sp_SaveEmployeeMedicalRecord"), {"00017", "AP", "Undated", "", "", ""}));
    c.execute(call(QStringLiteral("sp_SaveEmployeeMedicalRecord"), {"00017", "DT", "Undated", "", "", ""}));
    const auto correct = [&](const QStringList &values) {
        c.execute(call(QStringLiteral("sp_Mirrane_CorrectEmployeeMedicalRecord"), values));
    };
    // The opened key AP with a blank date finds the undated AP record and gives it a From date.
    correct({"00017", "AP", "Dated now", "02/02/2020", "", "", "AP", ""});
    // --/--/---- stores as no From date, and the opened key 02/02/2020 finds the line just dated.
    correct({"00017", "AP", "Undated again", "--/--/----", "", "", "AP", "02/02/2020"});
    QCOMPARE(get(c, "sp_GetEmployeeMedicalRecord", QStringLiteral("00017")).size(), 2);
    try {
        // Moving the undated AP onto DT without a date collides with the undated DT record.
        correct({"00017", "DT", "Onto DT", "", "", "", "AP", ""});
        QFAIL("a correction onto another record's key went through");
    } catch (const Db::Error &e) {
        QCOMPARE(e.message(),
            QStringLiteral("The employee already has a medical record of the type DT without a From date. Open "
                           "that line to change it; nothing was saved."));
    }
    const QList<QStringList> rows = get(c, "sp_GetEmployeeMedicalRecord", QStringLiteral("00017"));
    // The AP record kept its blank From date after the refusal.
    QVERIFY(rows.contains(QStringList{"Annual Physical", "Undated again", "", "", "", "AP", "00017"}));
}

QTEST_GUILESS_MAIN(tst_HistoryRecordProcedures)
#include "tst_HistoryRecordProcedures.moc"
