/*
 * Writes a laid-out Document as a PDF by hand. writePdfFile builds one content stream per page:
 * the rules as stroked lines, then the texts and page fields inside one BT/ET block. A Writer
 * collects numbered objects and emits the header, the objects, the cross-reference table and the
 * trailer at the end. The catalog and page-tree objects are reserved first with empty bodies and
 * filled by set() once every page exists, so that pages and the trailer can refer to them early.
 * Coordinates are scaled from document units to points, and y is flipped because PDF counts up
 * from the page's bottom.
 */
#include "platform/report/PdfFile.h"

#include "platform/report/Document.h"
#include "platform/report/ReportError.h"

#include <QFile>
#include <QFontMetricsF>
#include <QSaveFile>

#include <charconv>

namespace Report {

namespace {

// A text as a PDF string in WinAnsi (Latin-1 for what the reports print); characters the
// encoding lacks print as '?'.
void appendString(QByteArray &out, QStringView text)
{
    out += '(';
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Parentheses and backslash delimit or escape a PDF literal string, so each one gets a
        // backslash before it.
        if (u == u'(' || u == u')' || u == u'\\') {
            out += '\\';
            out += char(u);
        } else if (u < 0x20) {
            out += ' ';
        } else if (u < 0x100) {
            out += char(u);
        } else if (u == 0x2026) {
            out += '\x85'; // the ellipsis of a cut text
        } else {
            out += '?';
        }
    }
    out += ')';
}

// Fixed notation with two decimals, whatever the locale, so 12.3456 gives "12.35" and 3 gives
// "3.00".
void appendNumber(QByteArray &out, double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    out.append(buffer, result.ptr - buffer);
}

// `page` counts from zero, so on the first of three pages "{#page} of {#pages}" reads "1 of 3".
QString pageText(QString text, int page, int pages)
{
    text.replace(QLatin1String("{#page}"), QString::number(page + 1));
    text.replace(QLatin1String("{#pages}"), QString::number(pages));
    return text;
}

class Writer {
public:
    // Object numbers start at 1 and are the list position plus one; the new object's number is
    // returned so it can be referenced.
    int add(const QByteArray &body)
    {
        m_objects << body;
        return int(m_objects.size());
    }
    // Replaces the body of an object reserved earlier by add, keeping its number.
    void set(int object, const QByteArray &body) { m_objects[object - 1] = body; }

