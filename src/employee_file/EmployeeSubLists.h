#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;

namespace Db {
class Call;
class Connection;
class Recordset;
} // namespace Db

namespace Shell {
class LoadedEmployee;
}

namespace Ui {
class FieldForm;
class FlexGrid;
} // namespace Ui

namespace EmployeeFile {

// Removes the line that a correction replaces (`remove`, the line as it was opened),
// inside the correction's transaction. A line that another clerk changed or removed
// meanwhile refuses the correction in words (RowGone, naming the `noun`), so that two
// clerks correcting one line never leave two lines.
void removeOpenedLine(Db::Connection &c, const Db::Call &remove, const QString &noun);

// The refusal of a line saved or removed under box 0's `number` while the employee is
// saved under another (`saved`; "" for a new employee not saved yet): no row holds that
// number, and the database would blame another user; an empty box 0 is refused as Save
// All refuses it (emptyNumberText). "" when the numbers are the same.
// `again` ends the sentence: what to do once the employee is saved ("save the skill").
QString unsavedNumberText(const QString &number, const QString &saved, const QString &again);

// The employee file's controls that the sub-lists work: the field form holding the
// entry boxes (named in EmployeeFileFields.h: the dependent's name, birthdate, civil
// status, relationship, age and its parts, qualified tick; the skill code; the offense
// code, penalty and dates; the leave code, dates, remark, half day and without pay
// ticks, and the days used), the four grids, the entry buttons, the employee number in
// box 0 and the number the employee on screen is saved under ("" while a new employee
// is not saved yet).
struct SubListControls {
    Ui::FieldForm *form = nullptr;
    Ui::FlexGrid *dependents = nullptr; // mshList(5)
    Ui::FlexGrid *skills = nullptr; // mshList(7)
    Ui::FlexGrid *offenses = nullptr; // mshList(8)
    Ui::FlexGrid *leaves = nullptr; // mshLeaves
    QAbstractButton *cmdAddDependent = nullptr;
    QAbstractButton *cmdSaveDependent = nullptr;
    QAbstractButton *cmdRemoveDependent = nullptr;
    QAbstractButton *cmdAddSkill = nullptr;
    QAbstractButton *cmdSaveSkill = nullptr;
    QAbstractButton *cmdRemoveSkill = nullptr;
    QAbstractButton *cmdAddOffense = nullptr;
    QAbstractButton *cmdSaveOffense = nullptr;
    QAbstractButton *cmdRemoveOffense = nullptr;
    QAbstractButton *cmdAddLeave = nullptr;
    QAbstractButton *cmdSaveLeave = nullptr;
    QAbstractButton *cmdRemoveLeave = nullptr;
    std::function<QString()> employeeNumber;
    std::function<QString()> savedNumber;
    // The employee on screen as the window loaded it (or Save All saved it): a line's save
    // claims it, so that it never lands on another employee who took the number.
    const Shell::LoadedEmployee *employee = nullptr;
};

// The dependents, special skills, offenses and leave ledger of the employee file: a
// one-line entry above each grid with Add, Save and Remove, each writing at once.
//
// A row clicked (or entered with the keyboard) in a grid is loaded into its entry, and
// its key as loaded is kept: Save then replaces that row, Remove deletes it. Add clears
// the entry for a new row. Save and Remove stay disabled until a row is loaded or Add
// is pressed, so nothing typed or loaded for one employee is written under another
// (EmployeeLoaded resets every entry). A line is saved or removed only under the number
// the employee is saved under: a number typed over it in box 0, or a new employee's, is
// refused in words until Save All saves it (or the number is put back). The refused line
// waits as it stands, its buttons as they were, through that Save All (and the reload of
// the employee after it) and through the Dependents tab's entry, to be saved (or
// removed) again under the number saved or put back, a line opened before with the
// version it was opened with (moveWaitingLines). A line typed and not saved waits
// through Save All alike (KeepTypedLines). A leave is
// checked next: its dates, a clash with another line of the ledger, and for paid
// vacation and sick leaves the days left of the allotment on the employee's record.
// The days used (VacationLeaveUsedBox and SickLeaveUsedBox) are reloaded after every
// change of the ledger.
class SubLists : public QObject {
    Q_OBJECT

public:
    SubLists(const SubListControls &controls, QObject *parent = nullptr);
    ~SubLists() override;

    // Fills one of the four grids from its record set with the clerk's headings, the
    // flags as "Yes" and "No" and the widths, sizing it once.
    void FillList(Ui::FlexGrid &grid, Db::Recordset &rows);

    // Another employee is in box 0 (the grids are refilled by the window): every entry
    // is emptied, its loaded row and adding flag dropped, Save and Remove disabled. The
    // employee on screen read again under the number it is saved under (after Save All
    // or a Cancel) keeps a line that waits for that number.
    void EmployeeLoaded();

    // The Dependents tab was entered: the dependent's Save and Remove are disabled, but
    // for a line that waits for the employee's number.
    void DependentsShown();

    // Save All is about to save the employee: an entry that holds what the clerk typed
    // and has not saved (its Save on, for a line opened or added) waits as a line refused
    // for the number does, so that it keeps the typing, with its Save on, through the
    // save and the reload after it, and its Save then saves it under the number saved.
    void KeepTypedLines();
    // Whether an entry holds such a line, or one refused for the number, still to be
    // saved (its Save on): closing the window would drop it.
    bool HoldsWaitingLine() const;

    // Save All moves the employee's rows to the number `to`: `move` runs the move inside
    // Save All's transaction on `c`. Each opened line that waits for the number is claimed
    // first as it was opened, which holds it until the transaction ends, and then takes the
    // version the move gives it. One that another clerk changed or removed since it was
    // opened takes none there: its save is refused as that of any line changed or removed
    // since it was opened. Gives what the entries take once the transaction is committed.
    std::function<void()> moveWaitingLines(Db::Connection &c, const QString &to, const std::function<void()> &move);

    // The ledger grid and the days used, for box 0's employee.
    void Refresh_LeaveList();

    bool IsAddingDependent() const;
    bool IsAddingSkill() const;
    bool IsAddingOffense() const;
    bool IsAddingLeave() const;
    // The dependent loaded into the entry, as loaded ("" when none).
    QString SelectedDependentName() const;
    // "Half day" and "Without  Pay" follow the leave code's description: enabled
    // for a known leave only. A change of the leave code runs it by itself; the window runs
    // it when it writes the description alone.
    void updateLeaveChecks();

    struct Entry;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectControls();
    void add(Entry &entry);
    void load(Entry &entry);
    void save(Entry &entry);
    void remove(Entry &entry);
    void refill(Entry &entry);
    void edited(Entry &entry, bool needsKey);
    bool underSavedNumber(Entry &entry, const QString &action);
    // The version of the list's `row`, the line loaded into the entry.
    void takeVersion(Entry &entry, int row);
    bool leaveCanBeFiled();
    // Writes by code: the window's changed flag and the entry's Save button are left to
    // the caller.
    void quietly(const std::function<void()> &change);

    SubListControls m_c;
    std::unique_ptr<Entry> m_dependent;
    std::unique_ptr<Entry> m_skill;
    std::unique_ptr<Entry> m_offense;
    std::unique_ptr<Entry> m_leave;
    bool m_writing = false;
};

} // namespace EmployeeFile
