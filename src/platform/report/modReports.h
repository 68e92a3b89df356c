#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace Db {
class Connection;
}
namespace Report {
class Report;

// The session's log-on values that a report's tables are pointed at. No password: the
// report runs on the session's own connection.
struct LogOn {
    QString server;
    QString database;
    QString user;
};

// Where reports run: the session's connection and its log-on values, given once when the
// program's windows are registered.
void setSession(std::function<Db::Connection &()> connection, std::function<LogOn()> logOn);
} // namespace Report

// The report that PrepareReport opened last; each viewer takes its own share of it.
extern std::shared_ptr<Report::Report> gReport;

// Opens a report file from the program's reports folder (the path's last part, case
// aside), points its tables at the session database and gives its parameter fields the
// values in order: value i to field i; a report with more fields leaves the rest without
// a value. A file that is missing or unreadable shows "Report file not found: <name>"
// (or the reader's error), empties gReport and gives false.
bool PrepareReport(const QString &path, const QStringList &values);

// Runs gReport on the session's connection and opens a new viewer on it, with or without
// the group tree, under `caption`; modal or not. With directPrint it prints instead,
// through the print dialog. Without a prepared report, or when its query fails (a message
// tells why), no viewer opens.
void ShowReport(bool showGroupTree, const QString &caption, bool directPrint, bool modal);
