/*
 * Defines the session globals; the four log-on names are references into gConnectionSettings, so
 * writing through either name changes the same string.
 */
#include "shell/modMirrane.h"

#include "platform/db/Error.h"
#include "portiva/clsPortiva.h"

QString gClientEdition;
Portiva::clsPortiva *gLogin = nullptr;
Bindora::clsBindora *gBuild = nullptr;
ConnectionSettings gConnectionSettings;
QString &gServerName = gConnectionSettings.ServerName;
QString &gDatabaseName = gConnectionSettings.DatabaseName;
QString &gUserID = gConnectionSettings.UserID;
QString &gServerPassword = gConnectionSettings.ServerPassword;
QString gEmployeeCode;
QString gEmployeeName;
QString gUserCode;

Db::Connection &SessionConnection()
{
    // Without a login component there is no connection to hand out.
    if (!gLogin)
        throw Db::Error(QStringLiteral("There is no session: nobody has logged in."));
    return gLogin->sqlconnection();
}
