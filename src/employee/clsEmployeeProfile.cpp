/*
 * Reads and saves an employee's records through stored procedures, on the connection given at
 * construction or, when none was given, on the session connection. Most methods first store their
 * call in m_statement and then run it. The sub-list reads hand back the shared m_records, closed
 * but keeping its rows, while a few reads return a recordset of their own. GetEmployeeProfile
 * fills m_loaded from Server::masterColumns, caching where each column sits in the result, and
 * value() gives any loaded column back as text. The group saves build their calls through
 * masterCall, which checks each value against its column's type before anything is sent.
 */
#include "employee/clsEmployeeProfile.h"

#include "platform/core/Convert.h"
#include "platform/db/Error.h"
#include "platform/ui/PictureData.h"
#include "portiva/clsPortiva.h"
#include "shell/modMirrane.h"

#include <QFile>
#include <QImage>
#include <QLabel>

#include <algorithm>
#include <memory>

using Db::Call;
using Db::Value;

namespace {

// Throws a Db::Error worded as "procedure: the what problem.", for example
// "sp_SaveEmployeeWageTax: the mode is not a number.".
[[noreturn]] void refuse(const char *procedure, const char *what, const char *problem)
{
    throw Db::Error(
        QStringLiteral("%1: the %2 %3.").arg(QLatin1String(procedure), QLatin1String(what), QLatin1String(problem)));
}

// A value typed for a column, checked before it is sent (Column::Typing::Checked): a
// date complete or blank, an amount a number, to the cent (0.00 when empty), a whole
// number a number or blank; what does not read so is refused, naming the field.
Value checked(const Server::Column &column, const QString &text, const char *procedure, const char *what)
{
    QString problem;
    Value value = column.typed(text, Server::Column::Typing::Checked, &problem);
    // Column::typed reports a refused text through problem, so any non-empty problem throws here
    // and the text never reaches the call.
    if (!problem.isEmpty())
        refuse(procedure, what, problem.toLatin1().constData());
    return value;
}

// An amount as the windows format it for saving: two decimals, 0.00 when empty.
Value amountValue(const QString &text, const char *procedure, const char *what)
{
    // A nameless Money column, built once on first use, that serves only to give amounts their
    // type when they are checked.
    static const Server::Column amount{QString(), Server::Column::Type::Money};
    return checked(amount, text, procedure, what);
}

// A number sent without quotes.
Value bareNumber(const QString &text, const char *procedure, const char *what)
{
    const auto number = Core::toNumber(text);
    // A text that Core::toNumber cannot read is refused, with the refusal naming the argument.
    if (!number)
        refuse(procedure, what, "is not a number");
    return Value::number(*number);
}

// So a flag of " 1", "2" or "true" is sent as 0.
Value switchValue(const QString &flag)
{
    // Switches count as on only when they read exactly "1".
    return Value::integer(flag == QLatin1String("1") ? 1 : 0);
}

qint16 toInt16(const Db::Recordset &rs, const QString &column, int place)
{
    // Rounded half to even before the range check, so a stored 2.5 becomes 2 and 3.5 becomes 4.
    const double value = Core::roundTo(Db::Fields::toNumber(rs.value(place)), 0, Core::Rounding::HalfEven);
    // A value outside −32768 to 32767 throws, naming the procedure and the column, rather than
    // wrapping when cast.
    if (value < -32768.0 || value > 32767.0) {
        throw Db::Error(QStringLiteral("The result of %1 has a %2 outside the range of a small whole number.")
                            .arg(rs.call().procedure(), column));
    }
    return qint16(value);
}

std::unique_ptr<clsEmployeeProfile> &sharedProfile()
{
    // Stays empty until gEmployeeProfile first creates the record.
    static std::unique_ptr<clsEmployeeProfile> profile;
    return profile;
}

} // namespace

// A null connection makes connection() use the session connection each time it is asked.
clsEmployeeProfile::clsEmployeeProfile(Db::Connection *connection)
    : m_connection(connection)
{
}

