#include "employee/frmExpiringPRC.h"

frmExpiringPRC::frmExpiringPRC()
    : AlertBadge({QStringLiteral("lblExpiringPRC"), QStringLiteral("    Expiring PRC "), Qt::AlignLeft, 2355,
        2 * 2355 + 2225, &cycleB(), QStringLiteral("PRC"), QStringLiteral("LIST OF EMPLOYEES FOR RENEWAL OF PRC")})
{
}
