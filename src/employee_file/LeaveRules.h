#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The rules a leave must pass before it is filed: its date range, its clash with the
// employee's other lines and, for the leaves with an allotment, the days left.
namespace EmployeeFile::LeaveRules {

// A line of a leave list: its code and its first and last day. Code and dates are the
// line's key in its list.
struct Line {
    QString code;
    QDate start;
    QDate end;

    bool operator==(const Line &) const = default;
};

// True when the two ranges share a day (both ends count): a range that lies inside
// the other, or encloses it, shares its days too.
bool overlaps(const Line &a, const Line &b);

// The first of `lines` that shares a day with `entry`, not counting `edited` (the line
// that the entry changes); nullopt when none does.
std::optional<Line> firstClash(const QList<Line> &lines, const Line &entry, const std::optional<Line> &edited);

enum class Allotment {
    None, // no balance test
    Vacation, // "801"
    Sick, // "800"
};
Allotment allotmentOf(const QString &code);

// Whether a leave of `days` fits an allotment of which `used` days are taken.
bool fits(double allotted, double used, double days);

// "Employee has  1 vacation leave available." for `available` days of the allotment.
QString balanceMessage(Allotment allotment, double available);

// A number as the balance message writes it: a blank in place of the sign when it is
// not negative, its decimals when it has any, and no zero before the decimal point
// between -1 and 1 (" 1", " .5", "-2.5").
QString signedNumberText(double value);

} // namespace EmployeeFile::LeaveRules
