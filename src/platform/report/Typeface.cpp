#include "platform/report/Typeface.h"

namespace Report {

namespace {

// The report's face, the widths of Arial and Helvetica, and the face that has what it lacks.
const QString kFace = QStringLiteral("Liberation Sans");
const QString kFallbackFace = QStringLiteral("DejaVu Sans");

QRawFont rawFont(const QString &family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return QRawFont::fromFont(font);
}

// The code point at `i` and the code units it takes.
char32_t codePoint(QStringView text, qsizetype i, int *units)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    *units = 1;
    return c.unicode();
}

} // namespace

void Typeface::Glyphs::clear()
{
    for (int i = 0; i < 2; ++i) {
        indexes[i].clear();
        positions[i].clear();
    }
}

Typeface::Typeface(int pixelSize, bool bold)
{
    m_faces[0] = rawFont(kFace, pixelSize, bold);
    m_faces[1] = rawFont(kFallbackFace, pixelSize, bold);
    m_ascent = m_faces[0].ascent();
    m_descent = m_faces[0].descent();
    m_lineSpacing = m_ascent + m_descent + m_faces[0].leading();
}

void Typeface::shape(QStringView text, Shaped &out) const
{
    out.glyphs.clear();
    out.advances.clear();
    out.faces.clear();
    QList<quint32> one(1);
    for (qsizetype i = 0; i < text.size();) {
        int units = 1;
        char32_t c = codePoint(text, i, &units);
        i += units;
        if (c < 0x20 || c == 0x7f)
            c = U' ';
        int face = 0;
        quint32 glyph = 0;
        for (; face < 2; ++face) {
            if (m_faces[face].supportsCharacter(c)) {
                const QString single = QString::fromUcs4(&c, 1);
                glyph = m_faces[face].glyphIndexesForString(single).value(0);
                if (glyph != 0)
                    break;
            }
        }
        if (face == 2)
            face = 0; // neither has it: the report face's empty box
        one[0] = glyph;
        out.glyphs.append(glyph);
        out.advances.append(m_faces[face].advancesForGlyphIndexes(one, QRawFont::UseDesignMetrics).value(0).x());
        out.faces.append(quint8(face));
    }
}

double Typeface::advance(QStringView text) const
{
    // Most texts are plain: the report face has every character.
    const QList<quint32> glyphs = m_faces[0].glyphIndexesForString(text.toString());
    bool plain = glyphs.size() == text.size();
    for (qsizetype i = 0; plain && i < glyphs.size(); ++i)
        plain = glyphs.at(i) != 0 && text.at(i).unicode() >= 0x20;
    double x = 0;
    if (plain) {
        for (const QPointF &a : m_faces[0].advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics))
            x += a.x();
        return x;
    }
    Shaped shaped;
    shape(text, shaped);
    for (double a : shaped.advances)
        x += a;
    return x;
}

double Typeface::appendGlyphs(QStringView text, QPointF origin, Glyphs &out) const
{
    double x = origin.x();
    const QList<quint32> glyphs = m_faces[0].glyphIndexesForString(text.toString());
    bool plain = glyphs.size() == text.size();
    for (qsizetype i = 0; plain && i < glyphs.size(); ++i)
        plain = glyphs.at(i) != 0 && text.at(i).unicode() >= 0x20;
    if (plain) {
        const QList<QPointF> advances = m_faces[0].advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            out.indexes[0].append(glyphs.at(i));
            out.positions[0].append(QPointF(x, origin.y()));
            x += advances.at(i).x();
        }
        return x;
    }
    Shaped shaped;
    shape(text, shaped);
    for (qsizetype i = 0; i < shaped.glyphs.size(); ++i) {
        const int face = shaped.faces.at(i);
        out.indexes[face].append(shaped.glyphs.at(i));
        out.positions[face].append(QPointF(x, origin.y()));
        x += shaped.advances.at(i);
    }
    return x;
}

QString Typeface::elided(const QString &text, double width) const
{
    if (advance(text) <= width)
        return text;
    const QString ellipsis(QChar(0x2026));
    const double room = width - advance(ellipsis);
    Shaped shaped;
    shape(text, shaped);
    double x = 0;
    qsizetype end = 0; // code units that fit
    for (qsizetype i = 0; i < shaped.advances.size() && end < text.size(); ++i) {
        if (x + shaped.advances.at(i) > room)
            break;
        x += shaped.advances.at(i);
        int units = 1;
        codePoint(text, end, &units);
        end += units;
    }
    return text.left(end) + ellipsis;
}

QStringList Typeface::wrapped(const QString &text, double width, double firstIndent) const
{
    // Most cells are one line that fits as it stands (no line break, single blanks
    // between its words): they are their own line. The margin keeps the sum of the
    // words' widths below (the word by word sum may round differently), so this
    // returns what the word by word wrapping returns.
    if (!text.isEmpty() && !text.startsWith(QLatin1Char(' ')) && !text.endsWith(QLatin1Char(' '))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1String("  "))
        && advance(text) <= width - firstIndent - 1e-6)
        return {text};
    QStringList lines;
    const QStringList paragraphs
        = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        QString line;
        double lineWidth = 0;
        const auto room = [&] { return width - (lines.isEmpty() ? firstIndent : 0); };
        const auto flush = [&] {
            lines << line;
            line.clear();
            lineWidth = 0;
        };
        const QStringList words = paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty()) {
            flush();
            continue;
        }
        const double blank = advance(QStringLiteral(" "));
        for (QString word : words) {
            double w = advance(word);
            if (!line.isEmpty() && lineWidth + blank + w <= room()) {
                line += QLatin1Char(' ') + word;
                lineWidth += blank + w;
                continue;
            }
            if (!line.isEmpty())
                flush();
            // A word wider than a whole line is broken where the line is full.
            while (w > room() && word.size() > 1) {
                qsizetype low = 1, high = word.size() - 1; // the longest start that fits
                while (low < high) {
                    const qsizetype middle = (low + high + 1) / 2;
                    if (advance(QStringView(word).left(middle)) <= room())
                        low = middle;
                    else
                        high = middle - 1;
                }
                qsizetype cut = low;
                if (cut < word.size() && word.at(cut - 1).isHighSurrogate())
                    --cut;
                // An e-mail address or a dotted name breaks after its last '@' or '.'
                // that fits, not inside a word.
                for (qsizetype at = cut; at > 1; --at) {
                    if (word.at(at - 1) == QLatin1Char('@') || word.at(at - 1) == QLatin1Char('.')) {
                        cut = at;
                        break;
                    }
                }
                line = word.left(cut);
                flush();
                word = word.mid(cut);
                w = advance(word);
            }
            line = word;
            lineWidth = w;
        }
        flush();
    }
    return lines;
}

} // namespace Report
