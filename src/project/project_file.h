#pragma once

#include "app/ini_file.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace veltrix {

struct Project;

// The project file: an INI profile file of sections MAIN, ROOM<i>, EXHBOX<k>, VALVEROOM<w> and
// GENERALINFO. The writer puts out exactly the project's sections and keys, in their fixed order;
// the reader fills a cleared project with the table's defaults for missing or unreadable values.
// Pure functions.

// The seventeen general-information keys, which are also the objectNames of their edits.
const QStringList& generalInfoKeys();

// What a project file holds besides the project arrays.
struct ProjectFileTexts {
    QString projectName;
    QStringList generalInfo; // in the order of generalInfoKeys(); missing entries are empty
    // Site text of the last unit with a serial number, when there is one: the site number of the
    // opened project (nSiteNr is set from it by the reader, 1 when it is not a number).
    std::optional<QString> siteText;
};

// The whole file for this project. Control characters in values (line ends, NUL, ...) are written
// as spaces, so that every value stays on its line and the file stays text.
IniFile writeProjectFile(const Project& project, const ProjectFileTexts& texts);
// No project file comes near this: a larger file is refused before it is read.
inline constexpr qint64 kMaxProjectFileBytes = 10 * 1024 * 1024;

// Reads a project file for readProjectFile. A control character in it reads as a space, so that one
// damaged value costs only itself. Nothing, with *error saying why, when the file cannot be read, is
// larger than kMaxProjectFileBytes, or is no project file (none of the sections above: a binary file
// or some other profile file, which would otherwise open as an empty project over the one in memory).
std::optional<IniFile> loadProjectFile(const QString& path, QString* error = nullptr);
// What loadProjectFile makes of the file's bytes.
std::optional<IniFile> parseProjectFile(const QByteArray& bytes, QString* error = nullptr);
// Whether the file ends in the middle of a line: a file the writer made always ends with a line end,
// so one that does not was cut off (a full disk, a copy broken off) and may lack its last values.
bool projectFileCutOff(const QString& path);
// Reads into `project`, which the caller has cleared. Sets nCountryCode and (when a unit has a
// serial number) nSiteNr.
ProjectFileTexts readProjectFile(const IniFile& file, Project& project);

// A float of the project as it is written: widened to double, general format, 15 digits, ".".
QString formatProjectFloat(float value);

// The longest file name a project is saved under, in bytes (UTF-8): the common file systems' limit.
inline constexpr int kMaxProjectFileNameBytes = 255;

// A name checked as a file name in the projects folder: empty when it is safe, otherwise why not,
// as words that follow "Project name " ("contains a path separator"). A name with a path separator,
// "..", or a control character could reach outside the folder; one of spaces only, or starting with
// "." (a hidden file), would never show in the project list.
QString unsafeNameReason(const QString& name);
// unsafeNameReason, and whether the file the project is saved to has a name the file system takes.
QString projectNameProblem(const QString& name);
// The file a project name is saved to: the name as it is when it contains ".RF" (exact case),
// otherwise the name + ".RF".
QString projectFileName(const QString& projectName);

} // namespace veltrix
