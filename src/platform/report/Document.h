#pragma once

#include "platform/report/Typeface.h"

#include <QLineF>
#include <QList>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class QPrinter;

namespace Report {

// A laid-out report: its pages as text and rule items, ready to paint on any device.
// Page coordinates are in units of 1/720 inch from the page's top left corner.
class Document {
public:
    static constexpr double kUnitsPerInch = 720.0;

    struct Text {
        QPointF baseline; // start of the text's base line
        QString text;
        quint8 font = 0; // index into fonts()
    };
    // A text that shows the page number or count, placed when painted.
    struct PageField {
        QRectF rect;
        QString text; // with {#page} and {#pages}
        quint8 font = 0;
        Qt::Alignment align = Qt::AlignLeft;
    };
    struct Rule {
        QLineF line;
        double width = 4; // units: 4 is 1/180 inch
    };
    struct Page {
        QList<Text> texts;
        QList<PageField> fields;
        QList<Rule> rules;
        // The page's number within its document (from 0) and the document's page count:
        // {#page} and {#pages}. A report that prints one document per group (a service
        // record per employee) counts each document's pages on their own.
        int number = 0;
        int of = 0; // 0: the page's place in the whole report
    };
    // Where a text of a page prints: the box of its ink from the left of its first
    // character that is not a blank to the right of its last, from the face's ascent
    // above the base line to its descent below.
    struct TextBox {
        QRectF rect;
        QString text;
    };
    // One entry of the group tree: a group's value, its depth (0 outermost), the page
    // (from 0) where it starts and the top of its header on that page (units).
    struct TreeEntry {
        QString text;
        int level = 0;
        int page = 0;
        double top = 0;
    };

    Document() = default;
    Document(QPageLayout layout, QList<Typeface> fonts);

    const QPageLayout &pageLayout() const { return m_layout; }
    QSizeF pageSize() const; // in units
    int pageCount() const { return int(m_pages.size()); }
    const QList<Page> &pages() const { return m_pages; }
    const QList<TreeEntry> &tree() const { return m_tree; }
    const QList<Typeface> &fonts() const { return m_fonts; }

    // The boxes of the texts of page `index` (page numbers filled in), as painted.
    QList<TextBox> textBoxes(int index) const;

    // Paints page `index` with the painter's current transform mapping units to the device.
    void paintPage(QPainter &painter, int index) const;
    // Writes the whole report as a PDF file (fonts embedded, text searchable). Throws
    // ReportError when the file cannot be written.
    void writePdf(const QString &path, const QString &title) const;
    // Prints the pages the printer's range selects (all by default).
    void print(QPrinter &printer) const;

    // For the layout engine.
    QList<Page> &pagesForLayout() { return m_pages; }
    QList<TreeEntry> &treeForLayout() { return m_tree; }

private:
    // The text of a page field on page `index` and its base line's start.
    QString fieldText(const PageField &field, int index, QPointF *origin) const;
    // Paints pages from..to (from 0) on a device that begun with `painter`; newPage()
    // moves the device on to its next page.
    template <class Device> void paintRange(QPainter &painter, Device &device, int from, int to) const;

    QPageLayout m_layout;
    QList<Typeface> m_fonts;
    QList<Page> m_pages;
    QList<TreeEntry> m_tree;
};

} // namespace Report
