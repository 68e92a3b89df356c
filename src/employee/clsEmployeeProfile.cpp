#include "employee/clsEmployeeProfile.h"

#include "platform/core/Convert.h"
#include "platform/db/Error.h"
#include "platform/ui/PictureData.h"
#include "portiva/clsPortiva.h"
#include "shell/modMirrane.h"

#include <QFile>
#include <QImage>
#include <QLabel>

#include <memory>

using Db::Call;
using Db::Value;

namespace {

[[noreturn]] void refuse(const char *procedure, const char *what, const char *problem)
{
    throw Db::Error(
        QStringLiteral("%1: the %2 %3.").arg(QLatin1String(procedure), QLatin1String(what), QLatin1String(problem)));
}

// A date box's text: the blank mask (or nothing) goes as the empty date; anything else
// must be a complete date, so a half-typed "12/3-/----" never reaches the database.
Value dateValue(const QString &text, const char *procedure, const char *what)
{
    if (text.trimmed().isEmpty() || text == Core::BlankDate)
        return Value::date(QString());
    if (!Core::isDate(text))
        refuse(procedure, what, "is not a complete date");
    return Value::date(text);
}

Core::Currency twoDecimals(const QString &text, const char *procedure, const char *what)
{
    const auto amount = Core::Currency::parse(text);
    if (!amount)
        refuse(procedure, what, "is not a number");
    return *Core::Currency::parse(amount->toFixed(2));
}

// An amount as the windows format it for saving: two decimals, 0.00 when empty.
Value amountValue(const QString &text, const char *procedure, const char *what)
{
    if (text.trimmed().isEmpty())
        return Value::money(Core::Currency());
    return Value::money(twoDecimals(text, procedure, what));
}

// The next and previous rates: the digit 0 when empty, else two decimals.
Value rateOrZero(const QString &text, const char *procedure, const char *what)
{
    if (text.trimmed().isEmpty())
        return Value::integer(0);
    return Value::money(twoDecimals(text, procedure, what));
}

// A number sent without quotes.
Value bareNumber(const QString &text, const char *procedure, const char *what)
{
    const auto number = Core::toNumber(text);
    if (!number)
        refuse(procedure, what, "is not a number");
    return Value::number(*number);
}

// A number sent as quoted text (its column is a number): checked here as well.
Value numericText(const QString &text, const char *procedure, const char *what)
{
    if (!text.trimmed().isEmpty() && !Core::isNumeric(text))
        refuse(procedure, what, "is not a number");
    return Value::text(text);
}

Value switchValue(const QString &flag)
{
    // Switches count as on only when they read exactly "1".
    return Value::integer(flag == QLatin1String("1") ? 1 : 0);
}

qint16 toInt16(const Db::Recordset &rs, const char *column)
{
    const double value = Core::roundTo(rs.number(QLatin1String(column)), 0, Core::Rounding::HalfEven);
    if (value < -32768.0 || value > 32767.0) {
        throw Db::Error(QStringLiteral("The result of %1 has a %2 outside the range of a small whole number.")
                            .arg(rs.call().procedure(), QLatin1String(column)));
    }
    return qint16(value);
}

std::unique_ptr<clsEmployeeProfile> &sharedProfile()
{
    static std::unique_ptr<clsEmployeeProfile> profile;
    return profile;
}

} // namespace

clsEmployeeProfile::clsEmployeeProfile(Db::Connection *connection)
    : m_connection(connection)
{
}

Db::Connection &clsEmployeeProfile::connection() const
{
    if (m_connection)
        return *m_connection;
    return SessionConnection();
}

Db::Recordset &clsEmployeeProfile::closedSet(const Call &call)
{
    m_statement = call;
    m_records.close();
    m_records = connection().open(m_statement);
    // Closed, but with the rows just read kept for the grid filling to take: the call
    // is not run a second time.
    m_records.closeKeepingRows();
    return m_records;
}

Db::Recordset clsEmployeeProfile::openResult(const Call &call)
{
    m_statement = call;
    return connection().execute(m_statement);
}

void clsEmployeeProfile::execute(const Call &call)
{
    m_statement = call;
    connection().execute(m_statement);
}

