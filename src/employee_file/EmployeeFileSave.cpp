#include "employee_file/frmEmployeeFile.h"

#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/db/Error.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "shell/CommandGuard.h"
#include "shell/WindowKit.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modEmployeeLists.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

using EmployeeFile::EmployeeFileState;
#include "employee_file/EmployeeFileKit.h"
#include "employee_file/EmployeeSubLists.h"

using namespace EmployeeFile;
using namespace EmployeeFile::Kit;
using Kind = Ui::Field::Kind;

// ---- Save All ----------------------------------------------------------------------

bool frmEmployeeFile::warnIfTaken(const QString &number)
{
    if (number.trimmed().isEmpty() || !EmployeeExists(number))
        return false;
    clsEmployeeProfile holder;
    holder.GetEmployeeProfile(number);
    ShowMessage(QStringLiteral("WARNING! The employee number number you entered is already in use by ")
            + holder.Lastname() + QStringLiteral(", ") + holder.Firstname() + QStringLiteral("."),
        Ui::Msg::OkOnly, QStringLiteral("Mirrane"));
    return true;
}

// The number of the employee's own row, which the duplicate tests leave out: the number
// the window loaded, also while box 0 holds a new number for it; a new employee's box 0.
QString frmEmployeeFile::ownNumber() const
{
    const bool existing = State.FileMode != EmployeeFileState::Add && !State.IsNewEmployee;
    return existing && !State.CurrentEmpnum.isEmpty() ? State.CurrentEmpnum : box(EmpNumBox);
}

// Control characters, which other software may have stored and a clerk cannot type,
// go from every box Save All writes, as they go from what a clerk types or pastes: tabs
// and line breaks become blanks. The employee number is a key: it is refused instead.
void frmEmployeeFile::cleanSavedBoxes()
{
    for (const Ui::Field &field : form().fields()) {
        if (!field.set || (field.kind != Kind::Text && field.kind != Kind::Code) || field.index == EmpNumBox)
            continue;
        const QString text = box(field.index);
        const QString clean = Ui::EntryBox::withoutControls(text);
        if (clean != text)
            tidyBox(field.index, clean);
    }
}

// The first box Save All writes whose value cannot be saved (the employee number
// alone when `numberOnly`): its message names it, its tab is shown and it takes the
// focus. A box the clerk cannot change is written back as it was loaded.
bool frmEmployeeFile::refuseUnsavable(bool numberOnly)
{
    // The employee number alone asks nothing of the date.
    const QDate today = numberOnly ? QDate() : Core::Clock::today();
    for (const Ui::Field &field : form().fields()) {
        if (!field.set || (numberOnly && (field.kind != Kind::Text || field.index != EmpNumBox)))
            continue;
        QString text;
        QLineEdit *control = nullptr;
        if (field.kind == Kind::Date) {
            control = dtpFileValue[std::size_t(field.index)];
            text = dtpFileValue[std::size_t(field.index)]->value();
        } else if (field.kind == Kind::Text || field.kind == Kind::Code) {
            control = txtFileValue[std::size_t(field.index)];
            text = box(field.index);
        }
        if (!control || (control->isReadOnly() && !numberOnly))
            continue;
        const QString problem = unsavableValue(field, text, today);
        if (problem.isEmpty())
            continue;
        ShowMessage(problem, Ui::Msg::OkOnly + Ui::Msg::Exclamation, kTitle);
        if (!body())
            return false;
        Ui::showTabsOf(control);
        control->setFocus(Qt::OtherFocusReason);
        control->selectAll();
        return false;
    }
    return true;
}

bool frmEmployeeFile::IsNumberUnique(int boxIndex, const QString &typed)
{
    // The numbers compare without blanks and dashes, and without control characters.
    const QString number = Ui::EntryBox::withoutControls(typed);
    if (number.trimmed().isEmpty())
        return true;
    Db::Recordset found = SessionConnection().open(Db::Call(QStringLiteral("sp_Mirrane_GetDuplicateNumber"),
        {Db::Value::integer(boxIndex), Db::Value::text(ownNumber()), Db::Value::text(number)}));
    if (found.eof())
        return true;
    QString label;
    for (const NumberBox &b : kNumbers) {
        if (b.box == boxIndex)
            label = QLatin1String(b.label);
    }
    ShowMessage(label + QStringLiteral(" entered is already in used by (") + found.text(QStringLiteral("Empnum"))
            + QStringLiteral(") ") + found.text(QStringLiteral("EmployeeName")) + QStringLiteral("."),
        Ui::Msg::OkOnly + Ui::Msg::Exclamation, QStringLiteral("Warning!"));
    return false;
}

