#pragma once

#include "shell/MirraneWindow.h"

#include <QStringList>

class QCheckBox;

// The employee selection list: a multi-select picker (Mode 0, shown modal; the opener
// reads Selections) or the maintenance list (Mode 1, modeless).
// (The window's contents are still to come; its protocol is complete.)
class frmEmployeeList : public Shell::MirraneWindow
{
    Q_OBJECT
    Q_PROPERTY(qint16 Mode READ Mode WRITE setMode)
    Q_PROPERTY(QStringList Selections READ Selections WRITE setSelections)
    Q_PROPERTY(bool ShowSelectedOnly READ ShowSelectedOnly WRITE setShowSelectedOnly)

public:
    frmEmployeeList();

    // 0 picker, 1 maintenance.
    qint16 Mode() const { return m_mode; }
    void setMode(qint16 mode) { m_mode = mode; }

    // The employee numbers the picker took, in list order; empty when nothing was picked.
    QStringList Selections() const { return m_selections; }
    void setSelections(const QStringList &selections) { m_selections = selections; }

    // The check box "Show selected items only" (chkFileValue index 0).
    bool ShowSelectedOnly() const;
    void setShowSelectedOnly(bool on);

    // Reloads the list from the database.
    Q_INVOKABLE void RefreshList();

protected:
    void setupControls(QWidget *body) override;

private:
    qint16 m_mode = 0;
    QStringList m_selections;
    QCheckBox *m_showSelectedOnly = nullptr;
};
