#pragma once

#include <QList>
#include <QString>

namespace Shell {

// What a command key does.
enum class CommandKind {
    EmployeeWindow, // pick an employee or a department, then open a per-employee window on it
    CodeTable, // the lookup component's editor of one code table
    Report, // the report parameter dialog on a report code
    Window, // a setup or position window, maybe after a rights test or with a Mode
    EmployeeSelection, // the employee selection list, refreshed
    Appraisal, // the appraisal window for staff or for managers
    Message, // a message and nothing else
    Exit, // closes the main window (which asks first)
    NoAction, // known key, nothing to do
};

// One row of the command table. Which fields count depends on the kind.
struct Command {
    QString key;
    CommandKind kind = CommandKind::NoAction;
    // EmployeeWindow, Window, Appraisal: the window's name. CodeTable: the pick list's
    // name in the lookup component ("objDepartment").
    QString target;
    // EmployeeWindow: the ViewMode the window opens with (0 one employee, 1 a department).
    // Report: the ReportCode. Window: the value given to `property`.
    int value = 0;
    // Report: the LeaveCode of a leave ledger (ReportCode 108); 0 for other reports.
    int leaveCode = 0;
    // Window: the property set before the window shows ("Mode"), or empty.
    QString property;
    // Window: the first letters of the user's rights the window requires ("AS"), or empty.
    QString rights;
    // Appraisal: the AppraisalType. Message, and Window when the rights are refused:
    // the message, shown with an OK button under `title`.
    QString text;
    QString title;
};

// The dispatcher's table of every command key, as data.
class CommandTable {
public:
    static const QList<Command> &commands();
    // The command of a key, matched exactly; nullptr for a key outside the table.
    static const Command *find(const QString &key);
    static int count(CommandKind kind);
};

} // namespace Shell
