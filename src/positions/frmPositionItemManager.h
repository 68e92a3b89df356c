#pragma once

#include "platform/db/Recordset.h"
#include "platform/ui/FieldForm.h"
#include "shell/LoadedVersion.h"
#include "shell/MirraneWindow.h"

#include <QHash>

#include <array>

class QFrame;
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
//
// The boxes are the fields of one field form, each naming the column it shows.
// frmPositionItemManager.cpp: the table of fields, the argument lists of the two saves,
// the loading, the saves and the picks; frmPositionItemManagerLayout.cpp: the layout part
// by part (setupControls puts the parts together), the connections and the focus chain.
class frmPositionItemManager : public Shell::MirraneWindow {
    Q_OBJECT

public:
    // The boxes: txtFileValue numbers of the field form.
    enum Box {
        // Employee Details
        EmpNumBox,
        EmpNameBox,
        PositionBox,
        DeptCodeBox,
        DeptNameBox,
        GradeCurrentBox,
        StepCurrentBox,
        // Position Details
        GradeBox,
        StepBox,
        ItemTypeBox,
        DupCountBox,
        NatureBox,
        NatureDescriptionBox,
        PageBox,
        // The add/edit frame
        ItemBox,
        SlotBox,
        AddItemTypeBox,
        AddDupCountBox,
        DescriptionBox,
        PrevItemBox,
        PrevSlotBox,
        PrevGradeBox,
        PrevStepBox,
    };
    // The date box: a dtpFileValue number.
    enum Date { EffectivityDate = 0 };

    frmPositionItemManager();
    ~frmPositionItemManager() override;

    void LoadPositionList();
    Db::Recordset GetPositionEmployeesList();

    // What the window's tests reach, by name: the boxes through the field form, and the
    // controls a clerk presses or reads.
    Ui::FieldForm &form() { return m_form; }
    enum class Button { AddNew, Edit, ChangeEmployee, Save, SaveItem };
    QPushButton *button(Button which) const;
    Ui::FlexGrid *itemList() const { return grdPositionList; }
    QScrollBar *dupCountBar() const { return flscrDupCount; }
    QFrame *itemFrame() const { return fmePositionFile; }

    // The old key of the item in the frame (empty for a new item): item, page, type, PT #.
    std::array<QString, 4> oldKey() const { return m_oldKey; }

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onUnload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The layout, part by part (setupControls puts them together).
    void buildList(QWidget *body);
    QWidget *buildButtonStrip(QWidget *body);
    void addEmployeeDetails(QVBoxLayout *details, QWidget *body);
    void addPositionDetails(QVBoxLayout *details, QWidget *body);
    void addClosingButtons(QVBoxLayout *details, QWidget *body);
    QWidget *buildListArea(QWidget *body);
    void buildItemFrame(QWidget *listArea);
    void connectDetails();
    void setFocusChain();
    // A box with its caption above it, `width` wide (0: as wide as there is room), moved
    // into `parent`.
    QVBoxLayout *captioned(QWidget *control, Ui::Field::Kind kind, int index, int width, QWidget *parent);
    QVBoxLayout *captioned(Box box, int width, QWidget *parent);

    Ui::EntryBox *box(Box which) const;
    Ui::DateBox *effectivityDate() const;
    // The current row of the list by column name; its key (item, page, type, PT #).
    QString listed(const QString &column) const;
    QStringList listedKey() const;
    // The list's column of that name (-1: none).
    int listColumn(const QString &name) const;

    void LoadItemEmployee(const QStringList &key);
    void LoadItemSalaryGrade(const QStringList &key);
    void enterRow();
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
    void pickSalary(Box grade, Box step, QPushButton *save);
    void saveDetails();

    Ui::FlexGrid *grdPositionList = nullptr;
    QPushButton *cmdAddNew = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdRefresh = nullptr;
    QPushButton *cmdExit = nullptr;

    // Employee Details and Position Details.
    QPushButton *cmdChangeEmployee = nullptr;
    QPushButton *cmdChangeDepartment = nullptr;
    QPushButton *cmdSalaryTableCurrent = nullptr;
    QPushButton *cmdShowSalaryTable = nullptr;
    QPushButton *cmdItemType = nullptr;
    QScrollBar *flscrDupCount = nullptr;
    QPushButton *cmdNatureList = nullptr;
    QPushButton *cmdSave = nullptr;

    // The add/edit frame.
    QFrame *fmePositionFile = nullptr;
    QPushButton *cmdShowSalaryTablePrev = nullptr;
    QPushButton *cmdSaveItem = nullptr;
    QPushButton *cmdCancel = nullptr;

    Ui::FieldForm m_form;
    std::array<QString, 4> m_oldKey;
    // The version of the item in the frame as its list row gave it, which the item's save
    // claims; of the item and its holder as the details show them, which the details'
    // save claims.
    Shell::LoadedVersion m_frameVersion{QStringLiteral("PositionItem")};
    Shell::LoadedVersion m_itemVersion{QStringLiteral("PositionItem")};
    Shell::LoadedVersion m_holderVersion{QStringLiteral("Employee")};
    QString m_oldItemType;
    QString m_oldDupCount;
    bool m_entering = false;
};
