#pragma once

#include "platform/db/Recordset.h"
#include "shell/MirraneWindow.h"

#include <QHash>
#include <QList>

class QPushButton;

namespace Ui {
class EntryBox;
class FlexGrid;
} // namespace Ui

// The position level editor: every position with its code, name and level in one
// grid; the levels are typed in place (Enter writes a cell and moves down) and the ones
// changed saved all at once, in one transaction, each only while the position holds the
// level the grid read. After a save the grid shows the levels as stored. A refused save
// reads the grid again, keeps every level typed whose position still holds the level
// read, and says so. A window of its own with a fixed single border (a title and a close
// box, neither minimised nor maximised nor resized), placed at its load and at each
// Refresh across the main window's size: left = (W - w) / 2, top = (H - h) / 2.
class frmPositionLevel : public Shell::MirraneWindow {
    Q_OBJECT

public:
    frmPositionLevel();

    // Opens the editor over that cell (the grid's current cell).
    void ShowTextBox(qint16 row, qint16 column);

    // What the window's tests reach, by name: the controls a clerk presses or reads.
    enum class Button { Refresh, Save };
    Ui::FlexGrid *levelList() const { return mshList; }
    Ui::EntryBox *entry() const { return txtEntry; }
    QPushButton *button(Button which) const { return which == Button::Refresh ? cmdRefresh : cmdSave; }

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetupLevelGrid();
    // Half the main window's width and height from the screen's corner, less half its own
    // (frames included).
    void place();
    // A level typed over the one read, by the position's code.
    struct TypedLevel {
        QString code;
        QString read;
        QString typed;
    };

    Db::Recordset GetPositionLevel();
    // The levels read into the grid.
    void showLevels(Db::Recordset &levels);
    // The rows showing a level other than the one read, in the grid's order.
    QList<TypedLevel> typedLevels() const;
    void loadGrid();
    // The grid read again, with the levels of `typed` put back for the positions that
    // still hold the level they were typed over. A failed read throws and leaves the grid.
    void reloadKeepingTyped(const QList<TypedLevel> &typed);
    void hideEntry();
    void moveEntry(int step);
    void save();

    Ui::FlexGrid *mshList = nullptr;
    Ui::EntryBox *txtEntry = nullptr;
    QPushButton *cmdRefresh = nullptr; // cmdFileValue(2)
    QPushButton *cmdSave = nullptr; // cmdFileValue(3)

    int m_positions = 0; // rows the read gave
    // Each row's level as read (or as the last save left it), by code: a row showing
    // another is saved, with this one, which the position must still hold.
    QHash<QString, QString> m_levels;
};
