#include "employee_file/EmployeeFileFields.h"

#include "bindora/clsBindora.h"
#include "platform/core/Convert.h"
#include "platform/core/Currency.h"
#include "server/Migrations.h"
#include "shell/WindowKit.h"

#include <algorithm>
#include <cmath>

namespace EmployeeFile {

namespace {

using Kind = Ui::Field::Kind;
using Ui::Field;
using P = clsEmployeeProfile;
using Id = P::Identification;
using Od = P::OtherDetails;
using Em = P::Employment;
using Wt = P::WageTax;
using Ct = P::Contacts;
using B = Bindora::clsBindora;

// How a box shows and saves its value.
enum class Form {
    Text,
    Amount, // shown "#,##0.00", saved "0.00"
    Rate, // the next and previous rates: shown "0.00" (empty stays empty), saved as typed
    Count, // a whole number of 0 or more, or empty (the number of children)
};

enum Rule { Plain = 0, Right = 1, Locked = 2 };

// One box: its kind, number and caption, the tbcMaster column, the member of the loaded
// employee a load shows, and the member of the saved record Save All fills (one of
// the five parts). A box without a load member is filled by the sub-lists or the
// leave usage.
struct Row {
    Kind kind = Kind::Text;
    int box = 0;
    const char *caption = "";
    const char *column = "";
    QString (P::*load)() const = nullptr;
    qint16 (P::*count)() const = nullptr; // a whole number, shown as it is
    bool (P::*flag)() const = nullptr; // a check box, "1" when ticked
    QString Id::*identification = nullptr;
    QString Od::*otherDetails = nullptr;
    QString Em::*employment = nullptr;
    QString Wt::*wageTax = nullptr;
    qint16 Wt::*wageFlag = nullptr;
    Form form = Form::Text;
    int rules = Plain;
    int length = 0;
    Bindora::PickList B::*list = nullptr; // a code box's pick list
    QString Ct::*contacts = nullptr;
};

// In the order a load writes the boxes: the last box a load changes tells the edit
// state what changed.
const Row kRows[] = {
    {.box = EmpNumBox, .caption = "Employee # ", .column = "EmpNum", .load = &P::Empnum, .length = 10},
    {.box = LastnameBox,
        .caption = "Lastname ",
        .column = "Lastname",
        .load = &P::Lastname,
        .identification = &Id::Lastname},
    {.box = FirstnameBox,
        .caption = "Firstname ",
        .column = "Firstname",
        .load = &P::Firstname,
        .identification = &Id::Firstname},
    {.box = MiddlenameBox,
        .caption = "Middlename ",
        .column = "Middlename",
        .load = &P::Middlename,
        .identification = &Id::Middlename},
    {.box = NameTitleBox,
        .caption = "Name Title ",
        .column = "NameTitle",
        .load = &P::NameTitle,
        .identification = &Id::NameTitle},
    {.box = PositionTitleBox,
        .caption = "Title ",
        .column = "PositionTitle",
        .load = &P::PositionTitle,
        .identification = &Id::PositionTitle,
        .length = 30},
    {.box = StreetBox, .caption = "Street", .column = "Street", .load = &P::Street, .contacts = &Ct::Street},
    {.box = BarangayBox, .caption = "Barangay", .column = "Barangay", .load = &P::Barangay, .contacts = &Ct::Barangay},
    {.box = BirthPlaceBox,
        .caption = "Birthplace ",
        .column = "BirthPlace",
        .load = &P::BirthPlace,
        .identification = &Id::BirthPlace},
    {.box = HeightBox,
        .caption = "Height (ft) ",
        .column = "Height",
        .load = &P::Height,
        .identification = &Id::Height},
    {.box = WeightBox,
        .caption = "Weight (lbs) ",
        .column = "Weight",
        .load = &P::Weight,
        .identification = &Id::Weight},
    {.box = SpouseNameBox,
        .caption = "Spouse's Name ",
        .column = "SpouseName",
        .load = &P::SpouseName,
        .otherDetails = &Od::SpouseName},
    {.box = SpouseJobBox,
        .caption = "Occupation ",
        .column = "SpouseJob",
        .load = &P::SpouseJob,
        .otherDetails = &Od::SpouseJob},
    {.box = FatherNameBox,
        .caption = "Father's Name ",
        .column = "FatherName",
        .load = &P::FatherName,
        .otherDetails = &Od::FatherName},
    {.box = MotherNameBox,
        .caption = "Mother's Name ",
        .column = "MotherName",
        .load = &P::MotherName,
        .otherDetails = &Od::MotherName},
    {.box = FatherJobBox,
        .caption = "Occupation ",
        .column = "FatherJob",
        .load = &P::FatherJob,
        .otherDetails = &Od::FatherJob},
    {.box = MotherJobBox,
        .caption = "Occupation ",
        .column = "MotherJob",
        .load = &P::MotherJob,
        .otherDetails = &Od::MotherJob},
    {.box = FatherAddressBox,
        .caption = "Address  ",
        .column = "FatherAddress",
        .load = &P::FatherAddress,
        .otherDetails = &Od::FatherAddress},
    {.box = MotherAddressBox,
        .caption = "Address ",
        .column = "MotherAddress",
        .load = &P::MotherAddress,
        .otherDetails = &Od::MotherAddress},
    {.box = ResignReasonBox,
        .caption = "Resign Reason ",
        .column = "ReasonResigned",
        .load = &P::ReasonResigned,
        .employment = &Em::ReasonResigned},
    {.box = CommendationBox,
        .caption = "Commendation ",
        .column = "Commendation",
        .load = &P::Commendation,
        .employment = &Em::Commendation},
    {.box = SalaryGradeBox,
        .caption = "Salary Grade ",
        .column = "SalaryGrade",
        .load = &P::SalaryGrade,
        .wageTax = &Wt::SalaryGrade,
        .rules = Right},
    {.box = SalaryStepBox,
        .caption = " Step ",
        .column = "SalGradeStep",
        .load = &P::SalGradeStep,
        .wageTax = &Wt::SalGradeStep,
        .rules = Right},
    {.box = MaidenNameBox,
        .caption = "Maiden Name ",
        .column = "MaidenName",
        .load = &P::MaidenName,
        .identification = &Id::MaidenName},
    {.box = FatherBirthPlaceBox,
        .caption = "Birth Place ",
        .column = "FatherBirthPlace",
        .load = &P::FatherBirthPlace,
        .otherDetails = &Od::FatherBirthPlace},
    {.box = MotherBirthPlaceBox,
        .caption = "Birthplace ",
        .column = "MotherBirthPlace",
        .load = &P::MotherBirthPlace,
        .otherDetails = &Od::MotherBirthPlace},
    {.box = MinuteRateBox,
        .caption = "Minutely ",
        .column = "MinuteRate",
        .load = &P::MinuteRate,
        .wageTax = &Wt::MinuteRate,
        .form = Form::Amount,
        .rules = Right},
    {.box = HourRateBox,
        .caption = "Hourly ",
        .column = "HourRate",
        .load = &P::HourRate,
        .wageTax = &Wt::HourRate,
        .form = Form::Amount,
        .rules = Right},
    {.box = DayRateBox,
        .caption = "Daily ",
        .column = "DayRate",
        .load = &P::DayRate,
        .wageTax = &Wt::DayRate,
        .form = Form::Amount,
        .rules = Right},
    {.box = MonthRateBox,
        .caption = "Monthly ",
        .column = "MonthRate",
        .load = &P::MonthRate,
        .wageTax = &Wt::MonthRate,
        .form = Form::Amount,
        .rules = Right},
    {.box = DistinguishingMarkBox,
        .caption = "Distinguishing Mark ",
        .column = "DMark",
        .load = &P::DMark,
        .identification = &Id::DMark},
    {.box = ChildrenBox,
        .caption = "No. of Children ",
        .column = "Children",
        .load = &P::Children,
        .otherDetails = &Od::Children,
        .form = Form::Count},
    {.kind = Kind::Code,
        .box = ZipCodeBox,
        .caption = "ZIP Code",
        .column = "ZIPCode",
        .load = &P::ZIPCode,
        .list = &B::objZIPCode,
        .contacts = &Ct::ZIPCode},
    {.kind = Kind::Code,
        .box = GenderBox,
        .caption = "Gender ",
        .column = "GenderCode",
        .load = &P::GenderCode,
        .identification = &Id::GenderCode,
        .list = &B::objGender},
    {.kind = Kind::Code,
        .box = CivilStatusBox,
        .caption = "Civil Status ",
        .column = "CivilStatusCode",
        .load = &P::CivilStatusCode,
        .identification = &Id::CivilStatusCode,
        .list = &B::objCivilStatus},
    {.kind = Kind::Code,
        .box = NationalityBox,
        .caption = "Nationality ",
        .column = "NationalityCode",
        .load = &P::NationalityCode,
        .identification = &Id::NationalityCode,
        .list = &B::objNationality},
    {.kind = Kind::Code,
        .box = ReligionBox,
        .caption = "Religion ",
        .column = "ReligionCode",
        .load = &P::ReligionCode,
        .identification = &Id::ReligionCode,
        .list = &B::objReligion},
    {.kind = Kind::Code,
        .box = PositionBox,
        .caption = "Position ",
        .column = "PositionCode",
        .load = &P::PositionCode,
        .employment = &Em::PositionCode,
        .list = &B::objPosition},
    {.kind = Kind::Code,
        .box = TaxCodeBox,
        .caption = "Tax Code ",
        .column = "TaxStatus",
        .load = &P::TaxStatus,
        .wageTax = &Wt::TaxStatus,
        .list = &B::objTaxCode},
    {.kind = Kind::Code,
        .box = DepartmentBox,
        .caption = "Department ",
        .column = "DepartmentCode",
        .load = &P::DepartmentCode,
        .employment = &Em::DepartmentCode,
        .list = &B::objDepartment},
    {.kind = Kind::Code,
        .box = EmploymentTypeBox,
        .caption = "Employment Type ",
        .column = "EmploymentTypeCode",
        .load = &P::EmploymentTypeCode,
        .employment = &Em::EmploymentTypeCode,
        .list = &B::objEmployType},
    {.kind = Kind::Code,
        .box = EmploymentModeBox,
        .caption = "Employment Mode ",
        .column = "EmploymentMode",
        .load = &P::EmploymentMode,
        .employment = &Em::EmploymentMode,
        .list = &B::objEmployMode},
    {.kind = Kind::Code,
        .box = BloodTypeBox,
        .caption = "Blood Type ",
        .column = "BloodTypeCode",
        .load = &P::BloodTypeCode,
        .identification = &Id::BloodTypeCode,
        .list = &B::objBloodType},
    {.kind = Kind::Code,
        .box = IqRatingBox,
        .caption = "IQ Rating ",
        .column = "IQRatingCode",
        .load = &P::IQRatingCode,
        .identification = &Id::IQRatingCode,
        .list = &B::objIQRating},
    {.kind = Kind::Code,
        .box = EmployeeStatusBox,
        .caption = "Employee Status ",
        .column = "EmployeeStatusCode",
        .load = &P::EmployeeStatusCode,
        .employment = &Em::EmployeeStatusCode,
        .list = &B::objEmployeeStatus},
    {.kind = Kind::Code,
        .box = ReportGroupBox,
        .caption = "Report Group ",
        .column = "ReportGroupCode",
        .load = &P::ReportGroupCode,
        .employment = &Em::ReportGroupCode,
        .list = &B::objRepGroup},
    {.kind = Kind::Code,
        .box = SalarySchemeBox,
        .caption = "Salary Scheme ",
        .column = "SalarySchemeCode",
        .load = &P::SalarySchemeCode,
        .wageTax = &Wt::SalarySchemeCode,
        .list = &B::objPayCycle},
    {.box = HomeNumberBox, .caption = "Home # ", .column = "HomeNum", .load = &P::HomeNum, .contacts = &Ct::HomeNum},
    {.box = BusinessNumberBox,
        .caption = "Business # ",
        .column = "BusinessNum",
        .load = &P::BusinessNum,
        .contacts = &Ct::BusinessNum},
    {.box = MobileNumberBox,
        .caption = "Mobile # ",
        .column = "MobileNum",
        .load = &P::MobileNum,
        .contacts = &Ct::MobileNum},
    {.box = FaxNumberBox, .caption = "Fax # ", .column = "FaxNum", .load = &P::FaxNum, .contacts = &Ct::FaxNum},
    {.box = EmailBox,
        .caption = "Email Address ",
        .column = "EmailAdd",
        .load = &P::EmailAdd,
        .contacts = &Ct::EmailAdd},
    {.box = WebSiteBox, .caption = "Web Site  ", .column = "Website", .load = &P::Website, .contacts = &Ct::Website},
    {.box = OtherNumberBox,
        .caption = "Others ",
        .column = "OtherNum",
        .load = &P::OtherNum,
        .contacts = &Ct::OtherNum},
    {.box = ContactPersonBox,
        .caption = "Contact Person ",
        .column = "PersonName",
        .load = &P::PersonName,
        .contacts = &Ct::PersonName},
    {.box = ContactNumberBox,
        .caption = "Number / Info ",
        .column = "PersonNum",
        .load = &P::PersonNum,
        .contacts = &Ct::PersonNum},
    {.box = SssNumberBox,
        .caption = "SSS # ",
        .column = "GSNumber",
        .load = &P::GSNumber,
        .wageTax = &Wt::GSNumber,
        .rules = Right},
    {.box = TinBox, .caption = "TIN ", .column = "TIN", .load = &P::TIN, .wageTax = &Wt::TIN, .rules = Right},
    {.box = PhicNumberBox,
        .caption = "PHIC # ",
        .column = "PHICNumber",
        .load = &P::PHICNumber,
        .wageTax = &Wt::PHICNumber,
        .rules = Right},
    {.box = PrcNumberBox,
        .caption = "PRC # ",
        .column = "PRCNumber",
        .load = &P::PRCNumber,
        .wageTax = &Wt::PRCNumber,
        .rules = Right},
    {.box = PagIbigNumberBox,
        .caption = "Pag-ibig # ",
        .column = "PagNumber",
        .load = &P::PagNumber,
        .wageTax = &Wt::PagNumber,
        .rules = Right},
    {.box = BankAccountBox,
        .caption = "Bank Accnt # ",
        .column = "BankAccount",
        .load = &P::BankAccount,
        .wageTax = &Wt::BankAccount,
        .rules = Right},
    {.box = PageBox, .caption = "-", .column = "Page", .load = &P::Page, .wageTax = &Wt::Page, .rules = Right},
    {.kind = Kind::Code,
        .box = NatureBox,
        .caption = "Nature ",
        .column = "NatureCode",
        .load = &P::NatureCode,
        .employment = &Em::NatureCode,
        .list = &B::objSerRemarks},
    {.box = ItemBox, .caption = "Item ", .column = "Item", .load = &P::Item, .wageTax = &Wt::Item, .rules = Right},
    {.box = NextRateBox,
        .caption = "Next Rate ",
        .column = "NextRate",
        .load = &P::NextRate,
        .wageTax = &Wt::NextRate,
        .form = Form::Rate,
        .rules = Right},
    {.box = PreviousRateBox,
        .caption = "Previous Rate ",
        .column = "PrevRate",
        .load = &P::PrevRate,
        .wageTax = &Wt::PrevRate,
        .form = Form::Rate,
        .rules = Right},
    {.kind = Kind::Code,
        .box = SectionBox,
        .caption = "Section ",
        .column = "SectionCode",
        .load = &P::SectionCode,
        .employment = &Em::SectionCode,
        .list = &B::objSectionCode},
    {.box = LectureMinuteBox,
        .caption = "Minutely ",
        .column = "MinuteRate2",
        .load = &P::MinuteRate2,
        .wageTax = &Wt::MinuteRate2,
        .form = Form::Amount,
        .rules = Right},
    {.box = LectureHourlyBox,
        .caption = "Hourly ",
        .column = "HourRate2",
        .load = &P::HourRate2,
        .wageTax = &Wt::HourRate2,
        .form = Form::Amount,
        .rules = Right},
    {.box = LectureDailyBox,
        .caption = "Daily ",
        .column = "DayRate2",
        .load = &P::DayRate2,
        .wageTax = &Wt::DayRate2,
        .form = Form::Amount,
        .rules = Right},
    {.box = LectureMonthlyBox,
        .caption = "Monthly ",
        .column = "MonthRate2",
        .load = &P::MonthRate2,
        .wageTax = &Wt::MonthRate2,
        .form = Form::Amount,
        .rules = Right},
    {.box = LabMinuteBox,
        .caption = "Minutely ",
        .column = "MinuteRate3",
        .load = &P::MinuteRate3,
        .wageTax = &Wt::MinuteRate3,
        .form = Form::Amount,
        .rules = Right},
    {.box = LabHourlyBox,
        .caption = "Hourly ",
        .column = "HourRate3",
        .load = &P::HourRate3,
        .wageTax = &Wt::HourRate3,
        .form = Form::Amount,
        .rules = Right},
    {.box = LabDailyBox,
        .caption = "Daily ",
        .column = "DayRate3",
        .load = &P::DayRate3,
        .wageTax = &Wt::DayRate3,
        .form = Form::Amount,
        .rules = Right},
    {.box = LabMonthlyBox,
        .caption = "Monthly ",
        .column = "MonthRate3",
        .load = &P::MonthRate3,
        .wageTax = &Wt::MonthRate3,
        .form = Form::Amount,
        .rules = Right | Locked},
    {.box = LinkNumberBox,
        .caption = "Link # ",
        .column = "LinkNum",
        .load = &P::LinkNum,
        .identification = &Id::LinkNum,
        .rules = Locked},
    {.box = MachineNumberBox,
        .caption = "Machine # ",
        .column = "MachineNum",
        .load = &P::MachineNum,
        .identification = &Id::MachineNum,
        .rules = Locked},
    {.box = MiddleInitialBox, .caption = "MI ", .column = "MI", .load = &P::MI, .identification = &Id::MI},
    {.box = VacationLeaveBox,
        .caption = "Vacation Leave ",
        .column = "VacationLeave",
        .count = &P::VacationLeave,
        .rules = Right | Locked},
    {.box = SickLeaveBox,
        .caption = "Sick Leave ",
        .column = "SickLeave",
        .count = &P::SickLeave,
        .rules = Right | Locked},
    {.box = PeraaNumberBox,
        .caption = "PERAA # ",
        .column = "PeraaNumber",
        .load = &P::PeraaNumber,
        .wageTax = &Wt::PeraaNumber,
        .rules = Right},

    {.kind = Kind::Date,
        .box = BirthDate,
        .caption = "Birthdate ",
        .column = "BirthDate",
        .load = &P::BirthDate,
        .identification = &Id::BirthDate},
    {.kind = Kind::Date,
        .box = DateHired,
        .caption = "Date Hired ",
        .column = "DateEmployed",
        .load = &P::DateEmployed,
        .employment = &Em::DateEmployed},
    {.kind = Kind::Date,
        .box = DateResigned,
        .caption = "Date Resigned ",
        .column = "DateResigned",
        .load = &P::DateResigned,
        .employment = &Em::DateResigned},
    {.kind = Kind::Date,
        .box = SalaryTableDate,
        .caption = "Salary Table Date ",
        .column = "SalStepDate",
        .load = &P::SalStepDate,
        .employment = &Em::SalStepDate},
    {.kind = Kind::Date,
        .box = EffectivityDate,
        .caption = "Effectivity Date ",
        .column = "EffectivityDate",
        .load = &P::EffectivityDate,
        .wageTax = &Wt::EffectivityDate},
    {.kind = Kind::Date,
        .box = LongevityStartDate,
        .caption = "Longevity Start ",
        .column = "LongevityDate",
        .load = &P::LongevityDate,
        .employment = &Em::LongevityDate},
    {.kind = Kind::Date,
        .box = MasteralStartDate,
        .caption = "Masteral Start ",
        .column = "MasteralDate",
        .load = &P::MasteralDate,
        .employment = &Em::MasteralDate},
    {.kind = Kind::Date,
        .box = ContractStartDate,
        .caption = "Contract Start ",
        .column = "ContractStart",
        .load = &P::ContractStart,
        .employment = &Em::ContractStart},
    {.kind = Kind::Date,
        .box = ContractEndDate,
        .caption = "Contract End ",
        .column = "ContractEnd",
        .load = &P::ContractEnd,
        .employment = &Em::ContractEnd},
    {.kind = Kind::Date,
        .box = PrcExpiryDate,
        .caption = "PRC Expiration ",
        .column = "PRCExpiryDate",
        .load = &P::PRCExpiryDate,
        .employment = &Em::PRCExpiryDate},
    {.kind = Kind::Date,
        .box = CasualDate,
        .caption = "Casual Date ",
        .column = "CasualDate",
        .load = &P::CasualDate,
        .employment = &Em::CasualDate},
    {.kind = Kind::Date,
        .box = ProbationaryDate,
        .caption = "Probationary ",
        .column = "ProbationaryDate",
        .load = &P::ProbationaryDate,
        .employment = &Em::ProbationaryDate},
    {.kind = Kind::Date,
        .box = RegularizationDate,
        .caption = "Regularization",
        .column = "RegularizationDate",
        .load = &P::RegularizationDate,
        .employment = &Em::RegularizationDate},
    {.kind = Kind::Check,
        .box = MasteralCheck,
        .caption = "Additional Rate for Masteral",
        .column = "Masteral",
        .flag = &P::Masteral,
        .wageFlag = &Wt::Masteral},

    // The dependents' entry.
    {.box = DependentNameBox, .caption = " Name"},
    {.kind = Kind::Date, .box = DependentBirthDate, .caption = " Birthdate"},
    {.box = DependentAgeBox, .caption = " Age"},
    {.box = DependentAgeDaysBox, .caption = "Days"},
    {.box = DependentAgeMonthsBox, .caption = "Months"},
    {.kind = Kind::Code, .box = DependentCivilStatusBox, .caption = " Civil Status", .list = &B::objCivilStatus},
    {.kind = Kind::Code, .box = DependentRelationBox, .caption = " Relationship", .list = &B::objRelationship},
    {.kind = Kind::Check, .box = QualifiedDependentCheck, .caption = "Qualified Dependent"},
    // The skills' and the offenses' entries.
    {.kind = Kind::Code, .box = SkillCodeBox, .caption = "Skill Code ", .list = &B::objSkill},
    {.kind = Kind::Code, .box = OffenseCodeBox, .caption = "Offense Code ", .list = &B::objOffense},
    {.box = PenaltyBox, .caption = "Penalty "},
    {.kind = Kind::Date, .box = OffenseStartDate, .caption = "Start Date "},
    {.kind = Kind::Date, .box = OffenseEndDate, .caption = "End Date "},
    // The leaves' entry and the leave usage.
    {.box = LeaveCodeBox, .caption = "Leave Code ", .rules = Right},
    {.kind = Kind::Memo, .box = LeaveRemarkBox, .caption = "Remark ", .length = 500},
    {.kind = Kind::Date, .box = LeaveStartDate, .caption = "Start Date "},
    {.kind = Kind::Date, .box = LeaveEndDate, .caption = "End Date "},
    {.kind = Kind::Check, .box = HalfDayCheck, .caption = "Half day"},
    {.kind = Kind::Check, .box = WithoutPayCheck, .caption = "Without  Pay"},
    {.box = SickLeaveUsedBox, .caption = "-->", .rules = Right | Locked},
    {.box = VacationLeaveUsedBox, .caption = "-->", .rules = Right | Locked},
};

// The most children the record takes.
constexpr int kMostChildren = 99;

const Row *rowOf(Kind kind, int box)
{
    const auto text = [](Kind k) { return k == Kind::Memo ? Kind::Text : k; };
    for (const Row &row : kRows) {
        if (row.box == box && text(row.kind) == text(kind))
            return &row;
    }
    return nullptr;
}

// The next and previous rates as loaded: "0.00" form, empty stays empty.
QString rateAsLoaded(const QString &text)
{
    if (text.isEmpty())
        return text;
    const auto n = Core::toNumber(text);
    return n ? Core::formatAmount(*n) : text;
}

Field::Getter getter(const Row &row)
{
    if (row.count)
        return [count = row.count] { return QString::number((gEmployeeProfile().*count)()); };
    if (row.flag)
        return [flag = row.flag] { return (gEmployeeProfile().*flag)() ? QStringLiteral("1") : QStringLiteral("0"); };
    if (!row.load)
        return {};
    return [load = row.load, form = row.form] {
        const QString value = (gEmployeeProfile().*load)();
        switch (form) {
        case Form::Amount:
            return groupedAmount(value);
        case Form::Rate:
            return rateAsLoaded(value);
        case Form::Text:
        case Form::Count:
            break;
        }
        return value;
    };
}

Field::Setter setter(const Row &row, MasterRecord &saving)
{
    MasterRecord *r = &saving;
    // The employee number goes with every part.
    if (row.kind == Kind::Text && row.box == EmpNumBox) {
        return [r](const QString &value) {
            r->identification.Empnum = value;
            r->otherDetails.Empnum = value;
            r->employment.Empnum = value;
            r->wageTax.Empnum = value;
            r->contacts.Empnum = value;
        };
    }
    if (row.wageFlag)
        return [r, m = row.wageFlag](const QString &value) { r->wageTax.*m = value == QLatin1String("1") ? 1 : 0; };
    const bool amount = row.form == Form::Amount;
    const auto put = [amount](QString &member, const QString &value) { member = amount ? plainAmount(value) : value; };
    if (row.identification)
        return [r, m = row.identification, put](const QString &value) { put(r->identification.*m, value); };
    if (row.otherDetails)
        return [r, m = row.otherDetails, put](const QString &value) { put(r->otherDetails.*m, value); };
    if (row.employment)
        return [r, m = row.employment, put](const QString &value) { put(r->employment.*m, value); };
    if (row.wageTax)
        return [r, m = row.wageTax, put](const QString &value) { put(r->wageTax.*m, value); };
    if (row.contacts)
        return [r, m = row.contacts, put](const QString &value) { put(r->contacts.*m, value); };
    return {};
}

Field fieldOf(const Row &row, MasterRecord &saving)
{
    const QString caption = QLatin1String(row.caption);
    Field f;
    switch (row.kind) {
    case Kind::Text:
        f = Field::text(row.box, caption, getter(row), setter(row, saving));
        break;
    case Kind::Memo:
        f = Field::memo(row.box, caption, getter(row), setter(row, saving));
        break;
    case Kind::Code:
        f = Field::code(row.box, row.box, caption,
            Shell::PickerOf(row.list, Shell::PickDescription::Empty, Shell::Unknown::Shown), getter(row),
            setter(row, saving));
        break;
    case Kind::Date:
        f = Field::date(row.box, caption, getter(row), setter(row, saving));
        break;
    case Kind::Check:
    case Kind::Option:
        f = Field::check(row.box, caption, getter(row), setter(row, saving));
        break;
    }
    if (row.rules & Locked)
        f.readOnly();
    if (row.length > 0)
        f.maxLength(row.length);
    return f;
}

// The form builds the text boxes, then the code boxes, the dates and the checks, each
// by number.
int rank(Kind kind)
{
    switch (kind) {
    case Kind::Text:
    case Kind::Memo:
        return 0;
    case Kind::Code:
        return 1;
    case Kind::Date:
        return 2;
    default:
        return 3;
    }
}

} // namespace

std::vector<Ui::Field> masterFields(MasterRecord &saving)
{
    std::vector<Field> all;
    for (const Row &row : kRows)
        all.push_back(fieldOf(row, saving));
    std::stable_sort(all.begin(), all.end(), [](const Field &a, const Field &b) {
        return std::pair(rank(a.kind), a.index) < std::pair(rank(b.kind), b.index);
    });
    return all;
}

std::vector<const Ui::Field *> loadOrder(const std::vector<Ui::Field> &fields)
{
    std::vector<const Field *> order;
    for (const Row &row : kRows) {
        for (const Field &f : fields) {
            if (f.get && f.index == row.box && rowOf(f.kind, f.index) == &row)
                order.push_back(&f);
        }
    }
    return order;
}

QString masterColumn(int box)
{
    const Row *row = rowOf(Kind::Text, box);
    if (!row)
        row = rowOf(Kind::Code, box);
    return row ? QLatin1String(row->column) : QString();
}

int masterLength(const Ui::Field &field)
{
    if (field.kind != Kind::Text && field.kind != Kind::Code)
        return 0;
    const QString column = masterColumn(field.index);
    if (column.isEmpty())
        return 0;
    return Server::declaredColumnLengths().value(QStringLiteral("tbcmaster")).value(column.toLower());
}

bool isRightAligned(int box)
{
    const Row *row = rowOf(Kind::Text, box);
    return row && ((row->rules & Right) || row->form == Form::Amount || row->form == Form::Rate);
}

bool isAmount(int box)
{
    const Row *row = rowOf(Kind::Text, box);
    return row && (row->form == Form::Amount || row->form == Form::Rate);
}

QString fieldName(const Ui::Field &field)
{
    if (field.kind == Kind::Text) {
        // Captions that stand for several boxes, or for none in words.
        switch (field.index) {
        case MinuteRateBox:
            return QStringLiteral("Basic Rate per Minute");
        case HourRateBox:
            return QStringLiteral("Basic Hourly Rate");
        case DayRateBox:
            return QStringLiteral("Basic Daily Rate");
        case MonthRateBox:
            return QStringLiteral("Basic Monthly Rate");
        case LectureMinuteBox:
            return QStringLiteral("Lecture Rate per Minute");
        case LectureHourlyBox:
            return QStringLiteral("Lecture Hourly Rate");
        case LectureDailyBox:
            return QStringLiteral("Lecture Daily Rate");
        case LectureMonthlyBox:
            return QStringLiteral("Lecture Monthly Rate");
        case LabMinuteBox:
            return QStringLiteral("Laboratory Rate per Minute");
        case LabHourlyBox:
            return QStringLiteral("Laboratory Hourly Rate");
        case LabDailyBox:
            return QStringLiteral("Laboratory Daily Rate");
        case LabMonthlyBox:
            return QStringLiteral("Laboratory Monthly Rate");
        case SpouseJobBox:
            return QStringLiteral("Spouse's Occupation");
        case FatherJobBox:
            return QStringLiteral("Father's Occupation");
        case MotherJobBox:
            return QStringLiteral("Mother's Occupation");
        case FatherBirthPlaceBox:
            return QStringLiteral("Father's Birth Place");
        case MotherBirthPlaceBox:
            return QStringLiteral("Mother's Birthplace");
        case FatherAddressBox:
            return QStringLiteral("Father's Address");
        case MotherAddressBox:
            return QStringLiteral("Mother's Address");
        case PageBox:
            return QStringLiteral("Page");
        default:
            break;
        }
    }
    return field.name();
}

QString unsavableValue(const Ui::Field &field, const QString &text, const QDate &today)
{
    const QString name = fieldName(field);
    if (field.kind == Kind::Date) {
        if (text == Core::BlankDate || text.trimmed().isEmpty())
            return {};
        const auto date = Core::toDate(text);
        if (!date) {
            return QStringLiteral("\"%1\" is not a complete, valid date. Please type it as mm/dd/yyyy, or clear it.")
                .arg(name);
        }
        if (field.index == BirthDate && *date > today)
            return QStringLiteral("%1 cannot be later than today. Please check").arg(name);
        return {};
    }
    if (field.kind != Kind::Text && field.kind != Kind::Code)
        return {};
    const bool control
        = std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    if (control) {
        return QStringLiteral("%1 holds a control character that cannot be saved. Please type it again.").arg(name);
    }
    const Row *row = rowOf(field.kind, field.index);
    const Form form = row ? row->form : Form::Text;
    if (form == Form::Amount || form == Form::Rate || form == Form::Count) {
        if (text.trimmed().isEmpty())
            return {};
        const auto number = Core::toNumber(text);
        if (!number)
            return QStringLiteral("\"%1\" is not a number. Please type a number (for example 7.5), or clear it.")
                .arg(name);
        if (*number < 0)
            return QStringLiteral("%1 cannot be less than zero. Please check").arg(name);
        if (form == Form::Count) {
            if (*number != std::floor(*number) || *number > kMostChildren)
                return QStringLiteral("%1 must be a whole number from 0 to %2. Please check")
                    .arg(name)
                    .arg(kMostChildren);
            return {};
        }
        if (!Core::Currency::parse(plainAmount(text)))
            return QStringLiteral("%1 is too large. Please check").arg(name);
        return {};
    }
    const int length = masterLength(field);
    if (length > 0 && text.size() > length)
        return QStringLiteral("%1 is longer than %2 characters. Please shorten it.").arg(name).arg(length);
    return {};
}

QString groupedAmount(const QString &text)
{
    return Core::amountFromText(text, true);
}

QString plainAmount(const QString &text)
{
    return Core::amountFromText(text, false);
}

QString amountText(double value)
{
    return Core::amountFromText(Core::numberToText(value), true);
}

} // namespace EmployeeFile
