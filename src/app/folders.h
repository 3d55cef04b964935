#pragma once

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
    QStringList created() const;
    // Creates every folder that is missing (existing ones are left alone). Returns the folders that
    // could not be created.
    QStringList create() const;
    QString settingsFile() const { return sIniFolder + QStringLiteral("setings.ini"); }
};

} // namespace veltrix
