#pragma once

#include "platform/core/Currency.h"
#include "platform/db/Call.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "server/MasterTable.h"

#include <QPixmap>
#include <QString>

#include <functional>
#include <vector>

class QLabel;

// The employee record: every master-file field of one employee, loaded in one call by
// employee number and read through read-only properties. The same class carries the
// employee's sub-list queries, the saves of the master record, the photo and a few
// further reads.
//
// The program shares one instance, gEmployeeProfile(); a window that must look at
// another employee without disturbing it makes a private instance.
//
// Fields are held as text, as the database gives them: dates as "MM/dd/yyyy" ("" for no
// date), switches as "1"/"0", NULL as "". The twelve rates are held as Core::Currency
// and read back as plain decimal text without trailing zeros ("1234.5", "0").
//
// Queries hand out record sets in one of two shapes:
//   - a closed set: the instance's own record set, closed, still carrying its call. It
//     keeps the rows just read for FillGrid (shell/modGridFunctions.h) to take, so the
//     call runs once; opened again by anyone else it runs the call afresh. The next
//     query of the instance closes and reuses that very object, so hand it to the grid
//     before calling the instance again;
//   - an open result: a record set of the caller's own, open on its first row.
//
// Nothing here catches a database error: a failing call throws Db::Error to the caller.
// The saves refuse, before anything is sent, a date that is neither blank nor complete
// (a half-typed "12/3-/----") and an amount or number that is not a number.
class clsEmployeeProfile {
public:
    // `connection` is for tools and tests; without one the record uses the session's
    // connection (the login component's) at each call.
    explicit clsEmployeeProfile(Db::Connection *connection = nullptr);
    clsEmployeeProfile(const clsEmployeeProfile &) = delete;
    clsEmployeeProfile &operator=(const clsEmployeeProfile &) = delete;