// ---- The load ----------------------------------------------------------------------

bool clsEmployeeProfile::GetEmployeeProfile(const QString &number)
{
    static const struct {
        const char *column;
        QString Loaded::*member;
    } kText[] = {
        {"EmpNum", &Loaded::Empnum},
        {"Lastname", &Loaded::Lastname},
        {"Firstname", &Loaded::Firstname},
        {"Middlename", &Loaded::Middlename},
        {"Street", &Loaded::Street},
        {"Barangay", &Loaded::Barangay},
        {"ZIPCode", &Loaded::ZIPCode},
        {"BirthDate", &Loaded::BirthDate},
        {"BirthPlace", &Loaded::BirthPlace},
        {"GenderCode", &Loaded::GenderCode},
        {"CivilStatusCode", &Loaded::CivilStatusCode},
        {"Height", &Loaded::Height},
        {"Weight", &Loaded::Weight},
        {"NationalityCode", &Loaded::NationalityCode},
        {"ReligionCode", &Loaded::ReligionCode},
        {"PositionCode", &Loaded::PositionCode},
        {"TaxStatus", &Loaded::TaxStatus},
        {"DateEmployed", &Loaded::DateEmployed},
        {"DepartmentCode", &Loaded::DepartmentCode},
        {"EmploymentTypeCode", &Loaded::EmploymentTypeCode},
        {"SpouseName", &Loaded::SpouseName},
        {"SpouseJob", &Loaded::SpouseJob},
        {"EmploymentMode", &Loaded::EmploymentMode},
        {"BloodTypeCode", &Loaded::BloodTypeCode},
        {"IQRatingCode", &Loaded::IQRatingCode},
        {"FatherName", &Loaded::FatherName},
        {"MotherName", &Loaded::MotherName},
        {"FatherJob", &Loaded::FatherJob},
        {"MotherJob", &Loaded::MotherJob},
        {"FatherAddress", &Loaded::FatherAddress},
        {"MotherAddress", &Loaded::MotherAddress},
        {"DateResigned", &Loaded::DateResigned},
        {"ReasonResigned", &Loaded::ReasonResigned},
        {"Commendation", &Loaded::Commendation},
        {"SalaryGrade", &Loaded::SalaryGrade},
        {"SalGradeStep", &Loaded::SalGradeStep},
        {"MaidenName", &Loaded::MaidenName},
        {"FatherBirthPlace", &Loaded::FatherBirthPlace},
        {"MotherBirthPlace", &Loaded::MotherBirthPlace},
        {"EmployeeStatusCode", &Loaded::EmployeeStatusCode},
        {"DMark", &Loaded::DMark},
        {"Children", &Loaded::Children},
        {"ReportGroupCode", &Loaded::ReportGroupCode},
        {"SalarySchemeCode", &Loaded::SalarySchemeCode},
        {"HomeNum", &Loaded::HomeNum},
        {"BusinessNum", &Loaded::BusinessNum},
        {"MobileNum", &Loaded::MobileNum},
        {"FaxNum", &Loaded::FaxNum},
        {"EmailAdd", &Loaded::EmailAdd},
        {"Website", &Loaded::Website},
        {"OtherNum", &Loaded::OtherNum},
        {"PersonName", &Loaded::PersonName},
        {"PersonNum", &Loaded::PersonNum},
        {"GSNumber", &Loaded::GSNumber},
        {"TIN", &Loaded::TIN},
        {"PHICNumber", &Loaded::PHICNumber},
        {"PRCNumber", &Loaded::PRCNumber},
        {"PagNumber", &Loaded::PagNumber},
        {"BankAccount", &Loaded::BankAccount},
        {"Page", &Loaded::Page},
        {"NatureCode", &Loaded::NatureCode},
        {"SalStepDate", &Loaded::SalStepDate},
        {"Item", &Loaded::Item},
        {"NextRate", &Loaded::NextRate},
        {"PrevRate", &Loaded::PrevRate},
        {"EffectivityDate", &Loaded::EffectivityDate},
        {"LongevityDate", &Loaded::LongevityDate},
        {"MasteralDate", &Loaded::MasteralDate},
        {"SectionCode", &Loaded::SectionCode},
        {"ComputeTax", &Loaded::ComputeTax},
        {"ComputeSSS", &Loaded::ComputeSSS},
        {"ComputePHIC", &Loaded::ComputePHIC},
        {"ComputePAGIBIG", &Loaded::ComputePAGIBIG},
        {"Compute13thMonth", &Loaded::Compute13thMonth},
        {"ComputeUnion", &Loaded::ComputeUnion},
        {"ComputePERA", &Loaded::ComputePERA},
        {"ComputeSkip", &Loaded::ComputeSkip},
        {"IsCash", &Loaded::IsCash},
        {"LinkNum", &Loaded::LinkNum},
        {"ComputeLongevity", &Loaded::ComputeLongevity},
        {"MI", &Loaded::MI},
        {"ContractStart", &Loaded::ContractStart},
        {"ContractEnd", &Loaded::ContractEnd},
        {"Remarks", &Loaded::Remarks},
        {"MachineNum", &Loaded::MachineNum},
        {"Peraanumber", &Loaded::PeraaNumber},
        {"NameTitle", &Loaded::NameTitle},
        {"PositionTitle", &Loaded::PositionTitle},
        {"PRCExpiryDate", &Loaded::PRCExpiryDate},
        {"CasualDate", &Loaded::CasualDate},
        {"ProbationaryDate", &Loaded::ProbationaryDate},
        {"RegularizationDate", &Loaded::RegularizationDate},
    };
    static const struct {
        const char *column;
        Core::Currency Loaded::*member;
    } kRates[] = {
        {"MinuteRate", &Loaded::MinuteRate},
        {"HourRate", &Loaded::HourRate},
        {"DayRate", &Loaded::DayRate},
        {"MonthRate", &Loaded::MonthRate},
        {"MinuteRate2", &Loaded::MinuteRate2},
        {"HourRate2", &Loaded::HourRate2},
        {"DayRate2", &Loaded::DayRate2},
        {"MonthRate2", &Loaded::MonthRate2},
        {"MinuteRate3", &Loaded::MinuteRate3},
        {"HourRate3", &Loaded::HourRate3},
        {"DayRate3", &Loaded::DayRate3},
        {"MonthRate3", &Loaded::MonthRate3},
    };

    m_statement
        = Call(QStringLiteral("sp_GetEmployeeAllFields"), {Value::text(number), Value::text(QStringLiteral("1"))});
    m_statement.blankAfterSeparator(0);
    m_records.close();
    m_records = connection().open(m_statement);

    const bool found = !m_records.eof();
    Loaded loaded;
    if (found) {
        for (const auto &c : kText)
            loaded.*c.member = m_records.text(QLatin1String(c.column));
        for (const auto &c : kRates)
            loaded.*c.member = m_records.money(QLatin1String(c.column));
        loaded.Masteral = m_records.number(QStringLiteral("Masteral")) != 0.0;
        loaded.YearDays = toInt16(m_records, "YearDays");
        loaded.VacationLeave = toInt16(m_records, "VacationLeave");
        loaded.SickLeave = toInt16(m_records, "SickLeave");
    }
    // A load that fails part-way changes nothing; one that finds nobody empties all.
    m_loaded = std::move(loaded);
    m_records.close();
    return found;
}

