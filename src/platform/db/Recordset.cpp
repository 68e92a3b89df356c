#include "platform/db/Recordset.h"

#include "platform/core/Convert.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QSqlQuery>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace Db {

// ---- Column names ---------------------------------------------------------------------

namespace {

// A hash of a name with case folded, equal for names that compare equal without
// regard to case.
size_t foldedHash(QAnyStringView name)
{
    size_t h = 14695981039346656037ull;
    const auto mix = [&h](char16_t c) {
        if (c < 0x80)
            c = (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
        else
            c = QChar(c).toCaseFolded().unicode();
        h = (h ^ c) * 1099511628211ull;
    };
    name.visit([&](auto view) {
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>) {
            for (const QChar c : view.toString())
                mix(c.unicode());
        } else {
            for (const auto c : view)
                mix(QChar(c).unicode());
        }
    });
    return h;
}

} // namespace

Columns::Columns(QStringList names)
    : m_names(std::move(names))
{
    const qsizetype size = std::bit_ceil(size_t(std::max<qsizetype>(4, m_names.size() * 2)));
    m_slots.fill(-1, size);
    const size_t mask = size_t(size - 1);
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        if (lookup(m_names.at(i)) >= 0)
            continue; // the first column of a name wins
        size_t slot = foldedHash(m_names.at(i)) & mask;
        while (m_slots.at(slot) >= 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = int(i);
    }
}

namespace {

// How many memo entries a look-up tries before it gives up and takes the first.
constexpr size_t kMemoProbes = 4;

// Whether a remembered column name is still the name asked for; byte for byte when both
// are UTF-16, as the names of the callers mostly are.
bool sameName(const QString &column, QAnyStringView name)
{
    return name.visit([&column](auto view) {
        if constexpr (std::is_same_v<decltype(view), QStringView>) {
            // Names are short: a plain loop, no call.
            if (column.size() != view.size())
                return false;
            const QChar *a = column.constData();
            const QChar *b = view.data();
            for (qsizetype i = 0, n = view.size(); i < n; ++i) {
                if (a[i] != b[i])
                    return false;
            }
            return true;
        } else
            return QAnyStringView::equal(column, view);
    });
}

} // namespace

