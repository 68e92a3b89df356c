#include "FlexGrid.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>

#include <algorithm>

namespace Ui {

// The grid's cells: its own texts, or a source shown as it is asked for with the texts
// written over it kept beside it. Addressed by grid row: row 0 is the header row.
class FlexGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // While the grid does not draw, the changes are gathered and told once at the end:
    // a reset when the grid's shape changed; a change of the whole header and of all
    // cells when it was filled anew in the same shape (the view keeps its sections);
    // else one change of the header and of the cells when their texts, colours or
    // alignments did; else nothing.
    enum class Told { Nothing, Changes, Refilled, Reset };
    bool batching() const { return m_batching; }
    bool resetPending() const { return m_batching && m_resetPending; }
    void beginBatch()
    {
        if (m_batching)
            return;
        m_batching = true;
        m_resetPending = false;
        m_headerTouched = false;
        m_cellsTouched = false;
        m_wordsTouched = false;
        m_before = {m_rows, m_cols, m_fixedRows, m_cells, m_source, m_edits, m_alignments, m_colours};
    }
    Told endBatch()
    {
        if (!m_batching)
            return Told::Nothing;
        m_batching = false;
        const bool resetPending = std::exchange(m_resetPending, false);
        const Shape before = std::exchange(m_before, Shape());
        if (resetPending) {
            if (refillsRows(before)) {
                // Rows filled anew in the same columns, more or fewer of them: the view
                // keeps its sections and hears of the rows added or taken away.
                changeRowCount(before.rows - before.fixedRows);
                tell(true, true);
                return Told::Refilled;
            }
            if (before.rows != m_rows || before.cols != m_cols || before.fixedRows != m_fixedRows) {
                beginResetModel();
                endResetModel();
                return Told::Reset;
            }
            if (before.source != m_source) {
                tell(true, true);
                return Told::Refilled;
            }
            // Back to the same shape and source: tell only what differs.
            m_headerTouched
                = m_wordsTouched || before.cells.mid(0, m_cols) != m_cells.mid(0, m_cols) || before.edits != m_edits;
            m_cellsTouched = before.cells != m_cells || before.edits != m_edits || before.alignments != m_alignments
                || before.colours != m_colours;
        }
        if (!m_headerTouched && !m_cellsTouched)
            return Told::Nothing;
        tell(m_headerTouched, m_cellsTouched);
        return Told::Changes;
    }
    // Whether the pending change puts other rows of a source in the columns of the rows
    // a source showed before (the same heading row), only their count differing.
    bool refillsRows() const { return m_batching && m_resetPending && refillsRows(m_before); }

    // The view hears that the header, the cells or both changed.
    void tell(bool header, bool cells)
    {
        if (m_cols <= 0)
            return;
        if (header)
            Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
        if (cells && m_rows > m_fixedRows)
            Q_EMIT dataChanged(index(0, 0), index(m_rows - m_fixedRows - 1, m_cols - 1));
    }

    int gridRows() const { return m_rows; }
    int gridCols() const { return m_cols; }
    int fixedRows() const { return m_fixedRows; }

