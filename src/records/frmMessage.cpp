#include "records/frmMessage.h"

frmMessage::frmMessage()
    : EmployeeWindowPlaceholder({QStringLiteral("Employee Memo"), QStringLiteral("The employee's memos will be here."),
                                    QStringLiteral("There are no registered employees for this department."),
                                    QStringLiteral("Employee Absences")},
        Walks::Department)
{
}
