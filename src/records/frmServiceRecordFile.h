#pragma once

#include "platform/db/Call.h"
#include "platform/ui/FieldForm.h"
#include "shell/LoadedVersion.h"
#include "shell/MirraneWindow.h"

class QGroupBox;
class QPushButton;

// The entry window of one service record line. The service record list sets its
// properties (an empty line, or the list's current row) and shows it; Save writes the
// line, and closing the window shows the list again, read afresh.
class frmServiceRecordFile : public Shell::MirraneWindow {
    Q_OBJECT
    Q_PROPERTY(QString ServiceRecordEmpnum MEMBER ServiceRecordEmpnum)
    Q_PROPERTY(QString ServiceRecordDateStart MEMBER ServiceRecordDateStart)
    Q_PROPERTY(QString ServiceRecordDateEnd MEMBER ServiceRecordDateEnd)
    Q_PROPERTY(QString ServiceRecordPositionCode MEMBER ServiceRecordPositionCode)
    Q_PROPERTY(QString ServiceRecordSalCycleCode MEMBER ServiceRecordSalCycleCode)
    Q_PROPERTY(QString ServiceRecordAllowCycleCode MEMBER ServiceRecordAllowCycleCode)
    Q_PROPERTY(QString ServiceRecordEmpTypeCode MEMBER ServiceRecordEmpTypeCode)
    Q_PROPERTY(QString ServiceRecordCompanyCode MEMBER ServiceRecordCompanyCode)
    Q_PROPERTY(QString ServiceRecordRemarksCode MEMBER ServiceRecordRemarksCode)
    Q_PROPERTY(double ServiceRecordSalary MEMBER ServiceRecordSalary)
    Q_PROPERTY(double ServiceRecordAllowance MEMBER ServiceRecordAllowance)
    Q_PROPERTY(qint32 ActionMade MEMBER ActionMade)
    Q_PROPERTY(QString EndStatus MEMBER EndStatus)
    Q_PROPERTY(double MonthRate MEMBER MonthRate)
    Q_PROPERTY(double Longevity MEMBER Longevity)
    Q_PROPERTY(double HazardPay MEMBER HazardPay)
    Q_PROPERTY(double PERA MEMBER PERA)
    Q_PROPERTY(double AddCom MEMBER AddCom)
    Q_PROPERTY(double Laundry MEMBER Laundry)
    Q_PROPERTY(double Subsistence MEMBER Subsistence)
    Q_PROPERTY(double Masteral MEMBER Masteral)
    Q_PROPERTY(QString Department MEMBER Department)
    Q_PROPERTY(QString Remarks MEMBER Remarks)

public:
    // The boxes' numbers in txtFileValue.
    enum Box {
        NumberBox = 0,
        PositionBox = 1,
        CompanyBox = 2,
        EmploymentTypeBox = 3,
        AnnualRateBox = 4,
        SalaryCycleBox = 5,
        AllowanceBox = 6,
        AllowanceCycleBox = 7,
        RemarksCodeBox = 8,
        MonthlyRateBox = 9,
        LongevityBox = 10,
        HazardPayBox = 11,
        PeraBox = 12,
        SubsistenceBox = 13,
        AddComBox = 14,
        LaundryBox = 15,
        MasteralBox = 16,
        EndStatusBox = 17,
        DepartmentBox = 18,
        OtherRemarksBox = 19,
    };
    // The dates' numbers in dtpFileValue.
    enum Date { StartDate = 0, EndDate = 1 };

    frmServiceRecordFile();

    // The employee on screen in the list, as the list loaded it, whose line this is: a
    // save claims it.
    void setEmployee(const Shell::LoadedEmployee &employee) { m_employee = employee; }

    // The line, as the list hands it over: the six ...Code values are the descriptions
    // the list shows, turned back into codes as the window loads; the department is a code.
    QString ServiceRecordEmpnum;
    QString ServiceRecordDateStart;
    QString ServiceRecordDateEnd;
    QString ServiceRecordPositionCode;
    QString ServiceRecordSalCycleCode;
    QString ServiceRecordAllowCycleCode;
    QString ServiceRecordEmpTypeCode;
    QString ServiceRecordCompanyCode;
    QString ServiceRecordRemarksCode;
    double ServiceRecordSalary = 0;
    double ServiceRecordAllowance = 0;
    qint32 ActionMade = 0; // 0 Add, 1 View/Edit
    QString EndStatus;
    double MonthRate = 0;
    double Longevity = 0;
    double HazardPay = 0;
    double PERA = 0;
    double AddCom = 0;
    double Laundry = 0;
    double Subsistence = 0;
    double Masteral = 0;
    QString Department;
    QString Remarks;
    // The line's version as the list read it (Edit), which the correction claims.
    QString LineVersion;

    // Checks the line; on the first fault tells the user, puts the focus there and
    // returns false.
    bool ValidateServiceRecord();
    // Asks, then writes the line: 24 values to add one, 26 to correct the line opened.
    void Save();
    // Empties every box but the employee number.
    void ClearFields();
    void ShowDetails(bool shown);
    // Esc and Close: asks while the line has unsaved changes.
    void ConfirmExit();
    // The line as Save sends it.
    Db::Call SaveCall();

    // What the window's tests reach, by name: the field form and its boxes, and the
    // controls a clerk presses or reads.
    enum class Button { Clear, Save, Cancel };
    Ui::FieldForm &form() { return m_form; }
    // Box `number` of txtFileValue (Box).
    Ui::EntryBox *box(int number) const { return txtFileValue.at(std::size_t(number)); }
    QPushButton *button(Button which) const;
    // The frame of the details (the rates beside the line).
    QGroupBox *detailsFrame() const { return Frame3; }
    bool DetailsShown = false;

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;
    bool hasUnsavedChanges() const override;
    QString messageTitle() const override;

private:
    void endStatusRule();
    void describeCode(int index);
    void showOthers();
    bool previewKey(QKeyEvent *event);
    void rememberLine();

    std::vector<Ui::EntryBox *> &txtFileValue;
    QGroupBox *Frame3 = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdShowDetails = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;

    // The arguments naming the employee's line of `start` and annual `rate` (as typed).
    QList<Db::Value> lineKey(const QString &start, const QString &rate) const;

    Ui::FieldForm m_form;
    // The line a save corrects: the one opened (Edit) or the one this window saved last,
    // by its start date and annual rate as saved. Adding (and after Clear) there is none.
    bool m_correcting = false;
    QString m_lineStart;
    QString m_lineRate;
    Shell::LoadedEmployee m_employee;
    Shell::LoadedVersion m_lineVersion{QStringLiteral("ServiceRecordLine"), &m_employee};
    bool m_clearing = false;
};