    // A grid of one empty column under a heading (an empty view): the heading is read
    // as the first row, in the text colour of an enabled grid.
    bool placeholderFits() const
    {
        return m_fixedRows == 1 && m_rows == 2 && m_cols == 1 && !text(0, 0).isEmpty() && text(1, 0).isEmpty();
    }
    bool placeholder() const { return m_placeholder; }
    void setPlaceholder(bool on, const QColor &textColour)
    {
        if (on == m_placeholder && textColour == m_placeholderColour)
            return;
        m_placeholder = on;
        m_placeholderColour = textColour;
        if (m_rows > m_fixedRows && m_cols > 0)
            Q_EMIT dataChanged(index(0, 0), index(0, 0));
    }
    QVariant placeholderData(int role) const
    {
        if (role == Qt::DisplayRole)
            return text(0, 0);
        if (role == Qt::ForegroundRole)
            return m_placeholderColour;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_shownRows >= 0 ? m_shownRows : m_rows - m_fixedRows;
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_cols; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (m_placeholder && index.row() == 0 && index.column() == 0)
            return placeholderData(role);
        if (role == Qt::DisplayRole)
            return text(index.row() + m_fixedRows, index.column());
        if (role == Qt::TextAlignmentRole)
            return alignment(index.column());
        if (role == Qt::ForegroundRole && !m_colours.isEmpty()) {
            const QColor colour = m_colours.value(key(index.row() + m_fixedRows, index.column()));
            return colour.isValid() ? QVariant(colour) : QVariant();
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || m_fixedRows == 0)
            return {};
        if (role == Qt::DisplayRole) {
            const QString name = text(0, section);
            return m_words.value(name, name);
        }
        return {};
    }

    void setHeadingWords(const QHash<QString, QString> &words)
    {
        m_words = words;
        if (m_batching)
            m_headerTouched = m_wordsTouched = true;
        else if (m_cols > 0)
            Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    }

    QString text(int row, int col) const
    {
        if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
            return {};
        if (!m_source)
            return m_cells.at(qsizetype(row) * m_cols + col);
        if (!m_edits.isEmpty()) {
            const auto it = m_edits.constFind(key(row, col));
            if (it != m_edits.constEnd())
                return it.value();
        }
        return row == 0 ? m_source->header(col) : m_source->text(row - 1, col);
    }

    void setText(int row, int col, const QString &value)
    {
        if (m_source)
            m_edits.insert(key(row, col), value);
        else
            m_cells[qsizetype(row) * m_cols + col] = value;
        m_longest.clear();
        if (m_batching) {
            (row < m_fixedRows ? m_headerTouched : m_cellsTouched) = true;
        } else if (row < m_fixedRows) {
            Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
        } else {
            const QModelIndex at = index(row - m_fixedRows, col);
            Q_EMIT dataChanged(at, at, {Qt::DisplayRole});
        }
    }

    void setSource(std::shared_ptr<const FlexGrid::Source> source)
    {
        startReset();
        m_colours.clear();
        m_source = std::move(source);
        m_cells.clear();
        m_edits.clear();
        m_longest.clear();
        m_alignments.clear();
        m_rows = m_source->rowCount() + 1;
        m_cols = m_source->columnCount();
        m_fixedRows = 1;
        finishReset();
    }

    void resize(int rows, int cols)
    {
        if (rows == m_rows && cols == m_cols)
            return;
        startReset();
        QList<QString> cells(qsizetype(rows) * cols);
        for (int r = 0; r < std::min(rows, m_rows); ++r) {
            for (int c = 0; c < std::min(cols, m_cols); ++c)
                cells[qsizetype(r) * cols + c] = text(r, c);
        }
        m_source.reset();
        m_edits.clear();
        m_colours.clear();
        m_cells = std::move(cells);
        m_rows = rows;
        m_cols = cols;
        m_fixedRows = std::min(m_fixedRows, m_rows);
        m_alignments.resize(cols);
        m_longest.clear();
        finishReset();
    }

    void setFixedRows(int fixedRows)
    {
        if (fixedRows == m_fixedRows)
            return;
        startReset();
        m_fixedRows = fixedRows;
        finishReset();
    }

    void clear()
    {
        startReset();
        m_source.reset();
        m_edits.clear();
        m_cells.fill(QString(), qsizetype(m_rows) * m_cols);
        m_longest.clear();
        finishReset();
    }

    QColor colour(int row, int col) const { return m_colours.value(key(row, col)); }
    void setColour(int row, int col, const QColor &colour)
    {
        if (row < m_fixedRows || row >= m_rows || col < 0 || col >= m_cols)
            return;
        m_colours.insert(key(row, col), colour);
        if (m_batching) {
            m_cellsTouched = true;
            return;
        }
        const QModelIndex at = index(row - m_fixedRows, col);
        Q_EMIT dataChanged(at, at, {Qt::ForegroundRole});
    }

