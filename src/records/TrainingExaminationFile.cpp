/*
 * Implements one configurable entry window for a single training or examination line of an
 * employee; everything it shows and saves comes from its Settings: fields, hidden boxes, flag
 * check boxes, keys, code checks and the server's table declaration. The list window stores the
 * clicked row as named window properties through setListProperties, and onLoad reads them back
 * into the form. From the key columns onLoad decides whether an existing entry was opened, and if
 * so it loads that row's version. Save validates, asks, then sends either the add procedure or,
 * for an opened entry, the correction procedure carrying the key it was opened or last saved
 * under, guarded by that version. MultipleSave saves the same values for employees picked in the
 * employee list, asking about each one by name.
 */
#include "records/TrainingExaminationFile.h"

#include "bindora/PickList.h"
#include "bindora/clsBindora.h"
#include "employee/clsEmployeeProfile.h"
#include "employee/frmEmployeeList.h"
#include "platform/db/Connection.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FocusColours.h"
#include "platform/ui/KeyboardMovement.h"
#include "platform/ui/MemoBox.h"
#include "server/RecordVersion.h"
#include "shell/CommandGuard.h"
#include "shell/ProgressWait.h"
#include "shell/WindowKit.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>

// m_version is given m_employee, so the version it keeps is tied to the employee that member
// holds; the placement decides whether the window flags go to the frame (child) or to the window
// itself.
TrainingExaminationFile::TrainingExaminationFile(Settings settings)
    : MirraneWindow(settings.placement)
    , m_settings(std::move(settings))
    , m_form(m_settings.fields)
    , m_version(Server::versionName(m_settings.table), &m_employee)
{
    setWindowTitle(m_settings.caption);
    if (m_settings.placement == Placement::Child)
        setFrameFlags(m_settings.windowFlags);
    else
        setWindowFlags(m_settings.windowFlags);
}

void TrainingExaminationFile::setupControls(QWidget *body)
{
    // The form is built first, because layoutFields places its controls and attach below wires
    // them to the keyboard movement.
    m_form.build(body);
    body->setStyleSheet(Ui::FieldForm::labelStyleSheet());
    layoutFields(body);
    for (QLabel *label : m_form.lblDescription) {
        if (label)
            label->setMinimumWidth(180);
    }
    auto *keys = new Ui::KeyboardMovement(body);
    // Escape with no modifier closes through ConfirmExit, so the user is asked about unsaved
    // changes; every other key goes to the settings' key table.
    keys->setKeyPreview([this](QKeyEvent *event) {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            ConfirmExit();
            return true;
        }
        return windowKey(event);
    });
    m_form.attach(body, keys);
    // cmdSave exists only once layoutFields has run, so the save button is handed to the form
    // last.
    m_form.setSaveButton(cmdSave);
}

