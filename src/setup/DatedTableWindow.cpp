#include "setup/DatedTableWindow.h"

#include "platform/core/Convert.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TitleStrip.h"
#include "portiva/clsPortiva.h"
#include "shell/WindowKit.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kNone = QStringLiteral("N-O-N-E");

// Every column of a set, in FillGrid's list form: "(0)(1)...(n-1)".
QString allColumns(int count)
{
    QString list;
    for (int c = 0; c < count; ++c)
        list += QStringLiteral("(%1)").arg(c);
    return list;
}

// "LowerLimit" -> "Lower Limit", "Step1" -> "Step 1": a column name as a heading.
QString heading(const QString &column)
{
    QString out;
    for (qsizetype i = 0; i < column.size(); ++i) {
        const QChar c = column.at(i);
        const QChar before = i > 0 ? column.at(i - 1) : QChar();
        if (i > 0 && ((c.isUpper() && before.isLower()) || (c.isDigit() && before.isLetter())))
            out += QLatin1Char(' ');
        out += c;
    }
    return out;
}

// Shows a cell's amount as "#,##0.00" (a rate as its figure and "%"), right-aligned.
// The cell keeps its text, so a pick hands on the value as the table holds it.
class AmountDelegate : public QStyledItemDelegate {
public:
    AmountDelegate(bool rate, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_rate(rate)
    {
    }

    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        const QString text = value.toString();
        const auto number = Core::toNumber(text);
        if (!number)
            return QStyledItemDelegate::displayText(value, locale);
        return m_rate ? Core::formatFixed(*number, 2, false).remove(QRegularExpression(QStringLiteral("\\.?0+$")))
                + QLatin1Char('%')
                      : Core::formatAmountGrouped(*number);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }

private:
    bool m_rate;
};

// A number written as a whole number ("0"); any other text as it is.
QString wholeNumber(const QString &text)
{
    const auto number = Core::toNumber(text);
    return number ? Core::formatFixed(*number, 0, false) : text;
}

} // namespace

DatedTableWindow::DatedTableWindow(Placement placement, const QString &title, const QString &kind,
    const QString &tableProcedure, const QString &gridName)
    : MirraneWindow(placement)
    , m_title(title)
    , m_kind(kind)
    , m_tableProcedure(tableProcedure)
    , m_gridName(gridName)
{
    setWindowTitle(title);
    // The title strip takes the place of the system's title bar.
    if (placement == Placement::Child)
        setFrameFlags(Qt::FramelessWindowHint);
    else
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

void DatedTableWindow::setupControls(QWidget *body)
{
    const Ui::FramedBody framed = Ui::frameWithTitleStrip(body, m_title);
    QFrame *border = framed.border;
    QVBoxLayout *content = framed.content;
    m_strip = framed.strip;
    m_strip->closeButton()->setToolTip(QStringLiteral("Close"));
    connect(m_strip, &Ui::TitleStrip::closeClicked, this, [this] { closeWindow(); });

    m_grid = new Ui::FlexGrid(border);
    m_grid->setObjectName(m_gridName);
    m_amountDelegate = new AmountDelegate(false, m_grid);
    m_rateDelegate = new AmountDelegate(true, m_grid);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setMinimumSize(560, 400);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 8);
    connect(m_grid, &Ui::FlexGrid::cellDoubleClicked, this,
        [this](int row, int column) { pickCell(row + m_grid->FixedRows(), column); });
    content->addWidget(m_grid, 1);

    auto *bar = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("Date of TABLE "), border);
    label->setObjectName(QStringLiteral("lblLabel18"));
    bar->addWidget(label);
    m_dates = new QComboBox(border);
    m_dates->setObjectName(QStringLiteral("cmbSchedDate"));
    m_dates->setEditable(false); // only the listed dates can be chosen
    m_dates->setPlaceholderText(kNone);
    m_dates->setMinimumWidth(130);
    label->setBuddy(m_dates);
    connect(m_dates, &QComboBox::currentIndexChanged, this, [this] { dateChosen(); });
    bar->addWidget(m_dates);

    auto *reload = new QToolButton(border);
    reload->setObjectName(QStringLiteral("cmdReload"));
    reload->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    reload->setToolTip(QStringLiteral("Refresh table"));
    connect(reload, &QToolButton::clicked, this, [this] { LoadTable(m_dates->currentText()); });
    bar->addWidget(reload);
    bar->addStretch(1);

    auto *exit
        = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("        Close"), border);
    exit->setObjectName(QStringLiteral("cmdExit"));
    exit->setToolTip(QStringLiteral("Exit this window"));
    exit->setAutoDefault(false);
    connect(exit, &QPushButton::clicked, this, [this] { closeWindow(); });
    bar->addWidget(exit);
    content->addLayout(bar);
}