    Qt::Alignment alignmentOf(int col) const { return m_alignments.value(col); }
    QVariant alignment(int col) const
    {
        const Qt::Alignment a = m_alignments.value(col);
        return a ? QVariant(int(a)) : QVariant();
    }
    void setAlignment(int col, Qt::Alignment alignment)
    {
        if (col < 0 || col >= m_cols)
            return;
        if (m_alignments.size() < m_cols)
            m_alignments.resize(m_cols);
        m_alignments[col] = alignment;
        if (m_batching)
            m_cellsTouched = true;
        else if (m_rows > m_fixedRows)
            Q_EMIT dataChanged(index(0, col), index(m_rows - m_fixedRows - 1, col), {Qt::TextAlignmentRole});
    }

    // One pass over the rows for every column asked that is not measured yet.
    void measure(const QList<int> &cols) const
    {
        if (m_longest.size() != m_cols)
            m_longest.fill(-1, m_cols);
        QList<int> wanted;
        for (int c : cols) {
            if (c >= 0 && c < m_cols && m_longest.at(c) < 0 && !wanted.contains(c))
                wanted << c;
        }
        if (wanted.isEmpty())
            return;
        for (int c : std::as_const(wanted))
            m_longest[c] = 0;
        for (int r = 0; r < m_rows; ++r) {
            for (int c : std::as_const(wanted))
                m_longest[c] = std::max(m_longest.at(c), int(text(r, c).size()));
        }
    }

    int longest(int col) const
    {
        if (col < 0 || col >= m_cols)
            return 0;
        measure({col});
        return m_longest.at(col);
    }

private:
    static qint64 key(int row, int col) { return (qint64(row) << 32) | quint32(col); }

    struct Shape;
    bool refillsRows(const Shape &before) const
    {
        return before.source && m_source && before.source != m_source && before.rows != m_rows && before.cols == m_cols
            && before.fixedRows == m_fixedRows && m_fixedRows == 1;
    }
    // The view hears of the data rows added or taken away at the end; `before` is how
    // many it knew of.
    void changeRowCount(int before)
    {
        const int now = m_rows - m_fixedRows;
        m_shownRows = before;
        if (now > before) {
            beginInsertRows({}, before, now - 1);
            m_shownRows = -1;
            endInsertRows();
        } else {
            beginRemoveRows({}, now, before - 1);
            m_shownRows = -1;
            endRemoveRows();
        }
    }

    void startReset()
    {
        if (m_batching)
            m_resetPending = true;
        else
            beginResetModel();
    }
    void finishReset()
    {
        if (!m_batching)
            endResetModel();
    }

    // What the grid held when a batch began.
    struct Shape {
        int rows = 0;
        int cols = 0;
        int fixedRows = 0;
        QList<QString> cells;
        std::shared_ptr<const FlexGrid::Source> source;
        QHash<qint64, QString> edits;
        QList<Qt::Alignment> alignments;
        QHash<qint64, QColor> colours;
    };
    bool m_batching = false;
    bool m_resetPending = false;
    bool m_headerTouched = false;
    bool m_cellsTouched = false;
    bool m_wordsTouched = false;
    Shape m_before;

    int m_rows = 0;
    int m_shownRows = -1; // while the view hears of a change of the row count: the count it knew
    int m_cols = 0;
    int m_fixedRows = 0;
    bool m_placeholder = false;
    QColor m_placeholderColour;
    QHash<QString, QString> m_words; // the heading shown for a column name
    QList<QString> m_cells; // without a source: row-major, row 0 included
    std::shared_ptr<const FlexGrid::Source> m_source;
    QHash<qint64, QString> m_edits; // texts written over the source's
    QList<Qt::Alignment> m_alignments;
    QHash<qint64, QColor> m_colours; // cell text colours by grid row and column
    mutable QList<int> m_longest; // -1: not measured yet
};