    // The properties, in interface order. Photo is never set: the picture travels
    // through GetPhoto and SavePhoto. AdCom, PERA, Subsistence, Laundry, HazardPay and
    // Longevity are set by GetAttendanceData alone.
    QString MasteralDate() const { return m_loaded.MasteralDate; }
    QString LongevityDate() const { return m_loaded.LongevityDate; }
    QString EffectivityDate() const { return m_loaded.EffectivityDate; }
    QString PrevRate() const { return m_loaded.PrevRate; }
    QString NextRate() const { return m_loaded.NextRate; }
    QString Empnum() const { return m_loaded.Empnum; }
    QString Lastname() const { return m_loaded.Lastname; }
    QString Middlename() const { return m_loaded.Middlename; }
    QString Firstname() const { return m_loaded.Firstname; }
    QString BirthPlace() const { return m_loaded.BirthPlace; }
    QString BirthDate() const { return m_loaded.BirthDate; }
    QString ZIPCode() const { return m_loaded.ZIPCode; }
    QString Barangay() const { return m_loaded.Barangay; }
    QString Street() const { return m_loaded.Street; }
    QString GenderCode() const { return m_loaded.GenderCode; }
    QString PositionCode() const { return m_loaded.PositionCode; }
    QString CivilStatusCode() const { return m_loaded.CivilStatusCode; }
    QString DepartmentCode() const { return m_loaded.DepartmentCode; }
    QString Height() const { return m_loaded.Height; }
    QString Weight() const { return m_loaded.Weight; }
    QString NationalityCode() const { return m_loaded.NationalityCode; }
    QString ReligionCode() const { return m_loaded.ReligionCode; }
    QString TaxStatus() const { return m_loaded.TaxStatus; }
    QString DateEmployed() const { return m_loaded.DateEmployed; }
    QString EmploymentTypeCode() const { return m_loaded.EmploymentTypeCode; }
    QString SpouseName() const { return m_loaded.SpouseName; }
    QString SpouseJob() const { return m_loaded.SpouseJob; }
    QString EmploymentMode() const { return m_loaded.EmploymentMode; }
    QString BloodTypeCode() const { return m_loaded.BloodTypeCode; }
    QString IQRatingCode() const { return m_loaded.IQRatingCode; }
    QString FatherName() const { return m_loaded.FatherName; }
    QString MotherName() const { return m_loaded.MotherName; }
    QString FatherJob() const { return m_loaded.FatherJob; }
    QString MotherJob() const { return m_loaded.MotherJob; }
    QString FatherAddress() const { return m_loaded.FatherAddress; }
    QString MotherAddress() const { return m_loaded.MotherAddress; }
    QString DateResigned() const { return m_loaded.DateResigned; }
    QString ReasonResigned() const { return m_loaded.ReasonResigned; }
    QString Commendation() const { return m_loaded.Commendation; }
    QString SalaryGrade() const { return m_loaded.SalaryGrade; }
    QString SalGradeStep() const { return m_loaded.SalGradeStep; }
    QString MaidenName() const { return m_loaded.MaidenName; }
    QString FatherBirthPlace() const { return m_loaded.FatherBirthPlace; }
    QString MotherBirthPlace() const { return m_loaded.MotherBirthPlace; }
    QString EmployeeStatusCode() const { return m_loaded.EmployeeStatusCode; }
    QString MinuteRate() const { return m_loaded.MinuteRate.toString(); }
    QString HourRate() const { return m_loaded.HourRate.toString(); }
    QString DayRate() const { return m_loaded.DayRate.toString(); }
    QString MonthRate() const { return m_loaded.MonthRate.toString(); }
    QString DMark() const { return m_loaded.DMark; }
    QString Children() const { return m_loaded.Children; }
    QString ReportGroupCode() const { return m_loaded.ReportGroupCode; }
    QString SalarySchemeCode() const { return m_loaded.SalarySchemeCode; }
    QPixmap Photo() const { return {}; }
    QString HomeNum() const { return m_loaded.HomeNum; }
    QString BusinessNum() const { return m_loaded.BusinessNum; }
    QString MobileNum() const { return m_loaded.MobileNum; }
    QString FaxNum() const { return m_loaded.FaxNum; }
    QString EmailAdd() const { return m_loaded.EmailAdd; }
    QString Website() const { return m_loaded.Website; }
    QString OtherNum() const { return m_loaded.OtherNum; }
    QString PersonName() const { return m_loaded.PersonName; }
    QString PersonNum() const { return m_loaded.PersonNum; }
    QString GSNumber() const { return m_loaded.GSNumber; }
    QString TIN() const { return m_loaded.TIN; }
    QString PHICNumber() const { return m_loaded.PHICNumber; }
    QString PRCNumber() const { return m_loaded.PRCNumber; }
    QString PagNumber() const { return m_loaded.PagNumber; }
    QString BankAccount() const { return m_loaded.BankAccount; }
    QString Page() const { return m_loaded.Page; }
    QString NatureCode() const { return m_loaded.NatureCode; }
    QString SalStepDate() const { return m_loaded.SalStepDate; }
    QString AdCom() const { return m_allowances.AdCom; }
    QString PERA() const { return m_allowances.PERA; }
    QString Subsistence() const { return m_allowances.Subsistence; }
    QString Laundry() const { return m_allowances.Laundry; }
    QString HazardPay() const { return m_allowances.HazardPay; }
    QString Longevity() const { return m_allowances.Longevity; }
    QString Item() const { return m_loaded.Item; }
    QString SectionCode() const { return m_loaded.SectionCode; }
    QString ComputeTax() const { return m_loaded.ComputeTax; }
    QString ComputeSSS() const { return m_loaded.ComputeSSS; }
    QString ComputePHIC() const { return m_loaded.ComputePHIC; }
    QString ComputePAGIBIG() const { return m_loaded.ComputePAGIBIG; }
    QString Compute13thMonth() const { return m_loaded.Compute13thMonth; }
    QString ComputeUnion() const { return m_loaded.ComputeUnion; }
    QString ComputePERA() const { return m_loaded.ComputePERA; }
    QString ComputeSkip() const { return m_loaded.ComputeSkip; }
    QString MinuteRate2() const { return m_loaded.MinuteRate2.toString(); }
    QString HourRate2() const { return m_loaded.HourRate2.toString(); }
    QString DayRate2() const { return m_loaded.DayRate2.toString(); }
    QString MonthRate2() const { return m_loaded.MonthRate2.toString(); }
    QString IsCash() const { return m_loaded.IsCash; }
    QString MinuteRate3() const { return m_loaded.MinuteRate3.toString(); }
    QString HourRate3() const { return m_loaded.HourRate3.toString(); }
    QString DayRate3() const { return m_loaded.DayRate3.toString(); }
    QString MonthRate3() const { return m_loaded.MonthRate3.toString(); }
    QString LinkNum() const { return m_loaded.LinkNum; }
    QString ComputeLongevity() const { return m_loaded.ComputeLongevity; }
    QString MI() const { return m_loaded.MI; }
    QString ContractStart() const { return m_loaded.ContractStart; }
    QString ContractEnd() const { return m_loaded.ContractEnd; }
    bool Masteral() const { return m_loaded.Masteral; }
    QString Remarks() const { return m_loaded.Remarks; }
    qint16 YearDays() const { return m_loaded.YearDays; }
    qint16 VacationLeave() const { return m_loaded.VacationLeave; }
    qint16 SickLeave() const { return m_loaded.SickLeave; }
    QString MachineNum() const { return m_loaded.MachineNum; }
    QString PeraaNumber() const { return m_loaded.PeraaNumber; }
    QString NameTitle() const { return m_loaded.NameTitle; }
    QString PositionTitle() const { return m_loaded.PositionTitle; }
    QString PRCExpiryDate() const { return m_loaded.PRCExpiryDate; }
    QString CasualDate() const { return m_loaded.CasualDate; }
    QString ProbationaryDate() const { return m_loaded.ProbationaryDate; }
    QString RegularizationDate() const { return m_loaded.RegularizationDate; }

