#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace veltrix {

// The working folders beside the program, built from the directory it was started in. Paths use "/"
// and every folder but the start folder ends with "/".
struct Folders {
    QString sStartFolder;    // the current directory itself, no trailing separator
    QString sSettingsFolder; // settings/
    QString sLogFolder;      // logfiles/
    QString sIniFolder;      // inifiles/ : setings.ini and the report templates
    QString sProjectFolder;  // projects/ : project files and RF logs
    QString sReportFolder;   // reports/  : saved PDF reports
    QString sManualFolder;   // manuals/
    QString sBccaFolder;     // BCCA/     : test page files

    static Folders fromStart(const QString& startFolder);
    // The folder the working folders go under: `given` (--folder, --workdir; relative to the current
    // directory) when there is one. Else, for a program started from the build folder of a clone, the
    // current directory, which run.sh makes the clone's run/. Else the user's own data folder by the XDG
    // convention, $XDG_DATA_HOME/veltrix or ~/.local/share/veltrix: a program started from a menu has
    // the home folder as its current directory, and each user of the laptop keeps their own files.
    static QString baseFolder(const QString& given, const QString& executableFolder,
                              const QString& currentFolder, const QProcessEnvironment& environment);
    // The same for this process: its executable, current directory and environment.
    static QString baseFolder(const QString& given);
    QStringList created() const;
    // Creates every folder that is missing (existing ones are left alone). Returns the folders that
    // could not be created.
    QStringList create() const;
    QString settingsFile() const { return sIniFolder + QStringLiteral("setings.ini"); }
};

} // namespace veltrix