void TrainingExaminationFile::layoutFields(QWidget *body)
{
    Ui::FieldForm &f = m_form;
    auto *outer = new QVBoxLayout(body);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    int row = 0;
    for (const Ui::Field &field : m_settings.fields)
        f.row(grid, row++, field.kind, field.index, field.kind == Ui::Field::Kind::Memo ? 3 : 1);
    grid->setColumnStretch(3, 1);
    // A hidden box keeps its place in the grid; the box and the caption label in column 0 of its
    // row are both hidden, so each hidden index must name a box placed in the grid.
    for (int hidden : m_settings.hiddenBoxes) {
        Ui::EntryBox *box = f.txtFileValue[std::size_t(hidden)];
        const int at = grid->indexOf(box);
        int boxRow = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(at, &boxRow, &column, &rowSpan, &columnSpan);
        box->hide();
        if (auto *label = qobject_cast<QLabel *>(grid->itemAtPosition(boxRow, 0)->widget()))
            label->hide();
    }
    // With wholeDescriptions, each code field's description label (the one at field.second) stays
    // on one line and grows with its text instead of wrapping.
    if (m_settings.wholeDescriptions) {
        for (const Ui::Field &field : m_settings.fields) {
            if (field.kind != Ui::Field::Kind::Code)
                continue;
            QLabel *description = f.lblDescription[std::size_t(field.second)];
            description->setWordWrap(false);
            description->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        }
    }
    // The employee box is filled from the list and never takes focus, so keyboard movement passes
    // over it.
    f.txtFileValue[kEmployeeBox]->setFocusPolicy(Qt::NoFocus);

    if (m_settings.flags.empty()) {
        outer->addLayout(grid, 1);
    } else {
        auto *top = new QHBoxLayout;
        top->addLayout(grid, 1);
        auto *flags = new QGroupBox(body);
        flags->setObjectName(QStringLiteral("fmeIndicator"));
        auto *flagsLayout = new QVBoxLayout(flags);
        // chkIndicator is indexed by flag number, so the numbers must run from 0 to flags.size() -
        // 1; three flags numbered 0, 1 and 2 fill the three slots.
        chkIndicator.assign(m_settings.flags.size(), nullptr);
        for (const Flag &flag : m_settings.flags) {
            auto *check = new QCheckBox(QLatin1String(flag.caption), flags);
            check->setObjectName(QStringLiteral("chkIndicator%1").arg(flag.number));
            // Ticking a flag marks the entry changed, just as typing does.
            connect(check, &QCheckBox::clicked, this, [this] { enableSave(true); });
            chkIndicator[std::size_t(flag.number)] = check;
            flagsLayout->addWidget(check);
        }
        flagsLayout->addStretch(1);
        top->addWidget(flags, 0, Qt::AlignTop);
        outer->addLayout(top, 1);
    }

    const Buttons &captions = m_settings.buttons;
    auto *buttons = new QHBoxLayout;
    const auto button = [body](const char *caption, const char *name) {
        auto *b = new QPushButton(QLatin1String(caption), body);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    cmdClear = button(captions.clear, "cmdClear");
    // Multiple Save exists only when its caption is non-empty; otherwise cmdMultipleSave stays
    // null and is skipped below and in enableSave.
    if (*captions.multipleSave)
        cmdMultipleSave = button(captions.multipleSave, "cmdMultipleSave");
    cmdSave = button(captions.save, "cmdSave");
    cmdClose = button(captions.close, captions.closeName);
    buttons->addWidget(cmdClear);
    buttons->addStretch(1);
    // Clear sits alone on the left; the others line up on the right as Multiple Save, Save, Close.
    for (QPushButton *b : {cmdMultipleSave, cmdSave, cmdClose}) {
        if (b)
            buttons->addWidget(b);
    }
    outer->addLayout(buttons);

    connect(cmdSave, &QPushButton::clicked, this, &TrainingExaminationFile::Save);
    if (cmdMultipleSave)
        connect(cmdMultipleSave, &QPushButton::clicked, this, &TrainingExaminationFile::MultipleSave);
    connect(cmdClose, &QPushButton::clicked, this, &TrainingExaminationFile::ConfirmExit);
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        ClearFields();
        m_form.txtFileValue[kEmployeeBox]->setFocus(Qt::OtherFocusReason);
    });
    // Multiple Save is enabled and disabled with Save.
    connect(&m_form, &Ui::FieldForm::changed, body, [this] { enableSave(true); });
    body->setMinimumWidth(m_settings.minimumWidth);
}

bool TrainingExaminationFile::windowKey(QKeyEvent *event)
{
    // Only unmodified keys are matched against the settings' key table, in order; the first match
    // runs its member action and consumes the key.
    if (event->modifiers() != Qt::NoModifier)
        return false;
    for (const Key &key : m_settings.keys) {
        if (key.key == event->key()) {
            (this->*key.action)();
            return true;
        }
    }
    return false;
}