int Columns::indexOf(QAnyStringView name) const
{
    // Callers mostly ask with the same name objects row after row: a memo keyed by where
    // the name's characters are, checked against the name itself, saves the hashing.
    // Open addressing with a short probe, so that the names of a wide row that meet in one
    // entry keep an entry each.
    if (!name.data())
        return lookup(name);
    const size_t mask = size_t(m_memo.size() - 1);
    const size_t home = size_t((quintptr(name.data()) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    const Memo *memo = m_memo.data();
    for (size_t probe = 0; probe < kMemoProbes; ++probe) {
        const Memo &entry = memo[(home + probe) & mask];
        if (entry.data == name.data()) {
            if (entry.bytes == name.size_bytes() && sameName(m_names.at(entry.column), name))
                return entry.column;
            break; // the same place now holds another name: look it up afresh
        }
        if (!entry.data)
            break;
    }
    const int column = lookup(name);
    if (column < 0)
        return column;
    // Into the entry of this place, else the first free one, else the home entry.
    Memo *entries = m_memo.data();
    size_t target = home;
    for (size_t probe = 0; probe < kMemoProbes; ++probe) {
        const size_t at = (home + probe) & mask;
        if (!entries[at].data || entries[at].data == name.data()) {
            target = at;
            break;
        }
    }
    entries[target] = {name.data(), name.size_bytes(), column};
    return column;
}

int Columns::lookup(QAnyStringView name) const
{
    if (m_slots.isEmpty())
        return -1;
    const size_t mask = size_t(m_slots.size() - 1);
    for (size_t slot = foldedHash(name) & mask;; slot = (slot + 1) & mask) {
        const int column = m_slots.at(slot);
        if (column < 0)
            return -1;
        const QString &candidate = m_names.at(column);
        if (QAnyStringView::equal(candidate, name)
            || QAnyStringView::compare(candidate, name, Qt::CaseInsensitive) == 0)
            return column;
    }
}

// ---- Field access ---------------------------------------------------------------------

const QStringList &Fields::columns() const
{
    static const QStringList none;
    return m_columns ? m_columns->names() : none;
}

int Fields::requireIndex(QAnyStringView name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw Error(QStringLiteral("The result of %1 has no column %2.").arg(origin(), name.toString()));
    return i;
}

QVariant Fields::value(QAnyStringView name) const
{
    return fieldValue(requireIndex(name));
}

QVariant Fields::value(int column) const
{
    if (column < 0 || column >= fieldCount())
        throw Error(QStringLiteral("The result of %1 has no column %2.").arg(origin()).arg(column));
    return fieldValue(column);
}

QString Fields::text(QAnyStringView name) const
{
    return fieldText(requireIndex(name));
}

QString Fields::text(int column) const
{
    if (column < 0 || column >= fieldCount())
        throw Error(QStringLiteral("The result of %1 has no column %2.").arg(origin()).arg(column));
    return fieldText(column);
}

QString Fields::fieldText(int column) const
{
    return toText(fieldValue(column));
}

double Fields::number(QAnyStringView name) const
{
    return toNumber(value(name));
}

qint64 Fields::integer(QAnyStringView name) const
{
    return toInteger(value(name));
}

Core::Currency Fields::money(QAnyStringView name) const
{
    return toMoney(value(name));
}

bool Fields::isNull(QAnyStringView name) const
{
    return value(name).isNull();
}

QString Fields::toText(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Core::numberToText(value.toDouble());
    case QMetaType::QDate:
        return Core::formatDate(value.toDate());
    case QMetaType::QDateTime:
        return Core::formatDate(value.toDateTime().date());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return value.toString();
    }
}

double Fields::toNumber(const QVariant &value)
{
    if (value.isNull())
        return 0.0;
    if (value.typeId() == QMetaType::QString)
        return Core::toNumber(value.toString()).value_or(0.0);
    return value.toDouble();
}

qint64 Fields::toInteger(const QVariant &value)
{
    if (value.isNull())
        return 0;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::QString)
        return qRound64(toNumber(value));
    return value.toLongLong();
}

Core::Currency Fields::toMoney(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return Core::Currency::fromUnits(value.toLongLong() * Core::Currency::Scale);
    case QMetaType::QString:
        return Core::Currency::parse(value.toString()).value_or(Core::Currency());
    default:
        return Core::Currency::fromDouble(value.toDouble());
    }
}

QVariant RowView::fieldValue(int column) const
{
    return m_query.value(column);
}

QString RowView::origin() const
{
    return QStringLiteral("the statement");
}

// ---- Encoded rows ---------------------------------------------------------------------
//
// Every value is one header byte (a tag in the high nibble, a small count in the low
// nibble; 15 there means the count follows as a varint, less 15) and a payload:
//   Null    count = the value's type id                  no payload
//   Latin1  count = characters                           one byte a character
//   Utf16   count = characters                           two bytes a character
//   Int32 / Int64 / Double / Date (Julian day)           4 / 8 / 8 / 8 bytes
//   Bool    count = 0 or 1                               no payload
//   Bytes   count = bytes                                the bytes
//   Other   count = bytes                                the value through QDataStream
// Text of Latin-1 characters, nearly all of it, takes one byte a character.

// Rows are written into blocks of at most about kBlockBytes, a row never split, so that a
// large result grows without copying what it holds. The first block starts small and
// each next one is as large as all before it, so that a result of a row or two costs no
// large allocation.
constexpr qsizetype kBlockBytes = 64 * 1024;
constexpr qsizetype kFirstBlockBytes = 1024;
// The most bytes a value's header takes.
constexpr qsizetype kMaxHeader = 11;

struct Recordset::Rows {
    struct Block {
        char *data = nullptr;
        qsizetype size = 0;
        qsizetype capacity = 0;
    };
    QList<Block> blocks;
    QList<quint64> starts; // where each row begins: block << 32 | offset
    qsizetype held = 0; // the bytes of every row

