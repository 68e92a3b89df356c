#pragma once

#include <QString>

namespace Db {
class Connection;
}
namespace Portiva {
class clsPortiva;
}
namespace Bindora {
class clsBindora;
}

// The session: set once by start-up, read by the rest of the program.

// The database log-on values, together as one record in this order.
struct ConnectionSettings {
    QString ServerName;
    QString DatabaseName;
    QString UserID;
    QString ServerPassword; // held in memory only; never logged or shown
};

inline constexpr const char *kClientEditionDavim = "DAVIM";

extern QString gClientEdition;
extern Portiva::clsPortiva *gLogin;
extern Bindora::clsBindora *gBuild;
extern ConnectionSettings gConnectionSettings;
// The four fields of gConnectionSettings under their session names.
extern QString &gServerName;
extern QString &gDatabaseName;
extern QString &gUserID;
extern QString &gServerPassword;
extern QString gEmployeeCode;
extern QString gEmployeeName;
extern QString gUserCode;

// The session's connection (the login component's). Throws when nobody is logged in.
Db::Connection &SessionConnection();
