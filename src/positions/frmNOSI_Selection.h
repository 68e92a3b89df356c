#pragma once

#include "shell/MirraneWindow.h"

#include <vector>

class QAction;
class QMenu;
class QPushButton;
namespace Db {
class Recordset;
}
namespace Ui {
class DateBox;
class EntryBox;
class FlexGrid;
} // namespace Ui

// The list of notices of step increment of one effectivity date, a child window of the
// main window. Search lists the date's notices; the list's popup opens (Edit...) or
// removes a notice, New Employee... starts a new one, and Multiple Print prints every
// notice of the listed date.
//
// The list remembers the date it was loaded for: Edit and Remove act on the current
// row's own notice, and Multiple Print prints the listed date's notices, whatever the
// date box shows meanwhile. On an empty list they do nothing (Multiple Print says so).
class frmNOSI_Selection : public Shell::MirraneWindow {
    Q_OBJECT

public:
    frmNOSI_Selection();

    // Fills the grid with the notices of the date box's date.
    void LoadListNOSI();
    // The list call of the date box's date, closed with its rows kept for the grid.
    Db::Recordset GetListNOSI();

    // The popup's and the buttons' handlers.
    void Search();
    void EditNotice();
    void RemoveNotice();
    void NewNotice();
    void MultiplePrint();

    // True when the grid holds no notice.
    bool listIsEmpty() const;
    // The effectivity date the list was loaded for ("" before the first Search).
    QString listedDate() const { return m_listedDate; }

    // What the window's tests reach, by name: the controls a clerk presses or reads.
    enum class Button { AddNew, MultiplePrint };
    Ui::EntryBox *lastnameBox() const { return txtLastname; }
    Ui::DateBox *effectivityDate() const { return dtpEffectivityDate; }
    // Search button `number` (0 the first).
    QPushButton *searchButton(int number) const { return cmdSearch.at(std::size_t(number)); }
    Ui::FlexGrid *noticeList() const { return grdEmployees; }
    QPushButton *button(Button which) const { return which == Button::AddNew ? cmdAddNew : cmdMultiplePrint; }

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;

private:
    // The row's notice: its effectivity date (column 0) and employee number (the last
    // 10 characters of column 1).
    QString rowDate(int row) const;
    QString rowNumber(int row) const;
    void findRow(const QString &text);

    // The controls, by the names the window's code uses.
    Ui::EntryBox *txtLastname = nullptr;
    Ui::DateBox *dtpEffectivityDate = nullptr;
    std::vector<QPushButton *> cmdSearch;
    Ui::FlexGrid *grdEmployees = nullptr;
    QPushButton *cmdAddNew = nullptr;
    QPushButton *cmdMultiplePrint = nullptr;
    QPushButton *cmdExit = nullptr;
    QMenu *mnuPopup = nullptr;
    QAction *mnuEdit = nullptr;
    QAction *mnuRemove = nullptr;

    QString m_listedDate;
};