// ---- Sub-lists -----------------------------------------------------------------------

namespace {
Call byNumber(const char *procedure, const QString &number)
{
    return Call(QLatin1String(procedure), {Value::text(number)});
}
Call byNumberAndText(const char *procedure, const QString &number, const QString &text)
{
    return Call(QLatin1String(procedure), {Value::text(number), Value::text(text)});
}
} // namespace

Db::Recordset &clsEmployeeProfile::GetTraining(const QString &number)
{
    return closedSet(byNumber("sp_GetEmployeeTraining", number));
}

Db::Recordset &clsEmployeeProfile::GetExamination(const QString &number)
{
    return closedSet(byNumber("sp_GetEmployeeExamination", number));
}

Db::Recordset &clsEmployeeProfile::GetServiceRecord(const QString &number)
{
    return closedSet(byNumber("sp_GetEmployeeServiceRecord", number));
}

Db::Recordset &clsEmployeeProfile::GetDependents(const QString &number)
{
    return closedSet(byNumber("sp_GetEmployeeDependents", number));
}

Db::Recordset &clsEmployeeProfile::GetLeave(const QString &number)
{
    return closedSet(byNumber("sp_GetEmployeeLeave", number));
}

Db::Recordset &clsEmployeeProfile::GetSkill(const QString &number)
{
    return closedSet(byNumber("sp_GetEmployeeSkill", number));
}

