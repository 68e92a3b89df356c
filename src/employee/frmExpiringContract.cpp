#include "employee/frmExpiringContract.h"

frmExpiringContract::frmExpiringContract()
    : AlertBadge(
        {QStringLiteral("lblExpiringContract"), QStringLiteral(" Expiring Contract "), Qt::AlignLeft, 2355, 2355 + 2225,
            &cycleB(), QStringLiteral("CONTRACT"), QStringLiteral("LIST OF EMPLOYEES FOR RENEWAL OF CONTRACT")})
{
}
