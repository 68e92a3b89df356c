#pragma once

#include "server/Args.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace Server {

class Registry;

// One column of a declared table.
struct Column {
    enum class Type {
        Text, // VARCHAR(length); TEXT when the length is 0
        Date, // {DATE}: "MM/dd/yyyy" in and out; blank or partial dates are NULL
        Money, // {MONEY}: Core::Currency
        Number, // {DOUBLE}
        Integer, // INTEGER
        BigInteger, // {BIGINT}: a whole number past 32 bits (a row's version)
        Flag, // INTEGER 0/1
        Serial, // {SERIAL}: the row's number, given by the database; the table's primary key
        Timestamp, // {TIMESTAMP}: ISO text in, its date "MM/dd/yyyy" out
    };
    QString name;
    Type type = Type::Text;
    int length = 60; // text columns
    // What follows the type in place of the usual NOT NULL and DEFAULT, when the column
    // has its own: "NOT NULL DEFAULT 'S'", or "NOT NULL" for a number without a default.
    // Usually numbers and money are NOT NULL DEFAULT 0, the columns of a key constraint
    // and the employee column NOT NULL, the rest may be NULL.
    QString constraints = QString();

    // The type as a schema statement writes it, with the engine placeholders:
    // "VARCHAR(20)", "{DATE}", "INTEGER", ...
    QString sqlType() const;

    // How a window sends the text a clerk typed for a column of this type (typed()).
    // Text, Serial and Timestamp columns take it as typed everywhere; otherwise:
    //   AsTyped   a date as typed (the blank mask as the empty date; the procedure stores
    //             a date it cannot read as NULL); money and numbers the number the text
    //             reads as (thousands groups allowed), 0 when none; the rest as typed
    //   Cents     the same, but money and numbers have their commas taken out and go to
    //             the cent, 0 when they are no number
    //   Checked   a date: the empty date when blank or the mask, else a complete date;
    //             money: 0 when blank, else a number, to the cent; a whole number: blank
    //             or a number, as typed; a switch: its integer; numbers as typed
    // A Checked text that does not read so is refused: `problem` says why ("is not a
    // complete date", "is not a number") and the value is the text as typed.
    enum class Typing {
        AsTyped, // the service record entry, the notices' removal
        Cents, // the absence entry
        Checked, // the employee record's saves
    };
    Db::Value typed(const QString &text, Typing typing, QString *problem = nullptr) const;

    // How a procedure stores its argument `i` in a column of this type (bound()):
    //   AsSent          text as sent, "" included; a date NULL when blank or unreadable;
    //                   money, numbers and whole numbers 0 when blank; a switch 1 or 0;
    //                   a timestamp as its text
    //   Trimmed         the same, text without its surrounding blanks
    //   NullWhenBlank   text (and numbers and timestamps, stored as their text) NULL when
    //                   empty; whole numbers NULL when blank; a date NULL when blank or the
    //                   mask, refused when it is not complete; money 0 when blank; a
    //                   switch 1 or 0
    // Text that is not a number is refused for money and numbers (Args).
    enum class Binding {
        AsSent, // the declared procedures
        Trimmed, // the service record lines
        NullWhenBlank, // the employee master's saves
    };
    QVariant bound(const Args &args, int i, Binding binding = Binding::AsSent) const;
};

// An index of a declared table, created with it.
struct Index {
    QString name;
    QStringList columns;
};