Db::Recordset &clsEmployeeProfile::GetOffense(const QString &number)
{
    return closedSet(byNumber("sp_GetEmployeeOffense", number));
}

Db::Recordset &clsEmployeeProfile::GetIDCode(const QString &number)
{
    return closedSet(byNumber("sp_GetEmployeeIDCode", number));
}

Db::Recordset &clsEmployeeProfile::GetContact(const QString &number)
{
    return closedSet(byNumber("sp_GetEmployeeContact", number));
}

Db::Recordset &clsEmployeeProfile::GetLeaveUsage(const QString &number)
{
    return closedSet(byNumber("sp_GetEmployeeLeaveUsage", number));
}

Db::Recordset &clsEmployeeProfile::GetEducation(const QString &number)
{
    return closedSet(byNumber("sp_GetEmployeeEducation", number));
}

Db::Recordset &clsEmployeeProfile::GetMedicalRecord(const QString &number)
{
    return closedSet(byNumber("sp_GetEmployeeMedicalRecord", number));
}

Db::Recordset &clsEmployeeProfile::GetMembership(const QString &number)
{
    return closedSet(byNumber("sp_GetEmployeeMembership", number));
}

Db::Recordset &clsEmployeeProfile::GetAccomp(const QString &number)
{
    return closedSet(byNumber("sp_GetEmployeeAccomp", number));
}

Db::Recordset &clsEmployeeProfile::GetAllowance(const QString &number, const QString &payDate)
{
    return closedSet(byNumberAndText("sp_GetEmployeeAllowance", number, payDate));
}

Db::Recordset clsEmployeeProfile::GetAttendance(const QString &number, const QString &payDate)
{
    return openResult(byNumberAndText("sp_GetEmployeeAttendance", number, payDate));
}

Db::Recordset &clsEmployeeProfile::GetOvertime(const QString &number, const QString &payDate)
{
    return closedSet(byNumberAndText("sp_GetEmployeeOvertime", number, payDate));
}

Db::Recordset clsEmployeeProfile::GetProvAddress(const QString &number)
{
    return openResult(byNumber("sp_GetEmployeeProvAddress", number));
}

// ---- Master-record saves -------------------------------------------------------------

Call clsEmployeeProfile::identificationCall(const Identification &v)
{
    constexpr const char *p = "sp_SaveEmployeeIdentification";
    Call call(QLatin1String(p),
        {Value::text(v.Empnum), Value::text(v.Lastname), Value::text(v.Firstname), Value::text(v.Middlename),
            Value::text(v.BirthPlace), dateValue(v.BirthDate, p, "date of birth"), Value::text(v.NationalityCode),
            Value::text(v.ReligionCode), Value::text(v.CivilStatusCode), Value::text(v.GenderCode),
            Value::text(v.BloodTypeCode), Value::text(v.IQRatingCode), Value::text(v.MaidenName), Value::text(v.DMark),
            Value::text(v.Height), Value::text(v.Weight), Value::text(v.LinkNum), Value::text(v.MI),
            Value::text(gEmployeeCode), Value::text(v.MachineNum), Value::text(v.Mode), Value::text(v.NameTitle),
            Value::text(v.PositionTitle)});
    // The established statement has ", " between the machine number and the mode.
    call.blankAfterSeparator(19);
    return call;
}

