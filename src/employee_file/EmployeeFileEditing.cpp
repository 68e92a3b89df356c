/*
 * Handles the employee file's editing: typing in and leaving boxes, the window's keys, the pick
 * lists for codes, salary, leave and linked employee, and rate conversions. Box changes go to
 * State, and when State reports a mode switch the mode is applied again. Outside Add mode, a
 * change also enables a sub-list's Save button once that sub-list's key box is filled. The event
 * filter passes date-box focus and key events to State and, when focus truly leaves a box, calls
 * leftBox or leftDate. All rate work goes through rateBasis, which is built from the company's
 * days a year and hours a day; without those, conversions give empty text or stop with a message.
 */
#include "employee_file/frmEmployeeFile.h"

#include "bindora/clsBindora.h"
#include "employee_file/EmployeeSubLists.h"
#include "employee_file/RateConversion.h"
#include "platform/core/Convert.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MemoBox.h"
#include "setup/clsCompanySetup.h"
#include "shell/CommandGuard.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>

using EmployeeFile::EmployeeFileState;
#include "employee_file/EmployeeFileKit.h"

using namespace EmployeeFile;
using namespace EmployeeFile::Kit;
using Kind = Ui::Field::Kind;

// ---- Editing -----------------------------------------------------------------------

void frmEmployeeFile::boxChanged(int n)
{
    // Changes made by the code while loading or tidying are not treated as the user's edits.
    if (m_loading || m_tidying)
        return;
    // True when this change switches State's mode, which applyMode then shows.
    const bool switched = State.textChanged(n);
    if (State.FileMode != EmployeeFileState::Add) {
        // Enables the button but never disables it, even if the dependent's name is emptied again
        // later.
        if ((n == DependentNameBox || n == DependentRelationBox || n == DependentCivilStatusBox || n == DependentAgeBox)
            && !box(DependentNameBox).isEmpty() && cmdSaveDependent)
            cmdSaveDependent->setEnabled(true);
        if ((n == OffenseCodeBox || n == PenaltyBox) && !box(OffenseCodeBox).isEmpty() && cmdSaveOffense)
            cmdSaveOffense->setEnabled(true);
        if (n == SkillCodeBox && !box(SkillCodeBox).isEmpty() && cmdSaveSkill)
            cmdSaveSkill->setEnabled(true);
        if ((n == LeaveCodeBox || n == LeaveRemarkBox) && !box(LeaveCodeBox).isEmpty() && cmdSaveLeave)
            cmdSaveLeave->setEnabled(true);
    }
    if (switched)
        applyMode();
}

bool frmEmployeeFile::eventFilter(QObject *watched, QEvent *event)
{
    // The index of the date box the event is for, or -1 when it is not a date box.
    const auto dateBox = [this, watched] {
        const auto at = std::find(dtpFileValue.begin(), dtpFileValue.end(), watched);
        return at == dtpFileValue.end() ? -1 : int(at - dtpFileValue.begin());
    };
    if (event->type() == QEvent::FocusOut) {
        const int date = dateBox();
        // State hears about every focus loss from a date box, including the ones that the check
        // below does not count as leaving.
        if (date >= 0)
            State.dateBoxLeft(date);
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // A message box or another window taking the focus is no leaving of the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (int n = 0; n < BoxCount; ++n) {
                // The leave remark's memo counts as LeaveRemarkBox, since it is not among the
                // one-line boxes.
                if (watched == txtFileValue[std::size_t(n)]
                    || (n == LeaveRemarkBox && watched == form().memoFileValue[LeaveRemarkBox])) {
                    leftBox(n);
                    break;
                }
            }
            if (date >= 0)
                leftDate(date);
        }
    } else if (event->type() == QEvent::KeyPress) {
        if (const int n = dateBox(); n >= 0)
            State.dateKeyPressed(n, static_cast<QKeyEvent *>(event)->key());
    } else if (event->type() == QEvent::KeyRelease) {
        // Only a key release that State reports as changing something applies the mode again.
        if (const int n = dateBox(); n >= 0 && State.dateKeyReleased(n, static_cast<QKeyEvent *>(event)->key()))
            applyMode();
    }
    return RecordFrame::eventFilter(watched, event);
}

