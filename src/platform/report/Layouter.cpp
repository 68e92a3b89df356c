#include "platform/report/Layouter.h"

#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/core/Currency.h"
#include "platform/db/Recordset.h"
#include "platform/report/ReportError.h"
#include "platform/report/RowSource.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Report {

namespace {

constexpr double kUnitsPerMm = Document::kUnitsPerInch / 25.4;
constexpr double kCellPadding = 20; // units each side of a cell's text
constexpr double kPageTitlesGap = 0.3; // rows between the page header and the column titles

std::optional<QDate> dateOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().isValid() ? std::optional<QDate>(value.toDate()) : std::nullopt;
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    return Core::toDate(value.toString());
}

std::optional<double> numberOf(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toDouble();
    default:
        return Core::toNumber(value.toString());
    }
}

Core::Currency currencyOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Core::Currency>())
        return value.value<Core::Currency>();
    if (value.typeId() == QMetaType::QString) {
        if (auto c = Core::Currency::parse(value.toString()))
            return *c;
    }
    return Core::Currency::fromDouble(numberOf(value).value_or(0.0));
}

QString monthName(int month)
{
    return month >= 1 && month <= 12 ? QLocale(QLocale::English).standaloneMonthName(month) : QString();
}

// Totals of one level: the whole report or one group.
struct Totals {
    qint64 count = 0;
    QList<Core::Currency> sums;
    void reset(qsizetype columns)
    {
        count = 0;
        sums.fill(Core::Currency(), columns);
    }
};

class Layouter {
public:
    Layouter(const PageSetup &page, const Layout &layout, const std::function<QString(const QString &)> &parameter,
        RowSource &rows)
        : m_layout(layout)
        , m_parameter(parameter)
        , m_rows(rows)
    {
        QPageLayout pageLayout(page.pageSize, page.orientation, page.margins, QPageLayout::Millimeter);
        m_fonts = makeFonts(layout.fontSize);
        m_document = Document(pageLayout, m_fonts);
        const QSizeF size = m_document.pageSize();
        m_left = page.margins.left() * kUnitsPerMm;
        m_right = size.width() - page.margins.right() * kUnitsPerMm;
        m_top = page.margins.top() * kUnitsPerMm;
        m_bottom = size.height() - page.margins.bottom() * kUnitsPerMm;

        const QStringList &names = rows.columns();
        for (int i = 0; i < names.size(); ++i)
            m_columnIndex.insert(names.at(i).toLower(), i);

        double shares = 0;
        for (const Column &c : layout.columns)
            shares += c.width;
        double x = m_left;
        for (const Column &c : layout.columns) {
            const double width = (m_right - m_left) * c.width / shares;
            m_cellLeft << x;
            m_cellWidth << width;
            m_fieldOfColumn << indexOf(c.field);
            x += width;
        }
        m_rowHeight = m_fonts.at(0).lineSpacing() * 1.15;
        double footer = 0;
        for (const BandLine &line : layout.pageFooter)
            footer += lineHeight(line);
        m_bodyBottom = m_bottom - footer;
    }

    Document run()
    {
        const qsizetype levels = m_layout.groups.size();
        m_totals.resize(levels + 1);
        for (Totals &t : m_totals)
            t.reset(m_layout.columns.size());
        m_groupValues.resize(levels);

        newPage(false, 0);
        bool any = false;
        while (m_rows.next()) {
            m_source = Source::Current;
            int changed = int(levels);
            QStringList values;
            for (qsizetype g = 0; g < levels; ++g)
                values << Db::Recordset::toText(fieldValue(m_layout.groups.at(g).field));
            if (!any) {
                changed = 0;
            } else {
                for (qsizetype g = 0; g < levels; ++g) {
                    if (values.at(g) != m_groupValues.at(g)) {
                        changed = int(g);
                        break;
                    }
                }
                m_source = Source::Previous;
                m_closing = true;
                for (qsizetype g = levels - 1; g >= changed; --g)
                    closeGroup(int(g));
                m_closing = false;
                if (changed < levels)
                    m_titled = false; // the innermost group has closed
                // A group that starts each of its values on a page of its own starts a
                // document there, whichever of its outer groups broke too.
                bool document = false;
                for (qsizetype g = changed; g < levels; ++g)
                    document = document || m_layout.groups.at(g).newPage;
                if (document) {
                    dropBarePage();
                    newPage(false, 0);
                    m_documentStarts << m_document.pageCount() - 1;
                }
            }
            m_source = Source::Current;
            for (qsizetype g = changed; g < levels; ++g)
                m_groupValues[g] = values.at(g);
            keepHeadingsWithRow(int(changed));
            markLastRow();
            for (qsizetype g = changed; g < levels; ++g)
                openGroup(int(g));
            detail();
            any = true;
        }
        m_source = any ? Source::Previous : Source::None;
        m_closing = any;
        if (any) {
            for (qsizetype g = levels - 1; g >= 0; --g)
                closeGroup(int(g));
        } else {
            const QString text = m_layout.noRows.isEmpty() ? QStringLiteral("There are no records for this report.")
                                                           : resolve(m_layout.noRows, nullptr);
            BandLine line;
            line.center = text;
            band({line}, nullptr);
        }
        keepTogether(m_layout.summary, &m_totals.last());
        band(m_layout.summary, &m_totals.last());
        if (m_layout.summaryTotals && any)
            totalsRow(QStringLiteral("Grand Total"), m_totals.last());
        dropBarePage();
        finishPage();
        numberPages();
        return std::move(m_document);
    }

private:
    static QList<Typeface> makeFonts(double size)
    {
        QList<Typeface> fonts;
        const struct {
            double points;
            bool bold;
        } styles[] = {{size, false}, {size, true}, {size - 1.5, false}, {size + 2, true}, {size + 5, true}};
        for (const auto &s : styles)
            fonts << Typeface(int(std::lround(std::max(4.0, s.points) * Document::kUnitsPerInch / 72.0)), s.bold);
        return fonts;
    }

