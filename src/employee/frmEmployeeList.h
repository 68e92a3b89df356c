#pragma once

#include "shell/MirraneWindow.h"

#include <QHash>
#include <QPointer>
#include <QStringList>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace Db {
class Recordset;
}
namespace Ui {
class FocusColours;
}

// The employee selection list: every employee with a tick box per row.
//
// Mode 0 is the multi-select picker. The opener refreshes the list, sets SourceForm to
// itself and Mode to 0 and shows the window modal; "Pick Selection" leaves the ticked
// employees' numbers in Selections and closes the window. Any other close of the
// picker leaves Selections empty, so a count of 0 means nothing was picked. Whenever
// the picker closes, SourceForm is shown again.
//
// Mode 1 is the maintenance list, shown modeless; its one action is the permanent
// deletion of the ticked employees, each with every record the employee has.
class frmEmployeeList : public Shell::MirraneWindow {
    Q_OBJECT
    Q_PROPERTY(qint16 Mode READ Mode WRITE setMode)
    Q_PROPERTY(QStringList Selections READ Selections WRITE setSelections)
    Q_PROPERTY(QWidget *SourceForm READ SourceForm WRITE setSourceForm)
    Q_PROPERTY(bool ShowSelectedOnly READ ShowSelectedOnly WRITE setShowSelectedOnly)

public:
    static constexpr qint16 kPicker = 0;
    static constexpr qint16 kMaintenance = 1;

    frmEmployeeList();

    // 0 picker, 1 maintenance. Read each time the window is activated.
    qint16 Mode() const { return m_mode; }
    void setMode(qint16 mode) { m_mode = mode; }

    // The employee numbers the last "Pick Selection" took, in list order; empty when
    // nothing was picked.
    QStringList Selections() const { return m_selections; }
    void setSelections(const QStringList &selections) { m_selections = selections; }

    // The window shown again when the picker closes; may be null.
    QWidget *SourceForm() const { return m_sourceForm; }
    void setSourceForm(QWidget *form) { m_sourceForm = form; }

    // The check box "Show selected items only" (chkFileValue index 0). Setting it here
    // only ticks or unticks the box: the list is not filtered or restored.
    bool ShowSelectedOnly() const;
    void setShowSelectedOnly(bool on);

    // Reloads the list from the database, unticked, and makes the first row current.
    Q_INVOKABLE void RefreshList();
    // Makes the first row whose last name starts with the search text current and
    // brings it into view; nothing changes when no last name does.
    Q_INVOKABLE void SearchList();

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;
    // The mode is applied as the window loads, shows and activates.
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Rows as the list control numbers them: from 1.
    int rowCount() const;
    int selectedCount() const;
    QString itemText(int row, int column) const;
    bool isItemSelected(int row) const;
    // The row (from 1) that lists `number`; 0 when none does.
    int rowOf(const QString &number) const;
    // The version of the row's employee as the list read it.
    QString rowVersion(int row) const;
    QTreeWidgetItem *rowItem(int row) const;
    void setCurrentRow(int row);

    void loadRecordset(Db::Recordset &set);
    void removeEmployee(const QString &number);
    void setAllTicks(Qt::CheckState state);
    void swapTicks();
    void showTickedOnly();
    // Ticks again the rows ticked before the last reload; `unchangedOnly`: only those
    // whose employee is the one ticked, as it was then (the same version).
    void restoreTicks(bool unchangedOnly = false);

    void applyMode();
    void searchEdited(const QString &text);
    void selectedOnlyClicked(bool checked);
    void refreshClicked();
    void pickSelection();
    void permanentDeletion();
    // Deletes the employee the list shows under `number`, as the list read it
    // (`version`; `name` as the question gave it), or tells why not; false when the
    // window was closed meanwhile.
    bool deleteEmployee(const QString &number, const QString &version, const QString &name);

    qint16 m_mode = kPicker;
    QStringList m_selections;
    QPointer<QWidget> m_sourceForm;
    bool m_picked = false;
    // The employee numbers ticked before the last reload, with their versions, for
    // restoreTicks().
    QHash<QString, QString> m_tickedBeforeReload;

    QTreeWidget *m_list = nullptr;
    QLineEdit *m_search = nullptr;
    QCheckBox *m_showSelectedOnly = nullptr;
    QPushButton *m_pick = nullptr;
    QGroupBox *m_commands = nullptr;
    Ui::FocusColours *m_colours = nullptr;
};
