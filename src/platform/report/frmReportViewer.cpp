/*
 * Shows a rendered report Document in its own window, with a toolbar, a group tree that can be
 * hidden, and a scroll area holding a PageCanvas that paints the pages stacked one under another.
 * Every kind of navigation (the buttons, tree clicks, and the Page Up and Page Down keys) goes
 * through showPage, which sets the vertical scroll value from PageCanvas::pageTop. The page label
 * is worked out again from that scroll value. A zoom change sets a new canvas scale and then
 * returns to the page that was current. Printing and PDF export are handed to the Document, and
 * any ReportError is shown in a message box.
 */
#include "platform/report/frmReportViewer.h"

#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/modReports.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Report {

// The pages one under the other, each painted when it comes into view.
class PageCanvas : public QWidget {
public:
    // Keeps a reference to the document, not a copy, so the document must stay alive for as long
    // as the canvas paints.
    PageCanvas(const Document &document, QWidget *parent)
        : QWidget(parent)
        , m_document(document)
    {
        // Every paint covers its whole rectangle (grey background, then the pages), so Qt does not
        // need to clear it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setObjectName(QStringLiteral("pageCanvas"));
    }

    // Screen pixels per unit.
    void setScale(double scale)
    {
        m_scale = scale;
        const QSizeF page = m_document.pageSize() * m_scale;
        const int pages = std::max(1, m_document.pageCount());
        // The width is one page plus a gap on each side; the height is every page with a gap below
        // it, plus one gap on top. Example: a page of 8500×11000 units at scale 0.1 is 850×1100
        // px, so 3 pages give 882 × (3×1116+16) = 882×3364. max(1, …) keeps the size of one page
        // even when there are none.
        resize(int(page.width()) + 2 * kGap, pages * (int(page.height()) + kGap) + kGap);
        update();
    }
    double scale() const { return m_scale; }
    // Example: with 1100 px pages, page 2 starts at 16 + 2×1116 = 2248.
    int pageTop(int page) const { return kGap + page * (int(m_document.pageSize().height() * m_scale) + kGap); }
    int pageAt(int y) const
    {
        const int step = int(m_document.pageSize().height() * m_scale) + kGap;
        // Taking off half a gap counts the gap above a page as part of that page. The result is
        // clamped to valid indexes, giving 0 when there are no pages. Example: y = 2248 gives
        // (2248−8)/1116 = 2.
        return std::clamp((y - kGap / 2) / std::max(1, step), 0, std::max(0, m_document.pageCount() - 1));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(0x80, 0x80, 0x80));
        const QSizeF size = m_document.pageSize() * m_scale;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Starts at the page under the top of the dirty rectangle and stops at the first page that
        // begins below its bottom, so only the pages in view are painted.
        for (int i = pageAt(event->rect().top()); i < m_document.pageCount(); ++i) {
            const QRect rect(kGap, pageTop(i), int(size.width()), int(size.height()));
            if (rect.top() > event->rect().bottom())
                break;
            // A shadow, offset 3 px, is drawn before the white page so it shows only at the right
            // and bottom edges.
            painter.fillRect(rect.translated(3, 3), QColor(0x50, 0x50, 0x50));
            painter.fillRect(rect, Qt::white);
            painter.save();
            painter.setClipRect(rect);
            painter.translate(rect.topLeft());
            // After clipping, moving to the page corner and scaling, paintPage draws in document
            // units; restore undoes all of this before the next page.
            painter.scale(m_scale, m_scale);
            m_document.paintPage(painter, i);
            painter.restore();
        }
    }

private:
    static constexpr int kGap = 16;
    const Document &m_document;
    // Replaced by the setZoom(0) call at the end of the constructor.
    double m_scale = 0.1;
};

} // namespace Report

namespace {

// Each entry's position matches the item index in the zoom combo box, which setZoom receives.
const int kZooms[] = {0, 50, 75, 100, 125, 150, 200}; // 0: the page's width fits the window

// With TabFocus a click does not take focus, so focus stays on the scroll area, whose event filter
// turns Page Up and Page Down into page turns. autoDefault off keeps Enter from pressing a button.
QPushButton *toolButton(const QString &name, const QString &text, QWidget *parent, QLayout *layout)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(button);
    return button;
}

} // namespace

