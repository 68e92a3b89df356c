/*
 * Describes every box of the employee master form in one table and turns it into the form's
 * fields, with a loader and a saver for each box, plus the checks run before saving. Each row ties
 * a kind and box number to a caption and a master column. When a load runs, a getter reads that
 * column from gEmployeeProfile(). A setter writes the typed text into the matching member of the
 * MasterRecord given to masterFields, which must outlive the returned fields. RowIndex is built
 * once, on first use: it finds a row by kind and box and keeps each text or code box's declared
 * column length for masterColumn, masterLength and unsavableValue. masterFields gives the fields
 * in build order, and loadOrder gives the fields with a getter in table order.
 */
#include "employee_file/EmployeeFileFields.h"

#include "bindora/clsBindora.h"
#include "platform/core/Convert.h"
#include "platform/core/Currency.h"
#include "server/MasterTable.h"
#include "shell/WindowKit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace EmployeeFile {

namespace {

using Kind = Ui::Field::Kind;
using Ui::Field;
using B = Bindora::clsBindora;

// How a box shows and saves its value.
enum class Form {
    // Shown and saved exactly as the profile and the box hold it.
    Text,
    Amount, // shown "#,##0.00", saved "0.00"
    Rate, // the next and previous rates: shown "0.00" (empty stays empty), saved as typed
    Count, // a whole number of 0 or more, or empty (the number of children)
};

// Bit flags, combined with |: Right makes isRightAligned answer true, and Locked makes fieldOf
// mark the field read-only.
enum Rule { Plain = 0, Right = 1, Locked = 2 };

// One box: its kind, number and caption and the tbcMaster column it stands for. The
// master's declaration (server/MasterTable.h) gives the member of the loaded employee a
// load shows and the member of the saved record Save All fills (one of the five parts).
// A box without a column is filled by the sub-lists or the leave usage.
struct Row {
    // Chooses the Field factory in fieldOf and, through RowIndex::kindOf, the group the row is
    // filed under; Memo rows are filed with Text rows.
    Kind kind = Kind::Text;
    // The box number, used as the Field's index and as the slot within its kind in RowIndex; it
    // must be below RowIndex::kBoxes.
    int box = 0;
    const char *caption = "";
    // An empty column makes declared() return nullptr, so the box gets no getter or setter, and
    // masterColumn gives an empty string for it.
    const char *column = "";
    Form form = Form::Text;
    // Rule bits, for example Right | Locked.
    int rules = Plain;
    // A maximum length that fieldOf sets on the box when it is above 0; unsavableValue checks the
    // declared column length instead.
    int length = 0;
    // A member pointer into clsBindora handed to Shell::PickerOf; only Code rows use it.
    Bindora::PickList B::*list = nullptr; // a code box's pick list
};

// In the order a load writes the boxes: the last box a load changes tells the edit
// state what changed.
const Row kRows[] = {
    {.box = EmpNumBox, .caption = "Employee # ", .column = "EmpNum", .length = 10},
    {.box = LastnameBox, .caption = "Lastname ", .column = "Lastname"},
    {.box = FirstnameBox, .caption = "Firstname ", .column = "Firstname"},
    {.box = MiddlenameBox, .caption = "Middlename ", .column = "Middlename"},
    {.box = NameTitleBox, .caption = "Name Title ", .column = "NameTitle"},
    {.box = PositionTitleBox, .caption = "Title ", .column = "PositionTitle", .length = 30},
    {.box = StreetBox, .caption = "Street", .column = "Street"},
    {.box = BarangayBox, .caption = "Barangay", .column = "Barangay"},
    {.box = BirthPlaceBox, .caption = "Birthplace ", .column = "BirthPlace"},
    {.box = HeightBox, .caption = "Height (ft) ", .column = "Height"},
    {.box = WeightBox, .caption = "Weight (lbs) ", .column = "Weight"},
    {.box = SpouseNameBox, .caption = "Spouse's Name ", .column = "SpouseName"},
    {.box = SpouseJobBox, .caption = "Occupation ", .column = "SpouseJob"},
    {.box = FatherNameBox, .caption = "Father's Name ", .column = "FatherName"},
    {.box = MotherNameBox, .caption = "Mother's Name ", .column = "MotherName"},
    {.box = FatherJobBox, .caption = "Occupation ", .column = "FatherJob"},
    {.box = MotherJobBox, .caption = "Occupation ", .column = "MotherJob"},
    {.box = FatherAddressBox, .caption = "Address  ", .column = "FatherAddress"},
    {.box = MotherAddressBox, .caption = "Address ", .column = "MotherAddress"},
    {.box = ResignReasonBox, .caption = "Resign Reason ", .column = "ReasonResigned"},
    {.box = CommendationBox, .caption = "Commendation ", .column = "Commendation"},
    {.box = SalaryGradeBox, .caption = "Salary Grade ", .column = "SalaryGrade", .rules = Right},
    {.box = SalaryStepBox, .caption = " Step ", .column = "SalGradeStep", .rules = Right},
    {.box = MaidenNameBox, .caption = "Maiden Name ", .column = "MaidenName"},
    {.box = FatherBirthPlaceBox, .caption = "Birth Place ", .column = "FatherBirthPlace"},
    {.box = MotherBirthPlaceBox, .caption = "Birthplace ", .column = "MotherBirthPlace"},
    {.box = MinuteRateBox, .caption = "Minutely ", .column = "MinuteRate", .form = Form::Amount, .rules = Right},
    {.box = HourRateBox, .caption = "Hourly ", .column = "HourRate", .form = Form::Amount, .rules = Right},
    {.box = DayRateBox, .caption = "Daily ", .column = "DayRate", .form = Form::Amount, .rules = Right},
    {.box = MonthRateBox, .caption = "Monthly ", .column = "MonthRate", .form = Form::Amount, .rules = Right},
    {.box = DistinguishingMarkBox, .caption = "Distinguishing Mark ", .column = "DMark"},
    {.box = ChildrenBox, .caption = "No. of Children ", .column = "Children", .form = Form::Count},
    {.kind = Kind::Code, .box = ZipCodeBox, .caption = "ZIP Code", .column = "ZIPCode", .list = &B::objZIPCode},
    {.kind = Kind::Code, .box = GenderBox, .caption = "Gender ", .column = "GenderCode", .list = &B::objGender},
    {.kind = Kind::Code,
        .box = CivilStatusBox,
        .caption = "Civil Status ",
        .column = "CivilStatusCode",
        .list = &B::objCivilStatus},
    {.kind = Kind::Code,
        .box = NationalityBox,
        .caption = "Nationality ",
        .column = "NationalityCode",
        .list = &B::objNationality},
    {.kind = Kind::Code, .box = ReligionBox, .caption = "Religion ", .column = "ReligionCode", .list = &B::objReligion},
    {.kind = Kind::Code, .box = PositionBox, .caption = "Position ", .column = "PositionCode", .list = &B::objPosition},
    {.kind = Kind::Code, .box = TaxCodeBox, .caption = "Tax Code ", .column = "TaxStatus", .list = &B::objTaxCode},
    {.kind = Kind::Code,
        .box = DepartmentBox,
        .caption = "Department ",
        .column = "DepartmentCode",
        .list = &B::objDepartment},
    {.kind = Kind::Code,
        .box = EmploymentTypeBox,
        .caption = "Employment Type ",
        .column = "EmploymentTypeCode",
        .list = &B::objEmployType},
    {.kind = Kind::Code,
        .box = EmploymentModeBox,
        .caption = "Employment Mode ",
        .column = "EmploymentMode",
        .list = &B::objEmployMode},
    {.kind = Kind::Code,
        .box = BloodTypeBox,
        .caption = "Blood Type ",
        .column = "BloodTypeCode",
        .list = &B::objBloodType},
    {.kind = Kind::Code,
        .box = IqRatingBox,
        .caption = "IQ Rating ",
        .column = "IQRatingCode",
        .list = &B::objIQRating},
    {.kind = Kind::Code,
        .box = EmployeeStatusBox,
        .caption = "Employee Status ",
        .column = "EmployeeStatusCode",
        .list = &B::objEmployeeStatus},
    {.kind = Kind::Code,
        .box = ReportGroupBox,
        .caption = "Report Group ",
        .column = "ReportGroupCode",
        .list = &B::objRepGroup},
    {.kind = Kind::Code,
        .box = SalarySchemeBox,
        .caption = "Salary Scheme ",
        .column = "SalarySchemeCode",
        .list = &B::objPayCycle},
    {.box = HomeNumberBox, .caption = "Home # ", .column = "HomeNum"},
    {.box = BusinessNumberBox, .caption = "Business # ", .column = "BusinessNum"},
    {.box = MobileNumberBox, .caption = "Mobile # ", .column = "MobileNum"},
    {.box = FaxNumberBox, .caption = "Fax # ", .column = "FaxNum"},
    {.box = EmailBox, .caption = "Email Address ", .column = "EmailAdd"},
    {.box = WebSiteBox, .caption = "Web Site  ", .column = "Website"},
    {.box = OtherNumberBox, .caption = "Others ", .column = "OtherNum"},
    {.box = ContactPersonBox, .caption = "Contact Person ", .column = "PersonName"},
    {.box = ContactNumberBox, .caption = "Number / Info ", .column = "PersonNum"},
    {.box = SssNumberBox, .caption = "SSS # ", .column = "GSNumber", .rules = Right},
    {.box = TinBox, .caption = "TIN ", .column = "TIN", .rules = Right},
    {.box = PhicNumberBox, .caption = "PHIC # ", .column = "PHICNumber", .rules = Right},
    {.box = PrcNumberBox, .caption = "PRC # ", .column = "PRCNumber", .rules = Right},
    {.box = PagIbigNumberBox, .caption = "Pag-ibig # ", .column = "PagNumber", .rules = Right},
    {.box = BankAccountBox, .caption = "Bank Accnt # ", .column = "BankAccount", .rules = Right},
    {.box = PageBox, .caption = "-", .column = "Page", .rules = Right},
    {.kind = Kind::Code, .box = NatureBox, .caption = "Nature ", .column = "NatureCode", .list = &B::objSerRemarks},
    {.box = ItemBox, .caption = "Item ", .column = "Item", .rules = Right},
    {.box = NextRateBox, .caption = "Next Rate ", .column = "NextRate", .form = Form::Rate, .rules = Right},
    {.box = PreviousRateBox, .caption = "Previous Rate ", .column = "PrevRate", .form = Form::Rate, .rules = Right},
    {.kind = Kind::Code, .box = SectionBox, .caption = "Section ", .column = "SectionCode", .list = &B::objSectionCode},
    {.box = LectureMinuteBox, .caption = "Minutely ", .column = "MinuteRate2", .form = Form::Amount, .rules = Right},
    {.box = LectureHourlyBox, .caption = "Hourly ", .column = "HourRate2", .form = Form::Amount, .rules = Right},
    {.box = LectureDailyBox, .caption = "Daily ", .column = "DayRate2", .form = Form::Amount, .rules = Right},
    {.box = LectureMonthlyBox, .caption = "Monthly ", .column = "MonthRate2", .form = Form::Amount, .rules = Right},
    {.box = LabMinuteBox, .caption = "Minutely ", .column = "MinuteRate3", .form = Form::Amount, .rules = Right},
    {.box = LabHourlyBox, .caption = "Hourly ", .column = "HourRate3", .form = Form::Amount, .rules = Right},
    {.box = LabDailyBox, .caption = "Daily ", .column = "DayRate3", .form = Form::Amount, .rules = Right},
    {.box = LabMonthlyBox,
        .caption = "Monthly ",
        .column = "MonthRate3",
        .form = Form::Amount,
        .rules = Right | Locked},
    {.box = LinkNumberBox, .caption = "Link # ", .column = "LinkNum", .rules = Locked},
    {.box = MachineNumberBox, .caption = "Machine # ", .column = "MachineNum", .rules = Locked},
    {.box = MiddleInitialBox, .caption = "MI ", .column = "MI"},
    {.box = VacationLeaveBox, .caption = "Vacation Leave ", .column = "VacationLeave", .rules = Right | Locked},
    {.box = SickLeaveBox, .caption = "Sick Leave ", .column = "SickLeave", .rules = Right | Locked},
    {.box = PeraaNumberBox, .caption = "PERAA # ", .column = "PeraaNumber", .rules = Right},

    {.kind = Kind::Date, .box = BirthDate, .caption = "Birthdate ", .column = "BirthDate"},
    {.kind = Kind::Date, .box = DateHired, .caption = "Date Hired ", .column = "DateEmployed"},
    {.kind = Kind::Date, .box = DateResigned, .caption = "Date Resigned ", .column = "DateResigned"},
    {.kind = Kind::Date, .box = SalaryTableDate, .caption = "Salary Table Date ", .column = "SalStepDate"},
    {.kind = Kind::Date, .box = EffectivityDate, .caption = "Effectivity Date ", .column = "EffectivityDate"},
    {.kind = Kind::Date, .box = LongevityStartDate, .caption = "Longevity Start ", .column = "LongevityDate"},
    {.kind = Kind::Date, .box = MasteralStartDate, .caption = "Masteral Start ", .column = "MasteralDate"},
    {.kind = Kind::Date, .box = ContractStartDate, .caption = "Contract Start ", .column = "ContractStart"},
    {.kind = Kind::Date, .box = ContractEndDate, .caption = "Contract End ", .column = "ContractEnd"},
    {.kind = Kind::Date, .box = PrcExpiryDate, .caption = "PRC Expiration ", .column = "PRCExpiryDate"},
    {.kind = Kind::Date, .box = CasualDate, .caption = "Casual Date ", .column = "CasualDate"},
    {.kind = Kind::Date, .box = ProbationaryDate, .caption = "Probationary ", .column = "ProbationaryDate"},
    {.kind = Kind::Date, .box = RegularizationDate, .caption = "Regularization", .column = "RegularizationDate"},
    {.kind = Kind::Check, .box = MasteralCheck, .caption = "Additional Rate for Masteral", .column = "Masteral"},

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

// The declared master column of a box; nullptr for a box of the sub-lists.
const Server::MasterColumn *declared(const Row &row)
{
    // The lookup is skipped for an empty column, so rows of the sub-lists never reach
    // Server::masterColumn.
    return *row.column ? Server::masterColumn(QLatin1String(row.column)) : nullptr;
}

// The rows by kind and box, and each text or code box's declared length, built once:
// the load, the leave handling and Save All ask for them box by box.
struct RowIndex {
    // Memo rows are filed with text rows, so a memo box and a text box of the same number share
    // one slot.
    static constexpr int kKinds = 5; // text (and memo), code, date, check, option
    // Box numbers run from 0 to 127; rowOf and masterLength give nothing for a number outside that
    // range.
    static constexpr int kBoxes = 128;
    // Every slot starts as nullptr, which means there is no row of that kind and box.
    std::array<const Row *, kKinds * kBoxes> rows{};
    // The declared length of the master column of text box n (kBoxes + n: code box n);
    // 0 for none.
    std::array<int, 2 * kBoxes> lengths{};

    // Option, and any value not listed, lands in group 4.
    static int kindOf(Kind kind)
    {
        switch (kind) {
        case Kind::Text:
        case Kind::Memo:
            return 0;
        case Kind::Code:
            return 1;
        case Kind::Date:
            return 2;
        case Kind::Check:
            return 3;
        case Kind::Option:
            break;
        }
        return 4;
    }
    // Flattens kind and box into one index; for example, code box 5 gives 1 * 128 + 5 = 133.
    static int slot(Kind kind, int box) { return kindOf(kind) * kBoxes + box; }
    static bool fits(int box) { return box >= 0 && box < kBoxes; }

    // Works in two passes: the rows are filed first, so the length pass can read the winning row
    // of each text and code slot.
    RowIndex()
    {
        for (const Row &row : kRows) {
            // Q_ASSERT checks the range only in debug builds.
            Q_ASSERT(fits(row.box));
            const Row *&at = rows[std::size_t(slot(row.kind, row.box))];
            if (!at) // the first row of a box wins
                at = &row;
        }
        // A length is kept only for a declared column of Text type. A box with no row, no column
        // or another column type stores 0, which masterLength and unsavableValue read as no limit.
        for (int box = 0; box < kBoxes; ++box) {
            for (const Kind kind : {Kind::Text, Kind::Code}) {
                const Row *row = rows[std::size_t(slot(kind, box))];
                const Server::MasterColumn *column = row ? declared(*row) : nullptr;
                // Text lengths fill the first 128 entries and code lengths the next 128.
                lengths[std::size_t((kind == Kind::Code ? kBoxes : 0) + box)]
                    = column && column->column.type == Server::Column::Type::Text ? column->column.length : 0;
            }
        }
    }
};

const RowIndex &rowIndex()
{
    // A function-local static: built on the first call, and under C++11 rules initialised only
    // once even when callers arrive at the same time.
    static const RowIndex index;
    return index;
}

const Row *rowOf(Kind kind, int box)
{
    // An out-of-range box yields nullptr instead of reading past the array.
    return RowIndex::fits(box) ? rowIndex().rows[std::size_t(RowIndex::slot(kind, box))] : nullptr;
}

// The next and previous rates as loaded: "0.00" form, empty stays empty.
QString rateAsLoaded(const QString &text)
{
    // An empty rate stays empty rather than becoming a zero amount.
    if (text.isEmpty())
        return text;
    const auto n = Core::toNumber(text);
    // Text that Core::toNumber cannot read is shown unchanged, as loaded.
    return n ? Core::formatAmount(*n) : text;
}

Field::Getter getter(const Row &row)
{
    const Server::MasterColumn *column = declared(row);
    // There is no getter when the box has no column or its column is not loaded; loadOrder leaves
    // such fields out.
    if (!column || !column->loaded())
        return {};
    // The profile is read when the getter runs, not when it is built, so each load shows the
    // employee loaded at that moment.
    return [column, form = row.form] {
        const QString value = gEmployeeProfile().value(*column);
        switch (form) {
        case Form::Amount:
            return groupedAmount(value);
        case Form::Rate:
            return rateAsLoaded(value);
        // Count and Text values fall through and show the stored value unchanged.
        case Form::Text:
        case Form::Count:
            break;
        }
        return value;
    };
}

// Builds the saver that writes a box's typed text into the one MasterRecord member its declared
// column names; an empty Setter means the box saves nothing.
Field::Setter setter(const Row &row, MasterRecord &saving)
{
    const Server::MasterColumn *column = declared(row);
    if (!column)
        return {};
    // The setter keeps a pointer to the record, so the MasterRecord given to masterFields has to
    // stay alive as long as the fields are used.
    MasterRecord *r = &saving;
    // The employee number goes with every part.
    if (column->column.name == Server::kMasterKey) {
        return [r](const QString &value) {
            r->identification.Empnum = value;
            r->otherDetails.Empnum = value;
            r->employment.Empnum = value;
            r->wageTax.Empnum = value;
            r->contacts.Empnum = value;
        };
    }
    if (column->wageFlag) {
        // A wage flag stores 1 only for exactly "1"; "0", an empty box or any other text stores 0.
        return [r, m = column->wageFlag](const QString &value) { r->wageTax.*m = value == QLatin1String("1") ? 1 : 0; };
    }
    // Only Amount rows pass through plainAmount; Rate, Count and Text rows keep the typed text.
    const bool amount = row.form == Form::Amount;
    const auto put = [amount](QString &member, const QString &value) { member = amount ? plainAmount(value) : value; };
    // The first part member the column declares wins, tested in this order: identification, other
    // details, employment, wage and tax, contacts. A column that declares none gets no setter.
    if (column->identification)
        return [r, m = column->identification, put](const QString &value) { put(r->identification.*m, value); };
    if (column->otherDetails)
        return [r, m = column->otherDetails, put](const QString &value) { put(r->otherDetails.*m, value); };
    if (column->employment)
        return [r, m = column->employment, put](const QString &value) { put(r->employment.*m, value); };
    if (column->wageTax)
        return [r, m = column->wageTax, put](const QString &value) { put(r->wageTax.*m, value); };
    if (column->contacts)
        return [r, m = column->contacts, put](const QString &value) { put(r->contacts.*m, value); };
    return {};
}

// Turns a row into a Field of its kind with its getter and setter, then applies the Locked rule
// and the length rule.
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
        // Code boxes get a picker over the row's pick list, and the box number is passed as both
        // of the factory's first two arguments.
        f = Field::code(row.box, row.box, caption,
            Shell::PickerOf(row.list, Shell::PickDescription::Empty, Shell::Unknown::Shown), getter(row),
            setter(row, saving));
        break;
    case Kind::Date:
        f = Field::date(row.box, caption, getter(row), setter(row, saving));
        break;
    case Kind::Check:
    // Option rows are built as checks, which matches rank putting both in the last group.
    case Kind::Option:
        f = Field::check(row.box, caption, getter(row), setter(row, saving));
        break;
    }
    if (row.rules & Locked)
        f.readOnly();
    // Only three rows carry an explicit length: Employee # (10), Title (30) and Remark (500).
    if (row.length > 0)
        f.maxLength(row.length);
    return f;
}

