#include "employee/frmEmployeeList.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

frmEmployeeList::frmEmployeeList()
    : MirraneWindow(Placement::TopLevel)
{
    setWindowTitle(QStringLiteral("Employee Selection List"));
}

void frmEmployeeList::setupControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    m_showSelectedOnly = new QCheckBox(QStringLiteral("Show selected items only"), body);
    m_showSelectedOnly->setObjectName(QStringLiteral("chkFileValue0"));
    auto *what = new QLabel(QStringLiteral("Every employee with a tick box per row will be here, with the search, "
                                           "the selection buttons and the permanent deletion."),
                            body);
    what->setWordWrap(true);
    layout->addWidget(m_showSelectedOnly);
    layout->addWidget(what);
    body->setMinimumSize(420, 120);
}

bool frmEmployeeList::ShowSelectedOnly() const
{
    return m_showSelectedOnly && m_showSelectedOnly->isChecked();
}

void frmEmployeeList::setShowSelectedOnly(bool on)
{
    Load();
    m_showSelectedOnly->setChecked(on);
}

void frmEmployeeList::RefreshList()
{
    Load();
}
