#pragma once

#include "platform/db/Recordset.h"
#include "platform/ui/FieldForm.h"
#include "shell/MirraneWindow.h"

#include <QHash>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QVBoxLayout;

namespace Ui {
class DateBox;
class EntryBox;
class FlexGrid;
} // namespace Ui

// The plantilla item manager: every item (item number, page, item type, PT #) in a
// list; for the current row the holder ("Employee Details") and the item's own details
// ("Position Details") with their Save; a frame over the list adds or edits an item;
// Delete on the list removes one.
class frmPositionItemManager : public Shell::MirraneWindow {
    Q_OBJECT

public:
    frmPositionItemManager();
    ~frmPositionItemManager() override;

    void LoadPositionList();
    Db::Recordset GetPositionEmployeesList();

    // What the window's tests reach, by name: the controls a clerk presses or reads.
    enum class Button { AddNew, Edit, ChangeEmployee, Save, SaveItem };
    enum class TextBox {
        // Employee Details and Position Details.
        Empnum,
        EmpName,
        Position,
        DeptName,
        SalaryGradeCurrent,
        SalaryStepCurrent,
        ItemType,
        DupCount,
        Page,
        // The add/edit frame.
        Item,
        Slot,
        AddItemType,
        AddDupCount,
        Description,
    };
    QPushButton *button(Button which) const;
    QLineEdit *textBox(TextBox which) const;
    Ui::FlexGrid *itemList() const { return grdPositionList; }
    QScrollBar *dupCountBar() const { return flscrDupCount; }
    Ui::DateBox *effectivityDate() const { return dtpEffectivityDate; }
    QFrame *itemFrame() const { return fmePositionFile; }

    // The old key of the item in the frame (empty for a new item): item, page, type, PT #.
    std::array<QString, 4> oldKey() const { return m_oldKey; }

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onUnload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Box `box` (-1: the effectivity date) with its caption above it, `width` wide (0: as
    // wide as there is room), moved into `parent`.
    QVBoxLayout *captioned(int box, int width, QWidget *parent);
    void LoadItemEmployee(const QString &item, const QString &page, const QString &type, const QString &pt);
    void LoadItemSalaryGrade(const QString &item, const QString &page, const QString &type, const QString &pt);
    void enterRow();
    QString cell(int column) const;
    bool hasItems() const;
    // Makes the row of that key current (the first row when it is gone).
    void selectItem(const QStringList &key);
    void addNewClicked();
    void editClicked();
    void saveItem();
    void deleteItem();
    void changeEmployee();
    void changeDepartment();
    void changeItemType();
    void changeNature();
    // The salary-grade table as a picker, into these two boxes.
    void pickSalary(QLineEdit *grade, QLineEdit *step, QPushButton *save);
    void saveDetails();

    Ui::FlexGrid *grdPositionList = nullptr;
    QPushButton *cmdAddNew = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdRefresh = nullptr;
    QPushButton *cmdExit = nullptr;

    // Employee Details and Position Details.
    QLineEdit *txtEmpnum = nullptr;
    QLineEdit *txtEmpName = nullptr;
    QPushButton *cmdChangeEmployee = nullptr;
    QLineEdit *txtPosition = nullptr;
    QLineEdit *txtDeptCode = nullptr;
    QLineEdit *txtDeptName = nullptr;
    QPushButton *cmdChangeDepartment = nullptr;
    QLineEdit *txtSalaryGradeCurrent = nullptr;
    QLineEdit *txtSalaryStepCurrent = nullptr;
    QPushButton *cmdSalaryTableCurrent = nullptr;
    QLineEdit *txtSalaryGrade = nullptr;
    QLineEdit *txtSalaryStep = nullptr;
    QPushButton *cmdShowSalaryTable = nullptr;
    QLineEdit *txtItemType = nullptr;
    QPushButton *cmdItemType = nullptr;
    QLineEdit *txtDupCount = nullptr;
    QScrollBar *flscrDupCount = nullptr;
    Ui::DateBox *dtpEffectivityDate = nullptr;
    Ui::EntryBox *txtNature = nullptr;
    QPushButton *cmdNatureList = nullptr;
    QLineEdit *lblDescription = nullptr;
    QLineEdit *txtPage = nullptr;
    QPushButton *cmdSave = nullptr;

    // The add/edit frame.
    QFrame *fmePositionFile = nullptr;
    Ui::EntryBox *txtItem = nullptr;
    Ui::EntryBox *txtSlot = nullptr;
    Ui::EntryBox *txtAddItemType = nullptr;
    Ui::EntryBox *txtAddDupCount = nullptr;
    Ui::EntryBox *txtDescription = nullptr;
    Ui::EntryBox *txtPrevItem = nullptr;
    Ui::EntryBox *txtPrevSlot = nullptr;
    QLineEdit *txtPrevSalaryGrade = nullptr;
    QLineEdit *txtPrevSalaryStep = nullptr;
    QPushButton *cmdShowSalaryTablePrev = nullptr;
    QPushButton *cmdSaveItem = nullptr;
    QPushButton *cmdCancel = nullptr;

    Ui::FieldForm m_form;
    std::array<QString, 4> m_oldKey;
    // The version of each listed item as the list was read (sp_Mirrane_GetPositionItemVersions,
    // read before the list), by its key; and the version of the item in the frame, which
    // its save claims.
    QHash<QString, qint64> m_itemVersions;
    qint64 m_frameVersion = 0;
    QString m_oldItemType;
    QString m_oldDupCount;
    bool m_entering = false;
};
