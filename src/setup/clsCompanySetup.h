#pragma once

#include "platform/db/Call.h"
#include "platform/db/Recordset.h"

#include <QString>

namespace Db {
class Connection;
}

// The company profile: the one row of company-wide settings (name and address, the
// government numbers and signatories, the payroll calendar and its statuses, the
// calendar factors, the remittance file paths), held as text as the row gives it:
// dates "MM/dd/yyyy", flags "True" / "False", statuses "1" / "0", numbers as their
// text. Setters change only the object; SaveCompanyProfile writes the whole record and
// reloads it. The same object answers the questions derived from the profile (next
// employee numbers, table dates, the payroll date in force, the address line) and
// carries the writers of the payroll's tax and contribution tables.
//
// The program has one instance, gCompanySetup(), on the session's connection.
class clsCompanySetup {
public:
    // A profile read and written through `connection`; nullptr is the session's.
    explicit clsCompanySetup(Db::Connection *connection = nullptr);
    clsCompanySetup(const clsCompanySetup &) = delete;
    clsCompanySetup &operator=(const clsCompanySetup &) = delete;

    // Reloads the whole record (sp_GetCompanyProfile); without a row every text is
    // empty and every number 0. Then writes "Current User: " and the user's name into
    // the first panel of the main window's status bar, which makes the main window
    // when there is none yet. Always true.
    bool RefreshCompany();

    // The next ordinary employee number: the last of the series plus one, as a plain
    // whole number ("1" when the series is empty).
    QString GetLastEmpnum();
    // The casual employee number: "C" and the series' number padded to six digits
    // ("C0000001" when the series is empty).
    QString GetCasualLastEmpnum();
    // The date of the salary-grade table in force; "N-O-N-E" when there is none.
    QString GetSalaryDate();

    // The 71 text properties, each named as its column.
    QString CompanyName() const { return m_CompanyName; }
    QString SalTableDate() const { return m_SalTableDate; }
    QString TaxTableDate() const { return m_TaxTableDate; }
    QString OICPersonnel() const { return m_OICPersonnel; }
    QString PayrollDate() const { return m_PayrollDate; }
    QString PreviousDate() const { return m_PreviousDate; }
    QString AnnualYear() const { return m_AnnualYear; }
    QString AttendanceDate() const { return m_AttendanceDate; }
    QString Street() const { return m_Street; }
    QString Barangay() const { return m_Barangay; }
    QString ZIPCode() const { return m_ZIPCode; }
    QString Country() const { return m_Country; }
    QString PayrollMaster() const { return m_PayrollMaster; }
    QString Administrator() const { return m_Administrator; }
    QString TIN() const { return m_TIN; }
    QString GSIS() const { return m_GSIS; }
    QString Pagibig() const { return m_Pagibig; }
    QString BankAccount() const { return m_BankAccount; }
    QString TaxCycle() const { return m_TaxCycle; }
    QString GSISCycle() const { return m_GSISCycle; }
    QString PagibigCycle() const { return m_PagibigCycle; }
    QString BonusCycle() const { return m_BonusCycle; }
    QString BonusFirstDate() const { return m_BonusFirstDate; }
    QString BonusSecondDate() const { return m_BonusSecondDate; }
    QString BankCode() const { return m_BankCode; }
    QString BankAddress() const { return m_BankAddress; }
    QString YearDays() const { return m_YearDays; }
    QString DayHours() const { return m_DayHours; }
    QString PayrollDate2() const { return m_PayrollDate2; }
    QString DataEntryStatus() const { return m_DataEntryStatus; }
    QString DataProcessStatus() const { return m_DataProcessStatus; }
    QString AccumulationStatus() const { return m_AccumulationStatus; }
    QString YearEndStatus() const { return m_YearEndStatus; }
    QString ATMDiskPath() const { return m_ATMDiskPath; }
    QString R3DiskPath() const { return m_R3DiskPath; }
    QString PagibigDiskPath() const { return m_PagibigDiskPath; }
    QString SSSLoanDiskPath() const { return m_SSSLoanDiskPath; }
    QString AlphalistDiskPath() const { return m_AlphalistDiskPath; }
    QString IsFirstHalf() const { return m_IsFirstHalf; }
    QString DataEntryStatus2() const { return m_DataEntryStatus2; }
    QString DataProcessStatus2() const { return m_DataProcessStatus2; }
    QString AccumulationStatus2() const { return m_AccumulationStatus2; }
    QString PreviousDate2() const { return m_PreviousDate2; }
    QString IsSameHalf() const { return m_IsSameHalf; }
    QString IsProjectedTax() const { return m_IsProjectedTax; }
    QString IsTaxDueActual() const { return m_IsTaxDueActual; }
    QString ReportSignatory1() const { return m_ReportSignatory1; }
    QString ReportSignatory2() const { return m_ReportSignatory2; }
    QString ReportSignatory3() const { return m_ReportSignatory3; }
    QString ReportSignatory4() const { return m_ReportSignatory4; }
    QString ReportSignatory5() const { return m_ReportSignatory5; }
    QString ReportSignatory6() const { return m_ReportSignatory6; }
    QString ReportSignatory7() const { return m_ReportSignatory7; }
    QString ReportSignatory8() const { return m_ReportSignatory8; }
    QString ReportSignatory9() const { return m_ReportSignatory9; }
    QString ReportSignatory10() const { return m_ReportSignatory10; }
    QString ContactNumber1() const { return m_ContactNumber1; }
    QString ContactNumber2() const { return m_ContactNumber2; }
    QString PHIC() const { return m_PHIC; }
    QString Others() const { return m_Others; }
    QString IsPagComputed() const { return m_IsPagComputed; }
    QString AnnualStart() const { return m_AnnualStart; }
    QString AnnualEnd() const { return m_AnnualEnd; }
    QString MonthDays() const { return m_MonthDays; }
    QString BonusMonths() const { return m_BonusMonths; }
    QString ProcessBonus() const { return m_ProcessBonus; }
    QString YearDays2() const { return m_YearDays2; }
    QString MonthDays2() const { return m_MonthDays2; }
    QString DayHours2() const { return m_DayHours2; }
    QString IsLatePayroll() const { return m_IsLatePayroll; }
    QString LatePayrollAdjBasis() const { return m_LatePayrollAdjBasis; }

