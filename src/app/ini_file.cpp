#include "app/ini_file.h"

#include "app/text_codec.h"

#include <QFile>
#include <QSaveFile>

namespace veltrix {

bool IniFile::load(const QString& path) {
    clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    // A file with NUL bytes is not text (a damaged or foreign file): read it as empty.
    if (bytes.contains('\0')) return false;
    parse(decodeText(bytes));
    return true;
}

void IniFile::parse(const QString& text) {
    clear();
    Section* current = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (i == lines.size() - 1 && line.isEmpty()) break; // the text's own final line end
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('['))) {
            const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
            const QString name = (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
            current = findSection(name);
            if (!current) {
                m_sections.push_back(Section{name, {}});
                current = &m_sections.back();
            }
            continue;
        }
        const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
        const bool isKey = eq > 0 && !trimmed.startsWith(QLatin1Char(';'));
        Line entry = isKey ? Line{trimmed.left(eq).trimmed(), trimmed.mid(eq + 1).trimmed()} : Line{{}, line};
        if (current)
            current->lines.push_back(entry);
        else
            m_preamble.push_back(line);
    }
}

QString IniFile::toText() const {
    QString out;
    for (const QString& line : m_preamble)
        out += line + QStringLiteral("\r\n");
    for (const Section& s : m_sections) {
        out += QLatin1Char('[') + s.name + QStringLiteral("]\r\n");
        for (const Line& l : s.lines)
            out += (l.key.isEmpty() ? l.value : l.key + QLatin1Char('=') + l.value) + QStringLiteral("\r\n");
    }
    return out;
}

bool IniFile::save(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(toText().toUtf8()) < 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

IniFile::Section* IniFile::findSection(const QString& name) {
    for (Section& s : m_sections)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

const IniFile::Section* IniFile::findSection(const QString& name) const {
    return const_cast<IniFile*>(this)->findSection(name);
}

QString IniFile::value(const QString& section, const QString& key, const QString& defaultValue) const {
    if (const Section* s = findSection(section))
        for (const Line& l : s->lines)
            if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0) return l.value;
    return defaultValue;
}

bool IniFile::contains(const QString& section, const QString& key) const {
    if (const Section* s = findSection(section))
        for (const Line& l : s->lines)
            if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    Section* s = findSection(section);
    if (!s) {
        m_sections.push_back(Section{section, {}});
        s = &m_sections.back();
    }
    for (Line& l : s->lines) {
        if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0) {
            l.value = value;
            return;
        }
    }
    // New keys go after the section's last key, before trailing blank lines or comments.
    auto pos = s->lines.end();
    while (pos != s->lines.begin() && std::prev(pos)->key.isEmpty())
        --pos;
    s->lines.insert(pos, Line{key, value});
}

void IniFile::removeKey(const QString& section, const QString& key) {
    if (Section* s = findSection(section))
        std::erase_if(s->lines, [&](const Line& l) {
            return !l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0;
        });
}

void IniFile::removeSection(const QString& section) {
    std::erase_if(m_sections,
                  [&](const Section& s) { return s.name.compare(section, Qt::CaseInsensitive) == 0; });
}

bool IniFile::hasSection(const QString& section) const {
    return findSection(section) != nullptr;
}

QStringList IniFile::sections() const {
    QStringList out;
    for (const Section& s : m_sections)
        out << s.name;
    return out;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList out;
    if (const Section* s = findSection(section))
        for (const Line& l : s->lines)
            if (!l.key.isEmpty()) out << l.key;
    return out;
}

QString IniFile::readValue(const QString& path, const QString& section, const QString& key,
                           const QString& defaultValue) {
    return IniFile(path).value(section, key, defaultValue);
}

bool IniFile::writeValue(const QString& path, const QString& section, const QString& key,
                         const QString& value) {
    IniFile ini;
    // An unreadable existing file must not be replaced by one holding only this key.
    if (!ini.load(path) && QFile::exists(path)) return false;
    ini.setValue(section, key, value);
    return ini.save(path);
}

} // namespace veltrix
