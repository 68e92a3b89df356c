/*
 * Shows an employee's rate history as a modal pick list. onLoad clears the results, fills the grid
 * from GetRateHistory for the number in m_empnum, shows the current row's date covered and centres
 * the window on the primary screen. A double click or OK copies the current row's rates into the
 * result fields and accepts. Close, the title strip's close box and Esc clear the results and
 * m_empnum and reject.
 */
#include "setup/frmSalaryList.h"

#include "employee/clsEmployeeProfile.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TitleStrip.h"
#include "shell/modGridFunctions.h"

#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The history's columns: the date covered, then the figures the picker hands back.
namespace Col {
// The column numbers pick reads from each history row; Laundry comes before Subsistence in the
// grid.
enum { DateCovered = 0, MonthRate, Longevity, HazardPay, PERA, AddCom, Laundry, Subsistence };
}

const QString kVisibleColumns = QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)(11)(12)");

} // namespace

frmSalaryList::frmSalaryList()
    : MirraneWindow(Placement::TopLevel)
{
    setWindowTitle(QStringLiteral("Salary History"));
    // The title strip takes the place of the system's title bar.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

void frmSalaryList::setupControls(QWidget *body)
{
    const Ui::FramedBody framed = Ui::frameWithTitleStrip(body, QStringLiteral("Salary History"));
    QFrame *border = framed.border;
    QVBoxLayout *content = framed.content;
    m_strip = framed.strip;
    m_strip->closeButton()->setToolTip(QStringLiteral("Exit (Esc)"));
    // The close box goes through closeWindow, so it clears the results as Close does.
    connect(m_strip, &Ui::TitleStrip::closeClicked, this, &frmSalaryList::closeWindow);

    m_grid = new Ui::FlexGrid(border);
    m_grid->setObjectName(QStringLiteral("mshList"));
    m_grid->setMinimumSize(620, 260);
    // The date box follows the grid's current row.
    connect(m_grid, &Ui::FlexGrid::currentCellChanged, this, &frmSalaryList::showDateCovered);
    connect(m_grid, &Ui::FlexGrid::cellDoubleClicked, this, &frmSalaryList::pick);
    content->addWidget(m_grid, 1);

    auto *bar = new QHBoxLayout;
    auto *frame = new QGroupBox(QStringLiteral(" Date Covered "), border);
    frame->setObjectName(QStringLiteral("fraDateCovered"));
    auto *frameLayout = new QHBoxLayout(frame);
    m_dateCovered = new QLineEdit(frame);
    m_dateCovered->setObjectName(QStringLiteral("txtFileValue0"));
    m_dateCovered->setReadOnly(true);
    // Display only: it never takes the focus or accepts typing.
    m_dateCovered->setFocusPolicy(Qt::NoFocus);
    m_dateCovered->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(11.25);
    m_dateCovered->setFont(font);
    m_dateCovered->setStyleSheet(QStringLiteral("QLineEdit { color: rgb(0, 0, 128); }"));
    frameLayout->addWidget(m_dateCovered);
    bar->addWidget(frame);
    bar->addStretch(1);

    auto *ok
        = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("          OK"), border);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setToolTip(QStringLiteral("Take the rates of the chosen row"));
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &frmSalaryList::pick);
    bar->addWidget(ok, 0, Qt::AlignBottom);

    auto *exit = new QPushButton(
        style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("          Close"), border);
    exit->setObjectName(QStringLiteral("cmdExit"));
    exit->setToolTip(QStringLiteral("Exit this window (Esc)"));
    exit->setAutoDefault(false);
    connect(exit, &QPushButton::clicked, this, &frmSalaryList::closeWindow);
    bar->addWidget(exit, 0, Qt::AlignBottom);
    content->addLayout(bar);
}

void frmSalaryList::onLoad()
{
    // Each use starts with nothing picked, whichever way the window is closed.
    clearResults();
    FillGrid(*m_grid, gEmployeeProfile().GetRateHistory(m_empnum), kVisibleColumns, QString());
    showDateCovered();

    // In the middle of the screen.
    resize(sizeHint());
    // Centred on the primary screen; without one the window keeps its place.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmSalaryList::onActivate()
{
    // A disabled grid, the empty history, does not take the focus.
    if (m_grid->isEnabled())
        m_grid->setFocus();
}

void frmSalaryList::reject()
{
    // Esc arrives here; before the window has loaded it does nothing.
    if (isLoaded())
        closeWindow();
}

void frmSalaryList::showDateCovered()
{
    // The empty history has no row to show.
    m_dateCovered->setText(m_grid->isEnabled() ? m_grid->TextMatrix(m_grid->Row(), Col::DateCovered) : QString());
}

void frmSalaryList::pick()
{
    // An empty history offers no row: that is a close without a pick.
    if (!m_grid->isEnabled() || m_grid->Row() < m_grid->FixedRows()) {
        closeWindow();
        return;
    }
    const int row = m_grid->Row();
    m_monthRate = m_grid->TextMatrix(row, Col::MonthRate);
    m_longevity = m_grid->TextMatrix(row, Col::Longevity);
    m_hazardPay = m_grid->TextMatrix(row, Col::HazardPay);
    m_pera = m_grid->TextMatrix(row, Col::PERA);
    m_addCom = m_grid->TextMatrix(row, Col::AddCom);
    m_subsistence = m_grid->TextMatrix(row, Col::Subsistence);
    m_laundry = m_grid->TextMatrix(row, Col::Laundry);
    // The results keep these values until the next load or close clears them.
    done(QDialog::Accepted);
}

void frmSalaryList::closeWindow()
{
    // Any close also forgets the employee number, so the next load needs it set again.
    m_empnum.clear();
    clearResults();
    done(QDialog::Rejected);
}

void frmSalaryList::clearResults()
{
    m_monthRate.clear();
    m_longevity.clear();
    m_hazardPay.clear();
    m_pera.clear();
    m_addCom.clear();
    m_subsistence.clear();
    m_laundry.clear();
}
