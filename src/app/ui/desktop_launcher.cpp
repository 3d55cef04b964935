/*
 * Hands files and web addresses to the desktop's associated program and reports whether the
 * desktop accepted the request.
 */
#include "app/ui/desktop_launcher.h"

#include <QDesktopServices>
#include <QUrl>

namespace veltrix::ui {

bool DesktopLauncher::openUrl(const QString& url) {
    return QDesktopServices::openUrl(QUrl(url));
}

bool DesktopLauncher::openFile(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace veltrix::ui
