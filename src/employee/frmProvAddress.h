#pragma once

#include "platform/db/Call.h"
#include "platform/db/Recordset.h"
#include "shell/LoadedVersion.h"
#include "shell/MirraneWindow.h"

#include <QVariant>

class QLabel;
class QPushButton;

namespace Ui {
class EntryBox;
class FocusColours;
} // namespace Ui

// The provincial address of one employee (street, barangay, ZIP code), kept apart
// from the city address of the master record. The employee file sets Empnum and shows
// the dialog modally; each showing loads the address afresh, and Save writes it back.
//
// A small window of its own with a drawn title strip in place of a title bar (drag the
// title to move it). Esc or Close leaves without asking; unsaved changes are dropped.
class frmProvAddress : public Shell::MirraneWindow {
    Q_OBJECT
    // Any value; kept and given back as its text.
    Q_PROPERTY(QVariant Empnum READ Empnum WRITE setEmpnum)

public:
    frmProvAddress();

    QVariant Empnum() const { return m_empnum; }
    // Another number: no employee handed over yet.
    void setEmpnum(const QVariant &value)
    {
        m_empnum = value.toString();
        m_employee.clear();
    }
    // The employee as the employee file loaded it (after Empnum), whose address this is:
    // a save claims it, so that the address never lands on another employee who took the
    // number.
    void setEmployee(const Shell::LoadedEmployee &employee) { m_employee = employee; }

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Empties the boxes (normal colours) and the description.
    void ClearFields();
    void showZIPList();
    void save();
    bool handleKey(int box, int key);

    QString m_empnum;
    Shell::LoadedEmployee m_employee;
    Ui::EntryBox *m_boxes[3] = {};
    QLabel *m_description = nullptr;
    QPushButton *m_save = nullptr;
    Ui::FocusColours *m_colours = nullptr;
    // The address as loaded, kept until the dialog unloads; the save statement.
    Db::Recordset m_address;
    Db::Call m_statement;
};
