#pragma once

#include "employee/clsEmployeeProfile.h"
#include "platform/ui/FieldForm.h"

#include <QDate>
#include <QString>

#include <vector>

namespace EmployeeFile {

// The text boxes of the employee file (txtFileValue), by the numbers its code uses.
enum Box : int {
    EmpNumBox = 0,
    LastnameBox = 1,
    FirstnameBox = 2,
    MiddlenameBox = 3,
    BirthPlaceBox = 4,
    TinBox = 5,
    NationalityBox = 6,
    ReligionBox = 7,
    CivilStatusBox = 8,
    GenderBox = 9,
    BloodTypeBox = 10,
    IqRatingBox = 11,
    MaidenNameBox = 12,
    DistinguishingMarkBox = 13,
    SpouseNameBox = 14,
    SpouseJobBox = 15,
    FatherNameBox = 16,
    FatherJobBox = 17,
    FatherBirthPlaceBox = 18,
    FatherAddressBox = 19,
    MotherNameBox = 20,
    MotherJobBox = 21,
    MotherBirthPlaceBox = 22,
    MotherAddressBox = 23,
    DepartmentBox = 24,
    PositionBox = 25,
    EmploymentTypeBox = 26,
    EmployeeStatusBox = 27,
    EmploymentModeBox = 28,
    ReportGroupBox = 29,
    ResignReasonBox = 30,
    CommendationBox = 31,
    MinuteRateBox = 32,
    HourRateBox = 33,
    DayRateBox = 34,
    MonthRateBox = 35,
    DependentNameBox = 36,
    DependentRelationBox = 37,
    SalarySchemeBox = 38,
    TaxCodeBox = 39,
    StreetBox = 40,
    BarangayBox = 41,
    ZipCodeBox = 42,
    HeightBox = 43,
    WeightBox = 44,
    SssNumberBox = 45,
    PhicNumberBox = 46,
    PagIbigNumberBox = 47,
    PrcNumberBox = 48,
    BankAccountBox = 49,
    NatureBox = 50,
    SalaryStepBox = 51,
    SalaryGradeBox = 52,
    HomeNumberBox = 53,
    BusinessNumberBox = 54,
    MobileNumberBox = 55,
    FaxNumberBox = 56,
    EmailBox = 57,
    WebSiteBox = 58,
    OtherNumberBox = 59,
    ContactPersonBox = 60,
    ContactNumberBox = 61,
    DependentCivilStatusBox = 62,
    PageBox = 63,
    DependentAgeBox = 64,
    OffenseCodeBox = 65,
    SkillCodeBox = 66,
    PenaltyBox = 67,
    ItemBox = 68,
    DependentAgeDaysBox = 69,
    DependentAgeMonthsBox = 70,
    ChildrenBox = 71,
    NextRateBox = 72,
    PreviousRateBox = 73,
    SectionBox = 74,
    LectureMonthlyBox = 75,
    LectureDailyBox = 76,
    LectureHourlyBox = 77,
    LectureMinuteBox = 78,
    LabMonthlyBox = 79,
    LabDailyBox = 80,
    LabHourlyBox = 81,
    LabMinuteBox = 82,
    LinkNumberBox = 83,
    MiddleInitialBox = 84,
    VacationLeaveBox = 85,
    SickLeaveBox = 86,
    LeaveCodeBox = 87,
    LeaveRemarkBox = 88, // several lines: memoFileValue
    SickLeaveUsedBox = 89,
    VacationLeaveUsedBox = 90,
    MachineNumberBox = 91,
    PeraaNumberBox = 92,
    NameTitleBox = 93,
    PositionTitleBox = 94,
    BoxCount = 95,
};

// The date boxes (dtpFileValue).
enum Date : int {
    BirthDate = 0,
    DateHired = 1,
    DateResigned = 2,
    SalaryTableDate = 3,
    DependentBirthDate = 4,
    OffenseStartDate = 5,
    OffenseEndDate = 6,
    LongevityStartDate = 7,
    MasteralStartDate = 8,
    EffectivityDate = 9,
    ContractStartDate = 10,
    ContractEndDate = 11,
    LeaveStartDate = 12,
    LeaveEndDate = 13,
    PrcExpiryDate = 14,
    CasualDate = 15,
    ProbationaryDate = 16,
    RegularizationDate = 17,
    DateCount = 18,
};

// The check boxes (chkFileValue).
enum Check : int {
    QualifiedDependentCheck = 0,
    MasteralCheck = 1,
    HalfDayCheck = 2,
    WithoutPayCheck = 3,
    CheckCount = 4,
};

// The five parts of the master record that Save All writes.
struct MasterRecord {
    clsEmployeeProfile::Identification identification;
    clsEmployeeProfile::OtherDetails otherDetails;
    clsEmployeeProfile::Employment employment;
    clsEmployeeProfile::WageTax wageTax;
    clsEmployeeProfile::Contacts contacts;
};

// The field table of the employee file: every box with its caption and rules and the
// tbcMaster column it stands for; the column's declaration gives where a load takes its
// value (the employee that gEmployeeProfile() has read) and where the form's store()
// puts it (a member of `saving`). The boxes of the sub-lists' entries and the leave usage
// have no column: the sub-lists and the usage fill them. In the order the form builds
// them.
std::vector<Ui::Field> masterFields(MasterRecord &saving);
// The fields a load writes, in the order it writes them.
std::vector<const Ui::Field *> loadOrder(const std::vector<Ui::Field> &fields);
// The tbcMaster column of a text or code box ("" for none), and its declared length.
QString masterColumn(int box);
int masterLength(const Ui::Field &field);
// A text box whose value stands on the right (the numbers and amounts).
bool isRightAligned(int box);
// A rate box: shown and saved as an amount.
bool isAmount(int box);
// The name messages give a field: its caption, or words of its own where the caption
// stands for several boxes ("Hourly ") or for none ("-").
QString fieldName(const Ui::Field &field);
// Save All's refusal of a box it needs and finds empty, named as `field`
// ("Lastname is empty. Please check").
QString emptyFieldText(const QString &field);
// The refusal of the employee number in box 0 when it is empty (blanks alone are), "" when
// it is not: Save All's first check, and every save under box 0's number.
QString emptyNumberText(const QString &number);
// Why Save All cannot write `text` (a date box's shown text) as the value of `field`,
// in words that name the field; "" when it can. Whatever was stored or typed: a control
// character, a text longer than its column, an amount that is no number, below zero or
// too large, a number of children that is no whole number, an incomplete date, a birth
// date after `today`.
QString unsavableValue(const Ui::Field &field, const QString &text, const QDate &today);

// The amounts as the boxes show them ("#,##0.00") and as the saves take them ("0.00").
QString groupedAmount(const QString &text);
QString plainAmount(const QString &text);
QString amountText(double value);

} // namespace EmployeeFile