bool frmEmployeeFile::ValidateProfile()
{
    // The message, then the focus on the field, on its tab (-1 the birth date, -2 the
    // date hired).
    const auto refuse = [this](const QString &message, int focus) {
        ShowMessage(message, Ui::Msg::OkOnly, kTitle);
        QLineEdit *target = focus >= 0 ? static_cast<QLineEdit *>(txtFileValue[std::size_t(focus)])
                                       : dtpFileValue[focus == -1 ? BirthDate : DateHired];
        Ui::showTabsOf(target);
        target->setFocus(Qt::OtherFocusReason);
        target->selectAll();
        return false;
    };
    if (const QString empty = emptyNumberText(box(EmpNumBox)); !empty.isEmpty())
        return refuse(empty, EmpNumBox);
    // A number that no statement could carry is refused before any is run.
    cleanSavedBoxes();
    if (!refuseUnsavable(true))
        return false;

    const bool adding = State.FileMode == EmployeeFileState::Add;
    if (box(EmpNumBox) != State.CurrentEmpnum && !adding) {
        const int answer = ShowMessage(QStringLiteral("Employee # has been changed from ") + State.CurrentEmpnum
                + QStringLiteral(" to ") + box(EmpNumBox) + QStringLiteral(". Do you want to proceed? "),
            Ui::Msg::YesNo + Ui::Msg::Question, kTitle);
        if (answer != Ui::Msg::AnswerYes) {
            txtFileValue[EmpNumBox]->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // A number that belongs to another employee is never saved over: in add mode, or
    // whenever the number differs from the one loaded.
    if ((adding && State.IsNewEmployee) || box(EmpNumBox) != State.CurrentEmpnum) {
        if (warnIfTaken(box(EmpNumBox))) {
            setBox(EmpNumBox, QString());
            txtFileValue[EmpNumBox]->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }

    const auto empty = [this](int n) { return box(n).trimmed().isEmpty(); };
    // A new employee's monthly rate stands at the window's 0 until one is given (F3 in the
    // box picks it from the salary table): 0 is no rate then. An employee saved before
    // keeps the rate stored, 0 included. A text that is no number is refused by name below.
    const auto noMonthRate = [&] {
        if (empty(MonthRateBox))
            return true;
        const auto rate = Core::toNumber(box(MonthRateBox));
        return State.IsNewEmployee && rate && *rate <= 0;
    };
    // The mandatory boxes (kBirthDate and kDateHired: the two dates) and the name the
    // message gives them; the focus goes to the box.
    constexpr int kBirthDate = -1;
    constexpr int kDateHired = -2;
    const struct {
        int box;
        const char *field;
    } mandatory[] = {{LastnameBox, "Lastname"}, {FirstnameBox, "Firstname"}, {MiddlenameBox, "Middlename"},
        {kBirthDate, "Birthdate"}, {CivilStatusBox, "Civil Status"}, {GenderBox, "Gender"},
        {DepartmentBox, "Department"}, {PositionBox, "Position"}, {EmploymentTypeBox, "Employement Type"},
        {EmployeeStatusBox, "Employee Status"}, {EmploymentModeBox, "Employement Mode"},
        {ReportGroupBox, "Report Group"}, {NatureBox, "Nature"}, {SalarySchemeBox, "Salary Scheme"},
        {MonthRateBox, "Monthrate"}, {TaxCodeBox, "Tax Code"}, {kDateHired, "Date Hired"},
        {SalaryGradeBox, "Salary Grade"}, {SssNumberBox, "SSS #"}, {PhicNumberBox, "PHIC #"},
        {PagIbigNumberBox, "Pag-Ibig #"}};
    for (const auto &m : mandatory) {
        bool fails = false;
        if (m.box == kBirthDate) // a stored date the program cannot read is a date there
            fails = dtpFileValue[BirthDate]->value() == Core::BlankDate
                && dtpFileValue[BirthDate]->unreadable().isEmpty();
        else if (m.box == kDateHired)
            fails = dtpFileValue[DateHired]->value() == QLatin1String("01/01/1900")
                || dtpFileValue[DateHired]->value().trimmed().isEmpty();
        else if (m.box == MonthRateBox)
            fails = noMonthRate();
        else
            fails = empty(m.box);
        if (fails)
            return refuse(emptyFieldText(QLatin1String(m.field)), m.box);
    }
    // What cannot be saved as it stands is refused by name, also when other software
    // stored it; then a half-typed or impossible date of a sub-list's entry.
    if (!refuseUnsavable(false) || !form().checkFields(kTitle))
        return false;
    for (const NumberBox &number : kNumbers) {
        if (!IsNumberUnique(number.box, box(number.box))) {
            QLineEdit *taken = txtFileValue[std::size_t(number.box)];
            Ui::showTabsOf(taken);
            taken->setFocus(Qt::OtherFocusReason);
            taken->selectAll();
            return false;
        }
    }
    // A stored date the program cannot read shows empty; the save keeps it as stored,
    // and the clerk is told which boxes hold one.
    QStringList unreadable;
    for (const Ui::Field &field : form().fields()) {
        if (field.kind != Kind::Date || !field.set)
            continue;
        const QString stored = dtpFileValue[std::size_t(field.index)]->unreadable();
        if (!stored.isEmpty())
            unreadable << QStringLiteral("%1: \"%2\"").arg(fieldName(field), stored.left(40));
    }
    if (!unreadable.isEmpty()) {
        ShowMessage(QStringLiteral("These boxes show empty because the date stored in them cannot be read:\n%1\n\n"
                                   "Save All keeps each such date as it is stored. To replace one, type the date "
                                   "(mm/dd/yyyy) into its box.")
                        .arg(unreadable.join(QLatin1Char('\n'))),
            Ui::Msg::OkOnly + Ui::Msg::Information, kTitle);
    }
    return true;
}

void frmEmployeeFile::SaveAll()
{
    if (!body() || m_leaveRefused)
        return;
    if (!ValidateProfile())
        return;
    if (ShowMessage(QStringLiteral("Are you sure you want to save the changes?"), Ui::Msg::YesNo,
            QStringLiteral("Calvor Program"))
        != Ui::Msg::AnswerYes)
        return;
    cmdAddCancel->setEnabled(true);
    cmdSaveAll->setEnabled(false);
    // The sub-lists are not written here: a line typed and not saved stays for its Save.
    if (m_subLists)
        m_subLists->KeepTypedLines();

    const QString number = box(EmpNumBox);
    // The five parts of the record, from the field table.
    m_saving = MasterRecord();
    form().store();
    const MasterRecord record = m_saving;

    const QString photo = PhotoFileName;
    // A new employee's row is added, never saved over one that another clerk added with
    // the same number meanwhile; an employee whose number was changed takes every row of
    // theirs to the new number first.
    const bool adding = State.FileMode == EmployeeFileState::Add && State.IsNewEmployee;
    const QString previous = State.CurrentEmpnum;
    const bool renaming = !adding && !previous.isEmpty() && previous != number;
    bool taken = false;
    Shell::LoadedVersion version(QStringLiteral("Employee"));
    // The employee as saved, whose lines the sub-lists save next.
    Shell::LoadedEmployee employee;
    // What the sub-lists' waiting lines take once the employee is saved under the new number.
    std::function<void()> linesMoved;
    // The history line, the five saves and the photo land together or not at all.
    const bool saved = Shell::RunCommand(QStringLiteral("Save All"), [&] {
        clsEmployeeProfile &p = gEmployeeProfile();
        auto scope = p.BeginTransaction();
        // The record as the window loaded it (under the number it had): refused when it
        // was saved since, so that no value saved meanwhile is written over. A new
        // employee's row is added here, never claimed.
        if (!adding)
            m_loadedVersion.claim(SessionConnection());
        try {
            if (adding) {
                SessionConnection().execute(
                    Db::Call(QStringLiteral("sp_Mirrane_AddEmployee"), {Db::Value::text(number)}));
            } else if (renaming) {
                const auto move = [&] {
                    SessionConnection().execute(Db::Call(QStringLiteral("sp_Mirrane_ChangeEmployeeNumber"),
                        {Db::Value::text(previous), Db::Value::text(number)}));
                };
                if (m_subLists)
                    linesMoved = m_subLists->moveWaitingLines(SessionConnection(), number, move);
                else
                    move();
            }
        } catch (const Db::Error &e) {
            taken = e.kind() == Db::Error::Kind::Duplicate;
            throw;
        }
        SessionConnection().execute(Db::Call(QStringLiteral("sp_SaveEmployeeHistory"),
            {Db::Value::text(number), Db::Value::text(gUserCode), Db::Value::text(QString()),
                Db::Value::text(QStringLiteral("1"))}));
        p.SaveIdentification(record.identification);
        p.SaveOtherDetails(record.otherDetails);
        p.SaveEmployment(record.employment);
        p.SaveWageTax(record.wageTax);
        p.SaveContacts(record.contacts);
        if (!photo.isEmpty())
            p.SavePhoto(number, photo);
        // The version the saves left, which the next Save All claims.
        version.read(SessionConnection(), {Db::Value::text(number)});
        employee.read(SessionConnection(), number);
        scope.commit();
    });
    if (!body())
        return;
    if (!saved) {
        // Everything typed stays; a number taken meanwhile waits for another one.
        cmdSaveAll->setEnabled(true);
        if (taken)
            txtFileValue[EmpNumBox]->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_loadedVersion = version;
    loadedEmployee() = employee;
    if (linesMoved)
        linesMoved();
    PhotoFileName.clear();
    ShowMessage(QStringLiteral("The entire Profile has been successfully saved."), Ui::Msg::OkOnly, kTitle);

    if (State.asksServiceRecord()
        && ShowMessage(QStringLiteral("Update to Service Record has been detected. Do you wish to update the changes "
                                      "direct to the Employee's SERVICE RECORD?"),
               Ui::Msg::YesNo, QStringLiteral("ALERT: Service Record"))
            == Ui::Msg::AnswerYes) {
        const Db::Call line = serviceRecordLine();
        // On the employee just saved, never on another who took the number since.
        const bool written = Shell::RunCommand(QStringLiteral("The service record line"),
            [&] { loadedEmployee().claimAndWrite(SessionConnection(), [&] { SessionConnection().execute(line); }); });
        if (!body())
            return;
        if (written) {
            ShowMessage(QStringLiteral("Service Record File has been updated. Please enter additional details on the "
                                       "Service Record."),
                Ui::Msg::OkOnly + Ui::Msg::Information, kTitle);
            if (!body())
                return;
        }
        // The employee is saved: shown as saved, reloaded in view mode with the record
        // buttons on, a new employee as well. A line that was not written stays due.
        State.saved(number, written);
        SetFileMode(EmployeeFileState::View);
        if (!written) {
            State.ServiceRecordChanged = true;
            return;
        }
        Shell::OpenForEmployee(QStringLiteral("frmServiceRecord"), number);
        return;
    }
    if (frmMainMDIMirrane::exists()) {
        frmMainMDIMirrane::instance().tmrEvaluation().start();
        frmMainMDIMirrane::instance().tmrExpiringContract().start();
    }
    // The line was declined, or none was due.
    State.saved(number, true);
    SetFileMode(EmployeeFileState::View);
}

Db::Call frmEmployeeFile::serviceRecordLine() const
{
    using Db::Value;
    const auto zero = [] { return Value::integer(0); };
    // The line's rate is the year's pay (pay cycle "A"): twelve times the monthly rate.
    constexpr qint64 kMonthsInAYear = 12;
    const auto monthly = Core::Currency::parse(Core::amountFromText(box(MonthRateBox), false));
    const auto annual = Core::Currency::fromUnits(monthly.value_or(Core::Currency()).units() * kMonthsInAYear);
    return Db::Call(QStringLiteral("sp_SaveEmployeeServiceRecord"),
        {Value::text(box(EmpNumBox)), Value::date(Core::Clock::today()), Value::date(QString()),
            Value::text(box(PositionBox)), Value::money(annual), Value::text(QStringLiteral("A")), zero(),
            Value::text(QStringLiteral("M")), Value::text(box(EmploymentTypeBox)), Value::text(QStringLiteral("2")),
            Value::text(box(NatureBox)), zero(), zero(), zero(), zero(), zero(), zero(), zero(), zero(),
            Value::text(QStringLiteral("S")), Value::text(gEmployeeCode), Value::text(box(DepartmentBox))});
}
