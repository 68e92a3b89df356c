#pragma once

#include "platform/ui/FieldForm.h"
#include "shell/LoadedVersion.h"
#include "shell/MirraneWindow.h"

class QComboBox;
class QLabel;
class QPushButton;

// Grants an allowance to the employee, or to every active employee, or changes it: a
// fixed amount or a percentage of the salary rate. The allowance list sets the
// properties and shows it modal.
class frmAllowanceFile : public Shell::MirraneWindow {
    Q_OBJECT
    Q_PROPERTY(QString AllowanceCode MEMBER AllowanceCode)
    Q_PROPERTY(QString AllowanceTitle MEMBER AllowanceTitle)
    Q_PROPERTY(QString Empnum MEMBER Empnum)
    Q_PROPERTY(QString EmpName MEMBER EmpName)
    Q_PROPERTY(QString Amount MEMBER Amount)
    Q_PROPERTY(QString DateGranted MEMBER DateGranted)
    Q_PROPERTY(QString Status MEMBER Status)
    Q_PROPERTY(QString Calculation MEMBER Calculation)
    Q_PROPERTY(QString ActionMade MEMBER ActionMade)
    Q_PROPERTY(QString RowVersion MEMBER RowVersion)

public:
    // The controls by number: txtFileValue (the title, the amount), dtpFileValue (the
    // date granted), chkFileValue (active) and optFileValue (the scope's two options).
    enum Box { TitleBox = 0, AmountBox = 1 };
    enum Date { GrantedDate = 0 };
    enum Check { ActiveCheck = 0 };
    enum Option { ThisEmployeeOption = 0, AllEmployeesOption = 1 };

    frmAllowanceFile();

    // The employee on screen in the list, as the list loaded it, whose line this is: a
    // save claims it.
    void setEmployee(const Shell::LoadedEmployee &employee) { m_employee = employee; }

    QString AllowanceCode; // the code, sent as it is (trimmed)
    QString AllowanceTitle; // code, " - " and description: shown only
    QString Empnum;
    QString EmpName;
    QString Amount;
    QString DateGranted;
    QString Status; // its first character is the active digit
    QString Calculation; // "02 ..." a salary percentage; anything else a fixed amount
    QString ActionMade;
    QString RowVersion; // the employee's line of the code as the list read it; "" none

    bool hasUnsavedChanges() const override { return m_form.isChanged(); }
    // OK: saves, reports and unloads; a failure leaves the window open with OK enabled.
    void Save();

    // What the window's tests reach, by name: the field form holds the numbered
    // controls (form().txtFileValue ...).
    Ui::FieldForm &form() { return m_form; }
    QComboBox *calculationList() const { return cmbFileValue; }
    QLabel *percentageLabel() const { return lblPercentage; }
    QPushButton *okButton() const { return cmdOK; }
    QPushButton *closeButton() const { return cmdExit; }

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onUnload() override;
    QString messageTitle() const override;

private:
    // The controls of the current load.
    QComboBox *cmbFileValue = nullptr;
    QLabel *lblPercentage = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdExit = nullptr;

    // The value of the field that names `column`.
    QString valueAt(const QString &column) const;
    // The amount box's text as an amount shows ("#,##0.00") when it reads as one.
    void tidyAmount();

    // The field form's controls by number.
    std::vector<Ui::EntryBox *> &txtFileValue;
    std::vector<Ui::DateBox *> &dtpFileValue;
    std::vector<QCheckBox *> &chkFileValue;
    std::vector<QRadioButton *> &optFileValue;
    Ui::FieldForm m_form;
    // The employee's line of the code as opened (or that there was none), which the save
    // claims.
    Shell::LoadedEmployee m_employee;
    Shell::LoadedVersion m_version{QStringLiteral("EmployeeAllowance"), &m_employee};
};
