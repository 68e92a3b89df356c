#include "shell/Dispatcher.h"

#include "bindora/clsBindora.h"
#include "platform/db/Call.h"
#include "platform/db/Connection.h"
#include "platform/ui/Dialogs.h"
#include "portiva/clsPortiva.h"
#include "shell/CommandGuard.h"
#include "shell/CommandTable.h"
#include "shell/EmployeeWindow.h"
#include "shell/MainMenu.h"
#include "shell/MenuControl.h"
#include "shell/ProgressWait.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <stdexcept>

namespace {

using Shell::Command;
using Shell::CommandKind;

const QString kEmployeesIndividual = QStringLiteral("keyEmployeesIndividual");

Bindora::clsBindora &lookup()
{
    if (!gBuild)
        throw std::runtime_error("The lookup component is not ready.");
    return *gBuild;
}

// The name of a command in a failure message: the menu's words for it ("Employees
// File"); a key outside the menu by its own words ("keyEmployeesTrainingIndividual" ->
// "Employees Training Individual").
QString commandName(const QString &key)
{
    if (const QString words = MenuWords(key); !words.isEmpty())
        return words;
    const QString stem = key.startsWith(QLatin1String("key")) ? key.mid(3) : key;
    QString name;
    for (qsizetype i = 0; i < stem.size(); ++i) {
        const QChar c = stem.at(i);
        const bool wordStart = i > 0 && c.isUpper()
            && (stem.at(i - 1).isLower()
                || (i + 1 < stem.size() && stem.at(i + 1).isLower() && stem.at(i - 1).isUpper()));
        if (wordStart)
            name += QLatin1Char(' ');
        name += c;
    }
    return name;
}

// True while the database holds no employee at all (active or not): one row asked for,
// not the list.
bool noEmployeeYet()
{
    Db::Recordset set = SessionConnection().open(Db::Call(QStringLiteral("sp_Mirrane_AnyEmployee")));
    const bool none = set.eof();
    set.close();
    return none;
}

// Pick an employee (Individual) or a department (Department), then open the window on
// it. The window reloads only when it shows something else: another code, or the same
// code in the other view (a department code may equal an employee number).
void openEmployeeWindow(const Command &command)
{
    auto &window = Shell::Window<Shell::EmployeeWindow>(command.target);
    const bool fileIndividual = command.key == kEmployeesIndividual;
    const bool oneEmployee = command.value == Shell::EmployeeWindow::kOneEmployee;

    // The employee file stays as it is while its employee is picked; every other window
    // hides first (loading hidden, from its current values, when it was not open).
    if (!fileIndividual)
        window.Hide();

    // A new database: with no employee to pick, the employee file opens on a new one.
    if (fileIndividual && noEmployeeYet()) {
        // The one being entered stays as it is.
        if (window.isShown()) {
            window.Show();
            return;
        }
        window.Unload();
        window.setViewMode(command.value);
        window.setModeKey(QString());
        window.Load();
        window.invoke("StartNewEmployee");
        window.Show();
        return;
    }

    Bindora::PickList &list = oneEmployee ? lookup().objEmployee : lookup().objDepartment;
    const bool taken
        = oneEmployee ? list.ShowList(QString(), true, QString(), QStringLiteral("1"), gEmployeeCode) : list.ShowList();

    if (taken) {
        const QString code = list.Code();
        if (window.ModeKey() != code || window.ViewMode() != command.value) {
            // The window would be replaced: its unsaved edits are asked for first, and
            // No leaves it as it was.
            if (!window.confirmDiscard()) {
                window.Show();
                return;
            }
            window.Unload();
            window.setViewMode(command.value);
            window.setModeKey(code);
        }
        window.Show();
        return;
    }

    // Nothing picked: a window that shows something comes back unchanged.
    if (!window.ModeKey().isEmpty())
        window.Show();
    else if (fileIndividual)
        window.Unload();
}

void openCodeTable(const Command &command)
{
    Bindora::PickList *list = lookup().list(command.target);
    if (!list)
        throw std::runtime_error(QStringLiteral("There is no pick list %1.").arg(command.target).toStdString());
    // The editor is titled as the menu names the list ("Employee Class List").
    QString title;
    for (const MainMenuItem &item : MainMenuItems()) {
        if (item.key && command.key == QLatin1String(item.key)) {
            title = QString::fromUtf8(item.caption)
                        .replace(QLatin1String("&&"), QStringLiteral("\u0001"))
                        .remove(QLatin1Char('&'))
                        .replace(QChar(1), QLatin1Char('&'))
                        .trimmed();
            break;
        }
    }
    list->EditList(title);
}

void openReport(const Command &command)
{
    Shell::MirraneWindow &dialog = Shell::Window(command.target);
    dialog.setProtocolProperty("ReportCode", command.value);
    if (command.leaveCode != 0)
        dialog.setProtocolProperty("LeaveCode", command.leaveCode);
    dialog.Show();
}

bool hasRights(const QString &required)
{
    const QString rights = gLogin ? gLogin->UserRights() : QString();
    return rights.left(required.size()).toUpper() == required;
}

void openWindow(const Command &command)
{
    if (!command.rights.isEmpty() && !hasRights(command.rights)) {
        ShowMessage(command.text, Ui::Msg::OkOnly, command.title);
        return;
    }
    Shell::MirraneWindow &window = Shell::Window(command.target);
    if (!command.property.isEmpty())
        window.setProtocolProperty(command.property.toLatin1().constData(), command.value);
    window.Show();
}

// The maintenance list of employees, refreshed behind the please-wait window.
void openEmployeeSelection(const Command &command)
{
    Shell::MirraneWindow &list = Shell::Window(command.target);
    list.setProtocolProperty("Mode", 1);
    list.Load();
    ShowProgressWait(&list, QStringLiteral("Please wait while refreshing employee list..."), false);
    try {
        list.invoke("RefreshList");
        list.setProtocolProperty("ShowSelectedOnly", false);
    } catch (...) {
        HideProgressWait(&frmMainMDIMirrane::instance(), false);
        throw;
    }
    HideProgressWait(&frmMainMDIMirrane::instance(), false);
    list.repaint();
    list.Show();
}

void openAppraisal(const Command &command)
{
    Shell::MirraneWindow &window = Shell::Window(command.target);
    window.setProtocolProperty("AppraisalType", command.text);
    window.setProtocolProperty("AppraisalSave", QStringLiteral("Now"));
    window.Show();
}

void run(const Command &command)
{
    switch (command.kind) {
    case CommandKind::EmployeeWindow:
        openEmployeeWindow(command);
        break;
    case CommandKind::CodeTable:
        openCodeTable(command);
        break;
    case CommandKind::Report:
        openReport(command);
        break;
    case CommandKind::Window:
        openWindow(command);
        break;
    case CommandKind::EmployeeSelection:
        openEmployeeSelection(command);
        break;
    case CommandKind::Appraisal:
        openAppraisal(command);
        break;
    case CommandKind::Message:
        ShowMessage(command.text, Ui::Msg::OkOnly, command.title);
        break;
    case CommandKind::Exit:
        // The main window's own closing asks the user and may be declined.
        frmMainMDIMirrane::instance().close();
        break;
    case CommandKind::NoAction:
        break;
    }
}

} // namespace

void xpMirraneMenu_Click(int id)
{
    DispatchKey(frmMainMDIMirrane::instance().xpMirraneMenu().KeyFromID(id));
}

void DispatchKey(const QString &key)
{
    const Command *command = Shell::CommandTable::find(key);
    if (!command || command->kind == CommandKind::NoAction)
        return;
    Shell::RunCommand(commandName(key), [command] { run(*command); });
}