namespace {

// Room left and right of a header text when a column is fitted to it.
constexpr int HeaderPaddingPixels = 8;

QString withoutAlignmentMark(const QString &header)
{
    if (!header.isEmpty() && (header.front() == u'<' || header.front() == u'^' || header.front() == u'>'))
        return header.mid(1);
    return header;
}

} // namespace

FlexGrid::FlexGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new FlexGridModel(this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    // A heading starts where its column starts: it shows even in a column wider than
    // the grid.
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(1); // narrow columns keep their width
    horizontalHeader()->hide();
    connect(this, &QAbstractItemView::clicked, this,
        [this](const QModelIndex &index) { Q_EMIT cellClicked(index.row(), index.column()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex &index) { Q_EMIT cellDoubleClicked(index.row(), index.column()); });
    // A reset gives the header fresh sections; a column resized with the mouse shows
    // another width.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { m_shownWidths.fill(-1, m_model->gridCols()); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        if (col >= 0 && col < m_shownWidths.size())
            m_shownWidths[col] = size;
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex &current, const QModelIndex &previous) {
            Q_EMIT currentCellChanged(current.row(), current.column(), previous.row(), previous.column());
        });
    setScrollBars(3);
    setCols(2);
    setRows(2);
    setFixedRows(1);
}

FlexGrid::~FlexGrid() = default;

void FlexGrid::setSource(std::shared_ptr<const Source> source)
{
    if (!source)
        return;
    m_model->setSource(std::move(source));
    const int defaultTwips = qRound(horizontalHeader()->defaultSectionSize() * TwipsPerPixelX());
    m_colWidths.fill(defaultTwips, m_model->gridCols());
    structureChanged();
}

void FlexGrid::structureChanged()
{
    applyAllWidths();
}

void FlexGrid::setRedraw(bool on)
{
    if (!on) {
        m_model->beginBatch();
        setUpdatesEnabled(false);
        return;
    }
    endBatch();
    setUpdatesEnabled(true);
}

void FlexGrid::endBatch()
{
    if (!m_model->batching())
        return;
    // The current cell and the selection go quietly before rows are added or taken away
    // (the view would otherwise move them along).
    if (m_model->refillsRows())
        selectionModel()->reset();
    const FlexGridModel::Told told = m_model->endBatch();
    // Rows filled anew drop the current cell and the selection, as a reset would.
    if (told == FlexGridModel::Told::Refilled)
        selectionModel()->reset();
    // The widths go (back) onto the header's sections, the empty view is put right.
    const bool widths = std::exchange(m_widthsPending, false);
    const bool placeholder = std::exchange(m_placeholderPending, false);
    if (told == FlexGridModel::Told::Reset || widths)
        applyAllWidths();
    else if (placeholder)
        updatePlaceholder();
}

void FlexGrid::settle()
{
    // The current cell and the selection live in the view: it takes a pending reset
    // before they are read or set.
    if (m_model->resetPending()) {
        endBatch();
        m_model->beginBatch();
    }
}

void FlexGrid::updatePlaceholder()
{
    if (m_model->batching()) {
        m_placeholderPending = true;
        return;
    }
    const bool fits = m_model->placeholderFits();
    if (!fits)
        m_enabledEmptyView = false;
    const bool on = (!isEnabled() || m_enabledEmptyView) && fits;
    m_model->setPlaceholder(on, palette().color(QPalette::Active, QPalette::Text));
    horizontalHeader()->setVisible(m_model->fixedRows() == 1 && !on);
    if (on)
        setColumnWidth(0, std::max(viewport()->width(), columnWidth(0)));
}

void FlexGrid::setHeadingWords(const QHash<QString, QString> &words)
{
    m_model->setHeadingWords(words);
}

