#include "app/folders.h"

#include <QDir>

namespace veltrix {

Folders Folders::fromStart(const QString& startFolder) {
    Folders f;
    QString start = QDir::fromNativeSeparators(startFolder);
    while (start.size() > 1 && start.endsWith(QLatin1Char('/')))
        start.chop(1);
    f.sStartFolder = start;
    const QString base = start.endsWith(QLatin1Char('/')) ? start : start + QLatin1Char('/');
    f.sSettingsFolder = base + QStringLiteral("settings/");
    f.sLogFolder = base + QStringLiteral("logfiles/");
    f.sIniFolder = base + QStringLiteral("inifiles/");
    f.sProjectFolder = base + QStringLiteral("projects/");
    f.sReportFolder = base + QStringLiteral("reports/");
    f.sManualFolder = base + QStringLiteral("manuals/");
    f.sBccaFolder = base + QStringLiteral("BCCA/");
    return f;
}

QStringList Folders::created() const {
    return {sSettingsFolder, sLogFolder,    sIniFolder, sProjectFolder,
            sReportFolder,   sManualFolder, sBccaFolder};
}

QStringList Folders::create() const {
    QStringList failed;
    for (const QString& folder : created())
        if (!QDir().mkpath(folder)) failed << folder;
    return failed;
}

} // namespace veltrix
