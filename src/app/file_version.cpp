/*
 * Gives the build's version text and turns a version text into a number that can be compared.
 */
#include "app/file_version.h"

#include <QLocale>

namespace veltrix {

QString fileVersionText() {
    return QStringLiteral(VELTRIX_FILE_VERSION);
}

float versionNumber(const QString& text) {
    bool ok = false;
    const float value = QLocale::c().toFloat(text.left(3).trimmed(), &ok);
    return ok ? value : 0.0f;
}

} // namespace veltrix
