#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace Server {

// The declaration of one pick list of the lookup component: which table holds it and
// how. Every list is served by the same procedures (sp_Bindora_*) and the same client
// code; adding a list means adding a declaration (and its table, in a migration).
struct ListDefinition {
    QString key; // the list's name in the program, e.g. "objDepartment"
    QString title; // caption of its windows, e.g. "Departments"
    QString table; // e.g. "tbcDepartment"
    QString codeColumn; // e.g. "Code"
    QString nameColumn; // the description, e.g. "Description"
    QStringList extraColumns; // further columns shown (and edited) beside the description
    QStringList dateColumns; // those of extraColumns that hold dates ("MM/dd/yyyy" in and out)
    QString statusColumn; // column the employee list's status filter reads ("" = none)
    bool editable = true; // whether the table editor may add, change and delete rows
    // Columns elsewhere that hold this list's codes: a code still found there cannot be
    // deleted (or renamed) in the editor. Pairs of (table, column).
    QList<QPair<QString, QString>> usedBy;
};

// Every list, in a fixed order.
const QList<ListDefinition> &listDefinitions();
// The list of that key; nullptr when there is none.
const ListDefinition *findList(const QString &key);

} // namespace Server