frmReportViewer::frmReportViewer(std::shared_ptr<Report::Report> report, Report::Document document, QWidget *parent)
    : QDialog(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
            | Qt::WindowCloseButtonHint)
    , m_report(std::move(report))
    , m_document(std::move(document))
{
    setObjectName(QStringLiteral("frmReportViewer"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    auto *bar = new QHBoxLayout;
    layout->addLayout(bar);
    auto *print = toolButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print..."), this, bar);
    auto *save = toolButton(QStringLiteral("cmdSavePdf"), QStringLiteral("&Save as PDF..."), this, bar);
    auto *tree = toolButton(QStringLiteral("cmdGroupTree"), QStringLiteral("&Group Tree"), this, bar);
    tree->setCheckable(true);
    bar->addSpacing(16);
    auto *first = toolButton(QStringLiteral("cmdFirstPage"), QStringLiteral("|<"), this, bar);
    auto *previous = toolButton(QStringLiteral("cmdPreviousPage"), QStringLiteral("<"), this, bar);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    // Sized for four-digit page numbers, so the label keeps its width while paging.
    m_pageLabel->setMinimumWidth(
        m_pageLabel->fontMetrics().horizontalAdvance(QStringLiteral("Page 9999 of 9999")) + 12);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_pageLabel);
    auto *next = toolButton(QStringLiteral("cmdNextPage"), QStringLiteral(">"), this, bar);
    auto *last = toolButton(QStringLiteral("cmdLastPage"), QStringLiteral(">|"), this, bar);
    bar->addSpacing(16);
    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("cboZoom"));
    m_zoom->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int z : kZooms)
        m_zoom->addItem(z == 0 ? QStringLiteral("Page Width") : QStringLiteral("%1%").arg(z));
    bar->addWidget(m_zoom);
    bar->addStretch();
    auto *close = toolButton(QStringLiteral("cmdClose"), QStringLiteral("&Close"), this, bar);

    auto *splitter = new QSplitter(this);
    layout->addWidget(splitter, 1);
    m_tree = new QTreeWidget(splitter);
    m_tree->setObjectName(QStringLiteral("treeGroups"));
    m_tree->setHeaderHidden(true);
    QList<QTreeWidgetItem *> parents;
    for (const Report::Document::TreeEntry &entry : m_document.tree()) {
        // parents holds the latest item at each level, and an entry at level L cuts it down to L
        // items. With levels 0,1,1,0, both level-1 entries become children of the first entry, and
        // the last entry is top-level again. A level that jumps by more than one is attached to
        // the deepest item there is.
        parents.resize(std::min<qsizetype>(parents.size(), entry.level));
        auto *item = parents.isEmpty() ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(parents.last());
        item->setText(0, entry.text);
        // Read back by showGroup as the page and the top offset in units.
        item->setData(0, Qt::UserRole, entry.page);
        item->setData(0, Qt::UserRole + 1, entry.top);
        parents.append(item);
    }
    m_tree->expandAll();
    m_scroll = new QScrollArea(splitter);
    m_scroll->setObjectName(QStringLiteral("scrPages"));
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_canvas = new Report::PageCanvas(m_document, m_scroll);
    m_scroll->setWidget(m_canvas);
    m_scroll->viewport()->installEventFilter(this);
    // Key presses may arrive at either the area or its viewport, so both are filtered; resizes of
    // the viewport also drive the Page Width refit.
    m_scroll->installEventFilter(this);
    m_scroll->setFocusPolicy(Qt::StrongFocus);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 1000});

    connect(print, &QPushButton::clicked, this, &frmReportViewer::printReport);
    connect(save, &QPushButton::clicked, this, &frmReportViewer::saveAsPdf);
    connect(tree, &QPushButton::toggled, m_tree, &QWidget::setVisible);
    connect(first, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(previous, &QPushButton::clicked, this, [this] { showPage(currentPage() - 1); });
    connect(next, &QPushButton::clicked, this, [this] { showPage(currentPage() + 1); });
    connect(last, &QPushButton::clicked, this, [this] { showPage(m_document.pageCount() - 1); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Passes the combo index, which indexes kZooms.
    connect(m_zoom, &QComboBox::currentIndexChanged, this, &frmReportViewer::setZoom);
    const auto showGroup = [this](QTreeWidgetItem *item) {
        showPage(item->data(0, Qt::UserRole).toInt(), item->data(0, Qt::UserRole + 1).toDouble());
    };
    connect(m_tree, &QTreeWidget::itemActivated, this, showGroup);
    // Both a single click and activation (double click or Enter) move to the group.
    connect(m_tree, &QTreeWidget::itemClicked, this, showGroup);
    // Keeps the label in step with any scrolling, including the mouse wheel and the scroll bar.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &frmReportViewer::updatePageLabel);
    new QShortcut(QKeySequence::Print, this, this, &frmReportViewer::printReport);
    new QShortcut(QKeySequence::Save, this, this, &frmReportViewer::saveAsPdf);

    m_tree->setVisible(false);
    // With no tree entries the button stays disabled; setShowGroupTree also refuses to show an
    // empty tree.
    tree->setEnabled(!m_document.tree().isEmpty());
    resize(1000, 760);
    // The combo box was already on item 0 when its first item was added, before the connection
    // existed, so the first fit needs this direct call.
    setZoom(0);
    m_scroll->setFocus();
}

frmReportViewer::~frmReportViewer() = default;

void frmReportViewer::setShowGroupTree(bool show)
{
    const bool visible = show && !m_document.tree().isEmpty();
    m_tree->setVisible(visible);
    // Found by the object name given in the constructor, so the button's checked state follows the
    // tree's visibility.
    if (auto *button = findChild<QPushButton *>(QStringLiteral("cmdGroupTree")))
        button->setChecked(visible);
}

int frmReportViewer::currentPage() const
{
    // The 16 matches the canvas gap. After showPage(2) the scroll value is 2248−8 = 2240, and
    // pageAt(2256) gives (2248)/1116 = 2, so the page just scrolled to counts as current.
    return m_canvas->pageAt(m_scroll->verticalScrollBar()->value() + 16);
}

void frmReportViewer::showPage(int page, double top)
{
    // Clamped, so -1 or a number past the last page stays in range; with no pages it gives 0.
    page = std::clamp(page, 0, std::max(0, m_document.pageCount() - 1));
    // A group's heading comes to the top of the view; a page shows from its top edge.
    const int offset = top > 0 ? int(top * m_canvas->scale()) - 4 : -8;
    m_scroll->verticalScrollBar()->setValue(m_canvas->pageTop(page) + offset);
    // Called directly because valueChanged does not fire when the scroll value stays the same.
    updatePageLabel();
}

void frmReportViewer::updatePageLabel()
{
    m_pageLabel->setText(QStringLiteral("Page %1 of %2").arg(currentPage() + 1).arg(m_document.pageCount()));
}

void frmReportViewer::setZoom(int index)
{
    // Read before the scale changes, so the same page is shown afterwards.
    const int page = currentPage();
    // Screen pixels per document unit at 100%.
    const double screenUnits = logicalDpiX() / Report::Document::kUnitsPerInch;
    // The clamp turns an index of -1 (a combo box with no current item) into Page Width.
    const int zoom = kZooms[std::clamp(index, 0, int(std::size(kZooms)) - 1)];
    double scale = screenUnits * zoom / 100.0;
    if (zoom == 0) {
        // Leaves 40 px, which covers the canvas's two 16 px side gaps, and never less than 200 px.
        // Example: a 1000 px viewport and an 8500-unit page give 960/8500 ≈ 0.113.
        const int width = std::max(200, m_scroll->viewport()->width() - 40);
        scale = width / m_document.pageSize().width();
    }
    m_canvas->setScale(scale);
    showPage(page);
}

void frmReportViewer::printReport()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(m_document.pageLayout());
    printer.setDocName(windowTitle());
    // The range covers every page by default; max(1, …) keeps it valid when there are no pages.
    printer.setFromTo(1, std::max(1, m_document.pageCount()));
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    dialog.setMinMax(1, std::max(1, m_document.pageCount()));
    if (Ui::Dialogs::instance().execModal(dialog) != QDialog::Accepted)
        return;
    try {
        // A ReportError here is reported and the viewer stays open.
        m_document.print(printer);
    } catch (const Report::ReportError &e) {
        Ui::Dialogs::instance().message(e.message(), Ui::Msg::OkOnly | Ui::Msg::Critical, QStringLiteral("Report"));
    }
}

void frmReportViewer::saveAsPdf()
{
    QString name = windowTitle().trimmed();
    for (QChar &c : name) {
        // Any character that is not a letter, digit, blank or hyphen becomes a blank, and
        // simplified() then merges the runs of blanks: "Sales: Q1/East" becomes "Sales Q1 East".
        if (!c.isLetterOrNumber() && c != QLatin1Char(' ') && c != QLatin1Char('-'))
            c = QLatin1Char(' ');
    }
    name = name.simplified();
    if (name.isEmpty())
        name = QStringLiteral("Report");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(this, QStringLiteral("Save the Report as PDF"), folder, QStringLiteral("PDF Files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("dlgSavePdf"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(name + QStringLiteral(".pdf"));
    if (Ui::Dialogs::instance().execModal(dialog) != QDialog::Accepted)
        return;
    // value(0) gives an empty path when nothing was selected.
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return;
    try {
        m_document.writePdf(path, windowTitle());
    } catch (const Report::ReportError &e) {
        Ui::Dialogs::instance().message(e.message(), Ui::Msg::OkOnly | Ui::Msg::Critical, QStringLiteral("Report"));
    }
}

bool frmReportViewer::eventFilter(QObject *watched, QEvent *event)
{
    // Page Down and Page Up turn the page rather than scroll a screenful.
    if ((watched == m_scroll || watched == m_scroll->viewport()) && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only plain keys are taken, so modified keys such as Ctrl+Page Down keep their default
        // handling.
        if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp)) {
            showPage(currentPage() + (key->key() == Qt::Key_PageDown ? 1 : -1));
            // Returning true consumes the event, so the scroll area does not also scroll a
            // screenful.
            return true;
        }
    }
    // At "Page Width" the page keeps the width of the view.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && m_zoom->currentIndex() == 0)
        QTimer::singleShot(0, this, [this] { setZoom(0); });
    return QDialog::eventFilter(watched, event);
}

void frmReportViewer::closeEvent(QCloseEvent *event)
{
    // Closing any viewer releases the report last prepared; this viewer keeps its own.
    gReport.reset();
    QDialog::closeEvent(event);
}
