#include "employee_file/frmEmployeeFile.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral("Employee Profile");
    s.title = QStringLiteral("Employee Profile");
    s.emptyMessage = QStringLiteral("There are no registered employees for this department.");
    s.topDivisor = 4;
    s.individualKey = QStringLiteral("keyEmployeesIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesDepartment");
    s.repickKeys = {Qt::Key_F9, Qt::Key_F10};
    s.hideBeforeRepick = true;
    s.walkKeys = Shell::WalkKeys::None;
    s.profileHeader = false;
    s.contents = QStringLiteral("The employee's master file will be here: identification, employment, wage "
                                "and tax, contacts, dependents, leaves, skills, offenses and photo.");
    return s;
}

} // namespace

frmEmployeeFile::frmEmployeeFile()
    : RecordFrame(declared())
{
}

void frmEmployeeFile::buildContent(QWidget *area)
{
    RecordFrame::buildContent(area);
    m_shown = new QLabel(area);
    m_shown->setObjectName(QStringLiteral("lblShown"));
    area->layout()->addWidget(m_shown);
}

void frmEmployeeFile::employeeLoaded(const QString &number)
{
    m_shown->setText(QStringLiteral("Employee %1").arg(number));
}

void frmEmployeeFile::onUnload()
{
    setModeKey(QString());
}
