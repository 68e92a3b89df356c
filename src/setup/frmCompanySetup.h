#pragma once

#include <initializer_list>
#include <utility>

#include "shell/MirraneWindow.h"

#include <QString>

#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace Ui {
class DateBox;
class EntryBox;
class FocusColours;
} // namespace Ui

// The company profile window: every value of the company profile (gCompanySetup) on
// six tabs. It reloads the profile when it opens, and Save copies every field back into
// the profile and stores it. The window is "changed" exactly while Save is enabled.
//
// Keys: Enter and Down move on, Up moves back (Up stops at the company name, Down at the
// last field of the entry order), F3 opens the pick list of a code box, F2 saves from
// anywhere, Esc closes (asking first when something was changed).
class frmCompanySetup : public Shell::MirraneWindow {
    Q_OBJECT

public:
    frmCompanySetup();
    ~frmCompanySetup() override;

    // The controls of the current load, by their numbers; a number the window does not
    // use holds nullptr. All empty while the window is unloaded.
    std::vector<Ui::EntryBox *> txtFileValue;
    std::vector<Ui::DateBox *> dtpFileValue;
    std::vector<QCheckBox *> chkFileValue;
    std::vector<QRadioButton *> optFileValue;
    // The pick buttons and description labels of the code boxes (0 is the bank's).
    std::vector<QToolButton *> cmdShowList;
    std::vector<QLabel *> lblDescription;
    QTabWidget *sstFileValue = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdExit = nullptr;
    QPushButton *cmdCustomCalendarStatus = nullptr;
    QPushButton *cmdRestoreTaxLocation = nullptr;

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Building the tabs.
    QWidget *buildTextPage(std::initializer_list<std::pair<const char *, int>> rows);
    QWidget *buildGeneral();
    QWidget *buildPayrollProfile();
    QWidget *buildPayrollSetup();
    QWidget *buildPaymentTransitions();
    QWidget *buildMiscs();
    QWidget *buildReports();
    Ui::EntryBox *makeText(int index, QWidget *parent);
    Ui::DateBox *makeDate(int index, QWidget *parent);
    QCheckBox *makeCheck(int index, const QString &text, QWidget *parent);
    QRadioButton *makeOption(int index, const QString &text, QWidget *parent);
    QLabel *makeCaption(const QString &text, QWidget *buddy, QWidget *parent);
    // A code box with its pick button and description label.
    void addCodedRow(QGridLayout *grid, QWidget *parent, int row, const QString &caption, int index, int button);
    void setFocusOrder();

    void fillFields();
    void copyFieldsToProfile();
    // The first date box that holds a partial or impossible date, else nullptr.
    Ui::DateBox *invalidDateBox() const;

    void setChanged();
    void save();
    void closeWindow();
    void pick(int textIndex);
    void restoreTaxData();
    void showCustomCalendarStatus();

    bool handleKey(QWidget *focused, int key);
    void moveFocus(bool forward);

    Ui::FocusColours *m_colours = nullptr;
    // The fields that come before Save in the entry order, the company name first.
    std::vector<QWidget *> m_entryOrder;
    // The caption of each date box, for messages.
    std::vector<QString> m_dateCaptions;
};
