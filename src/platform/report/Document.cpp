#include "platform/report/Document.h"

#include "platform/report/PdfFile.h"
#include "platform/report/ReportError.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPrinter>

namespace Report {

namespace {

QString pageText(QString text, int page, int pages)
{
    text.replace(QLatin1String("{#page}"), QString::number(page + 1));
    text.replace(QLatin1String("{#pages}"), QString::number(pages));
    return text;
}

} // namespace

Document::Document(QPageLayout layout, QList<QFont> fonts)
    : m_layout(std::move(layout))
    , m_fonts(std::move(fonts))
{
}

QSizeF Document::pageSize() const
{
    const QRectF full = m_layout.fullRect(QPageLayout::Inch);
    return full.size() * kUnitsPerInch;
}

void Document::paintPage(QPainter &painter, int index) const
{
    if (index < 0 || index >= m_pages.size())
        return;
    const Page &page = m_pages.at(index);
    painter.save();
    painter.setPen(QPen(Qt::black, 4)); // rules of 1/180 inch
    for (const QLineF &rule : page.rules)
        painter.drawLine(rule);
    // The texts of one line in one font go out as one glyph run: a PDF then holds one
    // text object per line rather than one per cell.
    if (m_rawFonts.isEmpty()) {
        for (const QFont &font : m_fonts)
            m_rawFonts.append(QRawFont::fromFont(font));
    }
    QList<quint32> glyphs;
    QList<QPointF> positions;
    int runFont = -1;
    double runY = 0;
    const auto flush = [&] {
        if (glyphs.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(m_rawFonts.at(runFont));
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter.drawGlyphRun(QPointF(), run);
        glyphs.clear();
        positions.clear();
    };
    for (const Text &t : page.texts) {
        if (t.font != runFont || t.baseline.y() != runY) {
            flush();
            runFont = t.font;
            runY = t.baseline.y();
        }
        const QRawFont &raw = m_rawFonts.at(runFont);
        const QList<quint32> indexes = raw.glyphIndexesForString(t.text);
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics);
        double x = t.baseline.x();
        for (qsizetype g = 0; g < indexes.size(); ++g) {
            glyphs.append(indexes.at(g));
            positions.append(QPointF(x, runY));
            x += advances.at(g).x();
        }
    }
    flush();
    for (const PageField &f : page.fields) {
        painter.setFont(m_fonts.at(f.font));
        painter.drawText(f.rect, int(f.align | Qt::AlignVCenter), pageText(f.text, index, pageCount()));
    }
    painter.restore();
}

template <class Device> void Document::paintRange(QPainter &painter, Device &device, int from, int to) const
{
    const double scale = device.resolution() / kUnitsPerInch;
    painter.scale(scale, scale);
    for (int i = from; i <= to; ++i) {
        if (i > from)
            device.newPage();
        paintPage(painter, i);
    }
}

void Document::writePdf(const QString &path, const QString &title) const
{
    writePdfFile(*this, path, title);
}

void Document::print(QPrinter &printer) const
{
    printer.setFullPage(true);
    int from = 0;
    int to = pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage() - 1;
        to = std::min(to, printer.toPage() - 1);
    }
    if (to < from)
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QStringLiteral("The printer could not be started."));
    paintRange(painter, printer, from, to);
    painter.end();
}

} // namespace Report
