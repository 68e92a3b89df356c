/*
 * Lists the employees behind an alert badge in a grid, then sizes the window around them. onLoad
 * lays out the grid, runs the stored procedure for the category that was set before loading, fills
 * the grid, lays it out again and widens the columns to their text, then places the window.
 * SetupGrid runs a second time because the fill can change the column count and widths, and
 * FitColumns only ever widens. m_grid is valid from setupControls until onUnload clears it.
 */
#include "employee/frmEvaluationList.h"

#include "employee/frmEvaluation.h"
#include "platform/db/Call.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "portiva/clsPortiva.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {

// The designed window size in twips. setupControls makes half of each the minimum size, and Place
// starts from the full size.
constexpr int kWidthTwips = 7950;
constexpr int kHeightTwips = 5925;
constexpr int kMarginTwips = 60;
// The designed width in twips of each column, by column index. SetupGrid uses the first five for
// "PRC" and all six for any other category.
constexpr int kColumnWidths[] = {800, 1500, 1500, 1400, 1300, 1300};
// Columns 0 to 2 are aligned left. The other columns keep whatever alignment the grid gives them.
constexpr int kLeftAlignedColumns = 3;
constexpr double kFontPoints = 8;
// Room left and right of a text in its column, in pixels.
constexpr int kCellPadding = 8;

// Compared exactly with strCategory, so a category in any other case matches none of these.
const QString kEvaluation = QStringLiteral("EVALUATION");
const QString kContract = QStringLiteral("CONTRACT");
const QString kPRC = QStringLiteral("PRC");

} // namespace

frmEvaluationList::frmEvaluationList()
    : MirraneWindow(Placement::TopLevel)
{
    // A dialog the clerk may resize: no minimise button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
}

void frmEvaluationList::setupControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    // The same twip margin on all four sides, converted to pixels for this window.
    const int margin = Ui::twipsToPixels(kMarginTwips, *this);
    layout->setContentsMargins(margin, margin, margin, margin);
    m_grid = new Ui::FlexGrid(body);
    m_grid->setObjectName(QStringLiteral("mshList"));
    // The dialog font of the designed widths: headings and dates fit their columns.
    m_grid->setFontSize(kFontPoints);
    layout->addWidget(m_grid);
    // Half the designed size, so the user can shrink the dialog but not below that.
    setMinimumSize(Ui::twipsToPixels(kWidthTwips, *this) / 2, Ui::twipsToPixels(kHeightTwips, *this) / 2);
}

void frmEvaluationList::onLoad()
{
    SetupGrid();
    // The comparison is exact: "prc" is no category.
    const QString visibleColumns
        = m_category == kPRC ? QStringLiteral("(0)(1)(2)(3)(4)") : QStringLiteral("(0)(1)(2)(3)(4)(5)");
    // Any other category runs no query, and the grid keeps only the empty layout from SetupGrid.
    if (m_category == kEvaluation || m_category == kContract || m_category == kPRC) {
        Db::Recordset set = m_category == kEvaluation ? GetEvaluationList()
            : m_category == kContract                 ? GetExpiringContractList()
                                                      : GetExpiringPRCList();
        FillGrid(*m_grid, set, visibleColumns, QString());
    }
    // Again: the designed widths and column count over those of the fill, each column
    // widened to its longest text.
    SetupGrid();
    // Runs after the second SetupGrid, so the designed widths act as the smallest width of each
    // column.
    FitColumns();
    Place();

    // Set on every load, even when the category matched nothing.
    Shell::Form<frmEvaluation>().setIsToClose(true);
}

void frmEvaluationList::onUnload()
{
    // Only the pointer is cleared here. After this, mshList() returns nullptr until the next load.
    m_grid = nullptr;
}

Db::Recordset frmEvaluationList::GetEvaluationList()
{
    return SessionConnection().open(Db::Call(QStringLiteral("sp_GetEmployeeForEvaluatonList")));
}