Call clsEmployeeProfile::otherDetailsCall(const OtherDetails &v)
{
    constexpr const char *p = "sp_SaveEmployeeOtherDetails";
    return Call(QLatin1String(p),
        {Value::text(v.Empnum), Value::text(v.SpouseName), numericText(v.Children, p, "number of children"),
            Value::text(v.SpouseJob), Value::text(v.FatherName), Value::text(v.FatherJob),
            Value::text(v.FatherBirthPlace), Value::text(v.FatherAddress), Value::text(v.MotherName),
            Value::text(v.MotherJob), Value::text(v.MotherBirthPlace), Value::text(v.MotherAddress),
            Value::text(v.Mode)});
}

Call clsEmployeeProfile::employmentCall(const Employment &v)
{
    constexpr const char *p = "sp_SaveEmployeeEmployment";
    return Call(QLatin1String(p),
        {Value::text(v.Empnum), Value::text(v.DepartmentCode), Value::text(v.SectionCode), Value::text(v.PositionCode),
            Value::text(v.EmploymentTypeCode), Value::text(v.EmployeeStatusCode), Value::text(v.EmploymentMode),
            Value::text(v.ReportGroupCode), dateValue(v.DateEmployed, p, "date employed"),
            dateValue(v.DateResigned, p, "date resigned"), Value::text(v.ReasonResigned), Value::text(v.Commendation),
            Value::text(v.NatureCode), dateValue(v.LongevityDate, p, "longevity date"),
            dateValue(v.MasteralDate, p, "masteral date"), dateValue(v.SalStepDate, p, "salary step date"),
            dateValue(v.ContractStart, p, "contract start"), dateValue(v.ContractEnd, p, "contract end"),
            Value::text(v.Mode), dateValue(v.PRCExpiryDate, p, "PRC expiry date"),
            dateValue(v.CasualDate, p, "casual date"), dateValue(v.ProbationaryDate, p, "probationary date"),
            dateValue(v.RegularizationDate, p, "regularization date")});
}

Call clsEmployeeProfile::wageTaxCall(const WageTax &v)
{
    constexpr const char *p = "sp_SaveEmployeeWageTax";
    const auto mode = Core::toNumber(v.Mode);
    if (!mode)
        refuse(p, "mode", "is not a number");
    return Call(QLatin1String(p),
        {Value::text(v.Empnum), amountValue(v.MinuteRate, p, "minute rate"), amountValue(v.HourRate, p, "hour rate"),
            amountValue(v.DayRate, p, "day rate"), amountValue(v.MonthRate, p, "month rate"),
            Value::text(v.SalaryGrade), Value::text(v.SalGradeStep), Value::text(v.SalarySchemeCode),
            Value::text(v.TaxStatus), Value::text(v.GSNumber), Value::text(v.TIN), Value::text(v.PHICNumber),
            Value::text(v.PRCNumber), Value::text(v.PagNumber), Value::text(v.BankAccount), Value::text(v.Page),
            dateValue(v.EffectivityDate, p, "effectivity date"), Value::text(v.Item),
            rateOrZero(v.NextRate, p, "next rate"), rateOrZero(v.PrevRate, p, "previous rate"),
            amountValue(v.MinuteRate2, p, "lecture minute rate"), amountValue(v.HourRate2, p, "lecture hour rate"),
            amountValue(v.DayRate2, p, "lecture day rate"), amountValue(v.MonthRate2, p, "lecture month rate"),
            amountValue(v.MinuteRate3, p, "laboratory minute rate"),
            amountValue(v.HourRate3, p, "laboratory hour rate"), amountValue(v.DayRate3, p, "laboratory day rate"),
            amountValue(v.MonthRate3, p, "laboratory month rate"), Value::integer(v.Masteral),
            Value::text(v.PeraaNumber), Value::integer(qRound64(*mode))});
}

Call clsEmployeeProfile::contactsCall(const Contacts &v)
{
    return Call(QStringLiteral("sp_SaveEmployeeContacts"),
        {Value::text(v.Empnum), Value::text(v.Street), Value::text(v.Barangay), Value::text(v.ZIPCode),
            Value::text(v.HomeNum), Value::text(v.BusinessNum), Value::text(v.MobileNum), Value::text(v.FaxNum),
            Value::text(v.EmailAdd), Value::text(v.Website), Value::text(v.OtherNum), Value::text(v.PersonName),
            Value::text(v.PersonNum), Value::text(v.Mode)});
}

