#pragma once

#include <QString>
#include <QtGlobal>

// An age in whole years, months and days between a date of birth and a later date.
// The properties hold the result of the last ComputeAge (0, 0, 0 before the first).
class clsAge {
public:
    qint16 Years() const { return m_years; }
    qint16 Months() const { return m_months; }
    qint16 Days() const { return m_days; }

    // Counts from birthDate up to currentDate. An empty currentDate means today: the
    // caller's variable then receives today's date as "MM/dd/yyyy". Both texts are
    // dates as Core::toDate reads them; a text that is no date throws
    // std::invalid_argument and leaves the properties as they were. A birth date after
    // the current date gives a negative age; nothing checks that.
    void ComputeAge(const QString &birthDate, QString &currentDate);

private:
    qint16 m_years = 0;
    qint16 m_months = 0;
    qint16 m_days = 0;
};

// The program's one calculator, created on first use.
clsAge &gAge();
