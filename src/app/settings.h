#pragma once

#include <QString>

namespace veltrix {

// "setings.ini" in the ini folder: the few keys the program reads, with their defaults. Every read goes
// to the file, so a hand edit is seen without a restart.
class Settings {
public:
    explicit Settings(QString path = {}) : m_path(std::move(path)) {}
    void setPath(const QString& path) { m_path = path; }
    QString path() const { return m_path; }

    QString value(const QString& section, const QString& key, const QString& defaultValue) const;
    // Writes one key, keeping the rest of the file. False when the file could not be written.
    bool setValue(const QString& section, const QString& key, const QString& value) const;

    QString splash() const {
        return value(QStringLiteral("init"), QStringLiteral("splash"), QStringLiteral("1"));
    }
    QString start() const {
        return value(QStringLiteral("init"), QStringLiteral("start"), QStringLiteral("1"));
    }
    QString comport() const { return value(QStringLiteral("Communication"), QStringLiteral("Comport"), {}); }
    // The word that, typed into the manual command box, opens the test page. Never sent, never logged.
    QString testpage() const {
        return value(QStringLiteral("init"), QStringLiteral("testpage"), QStringLiteral("bcca"));
    }

    // The maker's web site for the version check and the self-update ("https://host[:port]"); empty
    // when none is set, and then neither is done.
    QString updateHost() const {
        return value(QStringLiteral("update"), QStringLiteral("host"), {}).trimmed();
    }

private:
    QString m_path;
};

} // namespace veltrix