void clsEmployeeProfile::SaveIdentification(const Identification &values)
{
    execute(identificationCall(values));
}

void clsEmployeeProfile::SaveOtherDetails(const OtherDetails &values)
{
    execute(otherDetailsCall(values));
}

void clsEmployeeProfile::SaveEmployment(const Employment &values)
{
    execute(employmentCall(values));
}

void clsEmployeeProfile::SaveWageTax(const WageTax &values)
{
    execute(wageTaxCall(values));
}

void clsEmployeeProfile::SaveContacts(const Contacts &values)
{
    execute(contactsCall(values));
}

void clsEmployeeProfile::SaveGerationOptions(const QString &)
{
}
void clsEmployeeProfile::SaveIDCodes(const QString &)
{
}
void clsEmployeeProfile::SaveContactsNumbers(const QString &)
{
}
void clsEmployeeProfile::SaveDependents(const QString &)
{
}
void clsEmployeeProfile::SaveLeaves(const QString &)
{
}
void clsEmployeeProfile::SaveLeavesLedger(const QString &)
{
}
void clsEmployeeProfile::SaveSpecialSkills(const QString &)
{
}
void clsEmployeeProfile::SaveOffenses(const QString &)
{
}

Db::Connection::Transaction clsEmployeeProfile::BeginTransaction()
{
    return Db::Connection::Transaction(connection());
}

// ---- Photo ---------------------------------------------------------------------------

void clsEmployeeProfile::SavePhoto(const QString &number, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Db::Error(QStringLiteral("The picture file cannot be read."));
    if (file.size() > MaxPhotoBytes)
        throw Db::Error(QStringLiteral("The picture file is larger than 5 MB. Choose a smaller picture."));
    const QByteArray bytes = file.read(MaxPhotoBytes + 1);
    if (bytes.size() > MaxPhotoBytes)
        throw Db::Error(QStringLiteral("The picture file is larger than 5 MB. Choose a smaller picture."));
    if (QImage::fromData(bytes).isNull())
        throw Db::Error(QStringLiteral("The chosen file is not a picture that can be shown."));
    // The statement text is left as it was: the photo is no statement worth logging.
    connection().execute(
        Call(QStringLiteral("sp_SaveEmployeePhoto"), {Value::text(number.trimmed()), Value::bytes(bytes)}));
}

QPixmap clsEmployeeProfile::GetPhoto(const QString &number, const QString &mode)
{
    m_statement = byNumberAndText("sp_GetEmployeePhoto", number, mode);
    m_records.close();
    m_records = connection().open(m_statement);
    QImage picture;
    if (!m_records.eof() && !m_records.isNull(QStringLiteral("Photo")))
        picture = Ui::pictureFromData(m_records.value(QStringLiteral("Photo")).toByteArray());
    m_records.close();
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}

void clsEmployeeProfile::GetPhoto(const QString &number, const QString &mode, QLabel &image)
{
    const QPixmap picture = GetPhoto(number, mode);
    if (picture.isNull())
        image.clear();
    else
        image.setPixmap(picture);
}

// ---- Further reads and saves ---------------------------------------------------------

void clsEmployeeProfile::GetAttendanceData(const QString &number)
{
    m_statement = byNumber("sp_GetAttendanceData", number);
    m_records.close();
    m_records = connection().open(m_statement);
    Allowances figures;
    if (!m_records.eof()) {
        figures.PERA = m_records.text(QStringLiteral("PERA"));
        figures.AdCom = m_records.text(QStringLiteral("AdCom"));
        figures.Laundry = m_records.text(QStringLiteral("Laundry"));
        figures.Subsistence = m_records.text(QStringLiteral("Subsistence"));
        figures.HazardPay = m_records.text(QStringLiteral("HazardPay"));
        figures.Longevity = m_records.text(QStringLiteral("Longevity"));
    }
    m_allowances = figures;
    m_records.close();
}

Db::Recordset &clsEmployeeProfile::GetRateHistory(const QString &number)
{
    return closedSet(byNumber("sp_GetEmployeeRateHistory", number));
}

Db::Recordset clsEmployeeProfile::GetDelays(const QString &number, const QString &text)
{
    return openResult(byNumberAndText("sp_GetEmployeeDelays", number, text));
}