    Rows() = default;
    Rows(const Rows &) = delete;
    Rows &operator=(const Rows &) = delete;
    ~Rows()
    {
        for (const Block &block : std::as_const(blocks))
            std::free(block.data);
    }

    const char *row(qsizetype r) const
    {
        const quint64 at = starts.at(r);
        return blocks.at(qsizetype(at >> 32)).data + (at & 0xffffffffu);
    }

    // Appends one encoded row, in a new block when the last one has no room for it.
    void append(const char *row, qsizetype bytes)
    {
        if (blocks.isEmpty() || blocks.constLast().capacity - blocks.constLast().size < bytes) {
            const qsizetype capacity = std::max(std::clamp(held, kFirstBlockBytes, kBlockBytes), bytes);
            if (!blocks.isEmpty())
                shrinkLast();
            Block block;
            block.data = static_cast<char *>(std::malloc(size_t(capacity)));
            if (!block.data)
                qBadAlloc();
            block.capacity = capacity;
            blocks.append(block);
        }
        Block &last = blocks.last();
        starts.append((quint64(blocks.size() - 1) << 32) | quint64(last.size));
        std::memcpy(last.data + last.size, row, size_t(bytes));
        last.size += bytes;
        held += bytes;
    }

    // Gives the last block's unused room back.
    void shrinkLast()
    {
        Block &last = blocks.last();
        if (last.size == last.capacity || last.size == 0)
            return;
        if (void *smaller = std::realloc(last.data, size_t(last.size))) {
            last.data = static_cast<char *>(smaller);
            last.capacity = last.size;
        }
    }
};