void FlexGrid::showEmptyView(const QString &heading, bool takesInput)
{
    setRows(0);
    setCols(0);
    Clear();
    setRows(2);
    setFixedRows(1);
    setFormatString(heading);
    m_enabledEmptyView = takesInput;
    setEnabled(takesInput);
    updatePlaceholder();
}

bool FlexGrid::hasPlaceholderRow() const
{
    return m_model->placeholder();
}

void FlexGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        updatePlaceholder();
}

void FlexGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    if (m_model->placeholder())
        updatePlaceholder();
}

int FlexGrid::Rows() const
{
    return m_model->gridRows();
}

void FlexGrid::setRows(int rows)
{
    rows = std::max(rows, 0);
    m_model->resize(rows, m_model->gridCols());
    structureChanged();
}

int FlexGrid::Cols() const
{
    return m_model->gridCols();
}

void FlexGrid::setCols(int cols)
{
    cols = std::max(cols, 0);
    const int old = m_model->gridCols();
    m_model->resize(m_model->gridRows(), cols);
    m_colWidths.resize(cols);
    const int defaultTwips = qRound(horizontalHeader()->defaultSectionSize() * TwipsPerPixelX());
    for (int c = old; c < cols; ++c)
        m_colWidths[c] = defaultTwips;
    structureChanged();
}

int FlexGrid::FixedRows() const
{
    return m_model->fixedRows();
}

void FlexGrid::setFixedRows(int fixedRows)
{
    fixedRows = std::clamp(fixedRows, 0, std::min(1, Rows()));
    if (fixedRows == m_model->fixedRows())
        return;
    m_model->setFixedRows(fixedRows);
    structureChanged();
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    return m_model->text(row, col);
}

QString FlexGrid::cellText(int row, const QString &column) const
{
    for (int c = 0; c < Cols(); ++c) {
        if (m_model->text(0, c).compare(column, Qt::CaseInsensitive) == 0)
            return m_model->text(row, c);
    }
    return QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
        return;
    m_model->setText(row, col, text);
    updatePlaceholder();
}

int FlexGrid::LongestText(int col) const
{
    return m_model->longest(col);
}

void FlexGrid::measureColumns(const QList<int> &cols) const
{
    m_model->measure(cols);
}

int FlexGrid::ColWidth(int col) const
{
    return m_colWidths.value(col, 0);
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= m_colWidths.size())
        return;
    m_colWidths[col] = std::max(twips, 0);
    applyWidth(col);
    updatePlaceholder();
}

void FlexGrid::applyWidth(int col)
{
    if (m_model->batching()) {
        m_widthsPending = true;
        return;
    }
    const int twips = m_colWidths.at(col);
    const int pixels = twips == 0 ? 0 : std::max(1, qRound(twips / TwipsPerPixelX()));
    // The header is asked only for a change: each call makes it lay its sections out.
    if (m_shownWidths.value(col, -1) == pixels)
        return;
    if (pixels == 0) {
        setColumnHidden(col, true);
    } else {
        setColumnHidden(col, false);
        setColumnWidth(col, pixels);
    }
    if (col < m_shownWidths.size())
        m_shownWidths[col] = pixels;
}

void FlexGrid::setWrapsLines(bool on)
{
    if (m_wrapsLines == on)
        return;
    m_wrapsLines = on;
    setWordWrap(on);
    if (!on) {
        verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        return;
    }
    // Rows follow their cells, whatever changes the text or the widths.
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void FlexGrid::applyAllWidths()
{
    if (m_model->batching()) {
        m_widthsPending = true;
        return;
    }
    // A model reset gives the header fresh sections: put the widths back.
    for (int c = 0; c < m_colWidths.size(); ++c)
        applyWidth(c);
    updatePlaceholder();
}

int FlexGrid::HeadingWidth(int col) const
{
    const QString text = m_model->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    if (text.trimmed().isEmpty())
        return 0;
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, headerTextPixels(line.trimmed()));
    return qRound((widest + 2 * HeaderPaddingPixels) * TwipsPerPixelX());
}