Db::Connection &clsEmployeeProfile::connection() const
{
    // SessionConnection is called on every use, not stored at construction.
    if (m_connection)
        return *m_connection;
    return SessionConnection();
}

Db::Recordset &clsEmployeeProfile::closedSet(const Call &call)
{
    // The call is stored before it is run, so m_statement names the call even when the open
    // throws.
    m_statement = call;
    m_records.close();
    m_records = connection().open(m_statement);
    // Closed, but with the rows just read kept for the grid filling to take: the call
    // is not run a second time.
    m_records.closeKeepingRows();
    // The returned reference is to m_records itself, so the next read on this object replaces what
    // a caller still holds.
    return m_records;
}

Db::Recordset clsEmployeeProfile::openResult(const Call &call)
{
    // The result goes back by value and m_records is left untouched, so later reads do not disturb
    // it.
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
    // A number that other software stored with a control character cannot be asked for:
    // the clerk is told what is wrong with it and who can mend it, not to remove it.
    const bool control = std::any_of(number.cbegin(), number.cend(), [](QChar c) {
        // Any code below 0x20 counts, except newline, carriage return and tab; for example, a
        // number holding NUL throws before anything is sent.
        return c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QLatin1Char('\t');
    });
    if (control)
        throw Db::Error(QStringLiteral("The stored number of this employee holds a control character (such as NUL), "
                                       "so the employee cannot be opened. Ask the person who manages the database "
                                       "(its owner) to correct the stored number."));
    m_statement
        = Call(QStringLiteral("sp_GetEmployeeAllFields"), {Value::text(number), Value::text(QStringLiteral("1"))});
    m_statement.blankAfterSeparator(0);
    // The previous result is closed before the new one is opened in its place.
    m_records.close();
    m_records = connection().open(m_statement);

    // Only the first row is read; with no row, found is false and every loaded value is cleared.
    const bool found = !m_records.eof();
    Loaded loaded;
    if (found) {
        const QList<Server::MasterColumn> &columns = Server::masterColumns();
        // The places of the columns, found by name once for the result's columns.
        if (m_loadPlaces.size() != std::size_t(columns.size()) || m_records.columns() != m_loadColumns) {
            m_loadColumns = m_records.columns();
            m_loadPlaces.clear();
            for (const Server::MasterColumn &c : columns)
                m_loadPlaces.push_back(c.loaded() ? m_records.indexOf(c.column.name) : -1);
        }
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const Server::MasterColumn &c = columns.at(i);
            if (!c.loaded())
                continue;
            const int place = m_loadPlaces[std::size_t(i)];
            if (place < 0) // a column the result lacks: refused by name
                m_records.value(c.column.name);
            // The first member pointer that is set decides the type, checked in the order text,
            // amount, flag, count.
            if (c.text)
                loaded.*c.text = m_records.text(place);
            else if (c.amount)
                loaded.*c.amount = Db::Fields::toMoney(m_records.value(place));
            else if (c.flag)
                loaded.*c.flag = Db::Fields::toNumber(m_records.value(place)) != 0.0;
            else if (c.count)
                loaded.*c.count = toInt16(m_records, c.column.name, place);
        }
    }
    // A load that fails part-way changes nothing; one that finds nobody empties all.
    m_loaded = std::move(loaded);
    // After the load m_records is closed, so sub-list readers open their own.
    m_records.close();
    return found;
}

