#pragma once

#include "platform/db/Call.h"

#include <QString>
#include <QVariant>

namespace Server {

// The arguments of a procedure call, read as the values to bind.
// A missing argument reads as NULL.
class Args {
public:
    explicit Args(const Db::Call &call)
        : m_call(call)
    {
    }

    int size() const { return int(m_call.args().size()); }
    const Db::Value &at(int i) const;

    QString text(int i) const; // NULL -> "" (bound as the empty text, not NULL)
    QVariant textOrNull(int i) const; // "" -> NULL
    // A date: "MM/dd/yyyy" text (or a date value). "", "--/--/----" and text that does
    // not read as a date bind as NULL.
    QVariant date(int i) const;
    // A date that must be complete: "", blanks and "--/--/----" bind as NULL; any other
    // text that does not read as a date throws Db::Error.
    QVariant completeDate(int i) const;
    // Money as Core::Currency; empty -> 0. Text that is not a number throws Db::Error.
    QVariant money(int i) const;
    // A number as double / integer; empty -> 0. Text that is not a number throws. A whole
    // number sent as such (or as its digits) is taken exactly, also past the 53 bits that
    // a double holds (a row's version); any other number is rounded.
    QVariant number(int i) const;
    QVariant integer(int i) const;
    // A "1"/"0" switch, or any number: non-zero -> 1.
    QVariant flag(int i) const;
    QVariant bytes(int i) const;

private:
    [[noreturn]] void notANumber(int i) const;

    const Db::Call &m_call;
};

} // namespace Server
