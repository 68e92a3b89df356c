#pragma once

#include <QStringList>
#include <QVariant>

namespace Db {
class Connection;
}

namespace Server {

class Registry;
struct TableDeclaration;

// The records and lines that a window loads and saves back, every value as the window
// holds it: the employee's master row, the company profile, the plantilla items, the
// lines of an employee's lists (service record, dependents, skills, offenses, leaves,
// advance leaves, medical records, trainings, examinations, absences, allowances,
// overtime, the education, membership and accomplishment entries), and the sheets that a
// window saves whole (the employee's memos, an appraisal). Each row carries a version
// (RowVersion) that the database itself gives it anew on every insert and every update,
// whoever writes it (a trigger draws it from one source that only goes up: a sequence on
// PostgreSQL, a counter row on SQLite; a write of many rows on SQLite may draw one there
// for all of them itself, OwnVersions below). So a row deleted and added again, or
// changed by any procedure, never has the version a window loaded before. The positions
// (tbcPosition) carry none: their saves compare the values they read (PositionProcedures.h).
//
// A window keeps the version of what it loaded (a list carries it in its rows' RowVersion
// column; a record is read by sp_Mirrane_Get<Name>Version before its values) and sends
//
//   sp_Mirrane_Claim<Name>Version key..., version   -> RowVersion, the new version
//
// first inside its save's transaction: one statement that gives the row a new version
// (and holds it until the transaction ends) when it still has the loaded one, and
// otherwise refuses in words (RowGone): the row was changed after the window opened it.
// A claim of a row that is not there refuses for the employee ("not in the file") and
// leaves it to the save for the others, which refuse in their own words or add. At the
// end of its transaction the window reads the version its save left, for its next save.
//
// A sheet is claimed as loaded: all of the employee's rows it names. Its version is two
// numbers, the count of its rows and the highest version among them (0, 0 when it has
// none), and a row changed, removed or added since, an empty sheet's first row too, is
// refused in the same words:
//
//   sp_Mirrane_Get<Name>Version key...                 -> RowCount, RowVersion
//   sp_Mirrane_Claim<Name>Version key..., count, version -> RowCount, RowVersion
//
// The claim holds the employee until its transaction ends, so that two saves of a sheet
// run one after the other and the second finds the first one's rows.
//
// <Name> is "Employee", "CompanyProfile" (no key arguments), "PositionItem" (item, page,
// type, PT #), "ServiceRecordLine" (number, start, annual rate), "EmployeeAllowance"
// (number, code), "OvertimeLine" (number, code, date rendered), for the lists the name
// of their delete without "sp_Delete", the key as the delete takes it:
// "EmployeeDependent", "EmployeeLeave", "EmployeeTraining", "EmployeeAttendance",
// "EmployeeEducation", ..., and for the sheets "EmployeeMemo" (number) and
// "StaffAppraisal" (number, evaluator).
QString versionName(const TableDeclaration &lines);

// The refusal of a save whose record was written since the window read it ("The
// position was changed after this window opened it, ... Nothing was saved; open it again
// to see what it holds now, then make your change again."), the same for a window that
// reads it again itself and tells so (changedMeanwhileText: "... Nothing was saved."),
// and the refusal of a save whose record was removed meanwhile ("The position '7' that
// was opened is no longer in the list; ... Nothing was saved.").
QString changedText(const QString &what);
QString changedMeanwhileText(const QString &what);
QString openedGoneText(const QString &what);

// The schema steps that add the version columns: the master row and the company profile
// (step 25), the plantilla items and the service record lines (26); then, for each step
// from 27 on, the columns of the records that step brings under versions and, per engine,
// the triggers that renew their versions (step 27 also makes the version source; step 29
// gives the PostgreSQL function that every trigger there runs its lasting form). Step 30
// makes the version columns of the earlier steps 64-bit on PostgreSQL, as the sequence
// that feeds them is, keeping every version (SQLite's INTEGER is 64-bit already, as is its
// counter); a later step makes its columns so. Step 31 drops the positions' column and
// triggers again (the trigger statements of that step).
QStringList recordVersionStatements();
QStringList lineVersionStatements();
QStringList versionColumnStatements(int step);
QStringList sqliteVersionTriggerStatements(int step);
QStringList postgresVersionTriggerStatements(int step);
QStringList postgresWideVersionStatements();

// The employee's identity (tbcMaster.EmployeeId): drawn once, when the master row is
// made, from the source of the versions (so never given twice, not even after the
// employee is removed), and carried to the new row by a change of the employee's number
// (sp_Mirrane_ChangeEmployeeNumber copies it). The master row's version changes on every
// save of the employee, the identity never: a number that names another identity than it
// did was changed (the employee is under another number now, or the employee was removed
// and the number given to another), whatever else was saved. A window keeps the identity
// of the employee it loaded (read before the employee's values) and a save of a line for
// that employee sends first in its transaction
//
//   sp_Mirrane_GetEmployeeIdentity number              -> EmployeeId (no row: none)
//   sp_Mirrane_ClaimEmployeeIdentity number, identity  -> EmployeeId
//
// which holds the employee until the transaction ends (as holdEmployee does) while the
// number still names that identity, and otherwise refuses in words (RowGone), naming the
// employee: "The employee 00017 that this window opened, SANTOS, ANA, is under the number
// 00099 now: another user changed the number meanwhile. Nothing was saved; open the
// employee again.", or "The employee 00017 that this window opened is no longer in the
// file: another user removed the employee meanwhile, and the number is another
// employee's now. ...". A number that names nobody now, whose employee is nowhere either,
// is left to the save, which holds the employee and refuses it in its own words.
//
// Step 33 adds the column: PostgreSQL draws it as the column's default (existing rows
// too, one each); SQLite gives the existing rows theirs from the counter and draws it for
// a new row by a trigger, which an insert of many rows under OwnVersions does not run:
// such a write gives its new master rows theirs at its end (giveEmployeeIdentities).
QStringList postgresEmployeeIdentityStatements();
QStringList sqliteEmployeeIdentityStatements();
void giveEmployeeIdentities(Db::Connection &c);

// Whether the rows of `table` keep a version.
bool keepsVersions(const QString &table);

// A write of many rows (a load of employees, say) that gives them their new version in
// its own statements, inside its transaction: each of its statements on a table that
// keeps versions names "RowVersion" with version(), one version newer than any given
// before, for every row it makes or changes. So that such a write costs about what it
// costs without versions, on SQLite the connection runs no trigger while this lives:
// a statement of the write that names no version leaves its rows' versions as they
// were. Every other writer is renewed by the triggers. On PostgreSQL the triggers stay
// and give each row its own version whatever the statement says (a clerk cannot choose
// one); version() is 0 there.
class OwnVersions {
public:
    explicit OwnVersions(Db::Connection &connection);
    ~OwnVersions();
    OwnVersions(const OwnVersions &) = delete;
    OwnVersions &operator=(const OwnVersions &) = delete;

    const QVariant &version() const { return m_version; }

private:
    Db::Connection &m_connection;
    QVariant m_version;
    bool m_triggersRan = true;
};

void registerRecordVersionProcedures(Registry &registry);

} // namespace Server
