#pragma once

#include "platform/db/Value.h"

#include <QList>
#include <QString>

#include <initializer_list>

namespace Db {

// A stored-procedure call: the procedure's name and its positional arguments.
// Client code never builds SQL; it builds a Call and hands it to the connection.
class Call {
public:
    Call() = default;
    explicit Call(const QString &procedure, std::initializer_list<Value> args = {});

    Call &operator<<(const Value &value);

    // Writes the separator after argument `index` (from 0) as ", " instead of "," in
    // text(), for the calls whose text has a blank there in logs and tests.
    Call &blankAfterSeparator(qsizetype index);

    const QString &procedure() const { return m_procedure; }
    const QList<Value> &args() const { return m_args; }
    bool isEmpty() const { return m_procedure.isEmpty(); }

    // The call as one line of text, e.g. sp_GetEmployeeAllFields '00017','1'.
    // For logs and tests of argument order only; never executed.
    QString text() const;

private:
    QString m_procedure;
    QList<Value> m_args;
    QList<qsizetype> m_blankAfter;
};

} // namespace Db