void TrainingExaminationFile::onLoad()
{
    // A window that is not a child is centred over the main window when one exists.
    if (m_settings.placement != Placement::Child && frmMainMDIMirrane::exists()) {
        const QWidget &main = frmMainMDIMirrane::instance();
        move(main.x() + (main.width() - width()) / 2, main.y() + (main.height() - height()) / 2);
    }
    Ui::FieldForm &f = m_form;
    // The fields read the properties the list set, by name: each code box its code and
    // the description beside it.
    f.loadRow([this](const QString &member) { return property(member.toLatin1().constData()).toString(); });
    // A flag property is ticked only when its value, trimmed, is exactly "1", which is the form
    // setListProperties gives flag values.
    for (const Property &flag : m_settings.properties) {
        if (flag.check >= 0)
            chkIndicator[std::size_t(flag.check)]->setChecked(
                property(flag.name).toString().trimmed() == QLatin1String("1"));
    }
    // An entry whose key the list left empty is a new one.
    const Server::TableDeclaration &declared = m_settings.table;
    // The entry counts as opened when any key column other than the employee column has a property
    // with a non-empty value; an employee number with empty key columns is a new entry.
    const bool opened
        = std::any_of(declared.remove.arguments.begin(), declared.remove.arguments.end(), [&](const QString &column) {
              const Property *given = column == declared.employeeColumn ? nullptr : propertyOf(column);
              return given && !property(given->name).toString().isEmpty();
          });
    // The key is read from the form after loadRow, so it is the key as shown on opening; its
    // version is the RowVersion cell that setListProperties stored.
    m_savedKey = opened ? shownKey() : QStringList();
    if (opened)
        m_version.load(versionKey(m_savedKey), m_listVersion);
    else
        m_version.clear();
    // Enter passes the boxes the clerk types in, the flags entered, then Save.
    std::vector<QWidget *> order;
    // Only text boxes are checked against hiddenBoxes; read-only fields and hidden text boxes are
    // left out of the Enter order.
    for (const Ui::Field &field : m_settings.fields) {
        const bool hidden = field.kind == Ui::Field::Kind::Text
            && std::find(m_settings.hiddenBoxes.begin(), m_settings.hiddenBoxes.end(), field.index)
                != m_settings.hiddenBoxes.end();
        if (!field.isReadOnly && !hidden)
            order.push_back(f.control(field.kind, field.index));
    }
    for (const Flag &flag : m_settings.flags) {
        if (flag.entered)
            order.push_back(chkIndicator[std::size_t(flag.number)]);
    }
    order.push_back(cmdSave);
    f.keys()->setEntryOrder(order);
    // Save starts disabled after loading, whatever filling the fields did to the changed state.
    enableSave(false);
}

void TrainingExaminationFile::onActivate()
{
    // A child window is placed on the main window each time it is activated, using topDivisor.
    if (m_settings.placement == Placement::Child)
        Shell::PlaceOnMainWindow(*this, m_settings.topDivisor);
}

void TrainingExaminationFile::onUnload()
{
    // The form's controls and the buttons are dropped, so later calls find nulls; enableSave,
    // hasUnsavedChanges and MultipleSave check for them.
    m_form.clear();
    chkIndicator.clear();
    cmdSave = nullptr;
    cmdClear = nullptr;
    cmdMultipleSave = nullptr;
    cmdClose = nullptr;
    if (m_settings.unloaded)
        m_settings.unloaded();
}

bool TrainingExaminationFile::hasUnsavedChanges() const
{
    // An enabled Save button stands for unsaved changes; after unload cmdSave is null, so there
    // are none.
    return cmdSave && cmdSave->isEnabled();
}

void TrainingExaminationFile::enableSave(bool on)
{
    // Does nothing once the window is unloaded. The form's changed state drives Save
    // (setSaveButton in setupControls), and Multiple Save is switched here along with it.
    if (!cmdSave)
        return;
    m_form.setChanged(on);
    if (cmdMultipleSave)
        cmdMultipleSave->setEnabled(on);
}

void TrainingExaminationFile::ConfirmExit()
{
    // Unloads only when the window is loaded and the user agrees to drop unsaved changes.
    if (isLoaded() && confirmDiscard())
        Unload();
}