    int indexOf(const QString &field) const
    {
        const auto it = m_columnIndex.find(field.toLower());
        if (it == m_columnIndex.end())
            throw ReportError(
                QStringLiteral("The report shows the field \"%1\", which its query does not give.").arg(field));
        return it.value();
    }

    QVariant fieldValue(const QString &field) const
    {
        const int index = indexOf(field);
        return m_source == Source::Previous ? m_previous.value(index) : m_rows.value(index);
    }

    double lineHeight(const BandLine &line) const
    {
        if (line.rule != RuleKind::None)
            return m_rowHeight * 0.6;
        const double height = m_fonts.at(int(line.style)).lineSpacing() * 1.1;
        return line.box ? height * 1.4 : height;
    }

    // A line of texts laid out: each part (left, centre, right) in its share of the
    // width, wrapped onto more lines when it does not fit there.
    struct Part {
        QStringList lines;
        double left = 0;
        double width = 0;
        Qt::Alignment align = Qt::AlignLeft;
        bool pageField = false; // holds {#page} or {#pages}: placed when painted
    };
    struct LaidLine {
        bool shown = false;
        double height = 0;
        double base = 0; // the height of its first line
        QList<Part> parts;
    };

    // The width of a text as printed; a page number counts as four digits.
    double naturalWidth(const Typeface &face, const QString &text) const
    {
        if (!text.contains(QLatin1String("{#page")))
            return face.advance(text);
        QString shown = text;
        shown.replace(QLatin1String("{#pages}"), QLatin1String("9999"));
        shown.replace(QLatin1String("{#page}"), QLatin1String("9999"));
        return face.advance(shown);
    }