    // Set only: nothing reads it; a load without a row clears it and the save leaves
    // it out.
    void setCode(const QString &value) { m_Code = value; }

    void setCompanyName(const QString &value) { m_CompanyName = value; }
    void setSalTableDate(const QString &value) { m_SalTableDate = value; }
    void setTaxTableDate(const QString &value) { m_TaxTableDate = value; }
    void setOICPersonnel(const QString &value) { m_OICPersonnel = value; }
    void setPayrollDate(const QString &value) { m_PayrollDate = value; }
    void setPreviousDate(const QString &value) { m_PreviousDate = value; }
    void setAnnualYear(const QString &value) { m_AnnualYear = value; }
    void setAttendanceDate(const QString &value) { m_AttendanceDate = value; }
    void setStreet(const QString &value) { m_Street = value; }
    void setBarangay(const QString &value) { m_Barangay = value; }
    void setZIPCode(const QString &value) { m_ZIPCode = value; }
    void setCountry(const QString &value) { m_Country = value; }
    void setPayrollMaster(const QString &value) { m_PayrollMaster = value; }
    void setAdministrator(const QString &value) { m_Administrator = value; }
    void setTIN(const QString &value) { m_TIN = value; }
    void setGSIS(const QString &value) { m_GSIS = value; }
    void setPagibig(const QString &value) { m_Pagibig = value; }
    void setBankAccount(const QString &value) { m_BankAccount = value; }
    void setTaxCycle(const QString &value) { m_TaxCycle = value; }
    void setGSISCycle(const QString &value) { m_GSISCycle = value; }
    void setPagibigCycle(const QString &value) { m_PagibigCycle = value; }
    void setBonusCycle(const QString &value) { m_BonusCycle = value; }
    void setBonusFirstDate(const QString &value) { m_BonusFirstDate = value; }
    void setBonusSecondDate(const QString &value) { m_BonusSecondDate = value; }
    void setBankCode(const QString &value) { m_BankCode = value; }
    void setBankAddress(const QString &value) { m_BankAddress = value; }
    void setYearDays(const QString &value) { m_YearDays = value; }
    void setDayHours(const QString &value) { m_DayHours = value; }
    void setPayrollDate2(const QString &value) { m_PayrollDate2 = value; }
    void setDataEntryStatus(const QString &value) { m_DataEntryStatus = value; }
    void setDataProcessStatus(const QString &value) { m_DataProcessStatus = value; }
    void setAccumulationStatus(const QString &value) { m_AccumulationStatus = value; }
    void setYearEndStatus(const QString &value) { m_YearEndStatus = value; }
    void setATMDiskPath(const QString &value) { m_ATMDiskPath = value; }
    void setR3DiskPath(const QString &value) { m_R3DiskPath = value; }
    void setPagibigDiskPath(const QString &value) { m_PagibigDiskPath = value; }
    void setSSSLoanDiskPath(const QString &value) { m_SSSLoanDiskPath = value; }
    void setAlphalistDiskPath(const QString &value) { m_AlphalistDiskPath = value; }
    void setIsFirstHalf(const QString &value) { m_IsFirstHalf = value; }
    void setDataEntryStatus2(const QString &value) { m_DataEntryStatus2 = value; }
    void setDataProcessStatus2(const QString &value) { m_DataProcessStatus2 = value; }
    void setAccumulationStatus2(const QString &value) { m_AccumulationStatus2 = value; }
    void setPreviousDate2(const QString &value) { m_PreviousDate2 = value; }
    void setIsSameHalf(const QString &value) { m_IsSameHalf = value; }
    void setIsProjectedTax(const QString &value) { m_IsProjectedTax = value; }
    void setIsTaxDueActual(const QString &value) { m_IsTaxDueActual = value; }
    void setReportSignatory1(const QString &value) { m_ReportSignatory1 = value; }
    void setReportSignatory2(const QString &value) { m_ReportSignatory2 = value; }
    void setReportSignatory3(const QString &value) { m_ReportSignatory3 = value; }
    void setReportSignatory4(const QString &value) { m_ReportSignatory4 = value; }
    void setReportSignatory5(const QString &value) { m_ReportSignatory5 = value; }
    void setReportSignatory6(const QString &value) { m_ReportSignatory6 = value; }
    void setReportSignatory7(const QString &value) { m_ReportSignatory7 = value; }
    void setReportSignatory8(const QString &value) { m_ReportSignatory8 = value; }
    void setReportSignatory9(const QString &value) { m_ReportSignatory9 = value; }
    void setReportSignatory10(const QString &value) { m_ReportSignatory10 = value; }
    void setContactNumber1(const QString &value) { m_ContactNumber1 = value; }
    void setContactNumber2(const QString &value) { m_ContactNumber2 = value; }
    void setPHIC(const QString &value) { m_PHIC = value; }
    void setOthers(const QString &value) { m_Others = value; }
    void setIsPagComputed(const QString &value) { m_IsPagComputed = value; }
    void setAnnualStart(const QString &value) { m_AnnualStart = value; }
    void setAnnualEnd(const QString &value) { m_AnnualEnd = value; }
    void setMonthDays(const QString &value) { m_MonthDays = value; }
    void setBonusMonths(const QString &value) { m_BonusMonths = value; }
    void setProcessBonus(const QString &value) { m_ProcessBonus = value; }
    void setYearDays2(const QString &value) { m_YearDays2 = value; }
    void setMonthDays2(const QString &value) { m_MonthDays2 = value; }
    void setDayHours2(const QString &value) { m_DayHours2 = value; }
    void setIsLatePayroll(const QString &value) { m_IsLatePayroll = value; }
    void setLatePayrollAdjBasis(const QString &value) { m_LatePayrollAdjBasis = value; }