void TrainingExaminationFile::ClearFields()
{
    // What is typed next is an entry of its own.
    m_savedKey.clear();
    // The key is forgotten even when the window is not loaded, so the next Save adds a new entry
    // instead of correcting the old one.
    if (!isLoaded())
        return;
    // Starts after kEmployeeBox, so the employee number stays, as does any box at a lower index.
    for (std::size_t i = kEmployeeBox + 1; i < m_form.txtFileValue.size(); ++i) {
        if (Ui::EntryBox *box = m_form.txtFileValue[i]) {
            box->clear();
            Ui::FocusColours::paint(box, false);
        }
    }
    for (Ui::MemoBox *box : m_form.memoFileValue) {
        if (box) {
            box->clear();
            Ui::FocusColours::paint(box, false);
        }
    }
    for (Ui::DateBox *box : m_form.dtpFileValue) {
        if (box) {
            box->setValue(QString());
            Ui::FocusColours::paint(box, false);
        }
    }
    for (QLabel *label : m_form.lblDescription) {
        if (label)
            label->clear();
    }
    // setChecked does not emit clicked, so the change is marked here; only flags that were ticked
    // count as a change.
    for (QCheckBox *check : chkIndicator) {
        if (check->isChecked()) {
            check->setChecked(false);
            enableSave(true);
        }
    }
}

void TrainingExaminationFile::refuse(const QString &message, QWidget *box)
{
    ShowMessage(message, Ui::Msg::Information, m_settings.title);
    if (box)
        box->setFocus(Qt::OtherFocusReason);
}

bool TrainingExaminationFile::checkDate(int index)
{
    Ui::DateBox *box = m_form.dtpFileValue[std::size_t(index)];
    // A date box whose date() comes back empty is refused with a message and gets the focus.
    if (box->date())
        return true;
    refuse(QStringLiteral("Invalid Date. Please check."), box);
    return false;
}

bool TrainingExaminationFile::checkCode(int index, Bindora::PickList &list, const QString &message)
{
    Ui::EntryBox *box = m_form.txtFileValue[std::size_t(index)];
    // A code passes when the pick list returns anything but "UNKNOWN" for the typed text; an empty
    // box is looked up like any other text.
    if (list.GetItem(box->text()) != QLatin1String("UNKNOWN"))
        return true;
    refuse(message, box);
    return false;
}

bool TrainingExaminationFile::Validate()
{
    // Dates are checked first, in field order, then the code checks in their listed order; the
    // first failure shows its message and stops, so the user sees one message at a time.
    for (const Ui::Field &field : m_settings.fields) {
        if (field.kind == Ui::Field::Kind::Date && !checkDate(field.index))
            return false;
    }
    for (const CodeCheck &code : m_settings.codeChecks) {
        // code.list is a member pointer into gBuild that picks which of its pick lists the code is
        // looked up in.
        if (!checkCode(code.box, gBuild->*code.list, QLatin1String(code.message)))
            return false;
    }
    return true;
}