    // Lays out a line of left, centre and right texts. Texts that fit where they are
    // written stay there; otherwise each gets a share of the width (a short one keeps
    // what it needs, the centre stays in the middle) and wraps within it, so that no
    // two texts of the line print over each other.
    LaidLine layLine(const BandLine &line, const Totals *totals) const
    {
        LaidLine laid;
        if (!met(line.when, totals))
            return laid;
        const QString texts[3]
            = {resolve(line.left, totals), resolve(line.center, totals), resolve(line.right, totals)};
        if (line.skipEmpty && texts[0].trimmed().isEmpty() && texts[1].trimmed().isEmpty()
            && texts[2].trimmed().isEmpty())
            return laid;
        laid.shown = true;
        const Typeface &face = m_fonts.at(int(line.style));
        const double inset = line.box ? kCellPadding * 2 : 0;
        const double left = m_left + inset;
        const double room = m_right - m_left - 2 * inset;
        const double gap = 3 * kUnitsPerMm; // between texts that share the line
        double need[3];
        for (int i = 0; i < 3; ++i)
            need[i] = texts[i].isEmpty() ? 0 : naturalWidth(face, texts[i]);
        // The widths of the left, centre and right parts.
        double width[3] = {room, room, room};
        const bool sides = !texts[0].isEmpty() || !texts[2].isEmpty();
        if (!texts[1].isEmpty() && sides) {
            const double side = std::max(need[0], need[2]);
            if (side + gap + need[1] / 2 <= room / 2) {
                width[0] = width[2] = side;
                width[1] = room - 2 * (side + gap);
            } else {
                const double free = room - 2 * gap;
                if (need[1] <= free / 3) {
                    width[1] = need[1];
                    width[0] = width[2] = (free - need[1]) / 2;
                } else if (side <= free / 3) {
                    width[0] = width[2] = side;
                    width[1] = free - 2 * side;
                } else {
                    width[0] = width[1] = width[2] = free / 3;
                }
            }
        } else if (!texts[0].isEmpty() && !texts[2].isEmpty()) {
            const double free = room - gap;
            if (need[0] + need[2] <= free) {
                width[0] = free - need[2];
                width[2] = need[2];
            } else if (need[0] <= free / 2) {
                width[0] = need[0];
                width[2] = free - need[0];
            } else if (need[2] <= free / 2) {
                width[2] = need[2];
                width[0] = free - need[2];
            } else {
                width[0] = width[2] = free / 2;
            }
        }
        const double lefts[3] = {left, left + (room - width[1]) / 2, left + room - width[2]};
        const Qt::Alignment aligns[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        int lines = 1;
        for (int i = 0; i < 3; ++i) {
            if (texts[i].isEmpty())
                continue;
            Part part;
            part.left = lefts[i];
            part.width = std::max(width[i], 1.0);
            part.align = aligns[i];
            part.pageField = texts[i].contains(QLatin1String("{#page"));
            if (part.pageField || need[i] <= part.width)
                part.lines << texts[i];
            else
                part.lines = face.wrapped(texts[i], part.width);
            lines = std::max(lines, int(part.lines.size()));
            laid.parts << part;
        }
        laid.base = lineHeight(line);
        laid.height = laid.base + (lines - 1) * face.lineSpacing();
        return laid;
    }

    // The height a band line takes (0 when it is left out).
    double measure(const BandLine &line, const Totals *totals) const
    {
        if (!met(line.when, totals))
            return 0;
        if (line.rule != RuleKind::None)
            return lineHeight(line);
        if (!line.paragraph.isEmpty()) {
            const QString text = resolve(line.paragraph, totals);
            if (line.skipEmpty && text.trimmed().isEmpty())
                return 0;
            const Typeface &face = m_fonts.at(int(line.style));
            return face.wrapped(text, m_right - m_left, line.indent * kUnitsPerMm).size() * face.lineSpacing() * 1.1;
        }
        return layLine(line, totals).height;
    }

    // Starts a page when the lines do not fit on this one but fit on a page: a
    // signature or certification block prints with its names.
    void keepTogether(const QList<BandLine> &lines, const Totals *totals)
    {
        double height = 0;
        for (const BandLine &line : lines)
            height += measure(line, totals);
        if (height <= m_bodyBottom - m_bodyTop)
            ensure(height);
    }

    // A band text with its fields filled in. {#page} and {#pages} stay for painting.
    QString resolve(const QString &text, const Totals *totals) const
    {
        if (!text.contains(QLatin1Char('{')))
            return text;
        QString out;
        qsizetype i = 0;
        while (i < text.size()) {
            const qsizetype open = text.indexOf(QLatin1Char('{'), i);
            if (open < 0) {
                out += QStringView(text).mid(i);
                break;
            }
            const qsizetype close = text.indexOf(QLatin1Char('}'), open);
            if (close < 0) {
                out += QStringView(text).mid(i);
                break;
            }
            out += QStringView(text).mid(i, open - i);
            out += field(text.mid(open + 1, close - open - 1), totals);
            i = close + 1;
        }
        return out;
    }

    QString field(const QString &written, const Totals *totals) const
    {
        QString name = written;
        QString format;
        if (const qsizetype bar = written.indexOf(QLatin1Char('|')); bar >= 0) {
            name = written.left(bar);
            format = written.mid(bar + 1);
        }
        if (name.startsWith(QLatin1Char('?'))) {
            const QString value = m_parameter(name.mid(1));
            return format.isEmpty() ? value : formatValue(value, format);
        }
        if (name == QLatin1String("#page") || name == QLatin1String("#pages"))
            return QLatin1Char('{') + name + QLatin1Char('}');
        if (name == QLatin1String("#today"))
            return Core::formatDate(Core::Clock::today());
        if (name == QLatin1String("#count"))
            return totals ? QString::number(totals->count) : QString();
        if (name.startsWith(QLatin1String("#sum:"))) {
            const QString column = name.mid(5);
            for (qsizetype c = 0; c < m_layout.columns.size(); ++c) {
                if (m_layout.columns.at(c).field.compare(column, Qt::CaseInsensitive) == 0) {
                    if (!totals)
                        return {};
                    return formatValue(QVariant::fromValue(totals->sums.at(c).toString()),
                        format.isEmpty() ? QStringLiteral("money") : format);
                }
            }
            throw ReportError(QStringLiteral("The report sums \"%1\", which is not one of its columns.").arg(column));
        }
        if (m_source == Source::None)
            return {};
        if (format.isEmpty()) {
            for (const Column &c : m_layout.columns) {
                if (c.field.compare(name, Qt::CaseInsensitive) == 0) {
                    format = c.format;
                    break;
                }
            }
        }
        return formatValue(fieldValue(name), format.isEmpty() ? QStringLiteral("text") : format);
    }

    bool met(const QList<Condition> &conditions, const Totals *totals) const
    {
        for (const Condition &condition : conditions) {
            if (condition.isSet()
                && condition.in.contains(resolve(condition.value, totals).trimmed()) == condition.negate)
                return false;
        }
        return true;
    }

    // Starts a page when `height` does not fit under what printed on this one. Nothing to
    // print (an empty summary or footer) starts none, also where the space after a group
    // has run past the foot of the page.
    void ensure(double height)
    {
        if (height <= 0 || m_y + height <= m_bodyBottom || m_y <= m_bodyTop)
            return;
        if (m_closing && carryLastRow(height))
            return;
        newPage(true, m_open);
    }

    // Where the last row starts, with the headings of the groups that opened at it.
    void markLastRow()
    {
        if (m_layout.columns.isEmpty()) {
            m_lastRow = RowBlock();
            return;
        }
        m_lastRow.page = m_document.pageCount() - 1;
        m_lastRow.top = m_y;
        m_lastRow.texts = m_page->texts.size();
        m_lastRow.rules = m_page->rules.size();
        m_lastRow.fields = m_page->fields.size();
        m_lastRow.tree = m_document.treeForLayout().size();
        m_lastRow.titlesHadRows = m_titles.rows;
        m_lastRow.open = m_open;
    }

    // A total, a group's footer or the summary that has to start a page takes the last
    // row (and what printed after it) to the new page, so that it never stands alone
    // under the column titles. False when there is no such row on this page, when the
    // row is the first of the page, or when the row and `height` do not fit on a page.
    bool carryLastRow(double height)
    {
        const RowBlock block = m_lastRow;
        // Column titles printed with the row (under the heading of a group that opened at
        // it) go with it; otherwise the new page prints the row's titles over it.
        const bool titlesMove = m_titles.open && m_titles.texts >= block.texts;
        if (block.page != m_document.pageCount() - 1 || block.top <= m_bodyTop
            || m_y - block.top + height > m_bodyBottom - bodyTop(block.open, !titlesMove))
            return false;
        const auto cut = [](auto &list, qsizetype from) {
            const auto tail = list.mid(from);
            list.resize(from);
            return tail;
        };
        const QList<Document::Text> texts = cut(m_page->texts, block.texts);
        const QList<Document::Rule> rules = cut(m_page->rules, block.rules);
        const QList<Document::PageField> fields = cut(m_page->fields, block.fields);
        const QList<Document::TreeEntry> tree = cut(m_document.treeForLayout(), block.tree);
        // Titles above the row stay only when rows remain under them.
        if (titlesMove)
            m_titles = TitleBlock();
        else
            m_titles.rows = block.titlesHadRows;
        const double bottom = m_y;
        // The groups that opened at the row open again on the new page: only those
        // around them go on there.
        newPage(true, block.open, !titlesMove);
        const double shift = m_y - block.top;
        for (Document::Text t : texts) {
            t.baseline.ry() += shift;
            m_page->texts.append(t);
        }
        for (Document::Rule r : rules) {
            r.line.translate(0, shift);
            m_page->rules.append(r);
        }
        for (Document::PageField f : fields) {
            f.rect.translate(0, shift);
            m_page->fields.append(f);
        }
        for (Document::TreeEntry e : tree) {
            e.page = m_document.pageCount() - 1;
            e.top += shift;
            m_document.treeForLayout().append(e);
        }
        m_titles.rows = true;
        m_y = bottom + shift;
        m_lastRow = RowBlock();
        return true;
    }

    // Starts a page; `continues` when it goes on from the page before (not the report's
    // first page nor a document's), with the rows of the `open` outer groups. The column
    // titles follow unless `titles` is false (a carried row brings its own).
    void newPage(bool continues, int open, bool titles = true)
    {
        finishPage();
        m_document.pagesForLayout().append(Document::Page());
        m_page = &m_document.pagesForLayout().last();
        m_y = m_top;
        for (const BandLine *line : topLines(continues, open))
            drawLine(*line, nullptr);
        if (m_document.pageCount() == 1) {
            for (const BandLine &line : m_layout.reportHeader)
                drawLine(line, nullptr);
        }
        m_pageTop = PageTop{m_page->texts.size(), m_page->rules.size(), m_page->fields.size()};
        m_bodyTop = m_y;
        if (titles && pageTitled()) {
            startTitles();
            m_y += kPageTitlesGap * m_rowHeight;
            columnTitles();
            endTitles();
        }
        m_bodyTop = m_y;
    }

    // The lines at the top of a page: the page header's, a "continued" one only where the
    // page goes on from the page before; then the "continued" header lines of the `open`
    // outer groups, whose rows go on over the page (none on a report's or document's first).
    QList<const BandLine *> topLines(bool continues, int open) const
    {
        QList<const BandLine *> lines;
        for (const BandLine &line : m_layout.pageHeader) {
            if (!line.continued || (continues && m_source != Source::None))
                lines << &line;
        }
        for (int g = 0; continues && g < open; ++g) {
            for (const BandLine &line : m_layout.groups.at(g).header) {
                if (line.continued)
                    lines << &line;
            }
        }
        return lines;
    }

    // Whether a new page prints the column titles at its top: every page, or the pages
    // of an open group that has them under its header.
    bool pageTitled() const
    {
        return m_layout.columnTitles == ColumnTitles::Page
            || (m_layout.columnTitles == ColumnTitles::Group && m_titled);
    }

    // Where the rows of a page that goes on with the `open` outer groups would begin.
    double bodyTop(int open, bool titles) const
    {
        double y = m_top;
        for (const BandLine *line : topLines(true, open))
            y += measure(*line, nullptr);
        if (titles && pageTitled())
            y += kPageTitlesGap * m_rowHeight + titleRowsHeight();
        return y;
    }

    // Column titles are for the rows under them: a title row that no row follows on its
    // page (a page that holds only a group's footer or the signatures) is taken out and
    // what follows it moves up.
    struct TitleBlock {
        bool open = false;
        bool rows = false;
        double top = 0, bottom = 0;
        qsizetype texts = 0, rules = 0, fields = 0, tree = 0; // where its items start
        qsizetype textsEnd = 0, rulesEnd = 0, fieldsEnd = 0; // and end
    };

    void startTitles()
    {
        dropUnusedTitles();
        m_titles = TitleBlock();
        m_titles.top = m_y;
        m_titles.texts = m_page->texts.size();
        m_titles.rules = m_page->rules.size();
        m_titles.fields = m_page->fields.size();
    }

    void endTitles()
    {
        m_titles.open = true;
        m_titles.bottom = m_y;
        m_titles.textsEnd = m_page->texts.size();
        m_titles.rulesEnd = m_page->rules.size();
        m_titles.fieldsEnd = m_page->fields.size();
        m_titles.tree = m_document.treeForLayout().size();
    }

    void dropUnusedTitles()
    {
        const TitleBlock block = m_titles;
        m_titles = TitleBlock();
        if (!block.open || block.rows || !m_page)
            return;
        // Items after the titles move up: the last row's place is no longer known.
        m_lastRow = RowBlock();
        const double shift = block.bottom - block.top;
        for (qsizetype i = block.textsEnd; i < m_page->texts.size(); ++i)
            m_page->texts[i].baseline.ry() -= shift;
        for (qsizetype i = block.rulesEnd; i < m_page->rules.size(); ++i)
            m_page->rules[i].line.translate(0, -shift);
        for (qsizetype i = block.fieldsEnd; i < m_page->fields.size(); ++i)
            m_page->fields[i].rect.translate(0, -shift);
        QList<Document::TreeEntry> &tree = m_document.treeForLayout();
        for (qsizetype i = block.tree; i < tree.size(); ++i)
            tree[i].top -= shift;
        m_page->texts.remove(block.texts, block.textsEnd - block.texts);
        m_page->rules.remove(block.rules, block.rulesEnd - block.rules);
        m_page->fields.remove(block.fields, block.fieldsEnd - block.fields);
        m_y -= shift;
    }

    // {#page} and {#pages} of each page count the pages of its document.
    void numberPages()
    {
        QList<Document::Page> &pages = m_document.pagesForLayout();
        m_documentStarts << int(pages.size());
        for (qsizetype d = 0; d + 1 < m_documentStarts.size(); ++d) {
            const int first = m_documentStarts.at(d);
            const int end = m_documentStarts.at(d + 1);
            for (int p = first; p < end; ++p) {
                pages[p].number = p - first;
                pages[p].of = end - first;
            }
        }
    }

    // Takes the last page away when nothing printed on it under the lines at its top (a
    // band of blank lines that found the page before full, with nothing after it): a
    // document never ends on a page of its header alone. A document's first page stays.
    void dropBarePage()
    {
        QList<Document::Page> &pages = m_document.pagesForLayout();
        if (!m_page || pages.size() - 1 <= m_documentStarts.last())
            return;
        dropUnusedTitles();
        const auto blank = [](const Document::Text &t) { return t.text.trimmed().isEmpty(); };
        if (m_page->rules.size() > m_pageTop.rules || m_page->fields.size() > m_pageTop.fields
            || !std::all_of(m_page->texts.cbegin() + m_pageTop.texts, m_page->texts.cend(), blank))
            return;
        const int dropped = int(pages.size() - 1);
        pages.removeLast();
        m_page = nullptr;
        // A group that opened there, with nothing printed, starts at the foot of the page before.
        for (Document::TreeEntry &entry : m_document.treeForLayout()) {
            if (entry.page == dropped) {
                entry.page = dropped - 1;
                entry.top = m_bodyBottom;
            }
        }
    }

    void finishPage()
    {
        if (!m_page)
            return;
        dropUnusedTitles();
        double y = m_bodyBottom;
        for (const BandLine &line : m_layout.pageFooter) {
            const double saved = m_y;
            m_y = y;
            drawLine(line, nullptr);
            y = m_y;
            m_y = saved;
        }
        m_page = nullptr;
    }

    void rule(double x1, double y1, double x2, double y2, double width = 4)
    {
        m_page->rules.append(Document::Rule{QLineF(x1, y1, x2, y2), width});
    }

    // The height of the column-title rows: a heading row over the titles when a column
    // has a heading, and as many lines as the longest title wraps to.
    // The lines of the title rows: the most that a heading and a title wrap to (no
    // heading row when no column has a heading).
    void titleLines(int *headingLines, int *lines) const
    {
        const Typeface &bold = m_fonts.at(1);
        *headingLines = 0;
        *lines = 1;
        for (qsizetype c = 0; c < m_layout.columns.size(); ++c) {
            const Column &column = m_layout.columns.at(c);
            *lines
                = std::max<int>(*lines, int(bold.wrapped(column.title, m_cellWidth.at(c) - 2 * kCellPadding).size()));
            // A heading is measured at the first column of its span.
            if (!column.heading.isEmpty() && (c == 0 || m_layout.columns.at(c - 1).heading != column.heading)) {
                *headingLines = std::max<int>(
                    *headingLines, int(bold.wrapped(column.heading, headingWidth(c) - 2 * kCellPadding).size()));
            }
        }
    }

    // The width of the columns from `c` on that share its heading.
    double headingWidth(qsizetype c) const
    {
        double width = 0;
        for (qsizetype end = c;
             end < m_layout.columns.size() && m_layout.columns.at(end).heading == m_layout.columns.at(c).heading; ++end)
            width += m_cellWidth.at(end);
        return width;
    }

    // The height of the column titles under a group's header: the gap above them and their rows.
    double titlesHeight() const { return m_rowHeight * 0.2 + titleRowsHeight(); }

    // The height columnTitles() takes: the titles and the gap under them (none in a ruled table).
    double titleRowsHeight() const
    {
        int headingLines = 0;
        int lines = 1;
        titleLines(&headingLines, &lines);
        const double spacing = m_fonts.at(1).lineSpacing();
        return (headingLines > 0 ? headingLines * spacing + spacing * 0.3 : 0) + lines * spacing + spacing * 0.3
            + (m_layout.grid ? 0 : m_rowHeight * 0.2);
    }

    // Column titles, with a rule above and below; a heading spans the columns that share it.
    void columnTitles()
    {
        if (m_layout.columns.isEmpty())
            return;
        const Typeface &bold = m_fonts.at(1);
        const double spacing = bold.lineSpacing();
        int headingLines = 0;
        int lines = 1;
        titleLines(&headingLines, &lines);
        const double top = m_y;
        const double upper = headingLines > 0 ? headingLines * spacing + spacing * 0.3 : 0;
        const double lower = lines * spacing + spacing * 0.3;
        const double bottom = top + upper + lower;
        rule(m_left, top, m_right, top);
        const auto centred = [&](const QString &text, double left, double width, double y) {
            const double advance = bold.advance(text);
            m_page->texts.append(Document::Text{QPointF(left + (width - advance) / 2, y), text, 1});
        };
        for (qsizetype c = 0; c < m_layout.columns.size();) {
            const Column &column = m_layout.columns.at(c);
            if (column.heading.isEmpty()) {
                titleCell(c, top, bottom);
                ++c;
                continue;
            }
            qsizetype end = c;
            while (end < m_layout.columns.size() && m_layout.columns.at(end).heading == column.heading)
                ++end;
            const double width = headingWidth(c);
            const QStringList shown = bold.wrapped(column.heading, width - 2 * kCellPadding);
            double y = top + (upper - shown.size() * spacing) / 2 + (spacing - bold.height()) / 2 + bold.ascent();
            for (const QString &line : shown) {
                centred(bold.elided(line, width - 2 * kCellPadding), m_cellLeft.at(c), width, y);
                y += spacing;
            }
            rule(m_cellLeft.at(c), top + upper, m_cellLeft.at(c) + width, top + upper);
            for (qsizetype k = c; k < end; ++k) {
                titleCell(k, top + upper, bottom);
                if (k > c && m_layout.grid)
                    rule(m_cellLeft.at(k), top + upper, m_cellLeft.at(k), bottom);
            }
            if (m_layout.grid && c > 0)
                rule(m_cellLeft.at(c), top, m_cellLeft.at(c), bottom);
            c = end;
        }
        if (m_layout.grid) {
            for (qsizetype c = 1; c < m_layout.columns.size(); ++c) {
                if (m_layout.columns.at(c).heading.isEmpty() || m_layout.columns.at(c - 1).heading.isEmpty())
                    rule(m_cellLeft.at(c), top, m_cellLeft.at(c), bottom);
            }
            rule(m_left, top, m_left, bottom);
            rule(m_right, top, m_right, bottom);
        }
        rule(m_left, bottom, m_right, bottom);
        m_y = bottom + (m_layout.grid ? 0 : m_rowHeight * 0.2);
    }

    // One column's title, its lines centred between `top` and `bottom` (in a ruled table
    // centred across the column too).
    void titleCell(qsizetype c, double top, double bottom)
    {
        const Typeface &bold = m_fonts.at(1);
        const double width = m_cellWidth.at(c) - 2 * kCellPadding;
        const QStringList lines = bold.wrapped(m_layout.columns.at(c).title, width);
        const double spacing = bold.lineSpacing();
        double y = top + (bottom - top - lines.size() * spacing) / 2 + (spacing - bold.height()) / 2 + bold.ascent();
        const Qt::Alignment align = m_layout.grid ? Qt::AlignHCenter : m_layout.columns.at(c).align;
        for (const QString &line : lines) {
            place(c, bold.elided(line, width), 1, y, align);
            y += spacing;
        }
    }

    // A band's lines; a group header's "continued" ones print at the top of the pages the
    // group goes on over instead (topLines).
    void band(const QList<BandLine> &lines, const Totals *totals)
    {
        for (const BandLine &line : lines) {
            if (!line.continued)
                drawLine(line, totals, true);
        }
    }

    // Draws a line at the current place; `breaks` first starts a page when the line does
    // not fit (a paragraph goes on over the next page line by line).
    void drawLine(const BandLine &line, const Totals *totals, bool breaks = false)
    {
        if (!met(line.when, totals))
            return;
        if (line.rule != RuleKind::None) {
            const double height = lineHeight(line);
            if (breaks)
                ensure(height);
            const double middle = m_y + height / 2;
            if (line.rule == RuleKind::Double) {
                rule(m_left, middle - 12, m_right, middle - 12);
                rule(m_left, middle + 12, m_right, middle + 12);
            } else {
                rule(m_left, middle, m_right, middle, line.rule == RuleKind::Thick ? 14 : 4);
            }
            m_y += height;
            return;
        }
        const quint8 font = quint8(line.style);
        const Typeface &face = m_fonts.at(font);
        if (!line.paragraph.isEmpty()) {
            paragraph(line, resolve(line.paragraph, totals));
            return;
        }
        const LaidLine laid = layLine(line, totals);
        if (!laid.shown)
            return;
        if (breaks)
            ensure(laid.height);
        const double baseline = m_y + (laid.base - face.height()) / 2 + face.ascent();
        if (line.box) {
            rule(m_left, m_y, m_right, m_y);
            rule(m_left, m_y + laid.height, m_right, m_y + laid.height);
            rule(m_left, m_y, m_left, m_y + laid.height);
            rule(m_right, m_y, m_right, m_y + laid.height);
        }
        for (const Part &part : laid.parts) {
            if (part.pageField) {
                m_page->fields.append(Document::PageField{
                    QRectF(part.left, m_y, part.width, laid.base), part.lines.value(0), font, part.align});
                continue;
            }
            double y = baseline;
            for (const QString &text : part.lines) {
                double x = part.left;
                if (part.align != Qt::AlignLeft) {
                    const double advance = face.advance(text);
                    x = part.align == Qt::AlignRight ? part.left + part.width - advance
                                                     : part.left + (part.width - advance) / 2;
                }
                if (!text.isEmpty())
                    m_page->texts.append(Document::Text{QPointF(x, y), text, font});
                y += face.lineSpacing();
            }
        }
        m_y += laid.height;
    }

    // A paragraph's lines, the first indented; it may go on over the next page.
    void paragraph(const BandLine &line, const QString &text)
    {
        if (line.skipEmpty && text.trimmed().isEmpty())
            return;
        const quint8 font = quint8(line.style);
        const Typeface &face = m_fonts.at(font);
        const double indent = line.indent * kUnitsPerMm;
        const double width = m_right - m_left;
        const double height = face.lineSpacing() * 1.1;
        const QStringList lines = face.wrapped(text, width, indent);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            ensure(height);
            const double baseline = m_y + (height - face.height()) / 2 + face.ascent();
            const double left = m_left + (i == 0 ? indent : 0);
            const double advance = face.advance(lines.at(i));
            double x = left;
            if (line.align == Qt::AlignRight)
                x = m_right - advance;
            else if (line.align == Qt::AlignHCenter)
                x = left + (m_right - left - advance) / 2;
            m_page->texts.append(Document::Text{QPointF(x, baseline), lines.at(i), font});
            m_y += height;
        }
    }

