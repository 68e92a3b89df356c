#pragma once

#include "platform/core/Currency.h"
#include "server/TableDeclaration.h"

#include <QList>
#include <QString>

namespace Server {

// The employee master tbcMaster, declared once: its columns, which of the saves of the
// master record carries each and where, and which member of the employee record holds
// it. The procedures (sp_GetEmployeeAllFields, the five group saves and
// sp_SaveEmployeeComputeStatus), the employee record's load and calls and the employee
// file's boxes all come from it. The table itself is made by the released schema steps
// (SchemaMaster.cpp and the later ones); a test holds the declaration to the schema that
// those steps leave.

// The master row as the employee record holds it after a load: text as the database
// gives it (dates "MM/dd/yyyy", switches "1"/"0", NULL as ""), the twelve rates as
// amounts, the masteral switch and the day counts as numbers.
struct MasterRow {
    QString MasteralDate, LongevityDate, EffectivityDate, PrevRate, NextRate, Empnum, Lastname, Middlename, Firstname,
        BirthPlace, BirthDate, ZIPCode, Barangay, Street, GenderCode, PositionCode, CivilStatusCode, DepartmentCode,
        Height, Weight, NationalityCode, ReligionCode, TaxStatus, DateEmployed, EmploymentTypeCode, SpouseName,
        SpouseJob, EmploymentMode, BloodTypeCode, IQRatingCode, FatherName, MotherName, FatherJob, MotherJob,
        FatherAddress, MotherAddress, DateResigned, ReasonResigned, Commendation, SalaryGrade, SalGradeStep, MaidenName,
        FatherBirthPlace, MotherBirthPlace, EmployeeStatusCode, DMark, Children, ReportGroupCode, SalarySchemeCode,
        HomeNum, BusinessNum, MobileNum, FaxNum, EmailAdd, Website, OtherNum, PersonName, PersonNum, GSNumber, TIN,
        PHICNumber, PRCNumber, PagNumber, BankAccount, Page, NatureCode, SalStepDate, Item, SectionCode, ComputeTax,
        ComputeSSS, ComputePHIC, ComputePAGIBIG, Compute13thMonth, ComputeUnion, ComputePERA, ComputeSkip, IsCash,
        LinkNum, ComputeLongevity, MI, ContractStart, ContractEnd, Remarks, MachineNum, PeraaNumber, NameTitle,
        PositionTitle, PRCExpiryDate, CasualDate, ProbationaryDate, RegularizationDate;
    Core::Currency MinuteRate, HourRate, DayRate, MonthRate, MinuteRate2, HourRate2, DayRate2, MonthRate2, MinuteRate3,
        HourRate3, DayRate3, MonthRate3;
    bool Masteral = false;
    qint16 YearDays = 0;
    qint16 VacationLeave = 0;
    qint16 SickLeave = 0;
};

// The values of the five group saves as the employee file fills them, text as typed.
// Dates are "MM/dd/yyyy", or "" / "--/--/----" for none. Mode is what the employee file
// sends, "0": accepted by the saves and not stored.
struct MasterIdentification {
    QString Empnum, Lastname, Firstname, Middlename, BirthPlace, BirthDate, NationalityCode, ReligionCode,
        CivilStatusCode, GenderCode, BloodTypeCode, IQRatingCode, MaidenName, DMark, Height, Weight, LinkNum, MI;
    // (the logged-in user's employee code is sent here: SavedBy)
    QString MachineNum;
    QString Mode = QStringLiteral("0");
    QString NameTitle, PositionTitle;
};
struct MasterOtherDetails {
    QString Empnum, SpouseName, Children, SpouseJob, FatherName, FatherJob, FatherBirthPlace, FatherAddress, MotherName,
        MotherJob, MotherBirthPlace, MotherAddress;
    QString Mode = QStringLiteral("0");
};
struct MasterEmployment {
    QString Empnum, DepartmentCode, SectionCode, PositionCode, EmploymentTypeCode, EmployeeStatusCode, EmploymentMode,
        ReportGroupCode, DateEmployed, DateResigned, ReasonResigned, Commendation, NatureCode, LongevityDate,
        MasteralDate, SalStepDate, ContractStart, ContractEnd;
    QString Mode = QStringLiteral("0");
    QString PRCExpiryDate, CasualDate, ProbationaryDate, RegularizationDate;
};
// The rates are amount texts: "" is 0; the basic, lecture (2) and laboratory (3) rates
// go with two decimals, the next and previous rates as "0" when empty.
struct MasterWageTax {
    QString Empnum, MinuteRate, HourRate, DayRate, MonthRate, SalaryGrade, SalGradeStep, SalarySchemeCode, TaxStatus,
        GSNumber, TIN, PHICNumber, PRCNumber, PagNumber, BankAccount, Page, EffectivityDate, Item, NextRate, PrevRate,
        MinuteRate2, HourRate2, DayRate2, MonthRate2, MinuteRate3, HourRate3, DayRate3, MonthRate3;
    qint16 Masteral = 0; // 1 when the additional rate for a master's degree applies
    QString PeraaNumber;
    QString Mode = QStringLiteral("0");
};
struct MasterContacts {
    QString Empnum, Street, Barangay, ZIPCode, HomeNum, BusinessNum, MobileNum, FaxNum, EmailAdd, Website, OtherNum,
        PersonName, PersonNum;
    QString Mode = QStringLiteral("0");
};

// The saves that write master columns.
enum class MasterSave { None, Identification, OtherDetails, Employment, WageTax, Contacts, ComputeStatus };

// One save: its procedure, how many values it takes and where the windows' mode value
// stands (-1: none). The employee number is the first value of every save; the others
// are the columns that name the save (MasterColumn::save), each at its argument.
struct MasterSaveProcedure {
    MasterSave save = MasterSave::None;
    QString name;
    int arguments = 0;
    int mode = -1;
};

// One column of tbcMaster.
struct MasterColumn {
    // The name, type and declared length, as the schema has them.
    Column column;
    // The save that writes it, and its place among the save's values. A Timestamp column
    // of a save is not a value: the save stamps it with the time of the save.
    MasterSave save = MasterSave::None;
    int argument = -1;
    // What a refused value is called in the employee record's messages: "date of birth".
    const char *what = "";
    // Sent as the digit 0 when empty, else as an amount (the next and previous rates).
    bool zeroWhenEmpty = false;

