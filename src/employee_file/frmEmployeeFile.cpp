#include "employee_file/frmEmployeeFile.h"

#include "bindora/clsBindora.h"
#include "employee/clsAge.h"
#include "employee_file/EmployeeFileKit.h"
#include "employee_file/EmployeeSubLists.h"
#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MemoBox.h"
#include "setup/clsCompanySetup.h"
#include "setup/clsPayrollSetup.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>

using EmployeeFile::EmployeeFileState;
using namespace EmployeeFile;
using namespace EmployeeFile::Kit;
using Kind = Ui::Field::Kind;

namespace {

// The entry order of the boxes (Enter, Down and Up; dates are kDate + their number).
const int kFocusOrder[] = {EmpNumBox, LastnameBox, FirstnameBox, MiddlenameBox, NameTitleBox, PositionTitleBox,
    MiddleInitialBox, BirthPlaceBox, kDate + BirthDate, NationalityBox, ReligionBox, CivilStatusBox, GenderBox,
    BloodTypeBox, IqRatingBox, MaidenNameBox, DistinguishingMarkBox, HeightBox, WeightBox, SpouseNameBox, ChildrenBox,
    SpouseJobBox, FatherNameBox, FatherJobBox, FatherBirthPlaceBox, FatherAddressBox, MotherNameBox, MotherJobBox,
    MotherBirthPlaceBox, MotherAddressBox, DepartmentBox, SectionBox, PositionBox, EmploymentTypeBox, EmployeeStatusBox,
    EmploymentModeBox, ReportGroupBox, NatureBox, kDate + DateHired, kDate + DateResigned, kDate + LongevityStartDate,
    kDate + MasteralStartDate, kDate + SalaryTableDate, ResignReasonBox, CommendationBox, NextRateBox,
    kDate + EffectivityDate, PreviousRateBox, SalarySchemeBox, SalaryGradeBox, PageBox, ItemBox, TaxCodeBox, TinBox,
    SssNumberBox, PhicNumberBox, PagIbigNumberBox, PrcNumberBox, BankAccountBox, StreetBox, BarangayBox, ZipCodeBox,
    HomeNumberBox, BusinessNumberBox, MobileNumberBox, FaxNumberBox, EmailBox, WebSiteBox, OtherNumberBox,
    ContactPersonBox, ContactNumberBox, DependentNameBox, kDate + DependentBirthDate, DependentCivilStatusBox,
    DependentRelationBox, DependentAgeBox, VacationLeaveBox, SickLeaveBox, LeaveCodeBox, kDate + LeaveStartDate,
    kDate + LeaveEndDate, LeaveRemarkBox, OffenseCodeBox, kDate + OffenseStartDate, kDate + OffenseEndDate, PenaltyBox,
    MonthRateBox, DayRateBox, HourRateBox, MinuteRateBox};

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Employee File");
    s.title = kTitle;
    s.emptyMessage = QStringLiteral("There are no registered employees for this department.");
    s.topDivisor = 3;
    s.individualKey = QStringLiteral("keyEmployeesIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesDepartment");
    s.repickKeys = {Qt::Key_F9, Qt::Key_F10};
    s.repickLabels = {QStringLiteral("F9"), QStringLiteral("F10"), QStringLiteral("F11"), QStringLiteral("F12")};
    s.fourthRepickWithWalk = true;
    s.hideBeforeRepick = true;
    s.walkKeys = Shell::WalkKeys::None;
    s.escapeCloses = true;
    s.profileHeader = false;
    return s;
}

} // namespace

frmEmployeeFile::frmEmployeeFile()
    : RecordFrame(declared(), masterFields(m_saving))
    , dtpFileValue(form().dtpFileValue)
    , chkFileValue(form().chkFileValue)
    , lblDescription(form().lblDescription)
    , cmdShowList(form().cmdShowList)
{
    form().setUpperCase(true);
    form().setLengthOf(&masterLength);
    m_loadOrder = loadOrder(form().fields());
}

frmEmployeeFile::~frmEmployeeFile() = default;

QString frmEmployeeFile::box(int index) const
{
    if (index == LeaveRemarkBox)
        return const_cast<frmEmployeeFile *>(this)->form().memoFileValue[LeaveRemarkBox]->text();
    return txtFileValue[std::size_t(index)]->text();
}