// A table declared once (most are an employee's records): its columns, its key, its
// indexes and the three procedures the windows call. The schema statements, the bodies
// of the get, save and delete procedures and the contract test helper (tests/support)
// all come from it. A procedure that checks more than the columns do is written out
// beside the declaration and runs its statements (upsertStatement(), ...).
//
//   TableDeclaration t;                      // the memberships (HistorySheetProcedures.cpp)
//   t.table = "tbhEmployeeMembership";
//   t.columns = {{"EmpNum", Text, 20}, {"ClubCode", Text, 20}, {"Position", Text, 60},
//                {"DateFrom", Date}, {"DateTo", Date}, {"Remarks", Text, 250}};
//   t.key = {"EmpNum", "ClubCode"};
//   t.get = {"sp_GetEmployeeMembership", {"EmpNum"}, {}};
//   t.save = {"sp_SaveEmployeeMembership", {"EmpNum", "ClubCode", "Position", "DateFrom", "DateTo", "Remarks"}, {}};
//   t.remove = {"sp_DeleteEmployeeMembership", {"EmpNum", "ClubCode", "DateFrom"}, {}};
//
// A table numbered by the database has a Serial column, its primary key; its key, if it
// has one, is then UNIQUE. A column with its own NOT NULL or DEFAULT gives them. The
// indexes (a name and columns each) are created after the table.
//
//   t.table = "tbhEmployeeOvertime";         // (CompensationProcedures.cpp)
//   t.columns = {{"OvertimeId", Serial}, {"EmpNum", Text, 20}, {"OTCode", Text, 20},
//                {"DateRendered", Date}, {"TypeOfOT", Text, 1, "NOT NULL DEFAULT 'S'"}, ...};
//   t.key = {"EmpNum", "OTCode", "DateRendered"};
//   t.keyConstraint = KeyConstraint::Unique;
struct TableDeclaration {
    struct Procedure {
        QString name;
        // The arguments, in the caller's order, each the column it stands for.
        QStringList arguments;
        // Get only: the ORDER BY text (column names and ASC/DESC).
        QString orderBy;
    };

    // How the key is kept: the primary key, a UNIQUE constraint beside a Serial primary
    // key, or not at all (the procedures name rows by it, the table does not hold to it).
    enum class KeyConstraint { PrimaryKey, Unique, None };

    QString table;
    QList<Column> columns;
    QStringList key;
    KeyConstraint keyConstraint = KeyConstraint::PrimaryKey;
    QList<Index> indexes;
    // The master column whose rows go with the employee (ON DELETE CASCADE); empty: none.
    QString employeeColumn = QStringLiteral("EmpNum");
    // Returns every column, dates and timestamps "MM/dd/yyyy", for the rows matching the
    // arguments.
    Procedure get;
    // The columns the get returns, in order, when it does not return every column.
    QStringList getColumns;
    // Inserts the row of the key, or replaces its other columns; with an employee column,
    // the employee is held first (holdEmployee: a number changed meanwhile is refused).
    Procedure save;
    // Deletes the rows matching the arguments; none matching is refused (RowGone), naming
    // the row by `noun`, so that a list never reports a removal that did not happen.
    Procedure remove;
    // What one row is called in messages: "dependent", "skill", ...
    QString noun = QStringLiteral("line");

    const Column &column(const QString &name) const;
    // The key but the employee column: what names one line of an employee.
    QStringList lineKey() const;
    // A call of `procedure` with `arguments` (columns of this table) in their order, as
    // text: `number` for the employee column, `valueOf(column)` for every other.
    Db::Call call(const QString &procedure, const QStringList &arguments, const QString &number,
        const std::function<QString(const QString &)> &valueOf) const;
    // The delete of an employee's line: `line` holds the values of lineKey(), in order.
    Db::Call removeLine(const QString &number, const QStringList &line) const;
    // The same call with values the caller types from each column (a date, an amount, ...),
    // so that every argument renders as its column is kept.
    Db::Call call(const QString &procedure, const QStringList &arguments,
        const std::function<Db::Value(const Column &)> &valueOf) const;

    // CREATE TABLE with the engine placeholders ({DATE}, {MONEY}, ...), for a migration step.
    QString createStatement() const;
    // CREATE TABLE, then CREATE INDEX of each index: the table's statements of a step.
    QStringList createStatements() const;
    // SELECT ... FROM table WHERE args = ? ORDER BY ...
    QString selectStatement() const;
    // INSERT ... ON CONFLICT (key) DO UPDATE SET (the other saved columns) = excluded.
    QString upsertStatement() const;
    // INSERT of the saved columns alone: a key that is there fails (Duplicate).
    QString insertStatement() const;
    QString deleteStatement() const;
    // The values of a call's arguments as `procedure` binds them (dates, money, ...).
    QVariantList bind(const Procedure &procedure, const Args &args) const;

    // Registers get, save and delete (those that have a name).
    void registerProcedures(Registry &registry) const;
};

} // namespace Server