QString clsEmployeeProfile::value(const Server::MasterColumn &column) const
{
    // Amounts come back through their toString, flags as "1" or "0", counts in decimal (12 gives
    // "12"), and a column with none of the four gives an empty string.
    if (column.text)
        return m_loaded.*column.text;
    if (column.amount)
        return (m_loaded.*column.amount).toString();
    if (column.flag)
        return m_loaded.*column.flag ? QStringLiteral("1") : QStringLiteral("0");
    if (column.count)
        return QString::number(m_loaded.*column.count);
    return QString();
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

// Every sub-list read below returns the shared m_records, so two reads in a row leave both
// references showing the second result.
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

// Unlike the allowance and overtime reads, attendance comes back as a recordset of its own.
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

namespace {

// The call of one group save: the employee number first, then each column of the group
// at its argument, sent as its type asks (`valueOf` gives the typed text of a column),
// and the mode where the save has it.
Call masterCall(Server::MasterSave save, const QString &number,
    const std::function<QString(const Server::MasterColumn &)> &valueOf, const Value &mode)
{
    const Server::MasterSaveProcedure &procedure = Server::masterSave(save);
    // The Latin-1 copy is kept alive in name for the whole loop, because p points into it and is
    // handed to each check.
    const QByteArray name = procedure.name.toLatin1();
    const char *p = name.constData();
    const QList<const Server::MasterColumn *> arguments = Server::masterArguments(save);
    Call call(procedure.name);
    call << Value::text(number);
    // The loop starts at 1 because argument 0 is the employee number, which has already been sent.
    for (int i = 1; i < arguments.size(); ++i) {
        const Server::MasterColumn *c = arguments.at(i);
        // A null argument marks where the save's mode goes.
        if (!c) {
            call << mode;
            continue;
        }
        const QString text = valueOf(*c);
        // The next and previous rates go as the digit 0 when empty.
        if (c->zeroWhenEmpty && text.trimmed().isEmpty())
            call << Value::integer(0);
        else
            call << checked(c->column, text, p, c->what);
    }
    return call;
}

} // namespace

Call clsEmployeeProfile::identificationCall(const Identification &v)
{
    Call call = masterCall(
        Server::MasterSave::Identification, v.Empnum,
        [&v](const Server::MasterColumn &c) {
            // The saving user's employee code is the record's own, not the window's.
            return c.identification ? v.*c.identification : gEmployeeCode;
        },
        Value::text(v.Mode));
    // The call's text has ", " between the machine number and the mode.
    call.blankAfterSeparator(19);
    return call;
}

Call clsEmployeeProfile::otherDetailsCall(const OtherDetails &v)
{
    return masterCall(
        Server::MasterSave::OtherDetails, v.Empnum, [&v](const Server::MasterColumn &c) { return v.*c.otherDetails; },
        Value::text(v.Mode));
}

Call clsEmployeeProfile::employmentCall(const Employment &v)
{
    return masterCall(
        Server::MasterSave::Employment, v.Empnum, [&v](const Server::MasterColumn &c) { return v.*c.employment; },
        Value::text(v.Mode));
}

Call clsEmployeeProfile::wageTaxCall(const WageTax &v)
{
    // The mode must read as a number and is sent as a whole number, so "1.6" goes as 2.
    const auto mode = Core::toNumber(v.Mode);
    if (!mode)
        refuse("sp_SaveEmployeeWageTax", "mode", "is not a number");
    return masterCall(
        Server::MasterSave::WageTax, v.Empnum,
        [&v](const Server::MasterColumn &c) { return c.wageFlag ? QString::number(v.*c.wageFlag) : v.*c.wageTax; },
        Value::integer(qRound64(*mode)));
}

Call clsEmployeeProfile::contactsCall(const Contacts &v)
{
    return masterCall(
        Server::MasterSave::Contacts, v.Empnum, [&v](const Server::MasterColumn &c) { return v.*c.contacts; },
        Value::text(v.Mode));
}

// Each group save builds its call and runs it through execute, which leaves the call in
// m_statement and discards any result.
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
    // An unreadable path is refused before any size or content check.
    if (!file.open(QIODevice::ReadOnly))
        throw Db::Error(QStringLiteral("The picture file cannot be read."));
    // The size is checked first so an oversized file is refused without being read.
    if (file.size() > MaxPhotoBytes)
        throw Db::Error(QStringLiteral("The picture file is larger than 5 MB. Choose a smaller picture."));
    // At most one byte past the limit is read, so a file that grew after the size check is still
    // caught below.
    const QByteArray bytes = file.read(MaxPhotoBytes + 1);
    if (bytes.size() > MaxPhotoBytes)
        throw Db::Error(QStringLiteral("The picture file is larger than 5 MB. Choose a smaller picture."));
    // The bytes are decoded here so that only something QImage can read is stored.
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
    // With no row or a null Photo the picture stays null, and an empty QPixmap is returned.
    if (!m_records.eof() && !m_records.isNull(QStringLiteral("Photo")))
        picture = Ui::pictureFromData(m_records.value(QStringLiteral("Photo")).toByteArray());
    m_records.close();
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}

