#include "records/frmMessage.h"

#include "employee/ProfileHeader.h"

namespace {

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral("Employee Memo");
    s.title = QStringLiteral("Employee Absences");
    s.emptyMessage = QStringLiteral("There are no registered employees for this department.");
    s.topDivisor = 3;
    s.walkKeys = Shell::WalkKeys::None;
    s.walkButtonsAct = false;
    s.escapeCloses = false;
    s.header = ProfileHeaderOf;
    s.contents = QStringLiteral("The employee's memos will be here.");
    return s;
}

} // namespace

frmMessage::frmMessage()
    : RecordFrame(declared(), {}, Placement::TopLevel)
{
}
