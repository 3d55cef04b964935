/*
 * Each read and write goes straight to the ini file at the path held now, so setPath takes effect
 * on the next call.
 */
#include "app/settings.h"

#include "app/ini_file.h"

namespace veltrix {

QString Settings::value(const QString& section, const QString& key, const QString& defaultValue) const {
    return IniFile::readValue(m_path, section, key, defaultValue);
}

bool Settings::setValue(const QString& section, const QString& key, const QString& value) const {
    return IniFile::writeValue(m_path, section, key, value);
}

} // namespace veltrix