    // A text in a column's cell, cut to fit; `align` overrides the column's.
    void place(qsizetype column, const QString &shown, quint8 font, double baseline, Qt::Alignment align)
    {
        if (shown.isEmpty())
            return;
        const Typeface &face = m_fonts.at(font);
        const double width = m_cellWidth.at(column) - 2 * kCellPadding;
        double x = m_cellLeft.at(column) + kCellPadding;
        if (align != Qt::AlignLeft) {
            const double advance = face.advance(shown);
            x += align == Qt::AlignRight ? width - advance : (width - advance) / 2;
        }
        m_page->texts.append(Document::Text{QPointF(x, baseline), shown, font});
    }

    void cell(qsizetype column, const QString &text, quint8 font, double baseline)
    {
        if (text.isEmpty())
            return;
        const double width = m_cellWidth.at(column) - 2 * kCellPadding;
        place(column, m_fonts.at(font).elided(text, width), font, baseline, m_layout.columns.at(column).align);
    }

    // The current row's cells: each text as formatted, and the lines of the wrapped ones.
    struct RowCells {
        QList<QString> texts;
        QList<QStringList> wrapped;
        double height = 0; // the row's height with its longest wrapped cell
    };

    RowCells rowCells() const
    {
        const qsizetype count = m_layout.columns.size();
        const Typeface &face = m_fonts.at(0);
        RowCells row;
        row.texts.resize(count);
        row.wrapped.resize(count);
        int lines = 1;
        for (qsizetype c = 0; c < count; ++c) {
            const Column &column = m_layout.columns.at(c);
            row.texts[c] = formatValue(m_rows.value(m_fieldOfColumn.at(c)), column.format);
            if (column.wrap && !row.texts.at(c).isEmpty()) {
                row.wrapped[c] = face.wrapped(row.texts.at(c), m_cellWidth.at(c) - 2 * kCellPadding);
                lines = std::max<int>(lines, int(row.wrapped.at(c).size()));
            }
        }
        row.height = m_rowHeight + (lines - 1) * face.lineSpacing();
        return row;
    }

