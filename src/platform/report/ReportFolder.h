#pragma once

#include <QString>

namespace Report {

// The program's report files live in the folder REPORTS beside the program.
QString reportsFolder();
// Tests point the folder elsewhere; an empty text restores the program's own.
void setReportsFolder(const QString &folder);

// The file that a report path names, looked for in the reports folder only: the path's
// last part (separated by "/" or "\"), matched without regard to case. Whatever stands
// before it is not used, so "C:\Program\REPORTS\nosi.rpt", "REPORTS\NOSI.RPT" and
// "NOSI.RPT" all name REPORTS/NOSI.RPT. Empty when there is no such file.
QString resolveReportFile(const QString &path);
// The last part of a report path ("NOSI.RPT" of "REPORTS\NOSI.RPT").
QString reportFileName(const QString &path);

} // namespace Report
