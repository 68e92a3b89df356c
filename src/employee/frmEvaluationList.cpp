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

#include <QScrollBar>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

constexpr int kWidthTwips = 7950;
constexpr int kHeightTwips = 5925;
constexpr int kMarginTwips = 60;
constexpr int kColumnWidths[] = {800, 1500, 1500, 1400, 1300, 1300};
constexpr int kLeftAlignedColumns = 3;
constexpr double kFontPoints = 8;

const QString kEvaluation = QStringLiteral("EVALUATION");
const QString kContract = QStringLiteral("CONTRACT");
const QString kPRC = QStringLiteral("PRC");

} // namespace

frmEvaluationList::frmEvaluationList()
    : MirraneWindow(Placement::TopLevel)
{
    // A fixed dialog: no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void frmEvaluationList::setupControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    const int margin = Ui::twipsToPixels(kMarginTwips, *this);
    layout->setContentsMargins(margin, margin, margin, margin);
    m_grid = new Ui::FlexGrid(body);
    m_grid->setObjectName(QStringLiteral("mshList"));
    // The dialog font of the designed widths: headings and dates fit their columns.
    m_grid->setFontSize(kFontPoints);
    layout->addWidget(m_grid);
    // One scroll bar wider than designed, so that a long list's scroll bar does not
    // cover the last column.
    const int scrollBar = m_grid->verticalScrollBar()->sizeHint().width();
    setFixedSize(Ui::twipsToPixels(kWidthTwips, *this) + scrollBar, Ui::twipsToPixels(kHeightTwips, *this));
}

void frmEvaluationList::onLoad()
{
    if (frmMainMDIMirrane::exists()) {
        const QRect main = frmMainMDIMirrane::instance().geometry();
        move(main.x() + main.width() / 2 - width() / 2, main.y() + main.height() / 2 - height() / 2);
    }

    SetupGrid();
    // The comparison is exact: "prc" is no category.
    const QString visibleColumns
        = m_category == kPRC ? QStringLiteral("(0)(1)(2)(3)(4)") : QStringLiteral("(0)(1)(2)(3)(4)(5)");
    if (m_category == kEvaluation || m_category == kContract || m_category == kPRC) {
        Db::Recordset set = m_category == kEvaluation ? GetEvaluationList()
            : m_category == kContract                 ? GetExpiringContractList()
                                                      : GetExpiringPRCList();
        FillGrid(*m_grid, set, visibleColumns, QString());
    }
    // Again: the designed widths and column count over those of the fill.
    SetupGrid();

    Shell::Form<frmEvaluation>().setIsToClose(true);
}

void frmEvaluationList::onUnload()
{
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

void frmEvaluationList::SetupGrid()
{
    m_grid->setFixedRows(1);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    const int cols = m_category == kPRC ? 5 : 6;
    m_grid->setCols(cols);
    for (int c = 0; c < cols; ++c)
        m_grid->setColWidth(c, kColumnWidths[c]);
    for (int c = 0; c < kLeftAlignedColumns; ++c)
        m_grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
}