    void detail()
    {
        const qsizetype count = m_layout.columns.size();
        if (count > 0) {
            const Typeface &face = m_fonts.at(0);
            const RowCells row = rowCells();
            const QList<QString> &texts = row.texts;
            const QList<QStringList> &wrapped = row.wrapped;
            const double spacing = face.lineSpacing();
            const double height = row.height;
            ensure(height);
            m_titles.rows = true;
            const double baseline = m_y + (m_rowHeight - face.height()) / 2 + face.ascent();
            for (qsizetype c = 0; c < count; ++c) {
                if (m_layout.columns.at(c).wrap) {
                    double y = baseline;
                    for (const QString &line : wrapped.at(c)) {
                        place(c, line, 0, y, m_layout.columns.at(c).align);
                        y += spacing;
                    }
                } else {
                    cell(c, texts.at(c), 0, baseline);
                }
            }
            if (m_layout.grid) {
                for (qsizetype c = 0; c < count; ++c)
                    rule(m_cellLeft.at(c), m_y, m_cellLeft.at(c), m_y + height);
                rule(m_right, m_y, m_right, m_y + height);
                rule(m_left, m_y, m_right, m_y); // a row after a group header starts the table again
                rule(m_left, m_y + height, m_right, m_y + height);
            }
            m_y += height;
        }
        for (qsizetype c = 0; c < count; ++c) {
            if (m_layout.columns.at(c).total == Total::Sum) {
                const Core::Currency amount = currencyOf(m_rows.value(m_fieldOfColumn.at(c)));
                for (Totals &t : m_totals)
                    t.sums[c] += amount;
            }
        }
        for (Totals &t : m_totals)
            ++t.count;
        // The footers that close a group show the fields of its last row.
        const int width = int(m_rows.columns().size());
        m_previous.resize(width);
        for (int i = 0; i < width; ++i)
            m_previous[i] = m_rows.value(i);
    }

