#include "employee/clsAge.h"

#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "shell/modMirraneMiscs.h"

#include <QDate>

#include <stdexcept>

namespace {

QDate readDate(const QString &text)
{
    const auto date = Core::toDate(text);
    if (!date)
        throw std::invalid_argument("The age needs two dates.");
    return *date;
}

int monthBefore(int month)
{
    return month == 1 ? 12 : month - 1;
}

} // namespace

void clsAge::ComputeAge(const QString &birthDate, QString &currentDate)
{
    if (currentDate.isEmpty())
        currentDate = Core::formatDate(Core::Clock::today());
    const QDate birth = readDate(birthDate);
    const QDate current = readDate(currentDate);

    int years = current.year() - birth.year();
    int months = current.month() - birth.month();
    int days = current.day() - birth.day();

    // Borrowing a month: the days counted become those from the birth day in the month
    // before the current one, that is day(current) + length(month before) - day(birth).
    // When that month is too short for the birth day, the count runs from where the
    // birth day would fall past its end (January 31 -> "February 31" = March 3 in 2009,
    // so 01/31/1980 to 03/15/2009 leaves 12 days). If even that lies after the current
    // date (01/31/1980 to 03/01/2010: "February 31" is March 3), the last whole month
    // ended a month earlier: borrow again, January's 31 days, giving 0 months and 29
    // days instead of 1 month and -2 days. Only March can need the second borrow.
    // The month lengths are those of the current date's year (February 28 or 29).
    int borrowed = current.month();
    while (days < 0) {
        borrowed = monthBefore(borrowed);
        months -= 1;
        days += DaysInMonth(quint8(borrowed), currentDate);
    }
    if (months < 0) {
        months += 12;
        years -= 1;
    }

    m_years = qint16(years);
    m_months = qint16(months);
    m_days = qint16(days);
}

clsAge &gAge()
{
    static clsAge age;
    return age;
}