void clsEmployeeProfile::GetPhoto(const QString &number, const QString &mode, QLabel &image)
{
    const QPixmap picture = GetPhoto(number, mode);
    // Clearing the label keeps a previous employee's photo from staying on screen.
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
    // With no row, m_allowances is replaced by empty figures rather than keeping the last
    // employee's.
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
    // The number comes first, then the eight switches in the order of the parameters.
    execute(Call(QStringLiteral("sp_SaveEmployeeComputeStatus"),
        {Value::text(number), switchValue(computeTax), switchValue(computeSSS), switchValue(computePHIC),
            switchValue(computePAGIBIG), switchValue(compute13thMonth), switchValue(computeUnion),
            switchValue(computePERA), switchValue(computeSkip)}));
}

QString clsEmployeeProfile::GetFirstLinkNum(
    const QString &number, const QString &lastName, const QString &firstName, const QString &middleName)
{
    // The lookup uses the three names only; number is used only as the answer when no row is
    // found.
    const Db::Recordset rs = openResult(Call(QStringLiteral("sp_GetEmployeeFirstLinkNum"),
        {Value::text(lastName), Value::text(firstName), Value::text(middleName)}));
    return rs.eof() ? number : rs.text(QStringLiteral("Linknum"));
}

void clsEmployeeProfile::SaveEmployeeStore(const QString &number, const QString &text2, const QString &text3,
    const QString &text4, const QString &text5, const QString &amount6, const QString &amount7, const QString &amount8,
    const QString &text9, quint8 value10)
{
    constexpr const char *p = "sp_SaveEmployeeStore";
    // The three amounts are checked as money, with two decimals and 0.00 when empty, and a refusal
    // names them as the sixth, seventh or eighth value.
    execute(Call(QLatin1String(p),
        {Value::text(number), Value::text(text2), Value::text(text3), Value::text(text4), Value::text(text5),
            amountValue(amount6, p, "sixth value"), amountValue(amount7, p, "seventh value"),
            amountValue(amount8, p, "eighth value"), Value::text(text9), Value::integer(value10)}));
}

namespace {
std::function<QString()> &payrollDateSource()
{
    // Stays empty until setPayrollDateSource is called.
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
    // An empty group becomes "R", and the caller's variable receives it.
    if (group.isEmpty())
        group = QStringLiteral("R");
    // Without a source no call is made, and the error explains why.
    if (!payrollDateSource())
        throw Db::Error(QStringLiteral("The company profile is not loaded, so the current payroll date is unknown."));
    const QString payrollDate = payrollDateSource()();
    return openResult(
        Call(QStringLiteral("sp_GetEmployeeNegativeNetPay"), {Value::text(payrollDate), Value::text(group)}));
}

clsEmployeeProfile::LeaveUsage clsEmployeeProfile::LoadLeaveUsage(const QString &number)
{
    // Uses the same procedure as GetLeaveUsage but reads only VLDays and SLDays from the first
    // row; with no row, both stay empty.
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
    // The leave counts are sent as numbers, and last must read as a number or the save is refused,
    // naming the "last value".
    execute(Call(QLatin1String(p),
        {Value::text(number), Value::number(vacationLeave), Value::number(sickLeave),
            bareNumber(last, p, "last value")}));
}

// ---- The shared record -------------------------------------------------------------

clsEmployeeProfile &gEmployeeProfile()
{
    auto &profile = sharedProfile();
    // The record is created on first use, without a connection, so it works on the session
    // connection.
    if (!profile)
        profile = std::make_unique<clsEmployeeProfile>();
    return *profile;
}

void releaseEmployeeProfile()
{
    // The record is destroyed, so references taken earlier must not be used after this; the next
    // gEmployeeProfile call creates a new one.
    sharedProfile().reset();
}
