#pragma once

#include "server/Args.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Server {

class Registry;

// One column of a declared table.
struct Column {
    enum class Type {
        Text, // VARCHAR(length)
        Date, // {DATE}: "MM/dd/yyyy" in and out; blank or partial dates are NULL
        Money, // {MONEY}: Core::Currency
        Number, // {DOUBLE}
        Integer, // INTEGER
        Flag, // INTEGER 0/1
    };
    QString name;
    Type type = Type::Text;
    int length = 60; // text columns
};

// A table of an employee's records declared once: its columns, its key, and the three
// procedures the windows call. The schema statement, the bodies of the get, save and
// delete procedures and the contract test helper (tests/support) all come from it. A
// procedure that checks more than the columns do is written out beside the declaration
// and runs its statements (upsertStatement(), ...).
//
//   TableDeclaration t;                      // the memberships (HistorySheetProcedures.cpp)
//   t.table = "tbhEmployeeMembership";
//   t.columns = {{"EmpNum", Text, 20}, {"ClubCode", Text, 20}, {"Position", Text, 60},
//                {"DateFrom", Date}, {"DateTo", Date}, {"Remarks", Text, 250}};
//   t.key = {"EmpNum", "ClubCode"};
//   t.get = {"sp_GetEmployeeMembership", {"EmpNum"}, {}};
//   t.save = {"sp_SaveEmployeeMembership", {"EmpNum", "ClubCode", "Position", "DateFrom", "DateTo", "Remarks"}, {}};
//   t.remove = {"sp_DeleteEmployeeMembership", {"EmpNum", "ClubCode", "DateFrom"}, {}};
struct TableDeclaration {
    struct Procedure {
        QString name;
        // The arguments, in the caller's order, each the column it stands for.
        QStringList arguments;
        // Get only: the ORDER BY text (column names and ASC/DESC).
        QString orderBy;
    };

    QString table;
    QList<Column> columns;
    QStringList key;
    // The master column whose rows go with the employee (ON DELETE CASCADE); empty: none.
    QString employeeColumn = QStringLiteral("EmpNum");
    Procedure get; // returns every column, dates "MM/dd/yyyy", for the rows matching the arguments
    // The columns the get returns, in order, when it does not return every column.
    QStringList getColumns;
    Procedure save; // inserts the row of the key, or replaces its other columns
    Procedure remove; // deletes the rows matching the arguments

    const Column &column(const QString &name) const;

    // CREATE TABLE with the engine placeholders ({DATE}, {MONEY}, ...), for a migration step.
    QString createStatement() const;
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