    // Loads the employee; false when no employee has the number, which empties every
    // loaded property (the six allowance figures keep their values). The empty number
    // is looked up like any other. Only the first row of the result is read.
    bool GetEmployeeProfile(const QString &number);

    // The sub-lists, as closed sets (GetAttendance and GetProvAddress: open results).
    // The pay date is "MM/dd/yyyy" or "" for the current payroll.
    Db::Recordset &GetTraining(const QString &number);
    Db::Recordset &GetExamination(const QString &number);
    Db::Recordset &GetServiceRecord(const QString &number);
    Db::Recordset &GetDependents(const QString &number);
    Db::Recordset &GetLeave(const QString &number);
    Db::Recordset &GetSkill(const QString &number);
    Db::Recordset &GetOffense(const QString &number);
    Db::Recordset &GetIDCode(const QString &number);
    Db::Recordset &GetContact(const QString &number);
    Db::Recordset &GetLeaveUsage(const QString &number);
    Db::Recordset &GetEducation(const QString &number);
    Db::Recordset &GetMedicalRecord(const QString &number);
    Db::Recordset &GetMembership(const QString &number);
    Db::Recordset &GetAccomp(const QString &number);
    Db::Recordset &GetAllowance(const QString &number, const QString &payDate);
    Db::Recordset GetAttendance(const QString &number, const QString &payDate);
    Db::Recordset &GetOvertime(const QString &number, const QString &payDate);
    // Street, Barangay and ZIPCode; no row when the employee has no provincial address.
    Db::Recordset GetProvAddress(const QString &number);

    // The five groups of the master record, each saved by one call in the order of its
    // fields (the values and their order are those of the master's declaration,
    // server/MasterTable.h). Every save inserts the employee's row when the number is
    // new, else updates its group. Dates are "MM/dd/yyyy", or "" / "--/--/----" for
    // none. Mode is what the employee file sends, "0".
    using Identification = Server::MasterIdentification;
    using OtherDetails = Server::MasterOtherDetails;
    using Employment = Server::MasterEmployment;
    using WageTax = Server::MasterWageTax;
    using Contacts = Server::MasterContacts;

    void SaveIdentification(const Identification &values);
    void SaveOtherDetails(const OtherDetails &values);
    void SaveEmployment(const Employment &values);
    void SaveWageTax(const WageTax &values);
    void SaveContacts(const Contacts &values);

    // The calls the saves send, for logs and tests (Db::Call::text() gives the statement
    // form). They throw Db::Error for a date or number that cannot be sent.
    static Db::Call identificationCall(const Identification &values);
    static Db::Call otherDetailsCall(const OtherDetails &values);
    static Db::Call employmentCall(const Employment &values);
    static Db::Call wageTaxCall(const WageTax &values);
    static Db::Call contactsCall(const Contacts &values);

    // Members kept for the record's interface; each does nothing. The employee file
    // saves dependents, skills, offenses and leaves row by row with calls of its own.
    void SaveGerationOptions(const QString &number);
    void SaveIDCodes(const QString &number);
    void SaveContactsNumbers(const QString &number);
    void SaveDependents(const QString &number);
    void SaveLeaves(const QString &number);
    void SaveLeavesLedger(const QString &number);
    void SaveSpecialSkills(const QString &number);
    void SaveOffenses(const QString &number);