    // Writes the whole record (sp_SaveCompanyProfile, one row) and reloads it. A flag
    // that reads neither as yes nor as no is refused (std::invalid_argument) and
    // nothing is written.
    void SaveCompanyProfile();
    // The call SaveCompanyProfile sends: the 81 values in their order and forms. An
    // empty amount property becomes "0" on the way, as the save leaves it.
    Db::Call SaveCompanyProfileCall();

    // The schedule dates of one of the payroll's tables ('Tax', 'SSS', 'Medicare',
    // 'TaxAnnual'), newest first; the set is also kept as the object's record set.
    Db::Recordset GetDateList(const QString &table);
    // The date of the tax table in force; "N-O-N-E" when there is none.
    QString GetTaxDate();
    // The payroll date in force: PayrollDate when IsSameHalf is exactly "True",
    // otherwise as GetCurrentPayrollDateByPass.
    QString GetCurrentPayrollDate() const;
    // The payroll date of the active half: PayrollDate when IsFirstHalf is exactly
    // "True", else PayrollDate2. Both give "MM/dd/yyyy", or the text unchanged when it
    // does not read as a date.
    QString GetCurrentPayrollDateByPass() const;
    // Street, then ", " and Barangay when there is one, then ", " and the town (the
    // ZIP code's description in the lookup component) unless the code is unknown.
    QString GetCompanyAddress() const;

