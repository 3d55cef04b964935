/*
 * Derives the program's working folders from one base folder and decides where that base folder
 * is. fromStart normalises the start folder and appends each subfolder name, while create() makes
 * every folder that created() lists. baseFolder tries, in order: an explicit folder, the current
 * directory for a run from the build tree, the XDG data folder, the home-based data folder, and
 * finally the current directory.
 */
#include "app/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace veltrix {

Folders Folders::fromStart(const QString& startFolder) {
    Folders f;
    QString start = QDir::fromNativeSeparators(startFolder);
    // Trailing slashes are dropped, but a lone "/" is kept: "/data/run//" becomes "/data/run", and
    // "/" stays "/".
    while (start.size() > 1 && start.endsWith(QLatin1Char('/')))
        start.chop(1);
    f.sStartFolder = start;
    // Only the root still ends with "/" at this point, so no subfolder path gets a doubled
    // separator; "/" gives "/settings/".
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

QString Folders::baseFolder(const QString& given, const QString& executableFolder,
                            const QString& currentFolder, const QProcessEnvironment& environment) {
    const QDir current(currentFolder);
    // A relative given folder resolves against the current folder: given "work" in /home/u, this
    // returns /home/u/work.
    if (!given.isEmpty()) return QDir::cleanPath(current.absoluteFilePath(given));
    // CMake leaves its cache in the folder it builds the programs into; an installed program has none.
    if (!executableFolder.isEmpty() &&
        QFileInfo::exists(executableFolder + QStringLiteral("/CMakeCache.txt")))
        return QDir::cleanPath(current.absolutePath());
    // The XDG convention ignores a relative XDG_DATA_HOME.
    const QString dataHome = environment.value(QStringLiteral("XDG_DATA_HOME"));
    if (QDir::isAbsolutePath(dataHome)) return QDir::cleanPath(dataHome + QStringLiteral("/veltrix"));
    const QString home = environment.value(QStringLiteral("HOME"));
    if (QDir::isAbsolutePath(home)) return QDir::cleanPath(home + QStringLiteral("/.local/share/veltrix"));
    // Without a home there is no per-user folder: the current directory is the one place left.
    return QDir::cleanPath(current.absolutePath());
}

QString Folders::baseFolder(const QString& given) {
    return baseFolder(given, QCoreApplication::applicationDirPath(), QDir::currentPath(),
                      QProcessEnvironment::systemEnvironment());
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
