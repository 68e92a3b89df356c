#include "server/HistoryRecordProcedures.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "server/EmployeeTables.h"
#include "server/RecordVersion.h"
#include "server/Registry.h"

namespace Server {

namespace {

using T = Column::Type;

// A delete that matched no row: the list showed a row that another user has removed
// or changed meanwhile, and the window must not report a removal.
void deleted(int count, const QString &procedure, const QString &what)
{
    if (count <= 0) {
        throw Db::Error(QStringLiteral("%1: the %2 was not found; it may have been changed or removed meanwhile, in "
                                       "another window or by another user.")
                            .arg(procedure, what),
            Db::Error::Kind::RowGone);
    }
}

// The declaration without its get: the save comes from it, the delete too but counts its
// rows, the get is the table's own (it joins the code tables for their descriptions).
void registerWrites(Registry &registry, TableDeclaration table, const QString &what)
{
    table.get.name.clear();
    const TableDeclaration::Procedure remove = table.remove;
    table.remove.name.clear();
    table.registerProcedures(registry);
    // The window's add: a row of the key that is there (say one another clerk added
    // meanwhile) is refused, never replaced.
    const QString add = QStringLiteral("sp_Mirrane_Add") + table.save.name.mid(int(QStringLiteral("sp_Save").size()));
    registry.addWrite(add, int(table.save.arguments.size()), [table, what](Db::Connection &c, const Args &a) {
        holdEmployee(c, a.text(0));
        try {
            c.exec(table.insertStatement(), table.bind(table.save, a));
        } catch (const Db::Error &e) {
            if (e.kind() != Db::Error::Kind::Duplicate)
                throw;
            throw Db::Error(QStringLiteral("The employee already has this %1 on that date (it may have been added "
                                           "meanwhile, in another window or by another user). Open it in the list to "
                                           "change it.")
                                .arg(what),
                Db::Error::Kind::Duplicate);
        }
        return Db::Recordset();
    });
    registry.addWrite(
        remove.name, int(remove.arguments.size()), [table, remove, what](Db::Connection &c, const Args &a) {
            TableDeclaration named = table;
            named.remove = remove;
            deleted(c.exec(named.deleteStatement(), named.bind(remove, a)), remove.name, what);
            return Db::Recordset();
        });
}

// "Column = ?" for a date that may be NULL (a blank date matches the rows without one).
QString dateTest(const QString &column, const QVariant &value)
{
    return value.isNull() ? column + QStringLiteral(" IS NULL") : column + QStringLiteral(" = ?");
}

QVariantList withoutNull(const QVariantList &values)
{
    QVariantList kept;
    for (const QVariant &v : values) {
        if (!v.isNull())
            kept << v;
    }
    return kept;
}

// "A = ? AND B IS NULL ..." for the key columns `columns` of the values `key`.
QString keyCondition(const QStringList &columns, const QVariantList &key)
{
    QStringList tests;
    for (int i = 0; i < columns.size(); ++i)
        tests << dateTest(columns.at(i), key.at(i));
    return tests.join(QStringLiteral(" AND "));
}

bool lineExists(Db::Connection &c, const TableDeclaration &table, const QVariantList &key)
{
    return !c.select(
                 QStringLiteral("SELECT 1 FROM %1 WHERE ").arg(table.table) + keyCondition(table.remove.arguments, key),
                 withoutNull(key))
                .eof();
}

// What the correction of a line of one table says when it refuses.
struct Correction {
    QString what; // "training"
    // The line the new key names, from the values sent: %1 is the code, %2 the date in
    // `dated` (%1 there the date as typed) or `undated`.
    QString taken;
    QString dated;
    QString undated;
    int codeArgument = 0;
    int dateArgument = 0;
};

// sp_Mirrane_Correct...: the save's values, then the key of the line the window opened
// as the delete takes it without the employee number. In one transaction, under the
// table's lock, the opened line goes and the saved one is written, so a correction of
// the code or date replaces the line instead of adding a second one. A new key that
// another line of the employee holds is refused, naming it; so is an opened line that
// another user has removed meanwhile. Nothing is written then.
void registerCorrection(Registry &registry, const TableDeclaration &table, const Correction &correction)
{
    const QString name
        = QStringLiteral("sp_Mirrane_Correct") + table.save.name.mid(int(QStringLiteral("sp_Save").size()));
    const int saved = int(table.save.arguments.size());
    const int keyed = int(table.remove.arguments.size()) - 1;
    registry.addWrite(name, saved + keyed, [table, correction, saved, keyed](Db::Connection &c, const Args &a) {
        const QVariantList values = table.bind(table.save, a);
        QVariantList newKey;
        for (const QString &column : table.remove.arguments)
            newKey << values.at(table.save.arguments.indexOf(column));
        Db::Call openedCall(table.remove.name);
        openedCall << a.at(0);
        for (int i = 0; i < keyed; ++i)
            openedCall << a.at(saved + i);
        const QVariantList openedKey = table.bind(table.remove, Args(openedCall));

        holdEmployee(c, a.text(0));
        c.lockForReplace(table.table);
        if (!lineExists(c, table, openedKey)) {
            // A line corrected under its own key is changed only while it is there.
            if (newKey == openedKey) {
                throw Db::Error(
                    QStringLiteral("The %1 was not found; it may have been changed or removed meanwhile, in "
                                   "another window or by another user.")
                        .arg(correction.what),
                    Db::Error::Kind::RowGone);
            }
            throw Db::Error(openedGoneText(correction.what), Db::Error::Kind::RowGone);
        }
        if (newKey != openedKey && lineExists(c, table, newKey)) {
            const QString date = a.date(correction.dateArgument).isNull()
                ? correction.undated
                : correction.dated.arg(a.text(correction.dateArgument).trimmed());
            throw Db::Error(correction.taken.arg(a.text(correction.codeArgument).trimmed(), date)
                    + QStringLiteral(" Open that line to change it; nothing was saved."),
                Db::Error::Kind::Duplicate);
        }
        c.exec(
            QStringLiteral("DELETE FROM %1 WHERE ").arg(table.table) + keyCondition(table.remove.arguments, openedKey),
            withoutNull(openedKey));
        c.exec(table.insertStatement(), values);
        return Db::Recordset();
    });
}

} // namespace

TableDeclaration medicalRecordTable()
{
    // A medical record may have no From date, so its key cannot be a primary key: the
    // save replaces the record of the same employee, code and From date itself.
    TableDeclaration t;
    t.table = QStringLiteral("tbhMedicalRecord");
    t.columns = {{QStringLiteral("EmpNum"), T::Text, 20},
        {QStringLiteral("MedCode"), T::Text, 20, QStringLiteral("NOT NULL")},
        {QStringLiteral("Description"), T::Text, 250}, {QStringLiteral("DateFrom"), T::Date},
        {QStringLiteral("DateTo"), T::Date}, {QStringLiteral("Status"), T::Text, 250}};
    t.key = {QStringLiteral("EmpNum"), QStringLiteral("MedCode"), QStringLiteral("DateFrom")};
    t.keyConstraint = TableDeclaration::KeyConstraint::None;
    t.indexes = {{QStringLiteral("ixMedicalRecordEmpNum"), {QStringLiteral("EmpNum"), QStringLiteral("MedCode")}}};
    t.get = {QStringLiteral("sp_GetEmployeeMedicalRecord"), {QStringLiteral("EmpNum")}, {}};
    t.save = {QStringLiteral("sp_SaveEmployeeMedicalRecord"),
        {QStringLiteral("EmpNum"), QStringLiteral("MedCode"), QStringLiteral("Description"), QStringLiteral("DateFrom"),
            QStringLiteral("DateTo"), QStringLiteral("Status")},
        {}};
    t.remove = {QStringLiteral("sp_DeleteEmployeeMedicalRecord"),
        {QStringLiteral("EmpNum"), QStringLiteral("MedCode"), QStringLiteral("DateFrom")}, {}};
    return t;
}

TableDeclaration trainingTable()
{
    TableDeclaration t;
    t.table = QStringLiteral("tbhTraining");
    t.columns = {{QStringLiteral("EmpNum"), T::Text, 20}, {QStringLiteral("StartDate"), T::Date},
        {QStringLiteral("EndDate"), T::Date}, {QStringLiteral("TitleCode"), T::Text, 20},
        {QStringLiteral("Basic"), T::Flag}, {QStringLiteral("Common"), T::Flag}, {QStringLiteral("Paid"), T::Flag},
        {QStringLiteral("VenueCode"), T::Text, 20}, {QStringLiteral("ConCode"), T::Text, 20},
        {QStringLiteral("Hours"), T::Text, 20}, {QStringLiteral("SONumber"), T::Text, 30},
        {QStringLiteral("SOYear"), T::Text, 10}, {QStringLiteral("Remarks"), T::Text, 250},
        {QStringLiteral("Advance"), T::Flag}};
    t.key = {QStringLiteral("EmpNum"), QStringLiteral("StartDate"), QStringLiteral("TitleCode")};
    t.get = {QStringLiteral("sp_GetEmployeeTraining"), {QStringLiteral("EmpNum")}, {}};
    QStringList saved;
    for (const Column &c : t.columns)
        saved << c.name;
    t.save = {QStringLiteral("sp_SaveEmployeeTraining"), saved, {}};
    t.remove = {QStringLiteral("sp_DeleteEmployeeTraining"), t.key, {}};
    return t;
}

TableDeclaration examinationTable()
{
    TableDeclaration t;
    t.table = QStringLiteral("tbhExamination");
    t.columns = {{QStringLiteral("EmpNum"), T::Text, 20}, {QStringLiteral("ExamCode"), T::Text, 20},
        {QStringLiteral("ExamDate"), T::Date}, {QStringLiteral("Rating"), T::Text, 20},
        {QStringLiteral("VenueCode"), T::Text, 20}, {QStringLiteral("Remarks"), T::Text, 250}};
    t.key = {QStringLiteral("EmpNum"), QStringLiteral("ExamDate"), QStringLiteral("ExamCode")};
    t.get = {QStringLiteral("sp_GetEmployeeExamination"), {QStringLiteral("EmpNum")}, {}};
    QStringList saved;
    for (const Column &c : t.columns)
        saved << c.name;
    t.save = {QStringLiteral("sp_SaveEmployeeExamination"), saved, {}};
    t.remove = {QStringLiteral("sp_DeleteEmployeeExamination"), t.key, {}};
    return t;
}

QStringList historyRecordTableStatements()
{
    return medicalRecordTable().createStatements() + trainingTable().createStatements()
        + examinationTable().createStatements();
}

void registerHistoryRecordProcedures(Registry &registry)
{
    const TableDeclaration medical = medicalRecordTable();
    registry.addRead(medical.get.name, 1, [](Db::Connection &c, const Args &a) {
        return c.select(
            QStringLiteral("SELECT COALESCE(t.Description, '') AS RecordType, m.Description,"
                           " mdy(m.DateFrom) AS DateFrom, mdy(m.DateTo) AS DateTo, m.Status, m.MedCode, m.EmpNum,"
                           " m.RowVersion"
                           " FROM tbhMedicalRecord m LEFT JOIN tbcMedType t ON t.Code = m.MedCode"
                           " WHERE m.EmpNum = ? ORDER BY m.DateFrom, m.MedCode"),
            {a.text(0)});
    });
    registry.addWrite(
        medical.save.name, int(medical.save.arguments.size()), [medical](Db::Connection &c, const Args &a) {
            const QVariantList values = medical.bind(medical.save, a);
            const QVariant from = values.at(3);
            holdEmployee(c, a.text(0));
            c.exec(QStringLiteral("DELETE FROM tbhMedicalRecord WHERE EmpNum = ? AND MedCode = ? AND ")
                    + dateTest(QStringLiteral("DateFrom"), from),
                withoutNull({values.at(0), values.at(1), from}));
            c.exec(medical.insertStatement(), values);
            return Db::Recordset();
        });
    // The window's Add: a record of the employee, code and From date that is there (say
    // one another clerk added meanwhile) is refused, never replaced.
    registry.addWrite(QStringLiteral("sp_Mirrane_AddEmployeeMedicalRecord"), int(medical.save.arguments.size()),
        [medical](Db::Connection &c, const Args &a) {
            const QVariantList values = medical.bind(medical.save, a);
            const QVariant from = values.at(3);
            holdEmployee(c, a.text(0));
            c.lockForReplace(QStringLiteral("tbhMedicalRecord"));
            if (!c.select(QStringLiteral("SELECT EmpNum FROM tbhMedicalRecord WHERE EmpNum = ? AND MedCode = ? AND ")
                          + dateTest(QStringLiteral("DateFrom"), from),
                      withoutNull({values.at(0), values.at(1), from}))
                     .eof())
                throw Db::Error(
                    QStringLiteral("The employee already has a medical record of this type from that "
                                   "date (it may have been added meanwhile, in another window or by another "
                                   "user). Open it in the list to change it."),
                    Db::Error::Kind::Duplicate);
            c.exec(medical.insertStatement(), values);
            return Db::Recordset();
        });
    registry.addWrite(
        medical.remove.name, int(medical.remove.arguments.size()), [medical](Db::Connection &c, const Args &a) {
            const QVariantList values = medical.bind(medical.remove, a);
            deleted(c.exec(QStringLiteral("DELETE FROM tbhMedicalRecord WHERE EmpNum = ? AND MedCode = ? AND ")
                            + dateTest(QStringLiteral("DateFrom"), values.at(2)),
                        withoutNull(values)),
                medical.remove.name, QStringLiteral("medical record"));
            return Db::Recordset();
        });
    registerCorrection(registry, medical,
        {QStringLiteral("medical record"),
            QStringLiteral("The employee already has a medical record of the type %1 %2."), QStringLiteral("from %1"),
            QStringLiteral("without a From date"), 1, 3});

    const TableDeclaration training = trainingTable();
    registry.addRead(training.get.name, 1, [](Db::Connection &c, const Args &a) {
        return c.select(
            QStringLiteral("SELECT r.EmpNum, r.SONumber, r.SOYear, mdy(r.StartDate) AS StartDate,"
                           " mdy(r.EndDate) AS EndDate, COALESCE(t.Description, '') AS Title,"
                           " COALESCE(k.Description, '') AS ConductedBy, r.Hours, r.Basic, r.Common, r.Paid,"
                           " COALESCE(v.Description, '') AS Venue, r.Remarks, r.Advance,"
                           " r.TitleCode, r.VenueCode, r.ConCode, r.RowVersion"
                           " FROM tbhTraining r LEFT JOIN tbcTrainingTitle t ON t.Code = r.TitleCode"
                           " LEFT JOIN tbcTrainingCon k ON k.Code = r.ConCode"
                           " LEFT JOIN tbcTrainingVenue v ON v.Code = r.VenueCode"
                           " WHERE r.EmpNum = ? ORDER BY r.StartDate, r.TitleCode"),
            {a.text(0)});
    });
    registerWrites(registry, training, QStringLiteral("training"));
    registerCorrection(registry, training,
        {QStringLiteral("training"), QStringLiteral("The employee already has the training %1 %2."),
            QStringLiteral("starting %1"), QStringLiteral("without a start date"), 3, 1});

    const TableDeclaration examination = examinationTable();
    registry.addRead(examination.get.name, 1, [](Db::Connection &c, const Args &a) {
        return c.select(QStringLiteral("SELECT r.EmpNum, COALESCE(t.Description, '') AS Examination,"
                                       " mdy(r.ExamDate) AS ExamDate, r.Rating, COALESCE(v.Description, '') AS Venue,"
                                       " r.Remarks, r.ExamCode, r.VenueCode, r.RowVersion"
                                       " FROM tbhExamination r LEFT JOIN tbcExamTitle t ON t.Code = r.ExamCode"
                                       " LEFT JOIN tbcExamVenue v ON v.Code = r.VenueCode"
                                       " WHERE r.EmpNum = ? ORDER BY r.ExamDate, r.ExamCode"),
            {a.text(0)});
    });
    registerWrites(registry, examination, QStringLiteral("examination"));
    registerCorrection(registry, examination,
        {QStringLiteral("examination"), QStringLiteral("The employee already has the examination %1 %2."),
            QStringLiteral("on %1"), QStringLiteral("without a date"), 1, 2});
}

} // namespace Server
