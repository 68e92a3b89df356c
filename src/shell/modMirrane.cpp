#include "shell/modMirrane.h"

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