    // The height of a group's header, with the column titles under it when they go there.
    double headerHeight(int level) const
    {
        double height = 0;
        for (const BandLine &line : m_layout.groups.at(level).header) {
            if (!line.continued)
                height += measure(line, nullptr);
        }
        if (level == m_layout.groups.size() - 1 && m_layout.columnTitles == ColumnTitles::Group)
            height += titlesHeight();
        return height;
    }

    // The headers of the groups that open from `level` in, and the first row under them,
    // go to the next page together unless all of them fit on this one: no heading stays
    // alone at the foot of a page, neither an outer one above an inner one nor one whose
    // first row wraps onto more lines than a plain row.
    void keepHeadingsWithRow(int level)
    {
        double height = m_layout.columns.isEmpty() ? m_rowHeight : rowCells().height;
        for (int g = level; g < m_layout.groups.size(); ++g)
            height += headerHeight(g);
        if (height <= m_bodyBottom - m_bodyTop)
            ensure(height);
    }

    void openGroup(int level)
    {
        const Group &group = m_layout.groups.at(level);
        const bool innermost = level == m_layout.groups.size() - 1;
        const bool titled = innermost && m_layout.columnTitles == ColumnTitles::Group;
        ensure(headerHeight(level) + m_rowHeight);
        // From here a page break goes on with the group (a header or letter that runs over).
        m_open = level + 1;
        QString tree = resolve(group.tree, nullptr);
        if (group.tree.isEmpty()) {
            for (const BandLine &line : group.header) {
                if (line.continued)
                    continue;
                for (const QString *t : {&line.left, &line.center, &line.right, &line.paragraph}) {
                    if (tree.isEmpty())
                        tree = resolve(*t, nullptr).trimmed();
                }
            }
        }
        if (tree.isEmpty())
            tree = m_groupValues.at(level);
        m_document.treeForLayout().append(Document::TreeEntry{tree, level, m_document.pageCount() - 1, m_y});
        band(group.header, nullptr);
        if (titled) {
            startTitles();
            m_y += m_rowHeight * 0.2;
            columnTitles();
            endTitles();
            m_titled = true;
        }
        m_totals[level].reset(m_layout.columns.size());
    }

