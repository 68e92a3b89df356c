/*
 * Checks a leave against the ledger: whether two date ranges share a day (both ends count), which
 * line of a list first clashes with an entry (skipping the line the entry edits), which allotment
 * a code draws on, whether the days still fit it, and how the balance reads.
 */
#include "employee_file/LeaveRules.h"

#include "server/EmployeeSubListProcedures.h"

#include <cmath>

namespace EmployeeFile::LeaveRules {

bool overlaps(const Line &a, const Line &b)
{
    // The 1st to the 5th and the 5th to the 9th share the 5th and clash; the 1st to the 4th and
    // the 5th to the 9th do not.
    return a.start <= b.end && b.start <= a.end;
}

std::optional<Line> firstClash(const QList<Line> &lines, const Line &entry, const std::optional<Line> &edited)
{
    for (const Line &line : lines) {
        if (edited && line == *edited)
            continue;
        if (overlaps(line, entry))
            return line;
    }
    return std::nullopt;
}

Allotment allotmentOf(const QString &code)
{
    if (code == QLatin1String(Server::kVacationLeaveCode))
        return Allotment::Vacation;
    if (code == QLatin1String(Server::kSickLeaveCode))
        return Allotment::Sick;
    return Allotment::None;
}

bool fits(double allotted, double used, double days)
{
    return allotted >= used + days;
}

QString signedNumberText(double value)
{
    QString digits = QString::number(std::fabs(value), 'g', 15);
    // The sign is taken off before the zero is dropped, so -0.5 gives "-.5" and 0.5 gives " .5".
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

QString balanceMessage(Allotment allotment, double available)
{
    return QStringLiteral("Employee has ") + signedNumberText(available)
        + (allotment == Allotment::Sick ? QStringLiteral(" sick leave available.")
                                        : QStringLiteral(" vacation leave available."));
}

} // namespace EmployeeFile::LeaveRules