    // The member of the loaded record that holds it (one of them; none: not loaded).
    QString MasterRow::*text = nullptr;
    Core::Currency MasterRow::*amount = nullptr;
    bool MasterRow::*flag = nullptr;
    qint16 MasterRow::*count = nullptr;

    // The member of the save's values that carries it (none: the employee number, which
    // every save carries first, and the values the record adds itself).
    QString MasterIdentification::*identification = nullptr;
    QString MasterOtherDetails::*otherDetails = nullptr;
    QString MasterEmployment::*employment = nullptr;
    QString MasterWageTax::*wageTax = nullptr;
    qint16 MasterWageTax::*wageFlag = nullptr;
    QString MasterContacts::*contacts = nullptr;

    bool loaded() const { return text || amount || flag || count; }
};

// Every column of tbcMaster, in the order sp_GetEmployeeAllFields returns the loaded
// ones; the columns no load reads (who saved the row, and when) come last.
const QList<MasterColumn> &masterColumns();
// The column of that name (case ignored); nullptr for none.
const MasterColumn *masterColumn(const QString &name);
// The saves of the master record, in the order Save All sends them; then the switches.
const QList<MasterSaveProcedure> &masterSaves();
const MasterSaveProcedure &masterSave(MasterSave save);
// The columns `save` writes, each at its argument (the first, the employee number, is
// EmpNum's); the mode's place, and any argument no column takes, holds nullptr. Stamped
// columns are not among them.
QList<const MasterColumn *> masterArguments(MasterSave save);

// The employee number, the key of the master row and the first value of every save.
inline const QString kMasterKey = QStringLiteral("EmpNum");

} // namespace Server