void frmEmployeeFile::setBox(int index, const QString &text)
{
    if (box(index) == text)
        return;
    if (m_loading)
        m_lastLoadedChange = index;
    if (index == LeaveRemarkBox)
        form().memoFileValue[LeaveRemarkBox]->setText(text);
    else
        txtFileValue[std::size_t(index)]->setText(text);
}

bool frmEmployeeFile::isCode(int index) const
{
    const Ui::Field *field = const_cast<frmEmployeeFile *>(this)->form().fieldOf(txtFileValue[std::size_t(index)]);
    return field && field->kind == Kind::Code;
}

void frmEmployeeFile::describe(int index)
{
    // The code as Save All writes it: a control character that other software stored
    // goes (a list's query could not carry it).
    const Ui::Field *field = form().fieldOf(txtFileValue[std::size_t(index)]);
    if (gBuild && field && field->picker.describe)
        lblDescription[std::size_t(index)]->setText(field->picker.describe(Ui::EntryBox::withoutControls(box(index))));
}

void frmEmployeeFile::tidyBox(int index, const QString &text)
{
    const bool tidying = std::exchange(m_tidying, true);
    setBox(index, text);
    m_tidying = tidying;
}

// ---- The controls by name --------------------------------------------------------------

QPushButton *frmEmployeeFile::pushButton(Button which) const
{
    switch (which) {
    case Button::AddCancel:
        return cmdAddCancel;
    case Button::SaveAll:
        return cmdSaveAll;
    case Button::ProvAddress:
        return cmdProvAddress;
    case Button::AddPicture:
        return cmdAddPicture;
    case Button::AddDependent:
        return cmdAddDependent;
    case Button::SaveDependent:
        return cmdSaveDependent;
    case Button::RemoveDependent:
        return cmdRemoveDependent;
    case Button::AddSkill:
        return cmdAddSkill;
    case Button::SaveSkill:
        return cmdSaveSkill;
    case Button::AddOffense:
        return cmdAddOffense;
    case Button::SaveOffense:
        return cmdSaveOffense;
    case Button::RemoveOffense:
        return cmdRemoveOffense;
    case Button::AddLeave:
        return cmdAddLeave;
    case Button::SaveLeave:
        return cmdSaveLeave;
    case Button::AdvanceLeave:
        return cmdFileAdvanceLeave;
    }
    return nullptr;
}

QPushButton *frmEmployeeFile::recordButton(int index) const
{
    return index >= 0 && std::size_t(index) < cmdFile.size() ? cmdFile[std::size_t(index)] : nullptr;
}

Ui::FlexGrid *frmEmployeeFile::subList(SubList which) const
{
    if (which == SubList::Leaves)
        return mshLeaves;
    const std::size_t tab = which == SubList::Dependents ? 5 : which == SubList::Skills ? 7 : 8;
    return tab < mshList.size() ? mshList[tab] : nullptr;
}

QLineEdit *frmEmployeeFile::ageBox(AgePart part) const
{
    const auto index = std::size_t(part);
    return index < txtAge.size() ? txtAge[index] : nullptr;
}

// ---- Layout ------------------------------------------------------------------------

