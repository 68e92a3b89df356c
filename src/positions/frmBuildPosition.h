#pragma once

#include "platform/db/Recordset.h"
#include "platform/ui/FieldForm.h"
#include "shell/MirraneWindow.h"

#include <QStringList>

#include <vector>

class QAbstractButton;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QToolButton;

namespace Ui {
class EntryBox;
class FlexGrid;
} // namespace Ui

// The position build file: one position of tbcPosition (code, description, status,
// current and previous plantilla settings) and the employees who hold it. A position
// is found by its code (typed, or picked from the position list) or by its current
// item number; "Add Position" adds one under the next free code, which the save
// allocates itself, so two clerks adding at once get two codes.
class frmBuildPosition : public Shell::MirraneWindow {
    Q_OBJECT

public:
    // The boxes: txtFileValue numbers of the field form, each naming its column of the
    // position record; and the status, chkFileValue(StatusCheck).
    enum Box {
        CodeBox,
        DescriptionBox,
        // Current settings
        ItemBox,
        GradeBox,
        SlotsBox,
        StepBox,
        // Previous settings
        PrevItemBox,
        PrevGradeBox,
        PrevSlotsBox,
        PrevStepBox,
    };
    enum Check { StatusCheck = 0 };
    enum Operation { View = 0, Add = 1 };

    frmBuildPosition();
    ~frmBuildPosition() override;

    // 1 add, 0 view; any other value is only kept.
    void ChangeOperation(int operation);
    int operation() const { return m_operation; }
    // The holders of a position, and of an item number.
    Db::Recordset GetPositionEmployees(const QString &code);
    Db::Recordset GetPositionEmployeesPerItem(const QString &item);
    // One more than the largest numeric position code (the codes of other forms aside);
    // 0, after the message, when it cannot be read: a failed read is told by the command
    // guard alone (and sets `failed`), a read without a row by a warning. Needs only the
    // session.
    static qint64 NextPositionCode(bool *failed = nullptr);

    // What the window's tests reach, by name: the boxes through the field form, and the
    // controls a clerk presses or reads.
    Ui::FieldForm &form() { return m_form; }
    enum class Button { Add, SaveAll, PerItemList };
    QAbstractButton *button(Button which) const;
    Ui::FlexGrid *holderList() const { return grdMain; }
    QLabel *takenLabel() const { return lblTaken; }

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;

private:
    void ClearPositionFields();
    void LoadPositionByCode();
    void LoadPositionByItem();
    // Fills the record from a look-up's first row; false (boxes cleared) when none.
    bool showRecord(Db::Recordset &record);
    // The holders into the list; the "Slots taken" count shows only when `countShown`
    // and there are holders.
    void showHolders(Db::Recordset holders, bool countShown);
    void addClicked();
    void lookUpClicked();
    void perItemClicked();
    void save();
    // Enter in a box: the look-ups of the code and item boxes, then the box's text
    // selected; the focus stays.
    bool enterPressed(QWidget *target, QKeyEvent *event);

    Ui::EntryBox *box(Box which) const;
    QCheckBox *statusCheck() const;

    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdSaveAll = nullptr;
    QPushButton *cmdExit = nullptr;
    QToolButton *cmdLookUp = nullptr;
    QToolButton *cmdPerItemList = nullptr;
    Ui::FlexGrid *grdMain = nullptr;
    QLabel *lblTaken = nullptr;

    Ui::FieldForm m_form;
    // The look-up row the fields load from.
    Db::Recordset *m_record = nullptr;
    int m_operation = View;
    bool m_notActivated = false;
    QString m_proposedCode;
    // The position found: its code and the values after the code as read, which a save of
    // that code sends with its own so that it writes them only while the position holds
    // them. A save of any other code adds a position.
    QString m_loadedCode;
    QStringList m_loadedValues;
};
