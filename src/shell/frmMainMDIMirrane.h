#pragma once

#include <QMainWindow>

class QLabel;
class QMdiArea;

// The program's main window: a multiple-document area with the session's status bar.
class frmMainMDIMirrane : public QMainWindow
{
    Q_OBJECT

public:
    // The one main window, created on first use.
    static frmMainMDIMirrane &instance();
    static bool exists();
    // Closes and deletes the main window (end of the run, tests).
    static void release();

    QMdiArea *mdiArea() const { return m_mdi; }

    // stbMirraneMDI: panel 1 the user, panel 2 the time, panel 3 the date.
    void setStatusPanelText(int panel, const QString &text);
    QString statusPanelText(int panel) const;

private:
    frmMainMDIMirrane();
    ~frmMainMDIMirrane() override;

    QMdiArea *m_mdi;
    QList<QLabel *> m_panels;
};
