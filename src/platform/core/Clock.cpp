/*
 * Serves today and now from the system clock unless setFixed has stored a moment, which reset
 * clears so the system clock is read again.
 */
#include "Clock.h"

#include <mutex>
#include <optional>

namespace Core {

namespace {

// The mutex guards fixedMoment, so readers on other threads never see a half-written value.
std::mutex fixedMutex;
std::optional<QDateTime> fixedMoment;

std::optional<QDateTime> fixed()
{
    std::lock_guard lock(fixedMutex);
    return fixedMoment;
}

} // namespace

QDate Clock::today()
{
    const auto moment = fixed();
    return moment ? moment->date() : QDate::currentDate();
}

QDateTime Clock::now()
{
    const auto moment = fixed();
    return moment ? *moment : QDateTime::currentDateTime();
}

void Clock::setFixed(const QDateTime &moment)
{
    std::lock_guard lock(fixedMutex);
    fixedMoment = moment;
}

void Clock::reset()
{
    std::lock_guard lock(fixedMutex);
    fixedMoment.reset();
}

} // namespace Core