namespace {

enum Tag : quint8 { Null, Latin1, Utf16, Int32, Int64, Double, Date, Bool, Bytes, Other };

// Writes a header into `at` (room for kMaxHeader bytes); returns where its payload goes.
char *header(char *at, Tag tag, quint64 count)
{
    if (count < 15) {
        *at++ = char((tag << 4) | count);
        return at;
    }
    *at++ = char((tag << 4) | 15);
    count -= 15;
    while (count >= 0x80) {
        *at++ = char(0x80 | (count & 0x7f));
        count >>= 7;
    }
    *at++ = char(count);
    return at;
}

template <typename T> char *putRaw(char *at, T value)
{
    std::memcpy(at, &value, sizeof value);
    return at + sizeof value;
}

struct Header {
    Tag tag;
    quint64 count;
    const char *payload;
};

inline Header readHeader(const char *p)
{
    const auto byte = quint8(*p++);
    Header h{Tag(byte >> 4), quint64(byte & 15), p};
    if (h.count == 15) [[unlikely]] {
        quint64 extra = 0;
        int shift = 0;
        quint8 b;
        do {
            b = quint8(*p++);
            extra |= quint64(b & 0x7f) << shift;
            shift += 7;
        } while (b & 0x80);
        h.count += extra;
        h.payload = p;
    }
    return h;
}

inline qsizetype payloadSize(const Header &h)
{
    switch (h.tag) {
    case Latin1:
    case Bytes:
    case Other:
        return qsizetype(h.count);
    case Utf16:
        return qsizetype(h.count) * 2;
    case Int32:
        return 4;
    case Int64:
    case Double:
    case Date:
        return 8;
    default:
        return 0;
    }
}

template <typename T> T readRaw(const char *p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

QVariant decode(const char *p)
{
    const Header h = readHeader(p);
    switch (h.tag) {
    case Null:
        return QVariant(QMetaType(int(h.count)));
    case Latin1:
        return QString::fromLatin1(h.payload, qsizetype(h.count));
    case Utf16:
        return QString(reinterpret_cast<const QChar *>(h.payload), qsizetype(h.count));
    case Int32:
        return readRaw<qint32>(h.payload);
    case Int64:
        return QVariant::fromValue(readRaw<qint64>(h.payload));
    case Double:
        return readRaw<double>(h.payload);
    case Date:
        return QDate::fromJulianDay(readRaw<qint64>(h.payload));
    case Bool:
        return h.count != 0;
    case Bytes:
        return QByteArray(h.payload, qsizetype(h.count));
    case Other: {
        QVariant value;
        QDataStream stream(QByteArray::fromRawData(h.payload, qsizetype(h.count)));
        stream >> value;
        return value;
    }
    }
    return {};
}

} // namespace

Recordset::Builder::Builder(const QStringList &columns)
    : Builder(std::make_shared<const Columns>(columns))
{
}

Recordset::Builder::Builder(std::shared_ptr<const Columns> columns)
    : m_columns(std::move(columns))
    , m_rows(std::make_shared<Rows>())
{
}

Recordset::Builder::~Builder() = default;

char *Recordset::Builder::room(qsizetype bytes)
{
    if (m_row.size() - m_used < bytes) [[unlikely]]
        m_row.resize(std::max(m_row.size() * 2, m_used + bytes + 1024));
    return m_row.data() + m_used;
}

void Recordset::Builder::add(const QVariant &value)
{
    char *at = nullptr;
    const int type = value.typeId();
    // A text's nullness is the variant's own flag (what isNull() reads for a text), read
    // here without a call.
    if (type == QMetaType::QString && !value.data_ptr().is_null) {
        // Text of Latin-1 characters, nearly all of it, goes in a byte a character: narrowed
        // on the way in, and written again as UTF-16 when a character does not fit.
        const QString &text = *static_cast<const QString *>(value.constData());
        const qsizetype n = text.size();
        const auto *units = reinterpret_cast<const char16_t *>(text.constData());
        char *head = room(kMaxHeader + 2 * n);
        char *dst = header(head, Latin1, quint64(n));
        char16_t all = 0;
        for (qsizetype i = 0; i < n; ++i) {
            all |= units[i];
            dst[i] = char(units[i]);
        }
        if (all < 0x100) {
            at = dst + n;
        } else {
            dst = header(head, Utf16, quint64(n));
            std::memcpy(dst, units, size_t(n) * 2);
            at = dst + 2 * n;
        }
    } else if (value.isNull()) {
        at = header(room(kMaxHeader), Null, quint64(std::max(type, 0)));
    } else {
        switch (type) {
        case QMetaType::Int:
            at = putRaw(header(room(kMaxHeader + 4), Int32, 0), qint32(value.toInt()));
            break;
        case QMetaType::LongLong:
            at = putRaw(header(room(kMaxHeader + 8), Int64, 0), qint64(value.toLongLong()));
            break;
        case QMetaType::Double:
            at = putRaw(header(room(kMaxHeader + 8), Double, 0), value.toDouble());
            break;
        case QMetaType::QDate:
            at = putRaw(header(room(kMaxHeader + 8), Date, 0), qint64(value.toDate().toJulianDay()));
            break;
        case QMetaType::Bool:
            at = header(room(kMaxHeader), Bool, value.toBool() ? 1 : 0);
            break;
        case QMetaType::QByteArray: {
            const QByteArray &bytes = *static_cast<const QByteArray *>(value.constData());
            at = header(room(kMaxHeader + bytes.size()), Bytes, quint64(bytes.size()));
            std::memcpy(at, bytes.constData(), size_t(bytes.size()));
            at += bytes.size();
            break;
        }
        default: {
            QByteArray blob;
            QDataStream stream(&blob, QIODevice::WriteOnly);
            stream << value;
            at = header(room(kMaxHeader + blob.size()), Other, quint64(blob.size()));
            std::memcpy(at, blob.constData(), size_t(blob.size()));
            at += blob.size();
            break;
        }
        }
    }
    m_used = at - m_row.data();
    if (++m_column >= m_columns->size()) {
        m_rows->append(m_row.constData(), m_used);
        m_used = 0;
        m_column = 0;
    }
}

Recordset Recordset::Builder::finish()
{
    // A row cut short reads its missing values as NULL.
    while (m_column != 0)
        add(QVariant());
    if (!m_rows->blocks.isEmpty())
        m_rows->shrinkLast();
    m_rows->starts.squeeze();
    Recordset set;
    set.m_columns = m_columns;
    set.m_rows = std::move(m_rows);
    set.m_open = true;
    m_rows = std::make_shared<Rows>();
    return set;
}

// ---- The set --------------------------------------------------------------------------

Recordset::Recordset(QStringList columns, const QList<QVariantList> &rows)
{
    Builder builder(columns);
    for (const QVariantList &row : rows) {
        if (columns.isEmpty())
            break;
        for (qsizetype c = 0; c < columns.size(); ++c)
            builder.add(row.value(c));
    }
    *this = builder.finish();
}

void Recordset::setSource(Connection *connection, const Call &call)
{
    m_connection = connection;
    m_call = call;
}

void Recordset::open()
{
    if (!m_connection || m_call.isEmpty())
        throw Error(QStringLiteral("The record set has no statement to open."));
    Recordset fresh = m_connection->open(m_call);
    m_columns = std::move(fresh.m_columns);
    m_rows = std::move(fresh.m_rows);
    m_position = 0;
    m_decodedRow = -1;
    m_open = true;
}

void Recordset::close()
{
    m_rows.reset();
    m_position = 0;
    m_decodedRow = -1;
    m_open = false;
}

void Recordset::closeKeepingRows()
{
    m_position = 0;
    m_decodedRow = -1;
    m_open = false;
}

Recordset Recordset::takeKeptRows()
{
    Recordset rows;
    rows.m_columns = m_columns;
    rows.m_rows = std::move(m_rows);
    rows.m_open = rows.m_rows != nullptr;
    rows.m_connection = m_connection;
    rows.m_call = m_call;
    close();
    return rows;
}

void Recordset::moveNext()
{
    if (m_position < recordCount())
        ++m_position;
}

int Recordset::recordCount() const
{
    return m_rows ? int(m_rows->starts.size()) : 0;
}

const char *Recordset::cellAt(int row, int column) const
{
    if (!m_rows || row < 0 || row >= m_rows->starts.size() || column < 0 || column >= fieldCount())
        return nullptr;
    const char *start = m_rows->row(row);
    if (m_decodedRow != row) {
        const int width = fieldCount();
        m_cellOffsets.resize(width);
        quint32 *offsets = m_cellOffsets.data();
        const char *at = start;
        for (int c = 0; c < width; ++c) {
            offsets[c] = quint32(at - start);
            const Header h = readHeader(at);
            at = h.payload + payloadSize(h);
        }
        m_decodedRow = row;
    }
    return start + m_cellOffsets.at(column);
}

QVariant Recordset::valueAt(int row, int column) const
{
    const char *cell = cellAt(row, column);
    return cell ? decode(cell) : QVariant();
}

QString Recordset::textAt(int row, int column) const
{
    const char *cell = cellAt(row, column);
    if (!cell)
        return {};
    // Text, most cells, straight from its bytes into the one string returned.
    const Header h = readHeader(cell);
    switch (h.tag) {
    case Latin1:
        return QString::fromLatin1(h.payload, qsizetype(h.count));
    case Utf16:
        return QString(reinterpret_cast<const QChar *>(h.payload), qsizetype(h.count));
    case Null:
        return {};
    default:
        return toText(decode(cell));
    }
}

QList<QVariantList> Recordset::rows() const
{
    QList<QVariantList> out;
    out.reserve(recordCount());
    for (int r = 0; r < recordCount(); ++r) {
        QVariantList row;
        row.reserve(fieldCount());
        for (int c = 0; c < fieldCount(); ++c)
            row.append(valueAt(r, c));
        out.append(std::move(row));
    }
    return out;
}

QVariant Recordset::fieldValue(int column) const
{
    if (eof())
        throw Error(QStringLiteral("The result of %1 has no current row.").arg(origin()));
    return valueAt(int(m_position), column);
}

QString Recordset::fieldText(int column) const
{
    if (eof())
        throw Error(QStringLiteral("The result of %1 has no current row.").arg(origin()));
    return textAt(int(m_position), column);
}

QString Recordset::origin() const
{
    return m_call.procedure();
}

} // namespace Db
