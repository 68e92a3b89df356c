#pragma once

#include "platform/ui/FieldForm.h"
#include "shell/LoadedVersion.h"
#include "shell/MirraneWindow.h"

#include <QStringList>
#include <QVariant>

#include <optional>

class QKeyEvent;
class QPushButton;

namespace Ui {
class FlexGrid;
}

// One employee's advance leaves, kept apart from the leave ledger: entered, saved and
// removed here, and moved between the two lists (an advance leave down into the ledger,
// a ledger line up into the advance list), each move in one transaction. The employee
// file sets GetEmpnum and shows the dialog modally; when it closes, the employee file's
// ledger and days used are refreshed (its Refresh_LeaveList).
//
// The entry is disabled until Add. A line clicked in the advance list is shown in the
// entry; saved after Add, it is replaced by the entry.
class frmLeavesAdvance : public Shell::MirraneWindow {
    Q_OBJECT
    Q_PROPERTY(QVariant GetEmpnum READ GetEmpnum WRITE setGetEmpnum)

public:
    // The entry's boxes by number: the leave code with its description (txtFileValue,
    // lblDescription), the remarks (memoFileValue), the dates (dtpFileValue) and the
    // two checks (chkFileValue).
    enum Box { CodeBox = 87, RemarksBox = 88 };
    enum Date { StartDate = 12, EndDate = 13 };
    enum Check { HalfDayCheck = 2, WithoutPayCheck = 3 };

    frmLeavesAdvance();

    QVariant GetEmpnum() const { return m_empnum; }
    // Another number: no employee handed over yet.
    void setGetEmpnum(const QVariant &value)
    {
        m_empnum = value.toString();
        m_employee.clear();
    }
    // The employee as the employee file loaded it (after GetEmpnum), whose advance leaves
    // these are: a save claims it (until the dialog is unloaded).
    void setEmployee(const Shell::LoadedEmployee &employee) { m_employee = employee; }

    // What the dialog's tests reach, by name: the entry's boxes are the field form's.
    Ui::FieldForm &form() { return m_form; }
    Ui::FlexGrid *advanceGrid() const { return mshLeavesAdvance; }
    Ui::FlexGrid *ledgerGrid() const { return mshLeaves; }
    QPushButton *addButton() const { return cmdAddLeaveAdvance; }
    QPushButton *removeButton() const { return cmdRemoveLeaveAdvance; }
    QPushButton *saveButton() const { return cmdSaveLeaveAdvance; }
    QPushButton *upButton() const { return cmdUp; }
    QPushButton *downButton() const { return cmdDown; }
    QPushButton *closeButton() const { return cmdExit; }

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onUnload() override;

private:
    void EnableEntry(bool enabled);
    // Enter in the code box: looks the typed code up (an empty box opens the list).
    bool codeEntered(QKeyEvent *event);
    void ClearEntry();
    void refreshLists();
    void loadLine();
    bool ValidateAdvanceLeave();
    void save();
    void remove();
    // After a Remove, done or refused: the lists as stored now, the entry on the first line.
    void showListsAfterRemoval();
    // Moves the current line of the advance list down into the ledger, or the ledger's up.
    void moveLine(bool down);
    void edited(bool needsCode);
    void updateChecks();
    // The value of the entry's argument `column` of a save: a field's, or the status.
    QString entryValue(const QString &column) const;
    // The entry's key: the values of the table's key columns but the employee number.
    QStringList entryKey() const;

    // The controls of the current load (nullptr while unloaded).
    Ui::FieldForm m_form;
    Ui::FlexGrid *mshLeavesAdvance = nullptr;
    Ui::FlexGrid *mshLeaves = nullptr;
    QPushButton *cmdAddLeaveAdvance = nullptr;
    QPushButton *cmdRemoveLeaveAdvance = nullptr;
    QPushButton *cmdSaveLeaveAdvance = nullptr;
    QPushButton *cmdUp = nullptr;
    QPushButton *cmdDown = nullptr;
    QPushButton *cmdExit = nullptr;

    QString m_empnum;
    Shell::LoadedEmployee m_employee;
    // The advance line shown in the entry: its key (code, start and end) as loaded, and
    // its version then (or the one the entry's last save left).
    std::optional<QStringList> m_loaded;
    Shell::LoadedVersion m_version;
};
