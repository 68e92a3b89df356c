/*
 * Provides the report entry points. PrepareReport finds and opens a report file, points its tables
 * at the session's log-on, fills its parameters and stores the result in the global gReport.
 * ShowReport then renders gReport on the session connection and either prints it directly or opens
 * a viewer. setSession must have supplied the connection before ShowReport can render.
 */
#include "platform/report/modReports.h"

#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFolder.h"
#include "platform/report/frmReportViewer.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QGuiApplication>

// frmReportViewer::closeEvent resets this pointer, but each viewer holds its own shared_ptr, so
// its report outlives that reset.
std::shared_ptr<Report::Report> gReport;

namespace Report {

namespace {

// An empty function here means there is no session.
std::function<Db::Connection &()> &sessionConnection()
{
    static std::function<Db::Connection &()> connection;
    return connection;
}

std::function<LogOn()> &sessionLogOn()
{
    static std::function<LogOn()> logOn;
    return logOn;
}

void tell(const QString &message)
{
    Ui::Dialogs::instance().message(message, Ui::Msg::OkOnly | Ui::Msg::Exclamation, QStringLiteral("Report"));
}

} // namespace

void setSession(std::function<Db::Connection &()> connection, std::function<LogOn()> logOn)
{
    sessionConnection() = std::move(connection);
    sessionLogOn() = std::move(logOn);
}

} // namespace Report

bool PrepareReport(const QString &path, const QStringList &values)
{
    // Cleared first, so a failed prepare leaves no earlier report for ShowReport to show.
    gReport.reset();
    const QString file = Report::resolveReportFile(path);
    if (file.isEmpty()) {
        Report::tell(QStringLiteral("Report file not found: %1").arg(Report::reportFileName(path)));
        return false;
    }
    std::shared_ptr<Report::Report> report;
    try {
        report = Report::Report::open(file);
    } catch (const Report::ReportError &e) {
        Report::tell(e.message());
        return false;
    }
    // Without a log-on callback, the values of a default-constructed LogOn are written into every
    // table.
    const Report::LogOn logOn = Report::sessionLogOn() ? Report::sessionLogOn()() : Report::LogOn();
    for (Report::Report::Table &table : report->tables()) {
        const qsizetype dot = table.location.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            table.location = logOn.database + table.location.mid(dot);
        table.server = logOn.server;
        table.database = logOn.database;
        table.user = logOn.user;
    }
    // Value i to field i; a field past the last value keeps none.
    for (qsizetype i = 0; i < values.size() && i < report->parameterFields().size(); ++i)
        report->setParameterValue(i, values.at(i));
    gReport = std::move(report);
    return true;
}

void ShowReport(bool showGroupTree, const QString &caption, bool directPrint, bool modal)
{
    if (!gReport)
        return;
    if (!Report::sessionConnection()) {
        Report::tell(QStringLiteral("There is no database session to run the report in."));
        return;
    }
    // This local copy keeps the report alive through rendering.
    std::shared_ptr<Report::Report> report = gReport;
    Report::Document document;
    try {
        Ui::WaitCursor wait;
        document = report->render(Report::sessionConnection()());
    } catch (const Report::ReportError &e) {
        Report::tell(e.message());
        return;
    }
    auto *viewer = new frmReportViewer(report, std::move(document));
    viewer->setShowGroupTree(showGroupTree);
    viewer->setWindowTitle(caption);
    viewer->setDirectPrint(directPrint);
    if (directPrint) {
        // printReport still shows the print dialog, and the viewer itself is never shown.
        viewer->printReport();
        delete viewer;
        return;
    }
    if (modal) {
        viewer->setWindowState(viewer->windowState() | Qt::WindowMaximized);
        Ui::Dialogs::instance().execModal(*viewer);
        delete viewer;
        return;
    }
    // A non-modal viewer deletes itself when closed, so several can be open at once.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->showMaximized();
}
