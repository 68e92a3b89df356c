#pragma once

#include "shell/LoadedVersion.h"
#include "shell/MirraneWindow.h"

#include <QHash>

class QPushButton;

namespace Ui {
class EntryBox;
class FlexGrid;
} // namespace Ui

// The position level editor: every position with its code, name and level in one
// grid; the levels are typed in place (Enter writes a cell and moves down) and saved
// all at once, in one transaction, each position only while it is as the grid read it.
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
    void GetPositionLevel();
    void loadGrid();
    void hideEntry();
    void moveEntry(int step);
    void save();

    Ui::FlexGrid *mshList = nullptr;
    Ui::EntryBox *txtEntry = nullptr;
    QPushButton *cmdRefresh = nullptr; // cmdFileValue(2)
    QPushButton *cmdSave = nullptr; // cmdFileValue(3)

    int m_positions = 0; // rows the read gave
    // The version of each row's position as read (or as the last save left it), by code:
    // the save claims the whole sheet as loaded.
    QHash<QString, Shell::LoadedVersion> m_versions;
};
