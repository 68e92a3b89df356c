/*
 * Holds a laid-out report as pages of texts, page fields and rules, all in 1/720-inch units from
 * the page's top left, and paints them on any device. fieldText fills in a page field's number and
 * places it on its line; textBoxes and paintPage both use it, so the boxes match what is painted.
 * paintRange scales the painter from units to the device's resolution and moves the device from
 * page to page. writePdf and print both go through paintRange: writePdf paints the whole report
 * into memory, then saves it with tagged font names, and print paints only the range the printer
 * selects.
 */
#include "platform/report/Document.h"

#include "platform/report/PdfFontNames.h"
#include "platform/report/ReportError.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace Report {

namespace {

QString pageText(QString text, int page, int pages)
{
    // Pages count from 0, so {#page} shows page + 1; the page at index 2 of 5 shows "3" and "5".
    text.replace(QLatin1String("{#page}"), QString::number(page + 1));
    text.replace(QLatin1String("{#pages}"), QString::number(pages));
    return text;
}

bool isBlank(QChar c)
{
    return c.isSpace();
}

} // namespace

Document::Document(QPageLayout layout, QList<Typeface> fonts)
    : m_layout(std::move(layout))
    , m_fonts(std::move(fonts))
{
}

QSizeF Document::pageSize() const
{
    const QRectF full = m_layout.fullRect(QPageLayout::Inch);
    // Multiplies the paper's size in inches by 720: an 8.5 x 11 inch page is 6120 x 7920 units.
    return full.size() * kUnitsPerInch;
}

QString Document::fieldText(const PageField &field, int index, QPointF *origin) const
{
    const Page &page = m_pages.at(index);
    const QString text
        = page.of > 0 ? pageText(field.text, page.number, page.of) : pageText(field.text, index, pageCount());
    const Typeface &font = m_fonts.at(field.font);
    const double width = font.advance(text);
    double x = field.rect.left();
    // Right alignment ends the text at the rect's right edge; centring splits the space left over,
    // so a 400-unit text in a 1000-unit rect starts 300 units in.
    if (field.align & Qt::AlignRight)
        x = field.rect.right() - width;
    else if (field.align & Qt::AlignHCenter)
        x = field.rect.left() + (field.rect.width() - width) / 2;
    // Centres the font's height in the rect, then adds the ascent to reach the baseline.
    const double baseline = field.rect.top() + (field.rect.height() - font.height()) / 2 + font.ascent();
    *origin = QPointF(x, baseline);
    return text;
}

QList<Document::TextBox> Document::textBoxes(int index) const
{
    QList<TextBox> boxes;
    if (index < 0 || index >= m_pages.size())
        return boxes;
    const auto add = [&](const QString &text, QPointF origin, quint8 fontIndex) {
        qsizetype first = 0;
        qsizetype last = text.size();
        // Skips blanks at both ends, but measures the leading ones, so the box starts where the
        // first visible character is painted.
        while (first < last && isBlank(text.at(first)))
            ++first;
        while (last > first && isBlank(text.at(last - 1)))
            --last;
        // An all-blank text has no ink and gets no box.
        if (first == last)
            return;
        const Typeface &font = m_fonts.at(fontIndex);
        const double left = origin.x() + font.advance(QStringView(text).left(first));
        const double width = font.advance(QStringView(text).mid(first, last - first));
        boxes.append(
            TextBox{QRectF(left, origin.y() - font.ascent(), width, font.height()), text.mid(first, last - first)});
    };
    const Page &page = m_pages.at(index);
    for (const Text &t : page.texts)
        add(t.text, t.baseline, t.font);
    for (const PageField &f : page.fields) {
        QPointF origin;
        const QString text = fieldText(f, index, &origin);
        add(text, origin, f.font);
    }
    return boxes;
}

void Document::paintPage(QPainter &painter, int index) const
{
    if (index < 0 || index >= m_pages.size())
        return;
    const Page &page = m_pages.at(index);
    // The pen is set per rule, so save() and restore() keep those changes from leaking to the
    // caller's painter.
    painter.save();
    for (const Rule &rule : page.rules) {
        painter.setPen(QPen(Qt::black, rule.width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(rule.line);
    }
    // The texts of a page go out as one glyph run per face: a PDF then holds a few text
    // objects per page rather than one per cell.
    QList<Typeface::Glyphs> glyphs(m_fonts.size());
    for (const Text &t : page.texts)
        m_fonts.at(t.font).appendGlyphs(t.text, t.baseline, glyphs[t.font]);
    for (const PageField &f : page.fields) {
        QPointF origin;
        const QString text = fieldText(f, index, &origin);
        m_fonts.at(f.font).appendGlyphs(text, origin, glyphs[f.font]);
    }
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // Each font keeps two sets of glyph indexes and positions, one per face(0) and face(1);
        // each set that is not empty goes out as its own run.
        for (int face = 0; face < 2; ++face) {
            if (glyphs.at(i).indexes[face].isEmpty())
                continue;
            QGlyphRun run;
            run.setRawFont(m_fonts.at(i).face(face));
            run.setGlyphIndexes(glyphs.at(i).indexes[face]);
            run.setPositions(glyphs.at(i).positions[face]);
            // The positions collected are already page coordinates, so the run is drawn from the
            // origin.
            painter.drawGlyphRun(QPointF(), run);
        }
    }
    painter.restore();
}

template <class Device> void Document::paintRange(QPainter &painter, Device &device, int from, int to) const
{
    // Maps units to device pixels: a 300-dpi printer scales by 300/720, and writePdf's writer, set
    // to 720, scales by 1.
    const double scale = device.resolution() / kUnitsPerInch;
    painter.scale(scale, scale);
    for (int i = from; i <= to; ++i) {
        // The device begins on its first page, so newPage() is only called between pages.
        if (i > from)
            device.newPage();
        paintPage(painter, i);
    }
}

void Document::writePdf(const QString &path, const QString &title) const
{
    const QFileInfo info(path);
    if (info.exists() && !info.isWritable())
        throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(path));
    // The writer writes into memory: its file gets the subset tags in its font names
    // (tagSubsetFontNames) before it goes to the disk.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Calvor Mirrane"));
    writer.setResolution(int(kUnitsPerInch));
    QPageLayout layout = m_layout;
    // With no margins, the writer's origin is the paper's corner, where page coordinates start.
    layout.setMinimumMargins(QMarginsF());
    layout.setMargins(QMarginsF());
    writer.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(path));
    // An empty report still paints the range 0..0; paintPage skips the missing page, which leaves
    // one blank page.
    paintRange(painter, writer, 0, std::max(0, pageCount() - 1));
    if (!painter.end())
        throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(path));
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(tagSubsetFontNames(buffer.data())) < 0 || !file.commit())
        throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(path));
}

void Document::print(QPrinter &printer) const
{
    // Full-page mode puts the painter's origin at the paper's corner, matching the unit
    // coordinates.
    printer.setFullPage(true);
    int from = 0;
    int to = pageCount() - 1;
    // The printer's pages count from 1, and 0 means no range was chosen: a range of 2 to 4 paints
    // indexes 1 to 3, cut at the last page.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage() - 1;
        to = std::min(to, printer.toPage() - 1);
    }
    // An empty report (to = -1) or a range past the last page prints nothing and starts no job.
    if (to < from)
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QStringLiteral("The printer could not be started."));
    paintRange(painter, printer, from, to);
    painter.end();
}

} // namespace Report