Db::Recordset clsEmployeeProfile::GetStore(const QString &number, const QString &text)
{
    return openResult(byNumberAndText("sp_GetEmployeeStore", number, text));
}

// Built with all its values: the switches in the order of the record's properties,
// each 1 or 0. (The statement it replaces sent the number alone, with a dangling comma.)
void clsEmployeeProfile::SaveComputeStatus(const QString &number, const QString &computeTax, const QString &computeSSS,
    const QString &computePHIC, const QString &computePAGIBIG, const QString &compute13thMonth,
    const QString &computeUnion, const QString &computePERA, const QString &computeSkip)
{
    execute(Call(QStringLiteral("sp_SaveEmployeeComputeStatus"),
        {Value::text(number), switchValue(computeTax), switchValue(computeSSS), switchValue(computePHIC),
            switchValue(computePAGIBIG), switchValue(compute13thMonth), switchValue(computeUnion),
            switchValue(computePERA), switchValue(computeSkip)}));
}

QString clsEmployeeProfile::GetFirstLinkNum(
    const QString &number, const QString &lastName, const QString &firstName, const QString &middleName)
{
    const Db::Recordset rs = openResult(Call(QStringLiteral("sp_GetEmployeeFirstLinkNum"),
        {Value::text(lastName), Value::text(firstName), Value::text(middleName)}));
    return rs.eof() ? number : rs.text(QStringLiteral("Linknum"));
}

void clsEmployeeProfile::SaveEmployeeStore(const QString &number, const QString &text2, const QString &text3,
    const QString &text4, const QString &text5, const QString &amount6, const QString &amount7, const QString &amount8,
    const QString &text9, quint8 value10)
{
    constexpr const char *p = "sp_SaveEmployeeStore";
    execute(Call(QLatin1String(p),
        {Value::text(number), Value::text(text2), Value::text(text3), Value::text(text4), Value::text(text5),
            amountValue(amount6, p, "sixth value"), amountValue(amount7, p, "seventh value"),
            amountValue(amount8, p, "eighth value"), Value::text(text9), Value::integer(value10)}));
}

namespace {
std::function<QString()> &payrollDateSource()
{
    static std::function<QString()> source;
    return source;
}
} // namespace

void clsEmployeeProfile::setPayrollDateSource(std::function<QString()> source)
{
    payrollDateSource() = std::move(source);
}

Db::Recordset clsEmployeeProfile::GetNegativeEmployees(QString &group)
{
    if (group.isEmpty())
        group = QStringLiteral("R");
    if (!payrollDateSource())
        throw Db::Error(QStringLiteral("The company profile is not loaded, so the current payroll date is unknown."));
    const QString payrollDate = payrollDateSource()();
    return openResult(
        Call(QStringLiteral("sp_GetEmployeeNegativeNetPay"), {Value::text(payrollDate), Value::text(group)}));
}

clsEmployeeProfile::LeaveUsage clsEmployeeProfile::LoadLeaveUsage(const QString &number)
{
    m_statement = byNumber("sp_GetEmployeeLeaveUsage", number);
    m_records.close();
    m_records = connection().open(m_statement);
    LeaveUsage usage;
    if (!m_records.eof()) {
        usage.VLDays = m_records.text(QStringLiteral("VLDays"));
        usage.SLDays = m_records.text(QStringLiteral("SLDays"));
    }
    m_records.close();
    return usage;
}

void clsEmployeeProfile::SaveLeave(const QString &number, double vacationLeave, double sickLeave, const QString &last)
{
    constexpr const char *p = "sp_SaveEmployeeAllotedLeave";
    execute(Call(QLatin1String(p),
        {Value::text(number), Value::number(vacationLeave), Value::number(sickLeave),
            bareNumber(last, p, "last value")}));
}

// ---- The shared record -------------------------------------------------------------

clsEmployeeProfile &gEmployeeProfile()
{
    auto &profile = sharedProfile();
    if (!profile)
        profile = std::make_unique<clsEmployeeProfile>();
    return *profile;
}

void releaseEmployeeProfile()
{
    sharedProfile().reset();
}
