#pragma once

#include "shell/MirraneWindow.h"

class QAbstractItemDelegate;
class QComboBox;
class QToolButton;

namespace Db {
class Recordset;
}
namespace Ui {
class FlexGrid;
class TitleStrip;
} // namespace Ui

// What the salary-grade and tax table windows share: a dated table browsed by its
// schedule date, and the picker's members.
//
// At opening the window lists the table's schedule dates and shows the table in
// force; choosing another date shows that date's table at once, so the grid and the
// date always belong together and a pick carries the date of the table it came from.
// The grid is read-only: the tables are kept in the database, not edited here.
class DatedTableWindow : public Shell::MirraneWindow {
    Q_OBJECT
    Q_PROPERTY(quint8 Mode READ Mode WRITE setMode)
    Q_PROPERTY(QString Value READ Value WRITE setValue)
    Q_PROPERTY(QString Grade READ Grade WRITE setGrade)
    Q_PROPERTY(QString Step READ Step WRITE setStep)
    Q_PROPERTY(QString SalStepDate READ SalStepDate WRITE setSalStepDate)

public:
    static constexpr quint8 kPick = 1;
    static constexpr quint8 kBrowse = 2;

    // 1 pick, 2 browse; set before the window loads.
    quint8 Mode() const { return m_mode; }
    void setMode(quint8 value) { m_mode = value; }

    // The text of the picked cell.
    QString Value() const { return m_value; }
    void setValue(const QString &value) { m_value = value; }

    // Column 0 of the picked row, as a whole number; empty when nothing was picked.
    QString Grade() const { return m_grade; }
    void setGrade(const QString &value) { m_grade = value; }

    // The picked column's number.
    QString Step() const { return m_step; }
    void setStep(const QString &value) { m_step = value; }

    // The schedule date of the table the pick came from.
    QString SalStepDate() const { return m_salStepDate; }
    void setSalStepDate(const QString &value) { m_salStepDate = value; }

    // The schedule date of the table the grid shows ("" when none).
    QString shownDate() const { return m_shownDate; }

protected:
    // Shown as the title; 'S' or 'T' for the table; the table's procedure; the grid's name.
    DatedTableWindow(Placement placement, const QString &title, const QString &kind, const QString &tableProcedure,
        const QString &gridName);

    void setupControls(QWidget *body) override;
    void onLoad() override;

    // The date of the table in force, "N-O-N-E" when there is none.
    virtual QString currentTableDate() = 0;
    // A double-click on a cell of the grid.
    virtual void pickCell(int row, int column) = 0;
    // sbtClose and cmdExit.
    virtual void closeWindow() = 0;

    // Copies the current cell into the four results.
    void storeCurrentCell();
    void clearResults();

    Ui::FlexGrid *grid() const { return m_grid; }

    // Loads the table of that date into the grid (none for a text that is not a date).
    void LoadTable(const QString &date);
    // Lists the schedule dates and chooses the table in force.
    void LoadTableDates();

private:
    void dateChosen();
    void placeOnMainWindow();
    // The window as wide and as high as the table shown asks, never smaller than it is.
    void growToTable();

    const QString m_title;
    const QString m_kind;
    const QString m_tableProcedure;
    const QString m_gridName;

    quint8 m_mode = 0;
    QString m_value;
    QString m_grade;
    QString m_step;
    QString m_salStepDate;
    QString m_shownDate;

    Ui::TitleStrip *m_strip = nullptr;
    Ui::FlexGrid *m_grid = nullptr;
    QAbstractItemDelegate *m_amountDelegate = nullptr;
    QAbstractItemDelegate *m_rateDelegate = nullptr;
    QComboBox *m_dates = nullptr;
};