// The form builds the text boxes, then the code boxes, the dates and the checks, each
// by number.
int rank(Kind kind)
{
    // The checks and the options share the last place.
    return std::min(RowIndex::kindOf(kind), 3);
}

} // namespace

// Builds one field per row, then orders the fields by group and box number: text and memo first,
// then code, date, and check or option. The group outranks the number, so text box 3 comes before
// code box 1. stable_sort keeps table order among fields of equal group and number.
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

// Gives the fields that have a getter, in kRows order. A field is listed only at the place of the
// row RowIndex files for its kind and number, so each field appears at most once. The pointers
// point into fields and go stale if that vector changes. The search takes rows times fields steps.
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

// Looks in the text slot first, then in the code slot, so date and check boxes are not found. A
// missing row, or a row without a column, gives an empty string.
QString masterColumn(int box)
{
    const Row *row = rowOf(Kind::Text, box);
    if (!row)
        row = rowOf(Kind::Code, box);
    return row ? QLatin1String(row->column) : QString();
}

int masterLength(const Ui::Field &field)
{
    // Memo, date and check fields have no limit here.
    if (field.kind != Kind::Text && field.kind != Kind::Code)
        return 0;
    if (!RowIndex::fits(field.index))
        return 0;
    // The box's column as masterColumn(box) names it: a text box's, else a code box's.
    const RowIndex &index = rowIndex();
    const int box = field.index;
    // Picks the same slot masterColumn does, so a code field whose number also has a text row gets
    // that text row's length.
    const bool text = index.rows[std::size_t(RowIndex::slot(Kind::Text, box))] != nullptr;
    return index.lengths[std::size_t((text ? 0 : RowIndex::kBoxes) + box)];
}

