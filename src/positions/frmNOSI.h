#pragma once

#include "platform/db/Call.h"
#include "platform/ui/FieldForm.h"
#include "shell/LoadedVersion.h"
#include "shell/MirraneWindow.h"

#include <QStringList>

#include <vector>

class QGridLayout;
class QLineEdit;
class QPushButton;
namespace Ui {
class DateBox;
class EntryBox;
} // namespace Ui

// The notice of step increment of one employee: a window of its own, shown modal by the
// list of notices. Mode "EDIT" (exactly) opens the saved notice of EffectivityDate and
// Empnum; any other mode opens a new notice, whose boxes stay disabled until an employee
// is picked. "Save and Print" saves the notice and, once the save went through, prints it.
class frmNOSI : public Shell::MirraneWindow {
    Q_OBJECT
    Q_PROPERTY(QString Mode READ Mode WRITE setMode)
    Q_PROPERTY(QString EffectivityDate READ EffectivityDate WRITE setEffectivityDate)
    Q_PROPERTY(QString Empnum READ Empnum WRITE setEmpnum)

public:
    // The boxes, by their txtFileValue numbers in the field form.
    enum Box {
        NewRateBox = 0,
        EmployeeNameBox = 37,
        DepartmentBox = 38,
        DesignationBox = 39,
        CurrentRateBox = 42,
        MeritStepsBox = 43,
        MeritAmountBox = 44,
        ServiceStepsBox = 45,
        ServiceAmountBox = 46,
        SignatoryBox = 47,
        ReasonBox = 50, // the reason-for-change code
        GradeCurrentBox,
        StepCurrentBox,
        GradeNewBox,
        StepNewBox,
        EmpnumBox, // hidden
    };
    // The date boxes: dtpFileValue numbers.
    enum Date { NoticeDateBox = 36, EffectivityDateBox = 40, AsOfDateBox = 41, PromotionDateBox = 48 };

    frmNOSI();

    QString Mode() const { return m_mode; }
    void setMode(const QString &value) { m_mode = value; }
    // "MM/dd/yyyy".
    QString EffectivityDate() const { return m_effectivityDate; }
    void setEffectivityDate(const QString &value) { m_effectivityDate = value; }
    QString Empnum() const { return m_empnum; }
    void setEmpnum(const QString &value) { m_empnum = value; }

    // Empties every text box and date box.
    void ClearAllFields();
    // Enables or disables every box and button, except the employee name, its pick
    // button and Close, which stay enabled.
    void EnableFields(bool state);
    // The employee-derived boxes for the employee number in the hidden box.
    void LoadDetails();
    // The default signatory: the active holder of plantilla item 1, else the company's
    // administrator.
    void GetExecutiveDirector();
    // The saved notice of EffectivityDate and Empnum.
    void LoadNotice();
    // Save and Print.
    void SaveAndPrint();

    // The save as the boxes stand, and the printout's 50 values.
    Db::Call saveCall() const;
    QStringList printValues() const;
    // The date of employment kept at the last employee pick ("" when none).
    QString keptDateEmployed() const { return m_dateEmployed; }

    // What the window's tests reach, by name: the boxes through the field form, and the
    // controls a clerk presses or reads, by the numbers the window's code uses.
    Ui::FieldForm &form() { return m_form; }
    enum class Button { OK, Exit };
    QLineEdit *description(int number) const { return lblDescription.at(std::size_t(number)); }
    QPushButton *listButton(int number) const { return cmdShowList.at(std::size_t(number)); }
    QPushButton *button(Button which) const { return which == Button::OK ? cmdOK : cmdExit; }

    // The pick buttons.
    void pickEmployee();
    void pickDepartment();
    // The salary-grade picker for the current side (false) or the new side (true).
    void pickGrade(bool newSide);
    void pickReason();

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onUnload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The window has no keys of its own: Esc does nothing.
    void reject() override { }

private:
    // The checks before a save; the first failing one tells the user and takes the focus.
    bool checkBeforeSave();
    void place();

    Ui::EntryBox *box(Box which) const;
    Ui::DateBox *date(Date which) const;
    // The boxes and their captions, labels and pick buttons in the window's grid.
    void layoutBoxes(QGridLayout *grid, QWidget *body);

    // The controls besides the boxes, by the names and indexes the code uses; numbers
    // without a control hold nullptr.
    std::vector<QLineEdit *> lblDescription; // 50: the reason's description
    std::vector<QPushButton *> cmdShowList; // 0 employee, 1 department, 2 and 3 grades, 50 reason
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdExit = nullptr;

    // The boxes: each its caption (its name in messages), rules and column of the notice.
    Ui::FieldForm m_form;
    QString m_mode;
    QString m_effectivityDate;
    QString m_empnum;
    QString m_dateEmployed;
    // The employee of the notice, as picked or as the notice opened named it: a save
    // claims it, so that the notice never lands on another employee who took the number.
    Shell::LoadedEmployee m_employee;
};
