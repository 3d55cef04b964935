/*
 * Helpers for the self-update: naming files beside the executable, hashing a file, checking where
 * a download may come from, putting a file in place, and telling whether the program lies under
 * the system's /usr tree.
 */
#include "app/update_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace veltrix {

// "veltrix.EXE" with ".new" gives "veltrix.new"; a name without ".exe" gets the suffix appended.
QString updateSibling(const QString& executable, const QString& suffix) {
    if (executable.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        return executable.left(executable.size() - 4) + suffix;
    return executable + suffix;
}

// Lower-case hex of the whole file; empty when it cannot be opened or read.
QString fileSha256(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return {};
    return QString::fromLatin1(hash.result().toHex());
}

bool isAllowedUpdateUrl(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    if (scheme != QLatin1String("http")) return false;
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost")) return true;
    const QHostAddress address(host);
    return address == QHostAddress(QHostAddress::LocalHost) ||
           address == QHostAddress(QHostAddress::LocalHostIPv6);
}

// `error` is left untouched on success.
bool replaceFile(const QString& from, const QString& to, QString* error) {
    // rename(2) replaces an existing file atomically, which QFile::rename does not do.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return true;
    if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// Under /usr/ but not /usr/local/ counts as a package install. The canonical path is empty for a
// missing file, so only the absolute path is then tested.
bool installedFromPackage(const QString& executable) {
    if (executable.isEmpty()) return false;
    const QString path = QDir::cleanPath(QFileInfo(executable).absoluteFilePath());
    // A link (for example in ~/bin) names the installed program by another path.
    for (const QString& p : {path, QFileInfo(path).canonicalFilePath()})
        if (p.startsWith(QLatin1String("/usr/")) && !p.startsWith(QLatin1String("/usr/local/"))) return true;
    return false;
}

} // namespace veltrix