    // The innermost group's titles stay open while the groups close: a last row that goes
    // over with a total, footer or the summary prints under them on its new page.
    void closeGroup(int level)
    {
        const Group &group = m_layout.groups.at(level);
        if (group.totals)
            totalsRow(QStringLiteral("Total"), m_totals.at(level));
        keepTogether(group.footer, &m_totals.at(level));
        band(group.footer, &m_totals.at(level));
        m_y += m_rowHeight * 0.3;
        m_open = level;
    }

    void totalsRow(const QString &label, const Totals &totals)
    {
        ensure(m_rowHeight * 1.2);
        m_titles.rows = true;
        const Typeface &face = m_fonts.at(1);
        m_y += m_rowHeight * 0.1;
        const double baseline = m_y + (m_rowHeight - face.height()) / 2 + face.ascent();
        // The label takes the columns before the first total.
        double labelRight = m_right;
        for (qsizetype c = 0; c < m_layout.columns.size(); ++c) {
            if (m_layout.columns.at(c).total != Total::None) {
                labelRight = m_cellLeft.at(c);
                break;
            }
        }
        if (labelRight > m_left + 2 * kCellPadding)
            m_page->texts.append(Document::Text{QPointF(m_left + kCellPadding, baseline),
                face.elided(label, labelRight - m_left - 2 * kCellPadding), 1});
        for (qsizetype c = 0; c < m_layout.columns.size(); ++c) {
            const Column &column = m_layout.columns.at(c);
            if (column.total == Total::None)
                continue;
            const QString text = column.total == Total::Count
                ? QString::number(totals.count)
                : formatValue(totals.sums.at(c).toString(),
                    column.format == QLatin1String("text") ? QStringLiteral("money") : column.format);
            rule(m_cellLeft.at(c) + kCellPadding, m_y, m_cellLeft.at(c) + m_cellWidth.at(c) - kCellPadding, m_y);
            cell(c, text, 1, baseline);
        }
        m_y += m_rowHeight;
    }