bool frmEmployeeFile::windowKey(QKeyEvent *event)
{
    // Ctrl and Alt combinations are left to other handlers.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int tabs = sstEmployeeFile ? sstEmployeeFile->count() : 0;
    switch (event->key()) {
    case Qt::Key_PageDown:
        // PageDown stops at the last tab and PageUp at the first, with no wrapping. Both keys are
        // swallowed either way.
        if (sstEmployeeFile->currentIndex() < tabs - 1)
            sstEmployeeFile->setCurrentIndex(sstEmployeeFile->currentIndex() + 1);
        return true;
    case Qt::Key_PageUp:
        if (sstEmployeeFile->currentIndex() > 0)
            sstEmployeeFile->setCurrentIndex(sstEmployeeFile->currentIndex() - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return enterPressed();
    case Qt::Key_Up:
        // Up stays in the first two boxes (box 0 and the last name, box 1).
        return event->modifiers() == Qt::NoModifier && txtFileValue.size() > 1
            && QApplication::focusWidget() == txtFileValue[LastnameBox];
    default:
        return false;
    }
}

bool frmEmployeeFile::enterPressed()
{
    // The focus widget of the window that holds the body. With no body, nothing is handled.
    QWidget *focus = body() ? body()->window()->focusWidget() : nullptr;
    if (!focus)
        return false;
    // Enter presses the button that has the focus, as Space does.
    if (auto *b = qobject_cast<QPushButton *>(focus); b && body()->isAncestorOf(b)) {
        // Enter on a disabled button is still swallowed, but nothing is clicked.
        if (b->isEnabled())
            b->click();
        return true;
    }
    // The one-line boxes. The leave's remark is a memo and keeps its keys: Enter and
    // Shift+Enter start a new line there, Ctrl+Enter moves on.
    const auto at = std::find(txtFileValue.begin(), txtFileValue.end(), focus);
    if (at == txtFileValue.end())
        return false;
    const int n = int(at - txtFileValue.begin());
    switch (n) {
    case DepartmentBox:
    case PositionBox:
    case SectionBox:
        // An empty Department, Position or Section box opens its pick list. A filled one just
        // moves on.
        if (box(n).isEmpty())
            ShowListClick(n);
        break;
    case DependentAgeBox:
    case SkillCodeBox:
    case PenaltyBox: {
        // The last box of a sub-list's entry hands over to its Save button.
        QPushButton *save = n == DependentAgeBox ? cmdSaveDependent : n == SkillCodeBox ? cmdSaveSkill : cmdSaveOffense;
        // When the Save button is disabled, Enter falls through to moving to the next box.
        if (save && save->isEnabled()) {
            Ui::showTabsOf(save);
            save->setFocus(Qt::TabFocusReason);
            return true;
        }
        break;
    }
    case LeaveCodeBox:
        // An empty leave code opens the list. A typed code is looked up, using the text as the
        // search.
        if (box(LeaveCodeBox).isEmpty())
            ShowListClick(LeaveCodeBox);
        else
            lookUpLeaveCode(box(LeaveCodeBox));
        break;
    default:
        break;
    }
    // Then on to the next box, as Down; a pick may have closed the window.
    return !body();
}

void frmEmployeeFile::tabShown(int tab)
{
    // Tab changes made during loading move no focus.
    if (m_loading || !body())
        return;
    // The box that tabs 0 to 4 focus first, by tab index. For example, tab 2 focuses
    // DepartmentBox.
    const int focus[] = {BirthPlaceBox, SpouseNameBox, DepartmentBox, NextRateBox, StreetBox};
    if (tab >= 0 && tab < 5)
        txtFileValue[std::size_t(focus[tab])]->setFocus(Qt::OtherFocusReason);
    if (tab == 5) {
        // The dependents grid takes the focus only when it is enabled and has at least one row
        // below the heading.
        if (mshList[5]->isEnabled() && mshList[5]->Rows() > 1)
            mshList[5]->setFocus(Qt::OtherFocusReason);
        if (m_subLists)
            m_subLists->DependentsShown();
    }
    // fmeButton2 shows only on tabs 0 to 4 and tab 9.
    fmeButton2->setVisible(tab < 5 || tab == 9);
}

void frmEmployeeFile::leftBox(int n)
{
    if (!body())
        return;
    if (n == 0) {
        const bool editing = State.FileMode == EmployeeFileState::Add || State.FileMode == EmployeeFileState::Edit;
        // Checked only in Add or Edit, and only for a number different from the current one or for
        // a new employee. A taken number is cleared and the focus returns to the box.
        if (editing && (box(EmpNumBox) != State.CurrentEmpnum || State.IsNewEmployee) && warnIfTaken(box(EmpNumBox))) {
            setBox(EmpNumBox, QString());
            txtFileValue[EmpNumBox]->setFocus(Qt::OtherFocusReason);
            // The press on Save All that took the focus from the box does not go on to save.
            m_leaveRefused = true;
            // Reset on the next turn of the event loop, so only the click already in progress is
            // refused.
            QTimer::singleShot(0, this, [this] { m_leaveRefused = false; });
            return;
        }
        txtFileValue[EmpNumBox]->setStyleSheet(QString());
    } else if (n == MiddlenameBox) {
        // The middle initial follows the middle name's first letter, uppercased. For example,
        // "dela" gives "D", and an empty name gives an empty initial.
        tidyBox(MiddleInitialBox, box(MiddlenameBox).left(1).toUpper());
    } else if (isCode(n)) {
        describe(n);
    } else {
        // Number boxes listed in kNumbers are checked for uniqueness when left. Any other box gets
        // no check.
        for (const NumberBox &number : kNumbers) {
            if (number.box == n) {
                IsNumberUnique(n, box(n));
                break;
            }
        }
    }
    // Runs after leaving any box, including the number box whose leave was refused above.
    FormatNumerics();
}

void frmEmployeeFile::leftDate(int n)
{
    Ui::DateBox *date = dtpFileValue[std::size_t(n)];
    // The masteral check box is enabled only while the start date holds a valid date.
    if (n == MasteralStartDate)
        chkFileValue[MasteralCheck]->setEnabled(date->date().has_value());
    // Text that is neither the blank date nor a valid date brings the focus back, with the whole
    // text selected for retyping.
    if (date->value() != Core::BlankDate && !date->date()) {
        ShowMessage(QStringLiteral("Please enter valid date."), Ui::Msg::OkOnly + Ui::Msg::Information,
            QStringLiteral(" Message"));
        date->setFocus(Qt::OtherFocusReason);
        date->selectAll();
    }
}

// ---- Picks -------------------------------------------------------------------------

void frmEmployeeFile::ShowListClick(int n)
{
    // A null body or an index outside the boxes does nothing.
    if (!body() || n < 0 || n >= BoxCount)
        return;
    QLineEdit *target = txtFileValue[std::size_t(n)];
    if (isCode(n)) {
        form().pick(n);
    } else if (n == MonthRateBox || n == NextRateBox) {
        pickSalary(n);
        return;
    } else if (n == LinkNumberBox) {
        pickLink();
        if (target->isVisible())
            target->setFocus(Qt::OtherFocusReason);
        return;
    } else if (n == LeaveCodeBox) {
        lookUpLeaveCode(QString());
    }
    // A pick may have closed the window, so the body is checked before the focus is set.
    if (body())
        target->setFocus(Qt::OtherFocusReason);
}

void frmEmployeeFile::lookUpLeaveCode(const QString &search)
{
    if (!gBuild)
        return;
    bool taken = false;
    // taken stays false unless ShowList returns true.
    Shell::RunCommand(QStringLiteral("The pick list"), [&] { taken = gBuild->objLeaveCode.ShowList(search, true); });
    if (!body())
        return;
    if (taken) {
        setBox(LeaveCodeBox, gBuild->objLeaveCode.Code());
        lblDescription[LeaveCodeBox]->setText(gBuild->objLeaveCode.GetItem(gBuild->objLeaveCode.Code()));
    } else if (!search.isEmpty()) {
        lblDescription[LeaveCodeBox]->setText(QStringLiteral("UNKNOWN"));
    } else {
        return;
    }
    if (m_subLists)
        m_subLists->updateLeaveChecks();
}

void frmEmployeeFile::pickSalary(int n)
{
    Shell::MirraneWindow &table = Shell::Window(QStringLiteral("frmSalaryTable"));
    // The table is asked for Mode 1, and its Value, Grade, Step and SalStepDate are read after the
    // modal returns. An empty Value means nothing was picked.
    table.setProtocolProperty("Mode", 1);
    table.ShowModal();
    const QString value = table.protocolProperty("Value").toString();
    if (!body() || value.isEmpty())
        return; // nothing picked: the boxes stay as they were
    // The next rate takes the picked value as it stands. None of the other rates change.
    if (n == NextRateBox) {
        setBox(NextRateBox, value);
        txtFileValue[NextRateBox]->setFocus(Qt::OtherFocusReason);
        return;
    }
    QString amount = value;
    // With employment mode "P" the monthly rate is half the picked value. For example, 20000
    // becomes 10000.
    if (box(EmploymentModeBox) == QLatin1String("P"))
        amount = Core::numberToText(Core::toNumber(value).value_or(0) / 2);
    setBox(MonthRateBox, groupedAmount(amount));
    // Without a basis the user is told, and the day, hour and minute boxes keep their old values.
    if (const auto basis = rateBasis(true)) {
        setBox(DayRateBox, basis->convert(box(MonthRateBox), RateBasis::Monthly, RateBasis::Daily));
        setBox(HourRateBox, basis->convert(box(MonthRateBox), RateBasis::Monthly, RateBasis::Hourly));
        setBox(MinuteRateBox, basis->convert(box(MonthRateBox), RateBasis::Monthly, RateBasis::PerMinute));
    }
    setBox(SalaryGradeBox, table.protocolProperty("Grade").toString());
    setBox(SalaryStepBox, table.protocolProperty("Step").toString());
    dtpFileValue[SalaryTableDate]->setValue(table.protocolProperty("SalStepDate").toString());
    const auto monthly = Core::toNumber(box(MonthRateBox));
    const auto next = Core::toNumber(box(NextRateBox));
    // The old next rate becomes the previous rate when it differs from the new monthly rate. For
    // example, next 18,000 and monthly 20,000 gives previous 18,000, then next 20,000.
    if (monthly && next && *monthly != *next)
        setBox(PreviousRateBox, box(NextRateBox));
    setBox(NextRateBox, box(MonthRateBox));
    const auto tag = Core::toNumber(txtFileValue[NextRateBox]->property("Tag").toString());
    const auto nextNow = Core::toNumber(box(NextRateBox));
    // When the new next rate equals the value in the next box's Tag property, the previous rate is
    // set back from the previous box's Tag.
    if (tag && nextNow && *tag == *nextNow)
        setBox(PreviousRateBox, groupedAmount(txtFileValue[PreviousRateBox]->property("Tag").toString()));
    txtFileValue[MonthRateBox]->setFocus(Qt::OtherFocusReason);
}

void frmEmployeeFile::pickLink()
{
    if (!gBuild)
        return;
    Bindora::PickList &employees = gBuild->objEmployee;
    bool taken = false;
    Shell::RunCommand(QStringLiteral("The pick list"),
        [&] { taken = employees.ShowList(QString(), true, QString(), QStringLiteral("1"), gEmployeeCode); });
    if (!taken || !body())
        return;
    setBox(LinkNumberBox,
        gEmployeeProfile().GetFirstLinkNum(
            employees.Code(), employees.Name(), employees.Firstname(), employees.Middlename()));
    // The linked number that GetFirstLinkNum gives for the picked employee is loaded, trimmed, as
    // the profile.
    LoadEmployeeProfile(box(LinkNumberBox).trimmed(), true);
}

// ---- Rates -------------------------------------------------------------------------

std::optional<RateBasis> frmEmployeeFile::rateBasis(bool tell) const
{
    // Empty when the setup lacks the days a year or hours a day. With tell set, the user is told
    // why.
    const auto basis = RateBasis::from(gCompanySetup().YearDays(), gCompanySetup().DayHours());
    if (!basis && tell) {
        ShowMessage(QStringLiteral("The rates cannot be converted: the company's days in a year and hours in a day "
                                   "are not set. Please enter them in the Company Setup."),
            Ui::Msg::OkOnly + Ui::Msg::Information, kTitle);
    }
    return basis;
}

// Without a basis, these four conversions return empty text and show no message.
QString frmEmployeeFile::ComputeMonthly(const QString &amount, int unit) const
{
    const auto basis = rateBasis(false);
    return basis ? basis->convert(amount, unit, RateBasis::Monthly) : QString();
}

QString frmEmployeeFile::ComputeDaily(const QString &amount, int unit) const
{
    const auto basis = rateBasis(false);
    return basis ? basis->convert(amount, unit, RateBasis::Daily) : QString();
}

QString frmEmployeeFile::ComputeHour(const QString &amount, int unit) const
{
    const auto basis = rateBasis(false);
    return basis ? basis->convert(amount, unit, RateBasis::Hourly) : QString();
}

QString frmEmployeeFile::ComputeMinute(const QString &amount, int unit) const
{
    const auto basis = rateBasis(false);
    return basis ? basis->convert(amount, unit, RateBasis::PerMinute) : QString();
}

void frmEmployeeFile::ComputeClick(int n)
{
    if (!body())
        return;
    // Each set in kRates lists four boxes in unit order 1 to 4. The position of n in its set gives
    // the unit of the amount typed there.
    for (const auto &set : kRates) {
        for (int unit = 1; unit <= 4; ++unit) {
            if (set[unit - 1] != n)
                continue;
            const auto basis = rateBasis(true);
            // Without a basis, the user is told and no box changes.
            if (!basis)
                return;
            const QString amount = box(n);
            // All four boxes are recomputed from n's amount, n's own box included. For example, n
            // in a set's second position is converted as unit 2 into units 1 to 4.
            for (int target = 1; target <= 4; ++target)
                setBox(set[target - 1], basis->convert(amount, unit, RateBasis::Unit(target)));
            FormatNumerics();
            return;
        }
    }
}

void frmEmployeeFile::ComputeMasteral(int mode)
{
    // Only modes 0 and 1 are accepted. Mode 1 is passed to masteralRate as true.
    if (!body() || (mode != 0 && mode != 1))
        return;
    const auto raised = EmployeeFile::masteralRate(box(MonthRateBox), gCompanySetup().MasteralRate(), mode == 1);
    // When masteralRate gives no result, the rates stay as they were.
    if (!raised)
        return;
    setBox(MonthRateBox, EmployeeFile::amountText(*raised));
    // The next rate follows the raised monthly rate, and the other rates are converted only when a
    // basis exists.
    setBox(NextRateBox, box(MonthRateBox));
    if (const auto basis = rateBasis(true)) {
        setBox(DayRateBox, basis->convert(box(MonthRateBox), RateBasis::Monthly, RateBasis::Daily));
        setBox(HourRateBox, basis->convert(box(MonthRateBox), RateBasis::Monthly, RateBasis::Hourly));
        setBox(MinuteRateBox, basis->convert(box(MonthRateBox), RateBasis::Monthly, RateBasis::PerMinute));
    }
}