    // Each object's byte offset is noted as it is appended. The table lists object 0 as the free
    // head entry, then one 20-byte in-use entry per object with its offset padded to 10 digits.
    // startxref gives the table's own offset.
    QByteArray file(int catalog, int info) const
    {
        QByteArray out("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
        QList<qsizetype> offsets;
        for (qsizetype i = 0; i < m_objects.size(); ++i) {
            offsets << out.size();
            out += QByteArray::number(i + 1) + " 0 obj\n" + m_objects.at(i) + "\nendobj\n";
        }
        const qsizetype xref = out.size();
        out += "xref\n0 " + QByteArray::number(m_objects.size() + 1) + "\n0000000000 65535 f \n";
        for (qsizetype offset : offsets)
            out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        out += "trailer\n<< /Size " + QByteArray::number(m_objects.size() + 1) + " /Root " + QByteArray::number(catalog)
            + " 0 R /Info " + QByteArray::number(info) + " 0 R >>\nstartxref\n" + QByteArray::number(xref)
            + "\n%%EOF\n";
        return out;
    }

private:
    QList<QByteArray> m_objects;
};

QByteArray stream(const QByteArray &content)
{
    // qCompress gives a zlib stream after a four-byte length.
    const QByteArray packed = qCompress(content, 1).mid(4);
    // Length is the byte count of the compressed data without the dropped prefix; level 1 trades
    // size for speed.
    return "<< /Length " + QByteArray::number(packed.size()) + " /Filter /FlateDecode >>\nstream\n" + packed
        + "\nendstream";
}

} // namespace

void writePdfFile(const Document &document, const QString &path, const QString &title)
{
    const QSizeF size = document.pageSize();
    // A point is 1/72 inch.
    const double scale = 72.0 / Document::kUnitsPerInch; // units to points
    const double height = size.height() * scale;
    const QList<QFont> &fonts = document.fonts();

    Writer w;
    // Reserved empty so that each page's /Parent and the trailer's /Root can name them before
    // their bodies are known.
    const int catalog = w.add({});
    const int pagesObject = w.add({});
    // Standard Type1 faces named, not embedded; every page's resources call them F1 and F2.
    const int regular = w.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    const int bold = w.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
    const QByteArray resources
        = "<< /Font << /F1 " + QByteArray::number(regular) + " 0 R /F2 " + QByteArray::number(bold) + " 0 R >> >>";

    QList<int> kids;
    for (int p = 0; p < document.pageCount(); ++p) {
        const Document::Page &page = document.pages().at(p);
        QByteArray content;
        content.reserve(page.texts.size() * 48 + 256);
        content += "0.4 w\n";
        for (const QLineF &rule : page.rules) {
            appendNumber(content, rule.x1() * scale);
            content += ' ';
            // PDF y runs up from the bottom, hence the page height minus the scaled y.
            appendNumber(content, height - rule.y1() * scale);
            content += " m ";
            appendNumber(content, rule.x2() * scale);
            content += ' ';
            appendNumber(content, height - rule.y2() * scale);
            content += " l S\n";
        }
        content += "BT\n";
        // The font now set in the text block; -1 makes the first text always emit a Tf. The lambda
        // writes Tf only on a change of font index, at the font's pixel size in points.
        int current = -1;
        const auto font = [&](int index) {
            if (index == current)
                return;
            current = index;
            content += fonts.at(index).bold() ? "/F2 " : "/F1 ";
            appendNumber(content, fonts.at(index).pixelSize() * scale);
            content += " Tf\n";
        };
        for (const Document::Text &t : page.texts) {
            font(t.font);
            // An identity Tm with the baseline as translation places every text absolutely,
            // independent of the text before it.
            content += "1 0 0 1 ";
            appendNumber(content, t.baseline.x() * scale);
            content += ' ';
            appendNumber(content, height - t.baseline.y() * scale);
            content += " Tm ";
            appendString(content, t.text);
            content += " Tj\n";
        }
        // Page fields are measured here because "{#pages}" is known only now. Each is aligned in
        // its rect horizontally by its measured advance and centred vertically: the baseline is
        // top + (rect height − font height) / 2 + ascent.
        for (const Document::PageField &f : page.fields) {
            font(f.font);
            const QFontMetricsF metrics(fonts.at(f.font));
            const QString text = pageText(f.text, p, document.pageCount());
            const double advance = metrics.horizontalAdvance(text);
            double x = f.rect.left();
            if (f.align & Qt::AlignRight)
                x = f.rect.right() - advance;
            else if (f.align & Qt::AlignHCenter)
                x = f.rect.center().x() - advance / 2;
            const double baseline = f.rect.top() + (f.rect.height() - metrics.height()) / 2 + metrics.ascent();
            content += "1 0 0 1 ";
            appendNumber(content, x * scale);
            content += ' ';
            appendNumber(content, height - baseline * scale);
            content += " Tm ";
            appendString(content, text);
            content += " Tj\n";
        }
        content += "ET\n";
        // The content stream is added before its page object, so the page can name it.
        const int contents = w.add(stream(content));
        kids << w.add("<< /Type /Page /Parent " + QByteArray::number(pagesObject) + " 0 R /MediaBox [0 0 "
            + QByteArray::number(size.width() * scale, 'f', 2) + ' ' + QByteArray::number(height, 'f', 2)
            + "] /Resources " + resources + " /Contents " + QByteArray::number(contents) + " 0 R >>");
    }
    QByteArray kidList;
    for (int kid : kids)
        kidList += QByteArray::number(kid) + " 0 R ";
    w.set(pagesObject, "<< /Type /Pages /Kids [" + kidList + "] /Count " + QByteArray::number(kids.size()) + " >>");
    w.set(catalog, "<< /Type /Catalog /Pages " + QByteArray::number(pagesObject) + " 0 R >>");
    // The title goes through appendString, so it is escaped and encoded like page text.
    QByteArray info = "<< /Producer (Calvor Mirrane) /Title ";
    appendString(info, title);
    info += " >>";
    const int infoObject = w.add(info);

    // QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed write
    // leaves whatever was at `path` before.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(w.file(catalog, infoObject)) < 0 || !file.commit())
        throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(path));
}

} // namespace Report