bool isRightAligned(int box)
{
    const Row *row = rowOf(Kind::Text, box);
    // Amount and Rate rows align right even without the Right bit. Code boxes are never found
    // here, since only the text slot is checked.
    return row && ((row->rules & Right) || row->form == Form::Amount || row->form == Form::Rate);
}

bool isAmount(int box)
{
    const Row *row = rowOf(Kind::Text, box);
    // Count is left out: the number of children is a number but not an amount.
    return row && (row->form == Form::Amount || row->form == Form::Rate);
}

QString emptyFieldText(const QString &field)
{
    // For example, "Employee #" gives "Employee # is empty. Please check".
    return field + QStringLiteral(" is empty. Please check");
}

QString emptyNumberText(const QString &number)
{
    // A number made only of spaces counts as empty; a number that is present gives an empty
    // string, meaning no message.
    return number.trimmed().isEmpty() ? emptyFieldText(QStringLiteral("Employee #")) : QString();
}

// Gives the name used in unsavableValue's messages.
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
    // Every other field, including non-text fields that share these numbers, uses Field::name().
    return field.name();
}

// Returns the message that blocks saving text in the field, or an empty string when it may be
// saved; the caller passes today for the birthdate check.
QString unsavableValue(const Ui::Field &field, const QString &text, const QDate &today)
{
    const QString name = fieldName(field);
    if (field.kind == Kind::Date) {
        // A blank date mask, or only spaces, is allowed: the date is simply cleared.
        if (text == Core::BlankDate || text.trimmed().isEmpty())
            return {};
        const auto date = Core::toDate(text);
        if (!date) {
            return QStringLiteral("\"%1\" is not a complete, valid date. Please type it as mm/dd/yyyy, or clear it.")
                .arg(name);
        }
        // Only the birthdate is checked against today; other dates, such as a contract end, may
        // lie in the future.
        if (field.index == BirthDate && *date > today)
            return QStringLiteral("%1 cannot be later than today. Please check").arg(name);
        return {};
    }
    // Check, option and memo fields pass with no further check, so a memo may hold line breaks.
    if (field.kind != Kind::Text && field.kind != Kind::Code)
        return {};
    const bool control
        = std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    if (control) {
        return QStringLiteral("%1 holds a control character that cannot be saved. Please type it again.").arg(name);
    }
    const Row *row = rowOf(field.kind, field.index);
    // Code fields, and text boxes without a row, are checked as plain text.
    const Form form = row ? row->form : Form::Text;
    if (form == Form::Amount || form == Form::Rate || form == Form::Count) {
        // An empty number box is saved as empty.
        if (text.trimmed().isEmpty())
            return {};
        const auto number = Core::toNumber(text);
        if (!number)
            return QStringLiteral("\"%1\" is not a number. Please type a number (for example 7.5), or clear it.")
                .arg(name);
        if (*number < 0)
            return QStringLiteral("%1 cannot be less than zero. Please check").arg(name);
        if (form == Form::Count) {
            // For example, 2.5 fails as not whole and 100 fails as above 99, while 0 and 99 pass.
            if (*number != std::floor(*number) || *number > kMostChildren)
                return QStringLiteral("%1 must be a whole number from 0 to %2. Please check")
                    .arg(name)
                    .arg(kMostChildren);
            return {};
        }
        // Amounts and rates must also be accepted by Core::Currency::parse after plainAmount; a
        // value it rejects is reported as too large.
        if (!Core::Currency::parse(plainAmount(text)))
            return QStringLiteral("%1 is too large. Please check").arg(name);
        return {};
    }
    // Plain text is measured in UTF-16 units against the declared column length: with a length of
    // 10, an 11-character value is refused, and a length of 0 means no limit.
    const int length = masterLength(field);
    if (length > 0 && text.size() > length)
        return QStringLiteral("%1 is longer than %2 characters. Please shorten it.").arg(name).arg(length);
    return {};
}

QString groupedAmount(const QString &text)
{
    // Passing true asks Core::amountFromText for the grouped form shown in amount boxes;
    // plainAmount passes false for the saved form.
    return Core::amountFromText(text, true);
}

QString plainAmount(const QString &text)
{
    return Core::amountFromText(text, false);
}

QString amountText(double value)
{
    // The number goes through text first, so it is shown the same way as a typed amount.
    return Core::amountFromText(Core::numberToText(value), true);
}

} // namespace EmployeeFile