void TrainingExaminationFile::setListProperties(const Ui::FieldForm::Row &cell)
{
    // The row version and every property are stored on the window, and onLoad reads them back.
    m_listVersion = cell(QStringLiteral("RowVersion"));
    for (const Property &property : m_settings.properties) {
        const QString value = cell(QLatin1String(property.column));
        // Plain properties copy the cell. Flag properties become "1" when the cell starts with '1'
        // and "0" otherwise, so "1" and "10" give "1", while "0", "" and " 1" give "0".
        if (property.check < 0)
            setProtocolProperty(property.name, value);
        else
            setProtocolProperty(
                property.name, value.startsWith(QLatin1Char('1')) ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

const TrainingExaminationFile::Property *TrainingExaminationFile::propertyOf(const QString &column) const
{
    for (const Property &property : m_settings.properties) {
        // Columns match regardless of case; the first property listed wins, and nullptr means the
        // column has no property.
        if (column.compare(QLatin1String(property.column), Qt::CaseInsensitive) == 0)
            return &property;
    }
    return nullptr;
}

QString TrainingExaminationFile::columnValue(const QString &column) const
{
    const Property *property = propertyOf(column);
    // A flag column is read from its check box as "1" or "0"; any other column comes from the
    // field named by the property's name, or is empty when no such field exists.
    if (property && property->check >= 0)
        return chkIndicator[std::size_t(property->check)]->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    const Ui::Field *field = property ? m_form.fieldAt(QLatin1String(property->name)) : nullptr;
    Q_ASSERT_X(field, "TrainingExaminationFile::columnValue", "a saved column without a field");
    return field ? m_form.value(*field) : QString();
}

Db::Call TrainingExaminationFile::saveCall(const QString &procedure, const QString &number) const
{
    const Server::TableDeclaration &declared = m_settings.table;
    // The save's arguments follow the declared order, with number passed for the employee and
    // columnValue reading the other columns from the screen.
    return declared.call(
        procedure, declared.save.arguments, number, [this](const QString &column) { return columnValue(column); });
}

QStringList TrainingExaminationFile::shownKey() const
{
    const Server::TableDeclaration &declared = m_settings.table;
    QStringList key;
    // Takes the remove arguments in declared order, leaving out the employee column, and reads
    // them from the screen as it is now; remove arguments (employee, code, date) give {code,
    // date}.
    for (const QString &column : declared.remove.arguments) {
        if (column != declared.employeeColumn)
            key << columnValue(column);
    }
    return key;
}

QString TrainingExaminationFile::text(int index) const
{
    const auto at = std::size_t(index);
    // An index that has a memo box reads the memo; otherwise the text box at that index is read.
    if (at < m_form.memoFileValue.size() && m_form.memoFileValue[at])
        return m_form.memoFileValue[at]->text();
    return m_form.txtFileValue[at]->text();
}

Db::Call TrainingExaminationFile::onScreenCall() const
{
    // The entry shown under another key replaces the one it was opened as (or last saved
    // as), named after the save's values, rather than being saved beside it; under its
    // own key it is corrected too, only while it is there as saved.
    if (m_savedKey.isEmpty())
        return saveCall(m_settings.table.save.name, text(kEmployeeBox));
    // An opened entry goes through the correction procedure: the save's arguments from the screen,
    // followed by the key it was opened or last saved under, so the old line is found even when
    // its code or date changed.
    Db::Call call = saveCall(m_settings.correctProcedure, text(kEmployeeBox));
    for (const QString &value : m_savedKey)
        call << Db::Value::text(value);
    return call;
}

QList<Db::Value> TrainingExaminationFile::versionKey(const QStringList &key) const
{
    // The call only gathers arguments: the employee number first, then the key values, as the list
    // that names the entry to the version.
    Db::Call named(m_settings.table.remove.name);
    named << Db::Value::text(text(kEmployeeBox));
    for (const QString &value : key)
        named << Db::Value::text(value);
    return named.args();
}

void TrainingExaminationFile::saveOnScreen(const Db::Call &call, const QStringList &key)
{
    // The entry as opened (or as last saved): refused when it was saved since, in another
    // window or by another user.
    if (m_savedKey.isEmpty())
        m_version.clear();
    // For a new entry the version has just been cleared, so no loaded line is claimed; the save is
    // given the key the entry has once this call has run.
    Db::Connection &c = SessionConnection();
    m_version.save(
        c, [&] { c.execute(call); }, versionKey(key));
}

void TrainingExaminationFile::Save()
{
    if (!isLoaded())
        return;
    const QString &title = m_settings.title;
    bool valid = false;
    // Validation runs inside RunCommand; if it fails or throws, valid stays false and nothing is
    // saved.
    Shell::RunCommand(title, [&] { valid = Validate(); });
    if (!valid)
        return;
    if (ShowMessage(QStringLiteral("Are you sure you want to save?"), Ui::Msg::YesNo, title) != Ui::Msg::AnswerYes)
        return;
    // The changed state is kept so that a failed save can restore it; Save stays disabled while
    // the save runs.
    const bool wasChanged = m_form.isChanged();
    enableSave(false);
    // A new entry is added: it never replaces an entry that is there.
    const QStringList key = shownKey();
    // With no saved key the add procedure is used; otherwise onScreenCall corrects the entry. The
    // key is read beforehand, as the key the entry will have once saved.
    const Db::Call call = m_savedKey.isEmpty() ? saveCall(m_settings.addProcedure, text(kEmployeeBox)) : onScreenCall();
    if (!Shell::RunCommand(title, [&] { saveOnScreen(call, key); })) {
        // Nothing was saved: the entry keeps its unsaved state.
        enableSave(wasChanged);
        return;
    }
    // After a successful save the shown key becomes the saved key, so the next Save corrects this
    // line instead of adding another.
    m_savedKey = key;
    // The list is refilled for the employee on screen before the saved message is shown.
    Shell::RunCommand(title, [this] { m_settings.fillList(text(kEmployeeBox)); });
    ShowMessage(m_settings.savedMessage, Ui::Msg::Information, title);
}

void TrainingExaminationFile::MultipleSave()
{
    if (!isLoaded() || !cmdMultipleSave)
        return;
    // Save and Multiple Save are disabled before the run, and the whole run is one RunCommand, so
    // an error in any step ends it.
    enableSave(false);
    Shell::RunCommand(m_settings.title, [this] { runMultipleSave(); });
}

void TrainingExaminationFile::runMultipleSave()
{
    if (!Validate())
        return;
    const QString &title = m_settings.title;

    // The employees to save it for, picked in the employee selection list.
    auto &picker = Shell::Form<frmEmployeeList>();
    // This window hides while the picker is shown modally and shows again afterwards.
    Hide();
    {
        ShowProgressWait(this, QStringLiteral("Please wait while refreshing employee list..."), false);
        // The guard takes the progress wait down even when loading or refreshing the picker
        // throws.
        const auto hide = qScopeGuard([this] { HideProgressWait(this, false); });
        picker.Load();
        picker.RefreshList();
        picker.setShowSelectedOnly(false);
    }
    picker.setSourceForm(this);
    picker.setMode(frmEmployeeList::kPicker);
    // "Close" leaves no selection behind: nothing to save.
    picker.setSelections({});
    // The selections were emptied just before, so only employees picked in this showing come back.
    picker.ShowModal();
    Show();
    const QStringList picked = picker.Selections();
    // With nobody picked, nothing is saved and no question is asked.
    if (picked.isEmpty())
        return;
    if (ShowMessage(QStringLiteral("Are you sure you want to save?"), Ui::Msg::YesNo, title) != Ui::Msg::AnswerYes)
        return;

    // The employee on screen first, without a question, and only once; an entry opened
    // and given another key is corrected, as by Save.
    const QString onScreen = text(kEmployeeBox);
    // The employee on screen is saved through onScreenCall: a new entry goes through the plain
    // save procedure, not the add procedure Save uses, and an opened one through the correction.
    const QStringList key = shownKey();
    saveOnScreen(onScreenCall(), key);
    // Only an opened entry takes the new key; a new entry keeps an empty key, so a later Save goes
    // through the add procedure again.
    if (!m_savedKey.isEmpty())
        m_savedKey = key;
    {
        ShowProgressWait(this, QStringLiteral("Please wait while saving this employee batch..."), true);
        const auto hide = qScopeGuard([this] { HideProgressWait(this, true); });
        for (const QString &number : picked) {
            // The employee on screen, already saved above, is skipped if picked.
            if (number == onScreen)
                continue;
            const Db::Call call = saveCall(m_settings.table.save.name, number);
            // The employee as named in the question, read before the name: the entry is
            // saved for that employee, never for another who took the number meanwhile.
            Shell::LoadedEmployee employee;
            // The employee is read under the number before the profile name is fetched, and
            // claimAndWrite below writes only for the employee read here.
            employee.read(SessionConnection(), number);
            clsEmployeeProfile &profile = gEmployeeProfile();
            profile.GetEmployeeProfile(number);
            const QString name = profile.Lastname() + QStringLiteral(", ") + profile.Firstname();
            // Every other employee is asked about by name; No skips just that employee and the
            // loop goes on.
            if (ShowMessage(QLatin1String(m_settings.multipleSave.question) + name,
                    Ui::Msg::Information + Ui::Msg::YesNo, QStringLiteral("Calvor Program"))
                != Ui::Msg::AnswerYes)
                continue;
            SetProgressText(QLatin1String(m_settings.multipleSave.progress) + name + QStringLiteral("..."));
            // The plain save runs inside that employee's claim, on the session connection.
            employee.claimAndWrite(SessionConnection(), [&] { SessionConnection().execute(call); });
        }
    }
    ShowMessage(m_settings.savedMessage, Ui::Msg::Information, title);
    // The list is refilled for the employee on screen, not for those saved in the batch.
    m_settings.fillList(text(kEmployeeBox));
}
