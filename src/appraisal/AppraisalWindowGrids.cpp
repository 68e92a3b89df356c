// The appraisal window's grids: their loading and showing, the editors laid over their
// cells, and the buttons of the parts on grids (job descriptions, placements, training).
#include "appraisal/AppraisalVocabulary.h"
#include "appraisal/AppraisalWindow.h"
#include "appraisal/AppraisalWindowKit.h"
#include "appraisal/CellEntry.h"
#include "platform/db/Connection.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "shell/CommandGuard.h"
#include "shell/modMirrane.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>

#include <algorithm>

namespace Appraisal {

namespace Msg = Ui::Msg;

// ---------------------------------------------------------------- grids

QList<QStringList> AppraisalWindow::technicalSkills()
{
    // The manager skill set is used only when the settings choose the set by appraisal type and
    // the type is exactly "Manager"; that case asks the procedure for set "2", every other case
    // for "1".
    const bool managers
        = m_settings.skillSetByAppraisalType && m_appraisalType == QLatin1String("Manager"); // case-sensitive
    QList<QStringList> rows;
    Shell::RunCommand(QStringLiteral("Loading the technical skills"), [&] {
        const Db::Call call(QStringLiteral("sp_Mirrane_GetTechSkills"),
            {Db::Value::text(managers ? QStringLiteral("2") : QStringLiteral("1"))});
        for (QStringList row : textRows(SessionConnection().open(call))) {
            // A new row's rating is one blank; level and comments are empty.
            row << QStringLiteral(" ") << QString() << QString();
            rows << row;
        }
    });
    // Holds whatever rows the read added; with no rows the skills grid falls back to
    // GridTable::load's single empty row.
    return rows;
}

void AppraisalWindow::Initialize_Grid()
{
    // Hides all four overlay editors so none stays over a cell of a grid that is about to be
    // reset.
    txtEntry->hide();
    CboType->hide();
    txtEntry1->hide();
    CboType1->hide();
    m_jobs.reset();
    // The skills grid takes the set read with the window rather than an empty table, so a fresh
    // appraisal starts with the skill list filled in.
    m_skills.load(m_skillSet);
    m_placements.reset();
    m_training.reset();
    // Minus one turns off the whitened skill cell, since showSkills only colours a row above zero.
    m_whiteRow = m_whiteCol = -1;
    showGrid(mshList, m_jobs);
    showSkills();
    showGrid(mshlist2, m_placements);
    showGrid(mshlist3, m_training);
}

void AppraisalWindow::LoadTechnicalSkills()
{
    // Applies only to a skill set whose last number is 21; other sets keep their cursor and
    // colours.
    if (!m_skills.lastNumberIs21())
        return;
    // The 21st row of a set is drawn so that it does not show.
    if (m_settings.whitenSkillNumber) {
        // Whitens row 21's column 0 and puts the cursor on row 1, column 3; the other setting
        // whitens column 1 and leaves the cursor on that hidden cell.
        m_whiteRow = 21;
        m_whiteCol = 0;
        m_skills.setCurrent(1, 3);
    } else {
        m_whiteRow = 21;
        m_whiteCol = 1;
        m_skills.setCurrent(21, 1);
    }
    showSkills();
}

void AppraisalWindow::showGrid(Ui::FlexGrid *grid, const GridTable &table)
{
    // Redraw is off while every cell is copied so the grid repaints once; the loop starts at row
    // 0, so the headings are written too.
    grid->setRedraw(false);
    grid->setRows(table.rows());
    for (int r = 0; r < table.rows(); ++r) {
        for (int c = 0; c < table.cols(); ++c)
            grid->setTextMatrix(r, c, table.text(r, c));
    }
    // The grid's cursor follows the table's, which placeOver later reads back through Row() and
    // Col().
    grid->setRow(table.row());
    grid->setCol(table.col());
    grid->setRedraw(true);
}

void AppraisalWindow::showSkills()
{
    showGrid(mshlist1, m_skills);
    // The bound check skips the colouring when the shown set has fewer rows than the whitened row.
    if (m_whiteRow > 0 && m_whiteRow < m_skills.rows()) {
        mshlist1->setCellForeColor(m_whiteRow, m_whiteCol, Qt::white);
    }
}

// ---------------------------------------------------------------- grid editors

void AppraisalWindow::placeOver(QWidget *editor, Ui::FlexGrid *grid, int widthLess)
{
    // The grid's Row() counts the heading row, so the model index of the current cell is one row
    // less.
    const QRect cell = grid->visualRect(grid->model()->index(grid->Row() - 1, grid->Col()));
    // A combo box keeps its own height; the line edit fills the cell. The width never falls below
    // 10 pixels.
    editor->setGeometry(cell.x(), cell.y(), std::max(cell.width() - widthLess, 10),
        qobject_cast<QComboBox *>(editor) ? editor->sizeHint().height() : cell.height());
}

void AppraisalWindow::openRatingList(QComboBox *list, Ui::FlexGrid *grid, CellEntry *text, const QString &cell)
{
    // Only one editor shows over a cell at a time, so an open text editor is hidden before the
    // list opens.
    if (text->isVisible())
        text->hide();
    // An exact match selects the cell's current rating; a cell text not in the list leaves the
    // list on its previous choice.
    const int index = list->findText(cell, Qt::MatchExactly);
    if (index >= 0)
        list->setCurrentIndex(index);
    // The list is made 10 twips narrower than the cell, converted to pixels for this window.
    placeOver(list, grid, Ui::twipsToPixels(10, *this));
    list->show();
    list->raise();
    list->setFocus();
}

void AppraisalWindow::openJobEditor(Editor editor)
{
    switch (editor) {
    case Editor::Text:
        placeOver(txtEntry, mshList);
        txtEntry->setText(m_jobs.text(m_jobs.row(), m_jobs.col()));
        txtEntry->show();
        txtEntry->raise();
        // Selecting the copied cell text lets typing replace it outright.
        txtEntry->selectAll();
        txtEntry->setFocus();
        break;
    case Editor::Rating:
        openRatingList(CboType, mshList, txtEntry, m_jobs.text(m_jobs.row(), m_jobs.col()));
        break;
    case Editor::HideText:
        txtEntry->hide();
        break;
    case Editor::None:
        break;
    }
}

void AppraisalWindow::openSkillEditor(Editor editor)
{
    switch (editor) {
    case Editor::Text:
        placeOver(txtEntry1, mshlist1);
        txtEntry1->setText(m_skills.text(m_skills.row(), m_skills.col()));
        txtEntry1->show();
        txtEntry1->raise();
        txtEntry1->selectAll();
        txtEntry1->setFocus();
        break;
    case Editor::Rating:
        openRatingList(CboType1, mshlist1, txtEntry1, m_skills.text(m_skills.row(), m_skills.col()));
        break;
    case Editor::HideText:
        txtEntry1->hide();
        break;
    case Editor::None:
        break;
    }
}

void AppraisalWindow::jobClicked(int row, int col)
{
    m_jobs.setCurrent(row, col);
    // The grid's click rule picks the editor; the grid is redrawn before the editor opens so
    // placeOver reads the grid's new current cell.
    const Editor editor = m_jobs.click();
    showGrid(mshList, m_jobs);
    openJobEditor(editor);
}

void AppraisalWindow::skillClicked(int row, int col)
{
    m_skills.setCurrent(row, col);
    // The skills grid is not redrawn here, so the editor is placed over the cell the grid control
    // itself shows as current.
    openSkillEditor(m_skills.click());
}

void AppraisalWindow::jobTextEntered()
{
    CboType->hide();
    // The question is only a callback: enterText decides whether it is asked, and its answer feeds
    // the returned editor.
    const Editor editor = m_jobs.enterText(
        txtEntry->text(), [] { return askYes(QStringLiteral("Enter another job description?"), kInformation); });
    showGrid(mshList, m_jobs);
    enableSave();
    // The editor is emptied after its text has gone into the table, so the next cell starts blank
    // unless openJobEditor copies one in.
    txtEntry->clear();
    openJobEditor(editor);
}

void AppraisalWindow::jobRatingEntered()
{
    // A refused rating leaves the table as it was and reopens the list on the same cell.
    if (!m_jobs.enterRating(CboType->currentText())) {
        message(QStringLiteral("Type is empty!"), Msg::OkOnly);
        openJobEditor(Editor::Rating);
        return;
    }
    CboType->hide();
    showGrid(mshList, m_jobs);
    enableSave();
    // After a rating the next editor is the one the current column calls for, as enterRating left
    // the cursor.
    openJobEditor(JobDescriptionGrid::editorOf(m_jobs.col()));
}

void AppraisalWindow::skillTextEntered()
{
    CboType1->hide();
    const Editor editor = m_skills.enterText(txtEntry1->text());
    showSkills();
    enableSave();
    txtEntry1->clear();
    openSkillEditor(editor);
}

void AppraisalWindow::skillRatingEntered()
{
    if (!m_skills.enterRating(CboType1->currentText())) {
        message(QStringLiteral("Type is empty!"), Msg::OkOnly);
        openSkillEditor(Editor::Rating);
        return;
    }
    CboType1->hide();
    showSkills();
    enableSave();
    // next() moves the skills cursor and returns the editor for the cell it lands on.
    openSkillEditor(m_skills.next());
}

void AppraisalWindow::jobDeleteKey()
{
    const Editor editor = m_jobs.deleteKey();
    showGrid(mshList, m_jobs);
    openJobEditor(editor);
}

// ---------------------------------------------------------------- grid buttons

void AppraisalWindow::addJobRow()
{
    const Editor editor = m_jobs.add();
    showGrid(mshList, m_jobs);
    openJobEditor(editor);
}

void AppraisalWindow::deleteJobRow()
{
    // Both confirmations are callbacks; which one is asked, if any, deleteButton decides from the
    // grid's state.
    const Editor editor = m_jobs.deleteButton(
        [] { return askYes(QStringLiteral("Are you sure you want to delete all the records?"), kInformation); },
        [] { return askYes(QStringLiteral("Are you sure you want to delete this schedule?"), kInformation); });
    showGrid(mshList, m_jobs);
    openJobEditor(editor);
}

void AppraisalWindow::submitPlacement()
{
    const PlacementGrid::Outcome outcome
        = m_placements.submit({box(PlacementPositionBox), box(MoveTypeBox), box(ReadinessBox)}, [](int row) {
              // The confirmation names the row the submit would change, passed in by submit.
              return askYes(QStringLiteral("Are you sure you want to change the position on record %1?").arg(row),
                  QStringLiteral("Warning"));
          });
    // An ignored submit leaves the grid unredrawn and the boxes holding what was typed.
    if (outcome == PlacementGrid::Outcome::Ignored)
        return;
    // A duplicate is reported, but the grid is still redrawn and the boxes cleared below.
    if (outcome == PlacementGrid::Outcome::Duplicate)
        message(QStringLiteral("Position is already recommended!"), Msg::OkOnly, QStringLiteral("Calvor Program"));
    showGrid(mshlist2, m_placements);
    ClearPlacementEntry();
    txtFileValue[PlacementPositionBox]->setFocus();
}

void AppraisalWindow::placementClicked(int row)
{
    m_placements.setRow(row);
    const PlacementEntry entry = m_placements.entryOf(row);
    // A row with neither position nor move type counts as empty, so clicking it just clears the
    // boxes.
    if (entry.position.isEmpty() && entry.moveType.isEmpty()) {
        ClearPlacementEntry();
    } else {
        setBox(PlacementPositionBox, entry.position);
        setBox(MoveTypeBox, entry.moveType);
        setBox(ReadinessBox, entry.readiness);
        // The option buttons are matched by position, so RType and date follow the order of
        // moveTypes() and readinessTexts().
        RType[moveTypes().indexOf(entry.moveType)]->setChecked(true);
        date[readinessTexts().indexOf(entry.readiness)]->setChecked(true);
    }
    txtFileValue[PlacementPositionBox]->setFocus();
}

void AppraisalWindow::ClearPlacementEntry()
{
    // Both groups are exclusive, so they are cleared through clearOptions rather than by
    // unchecking a button.
    clearOptions(m_moveGroup);
    clearOptions(m_readinessGroup);
    for (int b : {ReadinessBox, PlacementPositionBox, MoveTypeBox})
        setBox(b, QString());
}

void AppraisalWindow::addTraining()
{
    // When addOrEdit refuses the text, the box keeps it and the grid is not redrawn.
    if (!m_training.addOrEdit(box(TrainingBox)))
        return;
    showGrid(mshlist3, m_training);
    txtFileValue[TrainingBox]->setFocus();
    setBox(TrainingBox, QString());
}

void AppraisalWindow::deleteTraining()
{
    m_training.deleteCurrent();
    showGrid(mshlist3, m_training);
}

void AppraisalWindow::trainingClicked(int row)
{
    m_training.setRow(row);
    // Column 1 holds the plan's text, which goes back into the entry box for editing.
    setBox(TrainingBox, m_training.text(row, 1));
    txtFileValue[TrainingBox]->setFocus();
}

} // namespace Appraisal
