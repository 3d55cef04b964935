#pragma once

#include <QString>
#include <QUrl>

namespace veltrix {

// The files beside the executable that a self-update works with, and the checks it makes on them.

// The executable's path with its extension (".exe") replaced by `suffix` (".new", ".old"); a path
// without that extension gets the suffix appended, so that the name never loses letters.
QString updateSibling(const QString& executable, const QString& suffix);

// Lower-case hex SHA-256 of a file's bytes; empty when the file cannot be read.
QString fileSha256(const QString& path);

// Whether an address may be fetched: HTTPS, or plain HTTP to this machine only (127.0.0.1, ::1,
// localhost), which is what a test server or a local mirror uses.
bool isAllowedUpdateUrl(const QUrl& url);

// Renames `from` to `to`, replacing a file already at `to` in one step. False with the reason when
// the rename did not happen.
bool replaceFile(const QString& from, const QString& to, QString* error = nullptr);

// Whether the executable was put in place by the system's package manager: it lies (itself or where a
// link leads) under /usr outside /usr/local, a tree only packages fill. Such a program belongs to the
// package manager and is updated through it, never replaced by itself.
bool installedFromPackage(const QString& executable);

} // namespace veltrix
