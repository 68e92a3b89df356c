#include "platform/db/Recordset.h"

#include "platform/core/Convert.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QSqlQuery>

#include <bit>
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
            if (entry.bytes == name.size_bytes() && QAnyStringView::equal(m_names.at(entry.column), name))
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

// Rows are written into blocks of about kBlockBytes, a row never split, so that a large
// result grows without copying what it holds.
constexpr qsizetype kBlockBytes = 64 * 1024;
// The first block starts small and grows with the rows, so that a result of a row or two
// costs no large allocation.
constexpr qsizetype kFirstBlockBytes = 1024;

struct Recordset::Rows {
    QList<QByteArray> blocks;
    QList<quint64> starts; // where each row begins: block << 32 | offset

    const char *row(qsizetype r) const
    {
        const quint64 at = starts.at(r);
        return blocks.at(qsizetype(at >> 32)).constData() + (at & 0xffffffffu);
    }
};

namespace {

enum Tag : quint8 { Null, Latin1, Utf16, Int32, Int64, Double, Date, Bool, Bytes, Other };

// Writes a header into `at` (room for 11 bytes); returns its length.
int header(char *at, Tag tag, quint64 count)
{
    if (count < 15) {
        at[0] = char((tag << 4) | count);
        return 1;
    }
    int n = 0;
    at[n++] = char((tag << 4) | 15);
    count -= 15;
    while (count >= 0x80) {
        at[n++] = char(0x80 | (count & 0x7f));
        count >>= 7;
    }
    at[n++] = char(count);
    return n;
}

// Room for a header and `payload` bytes at the end of `out`; returns where the payload goes.
char *put(QByteArray &out, Tag tag, quint64 count, qsizetype payload)
{
    char head[11];
    const int n = header(head, tag, count);
    const qsizetype at = out.size();
    out.resize(at + n + payload);
    char *dst = out.data() + at;
    std::memcpy(dst, head, size_t(n));
    return dst + n;
}

void putHeader(QByteArray &out, Tag tag, quint64 count)
{
    put(out, tag, count, 0);
}

template <typename T> void putRaw(QByteArray &out, T value)
{
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

void putText(QByteArray &out, const QString &text)
{
    const qsizetype n = text.size();
    const auto *units = text.utf16();
    bool latin1 = true;
    for (qsizetype i = 0; i < n && latin1; ++i)
        latin1 = units[i] < 0x100;
    if (latin1) {
        char *dst = put(out, Latin1, quint64(n), n);
        for (qsizetype i = 0; i < n; ++i)
            dst[i] = char(units[i]);
    } else {
        std::memcpy(put(out, Utf16, quint64(n), n * 2), units, size_t(n) * 2);
    }
}

void putValue(QByteArray &out, const QVariant &value)
{
    const int type = value.typeId();
    if (value.isNull()) {
        putHeader(out, Null, quint64(std::max(type, 0)));
        return;
    }
    switch (type) {
    case QMetaType::QString:
        putText(out, *static_cast<const QString *>(value.constData()));
        return;
    case QMetaType::Int:
        putHeader(out, Int32, 0);
        putRaw(out, qint32(value.toInt()));
        return;
    case QMetaType::LongLong:
        putHeader(out, Int64, 0);
        putRaw(out, qint64(value.toLongLong()));
        return;
    case QMetaType::Double:
        putHeader(out, Double, 0);
        putRaw(out, value.toDouble());
        return;
    case QMetaType::QDate:
        putHeader(out, Date, 0);
        putRaw(out, qint64(value.toDate().toJulianDay()));
        return;
    case QMetaType::Bool:
        putHeader(out, Bool, value.toBool() ? 1 : 0);
        return;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        putHeader(out, Bytes, quint64(bytes.size()));
        out.append(bytes);
        return;
    }
    default: {
        QByteArray blob;
        QDataStream stream(&blob, QIODevice::WriteOnly);
        stream << value;
        putHeader(out, Other, quint64(blob.size()));
        out.append(blob);
        return;
    }
    }
}

struct Header {
    Tag tag;
    quint64 count;
    const char *payload;
};

Header readHeader(const char *p)
{
    const auto byte = quint8(*p++);
    Header h{Tag(byte >> 4), quint64(byte & 15), nullptr};
    if (h.count == 15) {
        quint64 extra = 0;
        int shift = 0;
        quint8 b;
        do {
            b = quint8(*p++);
            extra |= quint64(b & 0x7f) << shift;
            shift += 7;
        } while (b & 0x80);
        h.count += extra;
    }
    h.payload = p;
    return h;
}

qsizetype payloadSize(const Header &h)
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

void Recordset::Builder::add(const QVariant &value)
{
    QList<QByteArray> &blocks = m_rows->blocks;
    if (m_column == 0) {
        if (blocks.isEmpty() || blocks.constLast().size() >= kBlockBytes) {
            if (!blocks.isEmpty())
                blocks.last().squeeze();
            blocks.append(QByteArray());
            blocks.last().reserve(blocks.size() == 1 ? kFirstBlockBytes : kBlockBytes + kBlockBytes / 4);
        }
        m_rows->starts.append((quint64(blocks.size() - 1) << 32) | quint64(blocks.constLast().size()));
    }
    putValue(blocks.last(), value);
    if (++m_column >= m_columns->size())
        m_column = 0;
}

Recordset Recordset::Builder::finish()
{
    // A row cut short reads its missing values as NULL.
    while (m_column != 0)
        add(QVariant());
    if (!m_rows->blocks.isEmpty() && m_rows->blocks.constLast().capacity() > kFirstBlockBytes)
        m_rows->blocks.last().squeeze();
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
        const char *at = start;
        for (int c = 0; c < width; ++c) {
            m_cellOffsets[c] = quint32(at - start);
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
    const Header h = readHeader(cell);
    if (h.tag == Latin1) // most cells: straight to text
        return QString::fromLatin1(h.payload, qsizetype(h.count));
    return toText(decode(cell));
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