    const Layout &m_layout;
    const std::function<QString(const QString &)> &m_parameter;
    RowSource &m_rows;
    Document m_document;
    QList<Typeface> m_fonts;
    QHash<QString, int> m_columnIndex;
    QList<double> m_cellLeft;
    QList<double> m_cellWidth;
    QList<int> m_fieldOfColumn;
    QList<Totals> m_totals; // one per group, then the whole report
    QStringList m_groupValues;
    Document::Page *m_page = nullptr;
    // Which row the fields of a text come from: none yet, the current row, or the last
    // row of the group that is closing.
    enum class Source { None, Current, Previous };
    Source m_source = Source::None;
    QVariantList m_previous;
    double m_left = 0, m_right = 0, m_top = 0, m_bottom = 0, m_bodyTop = 0, m_bodyBottom = 0;
    double m_y = 0;
    double m_rowHeight = 0;
    TitleBlock m_titles; // the last column-title row of the page
    // The last row and the group headings that opened at it: where they start on their
    // page and the page's items before them.
    struct RowBlock {
        int page = -1;
        double top = 0;
        qsizetype texts = 0, rules = 0, fields = 0, tree = 0;
        bool titlesHadRows = false; // the page's column titles had rows before it
        int open = 0; // the groups open before it: the others opened at it
    };
    RowBlock m_lastRow;
    // Groups are closing (totals, footers) or the summary prints: a page break here
    // carries the last row along.
    bool m_closing = false;
    QList<int> m_documentStarts{0}; // the first page of each document
    // How many items the page's top lines (page header, report header, continued lines) put on it.
    struct PageTop {
        qsizetype texts = 0, rules = 0, fields = 0;
    };
    PageTop m_pageTop;
    int m_open = 0; // the outer groups that have begun: a page break goes on with their rows
    // Column titles under the group header: the innermost group is open, so a page that
    // continues it repeats the titles.
    bool m_titled = false;
};

} // namespace

QString formatValue(const QVariant &value, const QString &format)
{
    if (value.isNull())
        return {};
    if (format == QLatin1String("text") || format.isEmpty())
        return Db::Recordset::toText(value);
    if (format == QLatin1String("upper"))
        return Db::Recordset::toText(value).toUpper();
    if (format == QLatin1String("peso")) {
        const auto number = numberOf(value);
        if (!number)
            return Db::Recordset::toText(value);
        // The sign goes before the peso sign: "-₱2,450.00".
        const QString digits = Core::formatFixed(std::abs(*number), 2, true);
        const bool negative = *number < 0 && digits != QLatin1String("0.00");
        return (negative ? QStringLiteral("-") : QString()) + QChar(0x20B1) + digits;
    }
    if (format == QLatin1String("money") || format == QLatin1String("number") || format == QLatin1String("integer")
        || format == QLatin1String("credits")) {
        const auto number = numberOf(value);
        if (!number)
            return Db::Recordset::toText(value);
        if (format == QLatin1String("integer"))
            return Core::formatFixed(*number, 0, false);
        // Leave credits to the thousandth of a day, as the table of leave credits gives them.
        if (format == QLatin1String("credits"))
            return Core::formatFixed(*number, 3, false);
        return Core::formatFixed(*number, 2, format == QLatin1String("money"));
    }
    if (format == QLatin1String("monthname")) {
        if (const auto n = numberOf(value); n && value.typeId() != QMetaType::QDate)
            return monthName(int(*n));
        const auto date = dateOf(value);
        return date ? monthName(date->month()) : Db::Recordset::toText(value);
    }
    const auto date = dateOf(value);
    if (!date)
        return Db::Recordset::toText(value);
    if (format == QLatin1String("date"))
        return Core::formatDate(*date);
    if (format == QLatin1String("year"))
        return QString::number(date->year());
    if (format == QLatin1String("longdate"))
        return monthName(date->month()) + QLatin1Char(' ') + QString::number(date->day()) + QStringLiteral(", ")
            + QString::number(date->year());
    if (format == QLatin1String("monthday"))
        return monthName(date->month()) + QLatin1Char(' ') + QString::number(date->day());
    return Db::Recordset::toText(value);
}

Document layOut(const PageSetup &page, const Layout &layout, const std::function<QString(const QString &)> &parameter,
    RowSource &rows)
{
    return Layouter(page, layout, parameter, rows).run();
}

} // namespace Report
