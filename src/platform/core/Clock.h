#pragma once

#include <QDate>
#include <QDateTime>

namespace Core {

// The one source of "today" and "now". Tests fix it; production reads the system clock.
class Clock {
public:
    static QDate today();
    static QDateTime now();

    static void setFixed(const QDateTime &moment);
    static void reset();
};

} // namespace Core
