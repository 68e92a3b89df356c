#pragma once

#include "platform/ui/FieldForm.h"
#include "shell/MirraneWindow.h"

class QPushButton;

// Takes an allowance off the employee, or off every employee, optionally only where
// the date granted and the status match. The allowance list sets the properties and
// shows it modal.
class frmDeleteAllowance : public Shell::MirraneWindow {
    Q_OBJECT
    Q_PROPERTY(QString AllowanceCode MEMBER AllowanceCode)
    Q_PROPERTY(QString AllowanceTitle MEMBER AllowanceTitle)
    Q_PROPERTY(QString Empnum MEMBER Empnum)
    Q_PROPERTY(QString EmpName MEMBER EmpName)
    Q_PROPERTY(QString DateGranted MEMBER DateGranted)
    Q_PROPERTY(QString Status MEMBER Status)

public:
    // The controls by number: txtFileValue (the title), chkFileValue (the two matches)
    // and optFileValue (the scope's two options).
    enum Box { TitleBox = 0 };
    enum Check { DateMatchCheck = 0, StatusMatchCheck = 1 };
    enum Option { ThisEmployeeOption = 0, AllEmployeesOption = 1 };

    frmDeleteAllowance();

    QString AllowanceCode;
    QString AllowanceTitle;
    QString Empnum;
    QString EmpName;
    QString DateGranted;
    QString Status;

    bool hasUnsavedChanges() const override { return m_form.isChanged(); }
    // OK: removes, reports and unloads; a failure leaves the window open.
    void Remove();

    // What the window's tests reach, by name: the field form holds the numbered
    // controls (form().txtFileValue ...).
    Ui::FieldForm &form() { return m_form; }
    QPushButton *okButton() const { return cmdOK; }
    QPushButton *closeButton() const { return cmdExit; }

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onUnload() override;
    QString messageTitle() const override;

private:
    // The controls of the current load.
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdExit = nullptr;

    // The value of the field that names `column`.
    QString valueAt(const QString &column) const;

    // The field form's controls by number.
    std::vector<Ui::EntryBox *> &txtFileValue;
    std::vector<QCheckBox *> &chkFileValue;
    std::vector<QRadioButton *> &optFileValue;
    Ui::FieldForm m_form;
};
