/*
 * Rewrites a PDF's bytes to put each font subset's tag before the BaseFont of the CID font that
 * uses its descriptor and of the Type0 font over that CID font. It reads the classic
 * cross-reference table that startxref names and takes each in-use object's dictionary text. From
 * these it finds the tagged descriptors, then the CID fonts that point at them, then the Type0
 * fonts whose first descendant is such a CID font, collecting byte insertions. The output splices
 * in the insertions and moves the startxref number and every in-use offset by the bytes inserted
 * before them. Any failed check returns the input unchanged.
 */
#include "platform/report/PdfFontNames.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>

#include <algorithm>

namespace Report {

namespace {

// One cross-reference entry; used is true for an 'n' entry and false for a free 'f' one.
struct Entry {
    int object = 0;
    qsizetype at = 0; // where the entry's 20 bytes start in the file
    qsizetype offset = 0; // the object's offset
    bool used = false;
};

// Text to put in front of byte `at` of the input file.
struct Insertion {
    qsizetype at = 0;
    QByteArray text;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// A decimal number at `pos` (after blanks); pos moves past it. -1 when there is none.
qint64 numberAt(const QByteArray &pdf, qsizetype &pos)
{
    while (pos < pdf.size() && isBlank(pdf.at(pos)))
        ++pos;
    const qsizetype start = pos;
    while (pos < pdf.size() && pdf.at(pos) >= '0' && pdf.at(pos) <= '9')
        ++pos;
    // More than 12 digits is refused, so toLongLong cannot overflow. For example, "  123 0" from
    // pos 0 gives 123 with pos left at 5.
    if (pos == start || pos - start > 12)
        return -1;
    return pdf.mid(start, pos - start).toLongLong();
}

// The entries of the cross-reference table at `xref`; empty when it is not one the
// writer writes.
QList<Entry> readTable(const QByteArray &pdf, qsizetype xref, qsizetype *trailer)
{
    QList<Entry> entries;
    // Skips the 4 bytes of "xref", then reads subsections of "first count" followed by count entry
    // lines, until "trailer".
    qsizetype pos = xref + 4;
    for (;;) {
        while (pos < pdf.size() && isBlank(pdf.at(pos)))
            ++pos;
        if (pdf.mid(pos, 7) == "trailer") {
            *trailer = pos;
            return entries;
        }
        const qint64 first = numberAt(pdf, pos);
        const qint64 count = numberAt(pdf, pos);
        if (first < 0 || count < 0)
            return {};
        while (pos < pdf.size() && isBlank(pdf.at(pos)))
            ++pos;
        // Each entry is exactly 20 bytes: a 10-digit offset, a space, a 5-digit generation, a
        // space, 'n' or 'f', and a two-byte line end. The checks at 10, 16 and 17 hold to that,
        // and entry k of the subsection is object first + k.
        for (qint64 k = 0; k < count; ++k, pos += 20) {
            const QByteArray line = pdf.mid(pos, 20);
            if (line.size() != 20 || line.at(10) != ' ' || line.at(16) != ' '
                || (line.at(17) != 'n' && line.at(17) != 'f'))
                return {};
            bool ok = false;
            const qsizetype offset = line.left(10).toLongLong(&ok);
            if (!ok)
                return {};
            entries << Entry{int(first + k), pos, offset, line.at(17) == 'n'};
        }
    }
}

QString dictionaryOf(const QByteArray &pdf, qsizetype offset)
{
    // The object's text runs up to the first "stream" or "endobj", whichever comes first, so
    // stream data is never searched; with no endobj it runs to the end of the file.
    qsizetype end = pdf.indexOf("endobj", offset);
    if (end < 0)
        end = pdf.size();
    const qsizetype stream = pdf.indexOf("stream", offset);
    if (stream >= 0 && stream < end)
        end = stream;
    return QString::fromLatin1(pdf.mid(offset, end - offset));
}

} // namespace

QByteArray tagSubsetFontNames(const QByteArray &pdf)
{
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0)
        return pdf;
    // 9 is the length of "startxref". numberStart and numberEnd bracket the blanks and digits
    // after it so they can be rewritten.
    qsizetype pos = startxref + 9;
    const qsizetype numberStart = pos;
    const qint64 xref = numberAt(pdf, pos);
    const qsizetype numberEnd = pos;
    // The table must lie before startxref and begin with "xref".
    if (xref < 0 || xref >= startxref || pdf.mid(xref, 4) != "xref")
        return pdf;
    qsizetype trailer = -1;
    const QList<Entry> entries = readTable(pdf, xref, &trailer);
    if (entries.isEmpty())
        return pdf;
    // An incremental update or a cross-reference stream is not the writer's layout.
    const QByteArray trailerText = pdf.mid(trailer, startxref - trailer);
    if (trailerText.contains("/Prev") || trailerText.contains("/XRefStm"))
        return pdf;

    static const QRegularExpression descriptorType(QStringLiteral("/Type\\s*/FontDescriptor\\b"));
    // A subset tag is six capital letters and '+'; group 1 is the tag and group 2 the bare name.
    static const QRegularExpression taggedName(QStringLiteral("/FontName\\s*/([A-Z]{6})\\+([^\\s()<>\\[\\]{}/%]+)"));
    static const QRegularExpression cidFont(QStringLiteral("/Subtype\\s*/CIDFontType[02]\\b"));
    static const QRegularExpression type0(QStringLiteral("/Subtype\\s*/Type0\\b"));
    static const QRegularExpression baseFont(QStringLiteral("/BaseFont\\s*/([^\\s()<>\\[\\]{}/%]+)"));
    static const QRegularExpression descriptorRef(QStringLiteral("/FontDescriptor\\s+(\\d+)\\s+\\d+\\s+R"));
    static const QRegularExpression descendantRef(QStringLiteral("/DescendantFonts\\s*\\[\\s*(\\d+)\\s+\\d+\\s+R"));