void frmEmployeeFile::setupControls(QWidget *body)
{
    RecordFrame::setupControls(body);
    cmdExit->setText(QStringLiteral("[Esc]  Close"));
    // The walk buttons carry the labels "F3" and "F4" (the walk itself is by click).
    if (auto *walk = qobject_cast<QBoxLayout *>(fmePointer->layout())) {
        auto *lblF3 = new QLabel(QStringLiteral("F3"), fmePointer);
        lblF3->setObjectName(QStringLiteral("lblF3"));
        auto *lblF4 = new QLabel(QStringLiteral("F4"), fmePointer);
        lblF4->setObjectName(QStringLiteral("lblF4"));
        walk->insertWidget(walk->indexOf(cmdPosition[1]), lblF3);
        walk->insertWidget(walk->indexOf(cmdPosition[0]) + 1, lblF4);
    }
    // The re-pick row's button labelled "F11" never shows; neither it nor "F12" acts.
    fmeRepick[2]->hide();
    // Every label shows a blank and its caption without the blanks around it, from the
    // left ("Employee # " shows " Employee #").
    for (QLabel *label : body->findChildren<QLabel *>()) {
        if (label->property("kind").toString() == QLatin1String("caption")) {
            label->setText(QLatin1Char(' ') + label->text().trimmed());
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }

    Ui::KeyboardMovement *keys = form().keys();
    std::vector<QWidget *> order;
    for (int n : kFocusOrder)
        order.push_back(n >= kDate    ? static_cast<QWidget *>(dtpFileValue[std::size_t(n - kDate)])
                : n == LeaveRemarkBox ? static_cast<QWidget *>(form().memoFileValue[LeaveRemarkBox])
                                      : static_cast<QWidget *>(txtFileValue[std::size_t(n)]));
    keys->setEntryOrder(order);
    connect(keys, &Ui::KeyboardMovement::addPressed, this, &frmEmployeeFile::AddCancel);
    connect(keys, &Ui::KeyboardMovement::pickPressed, this, [this](QWidget *focused) {
        // The monthly rate's pick from the salary table, also where the client edition
        // locks the box and its button: F3 is then the one way to give a rate.
        if (focused == txtFileValue[MonthRateBox])
            ShowListClick(MonthRateBox);
        else if (focused == txtFileValue[LinkNumberBox])
            ShowListClick(LinkNumberBox);
    });
    // The form outlives this load: the connection goes with the load's controls.
    connect(&form(), &Ui::FieldForm::saveRequested, body, [this] { SaveAll(); });

    for (int n = 0; n < BoxCount; ++n) {
        if (n == LeaveRemarkBox)
            continue;
        QLineEdit *b = txtFileValue[std::size_t(n)];
        connect(b, &QLineEdit::textChanged, this, [this, n] { boxChanged(n); });
        b->installEventFilter(this);
    }
    Ui::MemoBox *remark = form().memoFileValue[LeaveRemarkBox];
    connect(remark, &QPlainTextEdit::textChanged, this, [this] { boxChanged(LeaveRemarkBox); });
    remark->installEventFilter(this);
    txtFileValue[EmpNumBox]->setStyleSheet(kNumberColours);
    for (std::size_t n = 0; n < dtpFileValue.size(); ++n) {
        dtpFileValue[n]->installEventFilter(this);
        connect(dtpFileValue[n], &QLineEdit::textChanged, this, [this, n] {
            switch (n) {
            case BirthDate:
                if (!m_readingDates)
                    showAge(dtpFileValue[BirthDate], txtAge[0], txtAge[1], txtAge[2]);
                break;
            case DependentBirthDate:
                showAge(dtpFileValue[DependentBirthDate], txtFileValue[DependentAgeBox],
                    txtFileValue[DependentAgeMonthsBox], txtFileValue[DependentAgeDaysBox]);
                break;
            default:
                break;
            }
        });
    }
    connect(chkFileValue[MasteralCheck], &QCheckBox::clicked, this, [this](bool on) { ComputeMasteral(on ? 1 : 0); });
    body->setMinimumSize(900, 0);

    // The sub-lists' entries write at once; they enable their own Save buttons.
    EmployeeFile::SubListControls c;
    c.form = &form();
    c.dependents = mshList[5];
    c.skills = mshList[7];
    c.offenses = mshList[8];
    c.leaves = mshLeaves;
    c.cmdAddDependent = cmdAddDependent;
    c.cmdSaveDependent = cmdSaveDependent;
    c.cmdRemoveDependent = cmdRemoveDependent;
    c.cmdAddSkill = cmdAddSkill;
    c.cmdSaveSkill = cmdSaveSkill;
    c.cmdRemoveSkill = cmdRemoveSkill;
    c.cmdAddOffense = cmdAddOffense;
    c.cmdSaveOffense = cmdSaveOffense;
    c.cmdRemoveOffense = cmdRemoveOffense;
    c.cmdAddLeave = cmdAddLeave;
    c.cmdSaveLeave = cmdSaveLeave;
    c.cmdRemoveLeave = cmdRemoveLeave;
    c.employeeNumber = [this] { return box(EmpNumBox); };
    c.savedNumber = [this] { return State.savedNumber(); };
    c.employee = &loadedEmployee();
    m_subLists = new EmployeeFile::SubLists(c, body);
    connect(cmdFileAdvanceLeave, &QPushButton::clicked, this, &frmEmployeeFile::AdvanceLeaveClick);

    // The hover colours go to these buttons only (not the rate and provincial-address ones).
    std::vector<QAbstractButton *> coloured{cmdAddCancel, cmdSaveAll, cmdExit};
    coloured.insert(coloured.end(), cmdFile.begin(), cmdFile.end());
    coloured.insert(coloured.end(), cmdDepartment.begin(), cmdDepartment.end());
    coloured.insert(coloured.end(), cmdPosition.begin(), cmdPosition.end());
    coloured.insert(coloured.end(), cmdShowList.begin(), cmdShowList.end());
    for (QAbstractButton *b : coloured) {
        if (b)
            b->setStyleSheet(kButtonColours);
    }
    // Add and Cancel share the button: it is as wide as the wider caption with its icon,
    // so the whole "[F5] ... Add Employee" shows in the window laid out for either.
    int widest = 0;
    for (const bool view : {true, false}) {
        cmdAddCancel->setText(view ? kAddCaption : kCancelCaption);
        cmdAddCancel->setIcon(
            QIcon(GetMenuPicture(view ? QStringLiteral("keyAddEmployee") : QStringLiteral("keyCancelButton"))));
        widest = std::max(widest, cmdAddCancel->sizeHint().width());
    }
    cmdAddCancel->setMinimumWidth(widest);
}

// ---- Opening, modes, closing ---------------------------------------------------------

void frmEmployeeFile::onLoad()
{
    m_activatePending = true;
    State.IsNewEmployee = false;
    applyPayrollOptions();
    // The frame places the window, walks the department or loads the one employee
    // (employeeLoaded), and tells about an empty department.
    RecordFrame::onLoad();
    State.CurrentEmpnum = box(EmpNumBox);
    // The employee was just read: view mode without reading it again.
    State.setMode(EmployeeFileState::View);
    State.IsChanged = false;
    State.ServiceRecordChanged = false;
    applyMode();
    applyEdition();
}

void frmEmployeeFile::onActivate()
{
    RecordFrame::onActivate();
    if (m_activatePending) {
        m_activatePending = false;
        SetFileMode(EmployeeFileState::Edit);
    }
}

void frmEmployeeFile::onUnload()
{
    setModeKey(QString());
    PhotoFileName.clear();
    m_activatePending = false;
}

bool frmEmployeeFile::queryClose()
{
    // Outside view mode the close asks even when nothing was typed; in view mode only for
    // a line an entry keeps for its own Save.
    if (!State.asksOnExit() && !hasUnsavedChanges())
        return true;
    return ShowMessage(QStringLiteral("File has not been saved. Do you wish to exit?"), Ui::Msg::YesNo, kTitle)
        == Ui::Msg::AnswerYes;
}

bool frmEmployeeFile::hasUnsavedChanges() const
{
    // The record edited outside view mode, or an entry of the sub-lists that keeps a line
    // typed and not saved through Save All (or refused for the number) for its own Save:
    // a close, a walk step or another pick would drop it.
    return (State.Edited && State.FileMode != EmployeeFileState::View)
        || (m_subLists && m_subLists->HoldsWaitingLine());
}

void frmEmployeeFile::employeeLoaded(const QString &number)
{
    LoadEmployeeProfile(number, false);
}

void frmEmployeeFile::SetFileMode(quint8 mode)
{
    if (!body())
        return;
    switch (mode) {
    case EmployeeFileState::View:
        LoadEmployeeProfile(State.CurrentEmpnum, false);
        State.setMode(EmployeeFileState::View);
        sstEmployeeFile->setCurrentIndex(0);
        sstFileValue->setCurrentIndex(0);
        sstFileValue->setTabVisible(1, gPayrollSetup().ViewLecRate() == QLatin1String("1"));
        sstFileValue->setTabVisible(2, gPayrollSetup().ViewLabRate() == QLatin1String("1"));
        break;
    case EmployeeFileState::Add:
        State.CurrentEmpnum = box(EmpNumBox);
        State.setMode(EmployeeFileState::Add);
        sstEmployeeFile->setCurrentIndex(0);
        clearFields();
        break;
    case EmployeeFileState::Edit:
        State.setMode(EmployeeFileState::Edit);
        break;
    default:
        return;
    }
    applyMode();
}

void frmEmployeeFile::applyMode()
{
    if (!cmdAddCancel)
        return;
    const bool view = State.FileMode == EmployeeFileState::View;
    cmdAddCancel->setText(view ? kAddCaption : kCancelCaption);
    cmdAddCancel->setIcon(
        QIcon(GetMenuPicture(view ? QStringLiteral("keyAddEmployee") : QStringLiteral("keyCancelButton"))));
    cmdSaveAll->setEnabled(!view);
    for (QPushButton *b : cmdFile)
        b->setEnabled(view);
}

void frmEmployeeFile::applyPayrollOptions()
{
    if (!body())
        return;
    const bool machine = gPayrollSetup().ViewMachineNumber() == QLatin1String("1");
    lblMachineNumber->setVisible(machine);
    txtFileValue[MachineNumberBox]->setVisible(machine);
    txtFileValue[EmpNumBox]->setReadOnly(gPayrollSetup().LockEmpnum() == QLatin1String("1"));
    sstFileValue->setTabVisible(1, gPayrollSetup().ViewLecRate() == QLatin1String("1"));
    sstFileValue->setTabVisible(2, gPayrollSetup().ViewLabRate() == QLatin1String("1"));
}

void frmEmployeeFile::applyEdition()
{
    // The laboratory monthly rate is masked in every edition; the client edition masks
    // and locks the basic rates and their buttons as well. The boxes keep their values.
    QList<int> masked{LabMonthlyBox};
    if (gClientEdition == QLatin1String("DAVIM")) {
        masked << MonthRateBox << DayRateBox << HourRateBox << MinuteRateBox;
        for (int n : {MonthRateBox, DayRateBox, HourRateBox, MinuteRateBox}) {
            txtFileValue[std::size_t(n)]->setReadOnly(true);
            cmdCompute[std::size_t(n)]->setEnabled(false);
        }
        cmdShowList[MonthRateBox]->setEnabled(false);
    }
    for (int n : masked) {
        txtFileValue[std::size_t(n)]->setEchoMode(QLineEdit::Password);
        txtFileValue[std::size_t(n)]->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    }
}

void frmEmployeeFile::AddCancel()
{
    if (!body())
        return;
    switch (State.addCancelPressed()) {
    case EmployeeFileState::AddCancel::AskIgnoreChanges:
        if (ShowMessage(
                QStringLiteral("File has not been saved. Do you wish to ignore the changes?"), Ui::Msg::YesNo, kTitle)
            == Ui::Msg::AnswerYes)
            SetFileMode(EmployeeFileState::View);
        return;
    case EmployeeFileState::AddCancel::Cancel:
        SetFileMode(EmployeeFileState::View);
        return;
    case EmployeeFileState::AddCancel::StartAdd:
        PhotoFileName.clear();
        SetFileMode(EmployeeFileState::Add);
        newEmployeeDefaults();
        return;
    }
}

void frmEmployeeFile::StartNewEmployee()
{
    if (!body())
        return;
    // Add mode from the start: the first activation does not turn it to edit mode.
    m_activatePending = false;
    PhotoFileName.clear();
    SetFileMode(EmployeeFileState::Add);
    newEmployeeDefaults();
}

void frmEmployeeFile::clearFields()
{
    const bool loading = m_loading;
    m_loading = true;
    for (QLineEdit *b : txtFileValue) {
        if (b)
            b->clear();
    }
    form().memoFileValue[LeaveRemarkBox]->clear();
    for (QLabel *d : lblDescription) {
        if (d)
            d->clear();
    }
    for (QLineEdit *a : txtAge)
        a->clear();
    for (Ui::DateBox *d : dtpFileValue)
        d->setValue(QString());
    for (QCheckBox *c : chkFileValue)
        c->setChecked(false);
    for (Ui::FlexGrid *g : mshList) {
        if (g)
            g->Clear();
    }
    mshLeaves->Clear();
    imgPhoto->clear();
    m_loading = loading;
}

void frmEmployeeFile::newEmployeeDefaults()
{
    gPayrollSetup().PayrollSetup();
    const auto autoNumber = Core::toNumber(gPayrollSetup().AutoNumber());
    if (autoNumber && *autoNumber == 1)
        setBox(EmpNumBox, gCompanySetup().GetLastEmpnum());
    setBox(LinkNumberBox, box(EmpNumBox));

    const QString today = Core::formatDate(Core::Clock::today());
    const QString payroll = gCompanySetup().GetCurrentPayrollDate();
    dtpFileValue[BirthDate]->setValue(today);
    dtpFileValue[DateHired]->setValue(payroll);
    dtpFileValue[DateResigned]->setValue(QString());
    dtpFileValue[SalaryTableDate]->setValue(gCompanySetup().SalTableDate());
    for (int n : {EffectivityDate, LongevityStartDate, MasteralStartDate})
        dtpFileValue[std::size_t(n)]->setValue(payroll);

    for (int n : {MinuteRateBox, HourRateBox, DayRateBox, MonthRateBox})
        setBox(n, QStringLiteral("0"));
    const QString activeStatus
        = gBuild ? gBuild->objEmployeeStatus.GetItem(QStringLiteral("Active"), qint16(2)) : QString();
    const std::pair<int, QString> codes[] = {{GenderBox, QStringLiteral("M")}, {CivilStatusBox, QStringLiteral("S")},
        {NationalityBox, QStringLiteral("1")}, {ReligionBox, QStringLiteral("1")}, {TaxCodeBox, QStringLiteral("S")},
        {EmploymentTypeBox, QStringLiteral("V")}, {EmploymentModeBox, QStringLiteral("P")},
        {EmployeeStatusBox, activeStatus}, {ReportGroupBox, QStringLiteral("R")},
        {SalarySchemeBox, QStringLiteral("M")}, {NatureBox, QStringLiteral("OR")}};
    for (const auto &[n, code] : codes) {
        setBox(n, code);
        describe(n);
    }
    for (int n : {NextRateBox, PreviousRateBox, LectureMinuteBox, LectureHourlyBox, LectureDailyBox, LectureMonthlyBox,
             LabMinuteBox, LabHourlyBox, LabDailyBox, LabMonthlyBox})
        setBox(n, QStringLiteral("0"));
    QLineEdit *first = txtFileValue[EmpNumBox]->isReadOnly() ? txtFileValue[LastnameBox] : txtFileValue[EmpNumBox];
    first->setFocus(Qt::OtherFocusReason);
}

// ---- Loading -----------------------------------------------------------------------

void frmEmployeeFile::LoadEmployeeProfile(const QString &number, bool keepNumber)
{
    if (!body())
        return;
    clsEmployeeProfile &p = gEmployeeProfile();
    // The record's version before its values: a save that lands in between leaves the
    // window's version older than its values, and Save All refuses instead of writing
    // them over. A link's record loaded into the boxes leaves the employee's version.
    if (!keepNumber) {
        loadedEmployee().read(SessionConnection(), number);
        m_loadedVersion.read(SessionConnection(), {Db::Value::text(number)});
    }
    p.GetEmployeeProfile(number);
    PhotoFileName.clear();

    // The boxes are written without the per-box edit handling; the end state is set once.
    m_loading = true;
    m_lastLoadedChange = -1;

    // Every box the field table reads from the employee record, in its load order.
    m_readingDates = true;
    auto datesRead = qScopeGuard([this] { m_readingDates = false; });
    for (const Ui::Field *field : m_loadOrder) {
        const QString value = field->get();
        switch (field->kind) {
        case Kind::Date:
            dtpFileValue[std::size_t(field->index)]->setValue(value);
            break;
        case Kind::Check:
            // Ticking by code shows the stored flag; the masteral raise runs only on a click.
            chkFileValue[std::size_t(field->index)]->setChecked(value == QLatin1String("1"));
            break;
        default:
            if (field->index == EmpNumBox && keepNumber)
                break;
            showWhole(*field, value);
            setBox(field->index, value);
            if (field->kind == Kind::Code)
                describe(field->index);
            break;
        }
    }
    datesRead.dismiss();
    m_readingDates = false;
    // What the next-rate pick compares with: the rates as loaded.
    txtFileValue[NextRateBox]->setProperty("Tag", box(NextRateBox));
    txtFileValue[PreviousRateBox]->setProperty("Tag", box(PreviousRateBox));

    if (!p.MasteralDate().isEmpty())
        chkFileValue[MasteralCheck]->setEnabled(true);

    p.GetPhoto(number, QStringLiteral("1"), *imgPhoto);
    fillSubLists(box(EmpNumBox));
    if (m_subLists)
        m_subLists->EmployeeLoaded();
    showAge(dtpFileValue[BirthDate], txtAge[0], txtAge[1], txtAge[2]);
    txtPointer->setText(QStringLiteral("%1 of %2").arg(CurrentIndex + 1).arg(EmployeeCount));

    m_loading = false;
    // The number the window holds is the one just loaded (a walk step included), so
    // neither leaving box 0 nor Save All takes it for a changed number.
    if (!keepNumber)
        State.CurrentEmpnum = box(EmpNumBox);
    if (State.loaded(m_lastLoadedChange))
        applyMode();
}

// A box takes no more than its column holds from the clerk; a longer text that other
// software stored is shown whole all the same, never cut, for Save All to refuse.
void frmEmployeeFile::showWhole(const Ui::Field &field, const QString &value)
{
    QLineEdit *b = txtFileValue[std::size_t(field.index)];
    const int declared = field.length > 0 ? field.length : masterLength(field);
    constexpr int kNoLimit = 32767; // QLineEdit's own
    const int limit = declared > 0 ? declared : kNoLimit;
    const int wanted = std::max(limit, int(value.size()));
    // Setting the limit sets the box's text again (the cursor to its end, no selection,
    // no undo): a box that holds its limit and shows nothing of that kind is left alone.
    const bool asSet = b->maxLength() == wanted && b->cursorPosition() == b->text().size() && !b->hasSelectedText()
        && !b->isModified() && !b->isUndoAvailable() && !b->isRedoAvailable();
    if (!asSet)
        b->setMaxLength(wanted);
}

void frmEmployeeFile::fillSubLists(const QString &number)
{
    if (!m_subLists)
        return;
    // Each list takes its headings, flags and widths as it is filled.
    clsEmployeeProfile &p = gEmployeeProfile();
    m_subLists->FillList(*mshList[5], p.GetDependents(number));
    m_subLists->FillList(*mshLeaves, p.GetLeave(number));
    const auto usage = p.LoadLeaveUsage(number);
    setBox(VacationLeaveUsedBox, usage.VLDays);
    setBox(SickLeaveUsedBox, usage.SLDays);
    m_subLists->FillList(*mshList[7], p.GetSkill(number));
    m_subLists->FillList(*mshList[8], p.GetOffense(number));
}

void frmEmployeeFile::Refresh_LeaveList()
{
    if (m_subLists)
        m_subLists->Refresh_LeaveList();
}

void frmEmployeeFile::showAge(Ui::DateBox *date, QLineEdit *years, QLineEdit *months, QLineEdit *days)
{
    // A box that the clerk cannot reach and that shows the text already is left as it is.
    const auto show = [](QLineEdit *b, const QString &text) {
        if (b->focusPolicy() != Qt::NoFocus || b->text() != text)
            b->setText(text);
    };
    if (!date->date()) {
        for (QLineEdit *b : {years, months, days})
            show(b, QStringLiteral("NA"));
        return;
    }
    QString current;
    gAge().ComputeAge(date->value(), current);
    show(years, QString::number(gAge().Years()));
    show(months, QString::number(gAge().Months()));
    show(days, QString::number(gAge().Days()));
}

void frmEmployeeFile::FormatNumerics()
{
    if (!body())
        return;
    // A text that is no number stays as typed, for Save All to refuse by name.
    for (int n : {MonthRateBox, DayRateBox, MinuteRateBox, HourRateBox, PreviousRateBox, NextRateBox}) {
        if (box(n).trimmed().isEmpty() || Core::isNumeric(box(n)))
            tidyBox(n, groupedAmount(box(n)));
    }
}

void frmEmployeeFile::AddPicture()
{
    if (!body())
        return;
    cmdSaveAll->setEnabled(true);
    const QString path = Ui::Dialogs::instance().openFileName(
        this, QStringLiteral("Add Picture"), QStringLiteral("JPEG Files (*.jpg *.jpeg)"));
    if (path.isEmpty())
        return;
    // Only a file that reads as a picture, within the stored size, is kept for the save.
    QFile file(path);
    QImage picture;
    if (file.open(QIODevice::ReadOnly) && file.size() <= clsEmployeeProfile::MaxPhotoBytes)
        picture = QImage::fromData(file.read(clsEmployeeProfile::MaxPhotoBytes + 1));
    if (picture.isNull()) {
        ShowMessage(QStringLiteral("ERROR: The chosen file is not a picture of at most 5 MB that can be shown."),
            Ui::Msg::OkOnly, QStringLiteral("Calvor Program"));
        return;
    }
    PhotoFileName = path;
    imgPhoto->setPixmap(QPixmap::fromImage(picture));
}