    // A scope on the session connection for a Save All: the saves made while it lives
    // land together when it is committed, and none of them when it ends without that.
    //     auto scope = gEmployeeProfile().BeginTransaction();
    //     ... the saves ...
    //     scope.commit();
    Db::Connection::Transaction BeginTransaction();

    // The photo, a picture file's bytes in the employee's master row. SavePhoto stores
    // the file at `path` (at most MaxPhotoBytes, and only when it reads as a picture)
    // for the number without surrounding blanks; an employee without a row gets
    // nothing. GetPhoto gives the stored picture, or a null pixmap when there is none
    // or the stored bytes are no picture; the QLabel form shows it or clears the label.
    static constexpr qint64 MaxPhotoBytes = 5 * 1024 * 1024;
    void SavePhoto(const QString &number, const QString &path);
    QPixmap GetPhoto(const QString &number, const QString &mode);
    void GetPhoto(const QString &number, const QString &mode, QLabel &image);

    // Sets AdCom, PERA, Subsistence, Laundry, HazardPay and Longevity from the
    // employee's attendance data, all "" when there is none.
    void GetAttendanceData(const QString &number);
    // The salary history, newest first: the date covered, then the monthly rate,
    // longevity pay, hazard pay, PERA, additional compensation, laundry and
    // subsistence allowances. A closed set.
    Db::Recordset &GetRateHistory(const QString &number);
    Db::Recordset GetDelays(const QString &number, const QString &text);
    Db::Recordset GetStore(const QString &number, const QString &text);
    // The compute switches of the payroll ("1" on, anything else off) for an employee
    // who has a row.
    void SaveComputeStatus(const QString &number, const QString &computeTax, const QString &computeSSS,
        const QString &computePHIC, const QString &computePAGIBIG, const QString &compute13thMonth,
        const QString &computeUnion, const QString &computePERA, const QString &computeSkip);
    // The link number of the person with these names (the first record of the person),
    // or `number` when no record has them.
    QString GetFirstLinkNum(
        const QString &number, const QString &lastName, const QString &firstName, const QString &middleName);
    // Values 6 to 8 are amounts.
    void SaveEmployeeStore(const QString &number, const QString &text2, const QString &text3, const QString &text4,
        const QString &text5, const QString &amount6, const QString &amount7, const QString &amount8,
        const QString &text9, quint8 value10);
    // The employees of a pay group whose net pay fell below zero in the current payroll.
    // The group defaults to "R", written back to the caller's variable. The payroll
    // date is the company profile's current one ("MM/dd/yyyy"), asked of the source
    // that the company setup hands in (setPayrollDateSource).
    Db::Recordset GetNegativeEmployees(QString &group);
    // Where GetNegativeEmployees reads the current payroll date; the company setup sets
    // it as it registers its windows.
    static void setPayrollDateSource(std::function<QString()> source);

    // Vacation and sick leave days used, as the database gives them; "0" for an
    // employee without usage. The employee file shows them beside the allotments.
    struct LeaveUsage {
        QString VLDays = QStringLiteral("0");
        QString SLDays = QStringLiteral("0");
    };
    LeaveUsage LoadLeaveUsage(const QString &number);
    // The last value goes without quotes, so it must be a number.
    void SaveLeave(const QString &number, double vacationLeave, double sickLeave, const QString &last);

    // The loaded value of a master column as its property gives it ("" for a column the
    // load does not read): the rates as plain decimal text, the masteral switch "1"/"0",
    // the day counts as whole numbers.
    QString value(const Server::MasterColumn &column) const;

    // The last call any operation built (a query or a save), for logs.
    const Db::Call &statement() const { return m_statement; }

private:
    // The members GetEmployeeProfile fills.
    using Loaded = Server::MasterRow;
    struct Allowances {
        QString AdCom, PERA, Subsistence, Laundry, HazardPay, Longevity;
    };

    Db::Connection &connection() const;
    Db::Recordset &closedSet(const Db::Call &call);
    Db::Recordset openResult(const Db::Call &call);
    void execute(const Db::Call &call);

    Db::Connection *m_connection;
    Loaded m_loaded;
    Allowances m_allowances;
    Db::Call m_statement;
    Db::Recordset m_records;
    // Where each master column stands in the load's result (-1: not there), for the
    // result's column names as they were last seen: the load reads by position.
    QStringList m_loadColumns;
    std::vector<int> m_loadPlaces;
};

// The program's one employee record, created on first use.
clsEmployeeProfile &gEmployeeProfile();
// Releases it with the session; the next use creates a fresh, empty one.
void releaseEmployeeProfile();
