/*
 * Pairs a search box with a table that shows a ListFilter over a ListModel. The box's text feeds
 * the filter, and lookups convert model rows to filter rows with mapFromSource and mapToSource; a
 * row hidden by the search has no filter index. An event filter on both widgets routes keys: Enter
 * takes the current row, moving keys pressed in the box move the rows, and printable keys pressed
 * in the rows go to the box. A filter row is made current after each search, and currentChanged is
 * emitted from the view's selection model, or directly when the list empties.
 */
#include "bindora/ListBrowser.h"

#include "bindora/ListFilter.h"
#include "bindora/ListModel.h"
#include "platform/ui/EntryBox.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace Bindora {

namespace {

// Rows read to size the columns, and the widest a column starts.
constexpr int kSizingRows = 200;
// Caps a fitted column's width, in pixels.
constexpr int kWidestColumn = 340;

bool isTakeKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// These keys, pressed in the search box, are passed to the rows.
bool isMoveKey(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

} // namespace

ListBrowser::ListBrowser(const Server::ListDefinition &definition, QWidget *parent)
    : QWidget(parent)
    , m_model(new ListModel(definition, this))
    , m_filter(new ListFilter(m_model, this))
    , m_search(new Ui::EntryBox(this))
    , m_view(new QTableView(this))
{
    m_search->setObjectName(QStringLiteral("txtSearch"));
    // The placeholder names the first two headings in lower case, so the definition needs at least
    // two.
    m_search->setPlaceholderText(tr("Type part of the %1 or the %2")
                                     .arg(m_model->headings().at(0).toLower(), m_model->headings().at(1).toLower()));
    m_search->setClearButtonEnabled(true);

    m_view->setObjectName(QStringLiteral("lstItems"));
    m_view->setModel(m_filter);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of moving between its cells.
    m_view->setTabKeyNavigation(false);
    m_view->setAlternatingRowColors(true);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row height: the font's line height plus 6 pixels.
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->horizontalHeader()->setHighlightSections(false);
    // Column fitting reads at most kSizingRows rows.
    m_view->horizontalHeader()->setResizeContentsPrecision(kSizingRows);

    auto *label = new QLabel(tr("&Search:"), this);
    label->setBuddy(m_search);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(label);
    searchRow->addWidget(m_search, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(searchRow);
    layout->addWidget(m_view, 1);
    // Focus given to the browser goes to the search box.
    setFocusProxy(m_search);

    // Each change of the typed text refilters and makes the first remaining row current.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_filter->setSearch(text);
        selectFirstRow();
    });
    connect(m_view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            Q_EMIT taken();
    });
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ListBrowser::currentChanged);
    m_search->installEventFilter(this);
    m_view->installEventFilter(this);
}

void ListBrowser::load(const Db::Recordset &set)
{
    // The current row's code is remembered because the reload rebuilds the rows; the code, not the
    // row number, finds the row again.
    const int before = currentRow();
    const QString code = before >= 0 ? m_model->item(before).code : QString();
    m_model->load(set);
    fitColumns();
    const int row = code.isEmpty() ? -1 : m_model->rowOfCode(code);
    // The row comes back only when its code still exists and the search shows it; otherwise some
    // row is kept current.
    if (row >= 0 && m_filter->mapFromSource(m_model->index(row, 0)).isValid())
        showRow(row);
    else
        keepACurrentRow();
}

void ListBrowser::openOn(const QString &text)
{
    // An exact code or description clears the search and shows its row.
    const int row = m_model->rowOfText(text);
    if (row >= 0) {
        setSearch(QString());
        showRow(row);
        return;
    }
    // A fragment: search for it when some rows hold it, otherwise start on every row.
    const QString fragment = text.trimmed();
    const QString key = ListModel::searchKey(fragment);
    bool held = false;
    // The loop stops at the first row that holds the key. An empty fragment skips it, so the
    // search is cleared.
    for (int r = 0; !fragment.isEmpty() && !held && r < m_model->rowCount(); ++r)
        held = m_model->holdsKey(r, key);
    setSearch(held ? fragment : QString());
}

bool ListBrowser::selectCode(const QString &code)
{
    const int row = m_model->rowOfCode(code);
    // False when the code is in no model row; the search is then left alone.
    if (row < 0)
        return false;
    if (!m_filter->mapFromSource(m_model->index(row, 0)).isValid())
        setSearch(QString());
    showRow(row);
    return true;
}

void ListBrowser::setSearch(const QString &text)
{
    // The box's signals are blocked so the textChanged handler does not filter a second time; the
    // filter and the selection are set here instead.
    const QSignalBlocker blocker(m_search);
    m_search->setText(text);
    m_filter->setSearch(text);
    selectFirstRow();
}

int ListBrowser::currentRow() const
{
    const QModelIndex index = m_view->currentIndex();
    // Maps the view's row to its model row.
    return index.isValid() ? m_filter->mapToSource(index).row() : -1;
}

int ListBrowser::preferredWidth() const
{
    // Both frame edges, a vertical scroll bar and each column's current width.
    int width = 2 * m_view->frameWidth() + m_view->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < m_filter->columnCount(); ++column)
        width += m_view->columnWidth(column);
    return width;
}

bool ListBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Enter with no modifier is swallowed even when no row is current, so it goes no further.
    if (isTakeKey(key) && key->modifiers() == Qt::NoModifier) {
        if (currentRow() >= 0)
            Q_EMIT taken();
        return true;
    }
    // The current row moves while focus stays in the search box.
    if (watched == m_search && isMoveKey(key)) {
        QApplication::sendEvent(m_view, key);
        return true;
    }
    // Only printable text with at most Shift or a keypad modifier is moved, so Ctrl and Alt
    // combinations stay with the table.
    if (watched == m_view && !key->text().isEmpty() && key->text().at(0).isPrint()
        && (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier) {
        // Typing in the rows searches, as it does in the search box.
        m_search->setFocus();
        QApplication::sendEvent(m_search, key);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ListBrowser::showRow(int modelRow)
{
    // A row hidden by the search has no filter index, and nothing changes.
    const QModelIndex index = m_filter->mapFromSource(m_model->index(modelRow, 0));
    if (!index.isValid())
        return;
    m_view->setCurrentIndex(index);
    m_view->selectRow(index.row());
    m_view->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void ListBrowser::keepACurrentRow()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid()) {
        selectFirstRow();
        return;
    }
    // The current row is selected in full again and scrolled into view.
    m_view->selectRow(current.row());
    m_view->scrollTo(current);
}

void ListBrowser::selectFirstRow()
{
    if (m_filter->rowCount() == 0) {
        // The search's reset dropped the current row without a word to the watchers.
        m_view->setCurrentIndex(QModelIndex());
        Q_EMIT currentChanged();
        return;
    }
    // Otherwise the first filter row becomes current and selected, with the view at its top.
    m_view->setCurrentIndex(m_filter->index(0, 0));
    m_view->selectRow(0);
    m_view->scrollToTop();
}

void ListBrowser::fitColumns()
{
    // Each column gets its content width plus 12 pixels, capped at kWidestColumn. For example, 100
    // gives 112 and 400 gives 340.
    m_view->resizeColumnsToContents();
    for (int column = 0; column < m_filter->columnCount(); ++column)
        m_view->setColumnWidth(column, qMin(m_view->columnWidth(column) + 12, kWidestColumn));
}

} // namespace Bindora
