/*
 * Finds report files by name in a single folder: the REPORTS folder beside the executable, or the
 * folder set by setReportsFolder when that is not empty. A requested path is cut to its last part
 * and compared case-insensitively with the readable files listed in that folder, so only files
 * directly inside it can be returned.
 */
#include "platform/report/ReportFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Report {

namespace {

QString &folderOverride()
{
    // A function-local static, so both reportsFolder and setReportsFolder read and write one
    // shared value.
    static QString folder;
    return folder;
}

} // namespace

QString reportsFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("REPORTS"));
}

void setReportsFolder(const QString &folder)
{
    folderOverride() = folder;
}

QString reportFileName(const QString &path)
{
    QString normal = path.trimmed();
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // With no separator lastIndexOf gives -1, so mid(0) keeps the whole trimmed text.
    return normal.mid(normal.lastIndexOf(QLatin1Char('/')) + 1);
}

QString resolveReportFile(const QString &path)
{
    const QString name = reportFileName(path);
    // These would name the folder itself or its parent, not a file.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    const QDir folder(reportsFolder());
    const QStringList files = folder.entryList(QDir::Files | QDir::Readable);
    for (const QString &file : files) {
        if (file.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(file);
    }
    return {};
}

} // namespace Report
