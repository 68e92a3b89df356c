/*
 * Turns a TableDeclaration into its SQL, binds procedure arguments to typed values, and registers
 * the declared get, save and delete procedures. Column::typed() converts a clerk's text on the
 * window side according to a Typing, while Column::bound() converts a procedure argument on the
 * server side according to a Binding. TableDeclaration resolves procedure arguments to columns by
 * name through column(), which throws on an unknown name. It builds the CREATE, SELECT, upsert,
 * INSERT and DELETE text from the declared lists. registerProcedures() wires those statements and
 * bind() into Registry lambdas that each hold a copy of the declaration.
 */
#include "server/TableDeclaration.h"

#include "platform/core/Convert.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "server/EmployeeTables.h"
#include "server/Registry.h"

#include <algorithm>

namespace Server {

namespace {

// Engine-specific types stay as braced placeholders. A Text column of length 20 becomes
// VARCHAR(20), and one of length 0 becomes TEXT.
QString typeName(const Column &column)
{
    switch (column.type) {
    case Column::Type::Text:
        return column.length > 0 ? QStringLiteral("VARCHAR(%1)").arg(column.length) : QStringLiteral("TEXT");
    case Column::Type::Date:
        return QStringLiteral("{DATE}");
    case Column::Type::Money:
        return QStringLiteral("{MONEY}");
    case Column::Type::Number:
        return QStringLiteral("{DOUBLE}");
    case Column::Type::Integer:
    case Column::Type::Flag:
        return QStringLiteral("INTEGER");
    case Column::Type::BigInteger:
        return QStringLiteral("{BIGINT}");
    case Column::Type::Serial:
        return QStringLiteral("{SERIAL}");
    case Column::Type::Timestamp:
        return QStringLiteral("{TIMESTAMP}");
    }
    // Reached only for a value outside the enum; it gives an empty type.
    return QString();
}

// These are the types that createStatement() makes NOT NULL DEFAULT 0. Serial is left out so that
// its value stays the database's.
bool isNumber(const Column &column)
{
    return column.type == Column::Type::Money || column.type == Column::Type::Number
        || column.type == Column::Type::Integer || column.type == Column::Type::BigInteger
        || column.type == Column::Type::Flag;
}

// For {"EmpNum", "ClubCode"} this gives " WHERE EmpNum = ? AND ClubCode = ?". With no columns it
// gives empty text, so the statement has no filter.
QString where(const QStringList &columns)
{
    if (columns.isEmpty())
        return QString();
    QStringList tests;
    for (const QString &column : columns)
        tests << column + QStringLiteral(" = ?");
    return QStringLiteral(" WHERE ") + tests.join(QStringLiteral(" AND "));
}

} // namespace

QString Column::sqlType() const
{
    return typeName(*this);
}

Db::Value Column::typed(const QString &text, Typing typing, QString *problem) const
{
    // A refusal records why, when the caller asked for it, and still hands back the text
    // unchanged.
    const auto refused = [&](const char *why) {
        if (problem)
            *problem = QLatin1String(why);
        return Db::Value::text(text);
    };
    const bool blank = text.trimmed().isEmpty();
    // An amount or a number to the cent, its commas taken out: 0 when it is none.
    const auto cents = [&text] { return Core::amountFromText(QString(text).remove(QLatin1Char(',')), false); };
    switch (type) {
    case Type::Date:
        // Every typing but Checked passes here without a check, and so do a Checked blank and the
        // blank mask. Only a Checked blank is replaced by an empty string; the others keep their
        // text.
        if (typing != Typing::Checked || blank || text == Core::BlankDate)
            return Db::Value::date(blank && typing == Typing::Checked ? QString() : text);
        return Core::isDate(text) ? Db::Value::date(text) : refused("is not a complete date");
    case Type::Money:
        switch (typing) {
        case Typing::AsTyped:
            // Text that reads as no number becomes 0.0 before the Currency is made.
            return Db::Value::money(Core::Currency::fromDouble(Core::toNumber(text).value_or(0.0)));
        case Typing::Cents:
            // The commas are removed first, so "1,234.50" is read as 1234.50.
            return Db::Value::money(Core::Currency::parse(cents()).value_or(Core::Currency()));
        case Typing::Checked:
            if (blank)
                return Db::Value::money(Core::Currency());
            if (const auto amount = Core::Currency::parse(text))
                return Db::Value::money(*Core::Currency::parse(amount->toFixed(2)));
            return refused("is not a number");
        }
        // Reached only for a Typing outside the enum, and then the text is passed on.
        break;
    case Type::Number:
        switch (typing) {
        case Typing::AsTyped:
            return Db::Value::number(Core::toNumber(text).value_or(0.0));
        case Typing::Cents:
            return Db::Value::number(Core::toNumber(cents()).value_or(0.0));
        case Typing::Checked:
            // Checked numbers are not converted; they fall through and stay as typed.
            break;
        }
        break;
    case Type::Integer:
    case Type::BigInteger:
        // Under Checked, a blank is allowed and so is numeric text; both are kept as typed text.
        if (typing == Typing::Checked && !blank && !Core::isNumeric(text))
            return refused("is not a number");
        break;
    case Type::Flag:
        if (typing == Typing::Checked)
            return Db::Value::integer(text.toLongLong());
        break;
    case Type::Text:
    case Type::Serial:
    case Type::Timestamp:
        break;
    }
    return Db::Value::text(text);
}

QVariant Column::bound(const Args &args, int i, Binding binding) const
{
    const bool nullWhenBlank = binding == Binding::NullWhenBlank;
    switch (type) {
    // Text falls through to the binding switch below, where the binding alone decides.
    case Type::Text:
        break;
    case Type::Date:
        // Only NullWhenBlank insists on a complete date. The other bindings accept whatever
        // args.date makes of the text.
        return nullWhenBlank ? args.completeDate(i) : args.date(i);
    case Type::Money:
        // Money ignores the binding.
        return args.money(i);
    case Type::Number:
        // Under NullWhenBlank a number falls through and is stored as text, or as NULL when empty.
        if (nullWhenBlank)
            break;
        return args.number(i);
    case Type::Integer:
    case Type::BigInteger:
        // The null is typed as qint64, so it binds as a null integer and not as a null of no type.
        if (nullWhenBlank && args.text(i).trimmed().isEmpty())
            return QVariant(QMetaType::fromType<qint64>());
        return args.integer(i);
    case Type::Serial:
        if (nullWhenBlank)
            break;
        return args.integer(i);
    case Type::Flag:
        return args.flag(i);
    case Type::Timestamp:
        if (nullWhenBlank)
            break;
        return args.text(i);
    }
    switch (binding) {
    case Binding::AsSent:
        return args.text(i);
    case Binding::Trimmed:
        return args.text(i).trimmed();
    case Binding::NullWhenBlank:
        return args.textOrNull(i);
    }
    return {};
}

// The match ignores case, so "empnum" finds EmpNum. An undeclared name throws with the table and
// the column in the message.
const Column &TableDeclaration::column(const QString &name) const
{
    const auto found = std::find_if(columns.begin(), columns.end(),
        [&name](const Column &c) { return c.name.compare(name, Qt::CaseInsensitive) == 0; });
    if (found == columns.end())
        throw Db::Error(QStringLiteral("The table %1 has no column %2.").arg(table, name));
    return *found;
}

QStringList TableDeclaration::lineKey() const
{
    // For key {"EmpNum", "ClubCode"} this leaves {"ClubCode"}.
    QStringList columns = key;
    columns.removeAll(employeeColumn);
    return columns;
}

Db::Call TableDeclaration::removeLine(const QString &number, const QStringList &line) const
{
    const QStringList columns = lineKey();
    // Each argument takes the entry of `line` at that column's position in lineKey(). A column not
    // in lineKey() gives index -1, and QList::value then yields an empty string.
    return call(remove.name, remove.arguments, number,
        [&](const QString &column) { return line.value(columns.indexOf(column)); });
}

Db::Call TableDeclaration::call(const QString &procedure, const QStringList &arguments, const QString &number,
    const std::function<QString(const QString &)> &valueOf) const
{
    Db::Call c(procedure);
    // The employee column is filled from `number`, whatever valueOf would return for it.
    for (const QString &argument : arguments)
        c << Db::Value::text(argument == employeeColumn ? number : valueOf(argument));
    return c;
}

Db::Call TableDeclaration::call(const QString &procedure, const QStringList &arguments,
    const std::function<Db::Value(const Column &)> &valueOf) const
{
    Db::Call c(procedure);
    // Resolving each argument through column() makes an undeclared argument throw before the call
    // is sent.
    for (const QString &argument : arguments)
        c << valueOf(column(argument));
    return c;
}

QString TableDeclaration::createStatement() const
{
    // The key is written only when it has columns and its constraint is not None.
    const bool keyHeld = keyConstraint != KeyConstraint::None && !key.isEmpty();
    QStringList parts;
    for (const Column &c : columns) {
        QString constraints = c.constraints;
        // A column's own constraints replace the defaults below entirely.
        if (constraints.isEmpty()) {
            if (isNumber(c))
                constraints = QStringLiteral("NOT NULL DEFAULT 0");
            else if (c.type != Column::Type::Serial && ((keyHeld && key.contains(c.name)) || c.name == employeeColumn))
                constraints = QStringLiteral("NOT NULL");
        }
        QString part = c.name + QLatin1Char(' ') + typeName(c);
        if (!constraints.isEmpty())
            part += QLatin1Char(' ') + constraints;
        // The foreign key is added even when the column has its own constraints. Deleting the
        // master row then deletes this table's rows.
        if (c.name == employeeColumn)
            part += QStringLiteral(" REFERENCES tbcMaster (EmpNum) ON DELETE CASCADE");
        parts << part;
    }
    // Appended after the columns. For example, the memberships get "PRIMARY KEY (EmpNum,
    // ClubCode)".
    if (keyHeld) {
        parts << QStringLiteral("%1 (%2)").arg(
            keyConstraint == KeyConstraint::PrimaryKey ? QStringLiteral("PRIMARY KEY") : QStringLiteral("UNIQUE"),
            key.join(QStringLiteral(", ")));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table, parts.join(QStringLiteral(", ")));
}

QStringList TableDeclaration::createStatements() const
{
    // The table comes first, because the indexes that follow refer to it.
    QStringList statements{createStatement()};
    for (const Index &index : indexes) {
        statements << QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                          .arg(index.name, table, index.columns.join(QStringLiteral(", ")));
    }
    return statements;
}

QString TableDeclaration::selectStatement() const
{
    QList<Column> returned;
    // Named columns are resolved here, so a misspelled one throws when the statement is built.
    for (const QString &name : getColumns)
        returned << column(name);
    QStringList list;
    for (const Column &c : getColumns.isEmpty() ? columns : returned)
        list << (c.type == Column::Type::Date || c.type == Column::Type::Timestamp
                ? QStringLiteral("mdy(%1) AS %1").arg(c.name)
                : c.name);
    QString sql
        = QStringLiteral("SELECT %1 FROM %2").arg(list.join(QStringLiteral(", ")), table) + where(get.arguments);
    // orderBy is appended verbatim.
    if (!get.orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + get.orderBy;
    return sql;
}

QString TableDeclaration::upsertStatement() const
{
    QStringList marks;
    QStringList updates;
    for (const QString &name : save.arguments) {
        marks << QStringLiteral("?");
        // Key columns are left out of the update, because they are what the conflict matched on.
        if (!key.contains(name))
            updates << QStringLiteral("%1 = excluded.%1").arg(name);
    }
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO ")
                      .arg(table, save.arguments.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")),
                          key.join(QStringLiteral(", ")));
    // When every saved column is a key column there is nothing to update, so a duplicate is left
    // as it is.
    sql += updates.isEmpty() ? QStringLiteral("NOTHING")
                             : QStringLiteral("UPDATE SET ") + updates.join(QStringLiteral(", "));
    return sql;
}

QString TableDeclaration::insertStatement() const
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, save.arguments.join(QStringLiteral(", ")),
            QStringList(save.arguments.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

QString TableDeclaration::deleteStatement() const
{
    return QStringLiteral("DELETE FROM %1").arg(table) + where(remove.arguments);
}

QVariantList TableDeclaration::bind(const Procedure &procedure, const Args &args) const
{
    QVariantList values;
    // Argument i of the call is bound to the column the procedure names at position i, using the
    // AsSent binding.
    for (int i = 0; i < procedure.arguments.size(); ++i) {
        values << column(procedure.arguments.at(i)).bound(args, i);
    }
    return values;
}

void TableDeclaration::registerProcedures(Registry &registry) const
{
    // The lambdas capture this copy, so they stay valid after the declaration they came from is
    // gone.
    const TableDeclaration self = *this;
    if (!get.name.isEmpty()) {
        registry.addRead(get.name, int(get.arguments.size()), [self](Db::Connection &c, const Args &a) {
            return c.select(self.selectStatement(), self.bind(self.get, a));
        });
    }
    if (!save.name.isEmpty()) {
        registry.addWrite(save.name, int(save.arguments.size()), [self](Db::Connection &c, const Args &a) {
            const QVariantList values = self.bind(self.save, a);
            // The value is -1 when there is no employee column or the save does not carry it, and
            // then no employee is held.
            const qsizetype employee
                = self.employeeColumn.isEmpty() ? -1 : self.save.arguments.indexOf(self.employeeColumn);
            if (employee >= 0)
                holdEmployee(c, values.at(employee).toString());
            c.exec(self.upsertStatement(), values);
            return Db::Recordset();
        });
    }
    if (!remove.name.isEmpty()) {
        registry.addWrite(remove.name, int(remove.arguments.size()), [self](Db::Connection &c, const Args &a) {
            // A delete that removes no rows is reported as RowGone and named by `noun`.
            if (c.exec(self.deleteStatement(), self.bind(self.remove, a)) <= 0) {
                throw Db::Error(
                    QStringLiteral(
                        "The %1 was not found; it may have been changed or removed meanwhile, in another window "
                        "or by another user.")
                        .arg(self.noun),
                    Db::Error::Kind::RowGone);
            }
            return Db::Recordset();
        });
    }
}

} // namespace Server
