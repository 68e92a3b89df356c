#pragma once

#include "shell/MirraneWindow.h"

namespace Shell {

// A per-employee window: opened on one employee or on a department's employees.
//
// The opener sets ViewMode, then ModeKey, then shows the window; setting them neither
// loads nor reloads it. As the window loads it reads them: ViewMode 0 with a ModeKey
// loads that employee; ViewMode 1 with a ModeKey walks the department of that code
// (LoadDepartmentEmployees); an empty ModeKey loads nothing. A window that is open
// reloads only by being unloaded and shown again.
//
// ModeKey and ViewMode outlive an unload unless the window empties them in onUnload
// (the employee file does so with ModeKey).
class EmployeeWindow : public MirraneWindow {
    Q_OBJECT
    Q_PROPERTY(QString ModeKey READ ModeKey WRITE setModeKey)
    Q_PROPERTY(qint32 ViewMode READ ViewMode WRITE setViewMode)

public:
    // One employee.
    static constexpr qint32 kOneEmployee = 0;
    // Every employee of the department in ModeKey.
    static constexpr qint32 kDepartment = 1;
    // Every employee in name order (the attendance window only).
    static constexpr qint32 kEveryone = 2;

    // The employee number (ViewMode 0) or department code (ViewMode 1); empty until set.
    QString ModeKey() const { return m_modeKey; }
    void setModeKey(const QString &key) { m_modeKey = key; }

    // Kept as its decimal text and read back as a number.
    qint32 ViewMode() const { return m_viewMode.toInt(); }
    void setViewMode(qint32 mode) { m_viewMode = QString::number(mode); }
    // The text ViewMode is kept in; empty until an opener sets it.
    QString viewModeText() const { return m_viewMode; }

protected:
    using MirraneWindow::MirraneWindow;

    // For a load that finds no employee to walk: the window forgets its ModeKey, hides,
    // tells the user (`message`, an OK button, `title`) and unloads itself when it is
    // next activated.
    void refuseEmptyList(const QString &message, const QString &title);

private:
    QString m_modeKey;
    QString m_viewMode;
};

} // namespace Shell