    // Each object's dictionary, checked to start where its entry says.
    QHash<int, QString> dictionaries;
    QHash<int, qsizetype> offsets;
    for (const Entry &e : entries) {
        if (!e.used)
            continue;
        // The bytes at the entry's offset must begin with the object's number and a space, as in
        // "12 0 obj"; otherwise offsets cannot be trusted and nothing changes.
        if (!pdf.mid(e.offset, 24).startsWith(QByteArray(QByteArray::number(e.object) + ' ')))
            return pdf;
        dictionaries.insert(e.object, dictionaryOf(pdf, e.offset));
        offsets.insert(e.object, e.offset);
    }

    // The tags and names of the subset descriptors.
    QHash<int, QPair<QString, QString>> tagged; // descriptor -> (tag, name)
    // Keyed by descriptor object number; only FontDescriptor dictionaries whose FontName is tagged
    // count.
    for (auto it = dictionaries.cbegin(); it != dictionaries.cend(); ++it) {
        if (!descriptorType.match(it.value()).hasMatch())
            continue;
        const QRegularExpressionMatch name = taggedName.match(it.value());
        if (name.hasMatch())
            tagged.insert(it.key(), {name.captured(1), name.captured(2)});
    }

    QList<Insertion> insertions;
    // Puts "TAG+" before a font's BaseFont when it is the descriptor's bare name.
    const auto tagBaseFont = [&](int object, const QPair<QString, QString> &subset) {
        const QString &dictionary = dictionaries.value(object);
        const QRegularExpressionMatch base = baseFont.match(dictionary);
        if (!base.hasMatch() || base.captured(1) != subset.second)
            return false;
        // The dictionary was read as Latin-1, one character per byte, so a character index within
        // it plus the object's offset is a byte position in the file.
        insertions << Insertion{offsets.value(object) + base.capturedStart(1), subset.first.toLatin1() + '+'};
        return true;
    };
    // CID fonts are kept only when their BaseFont was tagged, so the Type0 pass tags only fonts
    // over a CID font tagged here.
    QHash<int, QPair<QString, QString>> cidSubsets; // CID font -> its descriptor's tag and name
    for (auto it = dictionaries.cbegin(); it != dictionaries.cend(); ++it) {
        if (!cidFont.match(it.value()).hasMatch())
            continue;
        const QRegularExpressionMatch ref = descriptorRef.match(it.value());
        if (!ref.hasMatch())
            continue;
        const auto subset = tagged.constFind(ref.captured(1).toInt());
        if (subset != tagged.cend() && tagBaseFont(it.key(), subset.value()))
            cidSubsets.insert(it.key(), subset.value());
    }
    for (auto it = dictionaries.cbegin(); it != dictionaries.cend(); ++it) {
        if (!type0.match(it.value()).hasMatch())
            continue;
        // Only the first font of the DescendantFonts array is followed.
        const QRegularExpressionMatch ref = descendantRef.match(it.value());
        if (!ref.hasMatch())
            continue;
        const auto subset = cidSubsets.constFind(ref.captured(1).toInt());
        if (subset != cidSubsets.cend())
            tagBaseFont(it.key(), subset.value());
    }
    if (insertions.isEmpty())
        return pdf;
    // Splicing copies the file in order, and shift stops at the first insertion not before its
    // place; both need the insertions sorted by position.
    std::sort(insertions.begin(), insertions.end(), [](const Insertion &a, const Insertion &b) { return a.at < b.at; });

    // The bytes added before a place of the old file.
    const auto shift = [&](qsizetype at) {
        // Counts only insertions strictly before `at`. With 7 bytes inserted at 100 and at 300:
        // shift(200) = 7, shift(300) = 7, shift(400) = 14.
        qsizetype added = 0;
        for (const Insertion &i : insertions) {
            if (i.at >= at)
                break;
            added += i.text.size();
        }
        return added;
    };

    QByteArray out;
    out.reserve(pdf.size() + insertions.size() * 8);
    qsizetype copied = 0;
    for (const Insertion &i : insertions) {
        out += pdf.mid(copied, i.at - copied);
        out += i.text;
        copied = i.at;
    }
    // Copies up to the number after startxref, then writes a newline and the moved table offset in
    // place of the blanks and digits that were there.
    out += pdf.mid(copied, numberStart - copied);
    out += '\n' + QByteArray::number(xref + shift(xref));
    out += pdf.mid(numberEnd);
    // The table lies in the copied output, so each entry is found at its shifted place. Its new
    // offset is padded to 10 digits; an offset grown past 10 digits would not fit the entry, and
    // the input comes back unchanged.
    for (const Entry &e : entries) {
        if (!e.used)
            continue;
        const QByteArray offset = QByteArray::number(e.offset + shift(e.offset)).rightJustified(10, '0');
        if (offset.size() != 10)
            return pdf;
        out.replace(e.at + shift(e.at), 10, offset);
    }
    return out;
}

} // namespace Report