Db::Recordset frmEvaluationList::GetExpiringContractList()
{
    return SessionConnection().open(Db::Call(QStringLiteral("sp_GetEmployeeExpiringContractList")));
}

Db::Recordset frmEvaluationList::GetExpiringPRCList()
{
    return SessionConnection().open(Db::Call(QStringLiteral("sp_GetEmployeeExpiringPRCList")));
}

void frmEvaluationList::FitColumns()
{
    // A disabled grid keeps its designed widths.
    if (!m_grid->isEnabled())
        return;
    const QFontMetrics header(m_grid->horizontalHeader()->font());
    const QFontMetrics cells(m_grid->font());
    for (int c = 0; c < m_grid->Cols(); ++c) {
        // Starts from the heading in row 0, then compares every data row from row 1 on.
        int widest = header.horizontalAdvance(m_grid->TextMatrix(0, c));
        for (int r = 1; r < m_grid->Rows(); ++r)
            widest = std::max(widest, cells.horizontalAdvance(m_grid->TextMatrix(r, c)));
        // The text width in pixels plus padding on both sides, converted to twips. For example,
        // 100 px of text plus 16 px of padding at 15 twips a pixel is 1740 twips, which beats
        // column 1's 1500.
        const int twips = qRound((widest + 2 * kCellPadding) * m_grid->TwipsPerPixelX());
        // Only widens: a column whose text is narrower keeps its current width.
        if (twips > m_grid->ColWidth(c))
            m_grid->setColWidth(c, twips);
    }
}

void frmEvaluationList::Place()
{
    // Wide enough for every column beside the scroll bar of a long list, as high as
    // designed; never larger than the screen, and fully on it.
    const int scrollBar = m_grid->verticalScrollBar()->sizeHint().width();
    const int margins = 2 * Ui::twipsToPixels(kMarginTwips, *this) + 2 * m_grid->frameWidth();
    const int columns = m_grid->horizontalHeader()->length();
    // Width is the larger of the designed width and the header length plus margins and frame, plus
    // the scroll bar. For example, 530 px designed and 600 + 12 px of columns gives 612 + 17 = 629
    // px.
    QSize size(std::max(Ui::twipsToPixels(kWidthTwips, *this), columns + margins) + scrollBar,
        Ui::twipsToPixels(kHeightTwips, *this));
    QRect area;
    // Takes the main window's screen when there is one, otherwise the dialog's own screen. With no
    // screen at all, the area stays invalid and no bounds apply.
    if (const QScreen *screen = frmMainMDIMirrane::exists() ? frmMainMDIMirrane::instance().screen() : this->screen())
        area = screen->availableGeometry();
    // The size is capped a little under the available area of the screen.
    if (area.isValid())
        size = size.boundedTo(area.size() - QSize(16, 48));
    resize(size);

    // This fallback centre is used only when there is neither a main window nor a valid area.
    QPoint centre = area.isValid() ? area.center() : QPoint(width() / 2, height() / 2);
    if (frmMainMDIMirrane::exists())
        centre = frmMainMDIMirrane::instance().geometry().center();
    QPoint topLeft(centre.x() - width() / 2, centre.y() - height() / 2);
    if (area.isValid()) {
        // std::max keeps the upper bound at or above the lower one. std::clamp needs that, and it
        // pins a window wider than the area to the area's left (or top) edge.
        topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - width())));
        topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(topLeft);
}

void frmEvaluationList::SetupGrid()
{
    // Row 0 is the fixed heading row that FitColumns measures separately.
    m_grid->setFixedRows(1);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    const int cols = m_category == kPRC ? 5 : 6;
    m_grid->setCols(cols);
    for (int c = 0; c < cols; ++c)
        m_grid->setColWidth(c, kColumnWidths[c]);
    for (int c = 0; c < kLeftAlignedColumns; ++c)
        m_grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
}
