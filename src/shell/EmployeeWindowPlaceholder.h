#pragma once

#include "shell/EmployeeWindow.h"

#include <QStringList>

class QLabel;
class QLineEdit;

namespace Shell {

// The stand-in of a per-employee window whose contents are still to come: it keeps the
// whole protocol (ModeKey, ViewMode, the department walk and the empty-department
// refusal) and says what the window will hold. A real window derives from
// EmployeeWindow instead.
class EmployeeWindowPlaceholder : public EmployeeWindow {
    Q_OBJECT

public:
    struct Texts {
        QString caption; // the window title
        QString contents; // what the window will hold
        QString emptyMessage; // shown when a walked list has no employee
        QString emptyTitle;
    };
    // Which ViewModes the window walks besides one employee.
    enum class Walks { OneEmployeeOnly, Department, DepartmentOrEveryone };

    EmployeeWindowPlaceholder(Texts texts, Walks walks);

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;

private:
    bool walkList(qint16 count);

    Texts m_texts;
    Walks m_walks;
    QLabel *m_shown = nullptr;
    QLineEdit *m_pointer = nullptr;
    QStringList m_employees;
};

} // namespace Shell