    // The payroll tables' writers. Arguments that go out bare must read as numbers
    // (std::invalid_argument otherwise); the others go out as text.
    // 'M' (whatever `entryType` holds), code, 11 amounts, note, note, schedule date.
    void SaveTaxEntry(const QString &entryType, const QString &code, const QString &amount1, const QString &amount2,
        const QString &amount3, const QString &amount4, const QString &amount5, const QString &amount6,
        const QString &amount7, const QString &amount8, const QString &amount9, const QString &amount10,
        const QString &amount11, const QString &note1, const QString &note2, const QString &scheduleDate);
    // Seven amounts, then the schedule date.
    void SaveSSSEntry(const QString &amount1, const QString &amount2, const QString &amount3, const QString &amount4,
        const QString &amount5, const QString &amount6, const QString &amount7, const QString &scheduleDate);
    // Six amounts, then the schedule date.
    void SaveMedicareEntry(const QString &amount1, const QString &amount2, const QString &amount3,
        const QString &amount4, const QString &amount5, const QString &amount6, const QString &scheduleDate);
    // Four amounts, then the schedule date.
    void SaveTaxAnnualEntry(const QString &amount1, const QString &amount2, const QString &amount3,
        const QString &amount4, const QString &scheduleDate);

    // The status of the active half (IsFirstHalf read as yes or no) is exactly "1":
    // accumulation, processing, data entry. An IsFirstHalf that reads as neither is
    // refused (std::invalid_argument).
    bool Accumulated() const;
    bool Processed() const;
    bool DataEntered() const;

    // The additional rate for a master's degree, a fraction of the monthly rate.
    double MasteralRate() const { return m_MasteralRate; }
    void setMasteralRate(double value) { m_MasteralRate = value; }

private:
    struct TextColumn {
        const char *name;
        QString clsCompanySetup::*member;
    };
    static const TextColumn kTextColumns[];

    Db::Connection &connection() const;
    // Runs m_sql into the kept record set (closed first when open).
    void openKept();
    bool firstHalfActive() const;

    QString m_CompanyName;
    QString m_SalTableDate;
    QString m_TaxTableDate;
    QString m_OICPersonnel;
    QString m_PayrollDate;
    QString m_PreviousDate;
    QString m_AnnualYear;
    QString m_AttendanceDate;
    QString m_Street;
    QString m_Barangay;
    QString m_ZIPCode;
    QString m_Country;
    QString m_PayrollMaster;
    QString m_Administrator;
    QString m_TIN;
    QString m_GSIS;
    QString m_Pagibig;
    QString m_BankAccount;
    QString m_TaxCycle;
    QString m_GSISCycle;
    QString m_PagibigCycle;
    QString m_BonusCycle;
    QString m_BonusFirstDate;
    QString m_BonusSecondDate;
    QString m_BankCode;
    QString m_BankAddress;
    QString m_YearDays;
    QString m_DayHours;
    QString m_PayrollDate2;
    QString m_DataEntryStatus;
    QString m_DataProcessStatus;
    QString m_AccumulationStatus;
    QString m_YearEndStatus;
    QString m_ATMDiskPath;
    QString m_R3DiskPath;
    QString m_PagibigDiskPath;
    QString m_SSSLoanDiskPath;
    QString m_AlphalistDiskPath;
    QString m_IsFirstHalf;
    QString m_DataEntryStatus2;
    QString m_DataProcessStatus2;
    QString m_AccumulationStatus2;
    QString m_PreviousDate2;
    QString m_IsSameHalf;
    QString m_IsProjectedTax;
    QString m_IsTaxDueActual;
    QString m_ReportSignatory1;
    QString m_ReportSignatory2;
    QString m_ReportSignatory3;
    QString m_ReportSignatory4;
    QString m_ReportSignatory5;
    QString m_ReportSignatory6;
    QString m_ReportSignatory7;
    QString m_ReportSignatory8;
    QString m_ReportSignatory9;
    QString m_ReportSignatory10;
    QString m_ContactNumber1;
    QString m_ContactNumber2;
    QString m_PHIC;
    QString m_Others;
    QString m_IsPagComputed;
    QString m_AnnualStart;
    QString m_AnnualEnd;
    QString m_MonthDays;
    QString m_BonusMonths;
    QString m_ProcessBonus;
    QString m_YearDays2;
    QString m_MonthDays2;
    QString m_DayHours2;
    QString m_IsLatePayroll;
    QString m_LatePayrollAdjBasis;
    QString m_Code;
    double m_MasteralRate = 0;

    // Loaded and sent back by the save; nothing else reads them.
    double m_RetroDaily = 0;
    double m_RetroMonthly = 0;
    QString m_RetroStart;
    QString m_RetroEnd;
    QString m_RetroApply;
    QString m_RetroCount;
    QString m_RetroAsWhole;
    QString m_SchedDate;
    QString m_CutOffDate;

    Db::Connection *m_connection;
    // The last statement and the record set that the queries reuse.
    Db::Call m_sql;
    Db::Recordset m_rs;
};

// The one company profile, created on first use.
clsCompanySetup &gCompanySetup();