int FlexGrid::Width() const
{
    return qRound(width() * TwipsPerPixelX());
}

double FlexGrid::TwipsPerPixelX() const
{
    return 1440.0 / logicalDpiX();
}

QColor FlexGrid::CellForeColor(int row, int col) const
{
    return m_model->colour(row, col);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor &colour)
{
    m_model->setColour(row, col, colour);
}

Qt::Alignment FlexGrid::ColAlignment(int col) const
{
    return m_model->alignmentOf(col);
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    m_model->setAlignment(col, alignment);
}

int FlexGrid::Row() const
{
    const_cast<FlexGrid *>(this)->settle();
    const int row = currentIndex().row();
    return row < 0 ? FixedRows() : row + FixedRows();
}

void FlexGrid::setRow(int row)
{
    settle();
    const int target = row - FixedRows();
    if (target < 0 || target >= m_model->rowCount() || Cols() == 0)
        return;
    setCurrentIndex(m_model->index(target, std::clamp(Col(), 0, Cols() - 1)));
}

int FlexGrid::Col() const
{
    const_cast<FlexGrid *>(this)->settle();
    return std::max(currentIndex().column(), 0);
}

void FlexGrid::setCol(int col)
{
    settle();
    if (col < 0 || col >= Cols() || m_model->rowCount() == 0)
        return;
    setCurrentIndex(m_model->index(std::max(currentIndex().row(), 0), col));
}

int FlexGrid::ColSel() const
{
    const_cast<FlexGrid *>(this)->settle();
    const int row = currentIndex().row();
    const int col = Col();
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        if (range.top() <= row && row <= range.bottom() && range.left() <= col && col <= range.right())
            return range.right() > col ? range.right() : range.left();
    }
    return col;
}

void FlexGrid::setColSel(int col)
{
    settle();
    const int row = currentIndex().row();
    if (row < 0 || col < 0 || col >= Cols())
        return;
    const QItemSelection range(m_model->index(row, std::min(Col(), col)), m_model->index(row, std::max(Col(), col)));
    selectionModel()->select(range, QItemSelectionModel::ClearAndSelect);
}

void FlexGrid::setScrollBars(int scrollBars)
{
    m_scrollBars = scrollBars;
    setHorizontalScrollBarPolicy((scrollBars & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy((scrollBars & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

double FlexGrid::FontSize() const
{
    return font().pointSizeF();
}

void FlexGrid::setFontSize(double points)
{
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void FlexGrid::setFormatString(const QString &format)
{
    m_formatString = format;
    const QStringList headers = format.section(u';', 0, 0).split(u'|');
    setCols(int(headers.size()));
    for (int c = 0; c < int(headers.size()); ++c) {
        const QString text = withoutAlignmentMark(headers.at(c));
        setTextMatrix(0, c, text);
        const int pixels = headerTextPixels(text) + 2 * HeaderPaddingPixels;
        setColWidth(c, qRound(pixels * TwipsPerPixelX()));
    }
}

int FlexGrid::headerTextPixels(const QString &text) const
{
    // A grid shows the same few headings again and again (its lists' headings, its empty
    // view's line): each is measured once in the header's font.
    const QFont font = horizontalHeader()->font();
    const int dpi = horizontalHeader()->logicalDpiX();
    if (font != m_headerFont || dpi != m_headerDpi || m_headerWidths.size() > 64) {
        m_headerFont = font;
        m_headerDpi = dpi;
        m_headerWidths.clear();
    }
    auto width = m_headerWidths.constFind(text);
    if (width == m_headerWidths.constEnd())
        width = m_headerWidths.insert(text, QFontMetrics(font, horizontalHeader()).horizontalAdvance(text));
    return *width;
}

void FlexGrid::Clear()
{
    m_model->clear();
    structureChanged();
}

} // namespace Ui