void DatedTableWindow::onLoad()
{
    // A pick starts with nothing picked, so that however the window goes (its buttons,
    // Esc, the window manager) an opener never reads the answer of an earlier pick.
    if (m_mode == kPick)
        clearResults();
    m_strip->setDragTarget(frame());
    Shell::OwnByMainWindow(*this);
    LoadTableDates();
    placeOnMainWindow();
}

void DatedTableWindow::placeOnMainWindow()
{
    QWidget *frame = this->frame();
    if (!frame || !frmMainMDIMirrane::exists())
        return;
    frame->resize(frame->sizeHint());
    if (placement() == Placement::Child) {
        const QWidget *area = frmMainMDIMirrane::instance().mdiArea()->viewport();
        frame->move(
            std::max(0, (area->width() - frame->width()) / 2), std::max(0, (area->height() - frame->height()) / 2));
    } else {
        const QRect main = frmMainMDIMirrane::instance().frameGeometry();
        frame->move(
            main.x() + main.width() / 2 - frame->width() / 2, main.y() + main.height() / 2 - frame->height() / 2);
    }
}

void DatedTableWindow::LoadTable(const QString &date)
{
    Db::Recordset set = SessionConnection().open(Db::Call(m_tableProcedure, {Db::Value::text(date.trimmed())}));
    // Handed to the grid as read: the call is not run a second time.
    set.closeKeepingRows();
    const int count = set.recordCount();
    const QStringList columns = set.columns();
    FillGrid(*m_grid, set, allColumns(int(columns.size())), QString());
    m_shownDate = count > 0 ? date.trimmed() : QString();
    if (count == 0)
        return;

    // Headings a clerk reads, and amounts as amounts: the first column is the grade or
    // bracket, a column named for a rate holds a per cent, the others amounts.
    for (int c = 0; c < int(columns.size()); ++c) {
        const QString column = columns.value(c);
        m_grid->setTextMatrix(0, c, heading(column));
        if (c > 0) {
            const bool rate = column.endsWith(QLatin1String("Rate"), Qt::CaseInsensitive);
            m_grid->setItemDelegateForColumn(c, rate ? m_rateDelegate : m_amountDelegate);
        }
    }
    m_grid->resizeColumnsToContents();
    int width = 2 * m_grid->frameWidth() + m_grid->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < int(columns.size()); ++c) {
        m_grid->setColumnWidth(c, m_grid->columnWidth(c) + 16);
        width += m_grid->columnWidth(c);
    }
    // Every column in sight; the window grows to the table.
    m_grid->setMinimumWidth(std::max(width, 560));
    growToTable();
}

void DatedTableWindow::growToTable()
{
    // The layouts between the grid and the window cache the sizes they asked for, and
    // a window not shown yet tells them nothing: each forgets them before the window
    // is measured.
    for (QWidget *w = m_grid; w; w = w->parentWidget()) {
        w->updateGeometry();
        if (QLayout *own = w->layout()) {
            own->invalidate();
            for (QLayout *inner : own->findChildren<QLayout *>())
                inner->invalidate();
        }
        if (w == this)
            break;
    }
    QWidget *frame = this->frame();
    if (!frame)
        return;
    if (QLayout *outer = frame->layout(); outer && frame != this)
        outer->invalidate();
    const QSize least = frame->minimumSizeHint().expandedTo(frame->sizeHint());
    if (frame->width() < least.width() || frame->height() < least.height())
        frame->resize(frame->size().expandedTo(least));
}

void DatedTableWindow::LoadTableDates()
{
    Db::Recordset set
        = SessionConnection().open(Db::Call(QStringLiteral("sp_GetTableDates"), {Db::Value::text(m_kind)}));
    {
        const QSignalBlocker quiet(m_dates);
        m_dates->clear();
        for (; !set.eof(); set.moveNext())
            m_dates->addItem(set.text(QStringLiteral("SchedDate")));
        set.close();
        // The table in force; with none, no date is chosen and the box reads "N-O-N-E".
        m_dates->setCurrentIndex(m_dates->findText(currentTableDate()));
    }
    LoadTable(m_dates->currentText());
}

void DatedTableWindow::dateChosen()
{
    LoadTable(m_dates->currentText());
}

void DatedTableWindow::storeCurrentCell()
{
    const int row = m_grid->Row();
    const int column = m_grid->Col();
    m_value = m_grid->TextMatrix(row, column);
    m_grade = wholeNumber(m_grid->TextMatrix(row, 0));
    m_step = QString::number(column);
    m_salStepDate = m_shownDate;
}

void DatedTableWindow::clearResults()
{
    m_value.clear();
    m_grade.clear();
    m_step.clear();
    m_salStepDate.clear();
}
