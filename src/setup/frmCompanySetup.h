#pragma once

#include "platform/ui/FieldForm.h"
#include "shell/LoadedVersion.h"
#include "shell/MirraneWindow.h"

#include <QString>

#include <initializer_list>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace Ui {
class DateBox;
class EntryBox;
} // namespace Ui

// The company profile window: every value of the company profile (gCompanySetup) on
// six tabs, declared as one field table. It reloads the profile when it opens, and Save
// checks the dates and numbers, copies every field back into the profile and stores it.
// The window is "changed" exactly while Save is enabled.
//
// Keys: Enter and Down move on, Up moves back (Up stops at the company name, Down at the
// last field of the entry order, which crosses the tabs and shows the tab it reaches),
// F3 opens the pick list of a code box, F2 saves from anywhere, Esc closes (asking first
// when something was changed), as does the close box.
class frmCompanySetup : public Shell::MirraneWindow {
    Q_OBJECT

public:
    frmCompanySetup();
    ~frmCompanySetup() override;

    bool hasUnsavedChanges() const override;

    // What the window's tests reach, by name: the field form holds the numbered
    // controls of the current load (form().txtFileValue ...).
    Ui::FieldForm &form() { return m_form; }
    const Ui::FieldForm &form() const { return m_form; }
    QTabWidget *tabs() const { return sstFileValue; }
    QPushButton *saveButton() const { return cmdSave; }
    QPushButton *closeButton() const { return cmdExit; }
    QPushButton *calendarStatusButton() const { return cmdCustomCalendarStatus; }
    QPushButton *restoreTaxButton() const { return cmdRestoreTaxLocation; }

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;
    QString messageTitle() const override;

private:
    // The controls of the current load.
    QTabWidget *sstFileValue = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdExit = nullptr;
    QPushButton *cmdCustomCalendarStatus = nullptr;
    QPushButton *cmdRestoreTaxLocation = nullptr;

    // Building the tabs.
    QWidget *buildTextPage(std::initializer_list<int> boxes);
    QWidget *buildGeneral();
    QWidget *buildPayrollSetup();
    QWidget *buildPaymentTransitions();
    QWidget *buildMiscs();
    void setFocusOrder();

    void save();
    void closeWindow();
    void restoreTaxData();
    void showCustomCalendarStatus();

    // The controls of the current load, by their numbers; a number the window does not
    // use holds nullptr. All empty while the window is unloaded.
    std::vector<Ui::EntryBox *> &txtFileValue;
    std::vector<Ui::DateBox *> &dtpFileValue;
    std::vector<QCheckBox *> &chkFileValue;
    std::vector<QRadioButton *> &optFileValue;
    // The pick buttons and description labels of the code boxes (0 is the bank's).
    std::vector<QToolButton *> &cmdShowList;
    std::vector<QLabel *> &lblDescription;
    Ui::FieldForm m_form;
    // The version of the profile that the boxes show, which a save claims, and then the
    // version the save left.
    Shell::LoadedVersion m_loadedVersion{QStringLiteral("CompanyProfile")};
};
