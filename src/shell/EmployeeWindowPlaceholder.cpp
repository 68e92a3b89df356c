/*
 * Shows a per-employee window's caption, a text of what it will hold, a line naming what was
 * loaded and, when its Walks allows a list, a read-only line edit handed to the list loaders. On
 * load it reads ViewMode and ModeKey, walks a department or every employee, and refuses an empty
 * walk.
 */
#include "shell/EmployeeWindowPlaceholder.h"

#include "shell/modEmployeeLists.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Shell {

EmployeeWindowPlaceholder::EmployeeWindowPlaceholder(Texts texts, Walks walks)
    : EmployeeWindow(Placement::Child)
    , m_texts(std::move(texts))
    , m_walks(walks)
{
    setWindowTitle(m_texts.caption);
}

void EmployeeWindowPlaceholder::setupControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    auto *what = new QLabel(m_texts.contents, body);
    what->setWordWrap(true);
    m_shown = new QLabel(body);
    m_shown->setObjectName(QStringLiteral("lblShown"));
    layout->addWidget(what);
    layout->addWidget(m_shown);
    // Reset first, so m_pointer stays null for OneEmployeeOnly, the one Walks for which onLoad
    // calls no loader.
    m_pointer = nullptr;
    if (m_walks != Walks::OneEmployeeOnly) {
        m_pointer = new QLineEdit(body);
        m_pointer->setObjectName(QStringLiteral("txtPointer"));
        m_pointer->setReadOnly(true);
        layout->addWidget(m_pointer);
    }
    body->setMinimumSize(420, 120);
}

bool EmployeeWindowPlaceholder::walkList(qint16 count)
{
    if (count == 0) {
        refuseEmptyList(m_texts.emptyMessage, m_texts.emptyTitle);
        return false;
    }
    return true;
}

void EmployeeWindowPlaceholder::onLoad()
{
    const qint32 mode = ViewMode();
    // Checked before the ModeKey test because it needs no key; on a window without
    // DepartmentOrEveryone, ViewMode 2 falls through, matches neither branch below and shows
    // nothing.
    if (mode == kEveryone && m_walks == Walks::DepartmentOrEveryone) {
        if (walkList(LoadAllEmployeesA2Z(m_employees, m_pointer)))
            m_shown->setText(QStringLiteral("Every employee, employee %1").arg(m_employees.constFirst()));
        return;
    }
    if (ModeKey().isEmpty())
        return;
    if (mode == kOneEmployee) {
        m_shown->setText(QStringLiteral("Employee %1").arg(ModeKey()));
    } else if (mode == kDepartment && m_walks != Walks::OneEmployeeOnly) {
        if (walkList(LoadDepartmentEmployees(ModeKey(), m_employees, m_pointer)))
            m_shown->setText(QStringLiteral("Department %1, employee %2").arg(ModeKey(), m_employees.constFirst()));
    }
}

} // namespace Shell
