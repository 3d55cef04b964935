#include "app/ini_file.h"

#include "app/text_codec.h"

#include <QFile>
#include <QSaveFile>

#include <optional>

namespace veltrix {

namespace {

// The profile functions strip these and nothing else: a no-break space (cp1252 0xA0) stays.
bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\v');
}

QStringView stripBlanks(QStringView s) {
    while (!s.isEmpty() && isBlank(s.front()))
        s = s.sliced(1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    return s;
}

bool isQuote(QChar c) {
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// A value in matching quotes reads without them; a lone or unmatched quote is part of the value.
QStringView dropQuotes(QStringView v) {
    if (v.size() >= 2 && isQuote(v.front()) && v.back() == v.front()) return v.sliced(1, v.size() - 2);
    return v;
}

// How a value is written so that reading gives it back: as it is, unless reading would strip blanks
// or a pair of quotes from it.
QString writtenValue(const QString& value) {
    if (value.isEmpty()) return value;
    const bool changedByReading =
        isBlank(value.front()) || isBlank(value.back()) || dropQuotes(value).size() != value.size();
    return changedByReading ? QLatin1Char('"') + value + QLatin1Char('"') : value;
}

// The section name when the line is a section head: "[" after optional blanks, the name up to the
// first "]" (or the end of the line when there is none), without the blanks around it.
std::optional<QString> sectionName(QStringView line) {
    const QStringView s = stripBlanks(line);
    if (!s.startsWith(QLatin1Char('['))) return std::nullopt;
    const qsizetype close = s.indexOf(QLatin1Char(']'));
    return stripBlanks(close < 0 ? s.sliced(1) : s.sliced(1, close - 1)).toString();
}

} // namespace

bool IniFile::load(const QString& path) {
    clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // NUL bytes (a damaged file) make their lines unreadable, never the whole file: see parse().
    parse(decodeText(file.readAll()));
    return true;
}

void IniFile::clear() {
    m_preamble.clear();
    m_sections.clear();
    m_lineEnd = QStringLiteral("\r\n");
}

IniFile::Line IniFile::readLine(const QString& text, const QString& end) {
    Line line{text, end, {}, {}};
    if (text.contains(QChar(0))) return line; // garbage: kept as it stands, never a key
    const QStringView s = stripBlanks(text);
    const qsizetype eq = s.indexOf(QLatin1Char('='));
    if (eq > 0 && !s.startsWith(QLatin1Char(';'))) {
        line.key = stripBlanks(s.first(eq)).toString();
        line.value = dropQuotes(stripBlanks(s.sliced(eq + 1))).toString();
    }
    return line;
}

void IniFile::parse(const QString& text) {
    clear();
    bool endSeen = false;
    const qsizetype n = text.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype stop = start;
        while (stop < n && text.at(stop) != QLatin1Char('\r') && text.at(stop) != QLatin1Char('\n'))
            ++stop;
        qsizetype next = stop;
        if (next < n)
            next +=
                text.at(next) == QLatin1Char('\r') && next + 1 < n && text.at(next + 1) == QLatin1Char('\n')
                    ? 2
                    : 1;
        const QString lineText = text.sliced(start, stop - start);
        const QString end = text.sliced(stop, next - stop);
        if (!endSeen && !end.isEmpty()) {
            m_lineEnd = end;
            endSeen = true;
        }
        start = next;

        // A line with NUL bytes in it is garbage, kept byte for byte: it is neither a section head
        // nor a key, as for the profile functions, which then add a section that they find nowhere
        // at the end and leave the rest of the file as it was.
        const bool garbage = lineText.contains(QChar(0));
        if (std::optional<QString> name = garbage ? std::nullopt : sectionName(lineText)) {
            m_sections.push_back(Section{*std::move(name), Line{lineText, end, {}, {}}, {}});
            continue;
        }
        // Lines before the first section belong to no section: none of them is a key.
        if (m_sections.empty())
            m_preamble.push_back(Line{lineText, end, {}, {}});
        else
            m_sections.back().lines.push_back(readLine(lineText, end));
    }
}

QString IniFile::toText() const {
    QString out;
    const auto put = [&out](const Line& l) { out += l.text + l.end; };
    for (const Line& l : m_preamble)
        put(l);
    for (const Section& s : m_sections) {
        put(s.head);
        for (const Line& l : s.lines)
            put(l);
    }
    return out;
}

bool IniFile::save(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(encodeText(toText())) < 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

IniFile::Section* IniFile::findSection(const QString& name) {
    // The first of sections with the same name is the one read and written.
    for (Section& s : m_sections)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

const IniFile::Section* IniFile::findSection(const QString& name) const {
    return const_cast<IniFile*>(this)->findSection(name);
}

IniFile::Line* IniFile::lastLine() {
    if (m_sections.empty()) return m_preamble.empty() ? nullptr : &m_preamble.back();
    Section& s = m_sections.back();
    return s.lines.empty() ? &s.head : &s.lines.back();
}

QString IniFile::value(const QString& section, const QString& key, const QString& defaultValue) const {
    if (const Section* s = findSection(section))
        for (const Line& l : s->lines)
            if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0) return l.value;
    // The profile functions give the default without its trailing blanks (its leading ones stay).
    QStringView d = defaultValue;
    while (!d.isEmpty() && isBlank(d.back()))
        d.chop(1);
    return d.size() == defaultValue.size() ? defaultValue : d.toString();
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
        // A new section goes at the end; the file's last line may have had no line end so far.
        if (Line* last = lastLine(); last && last->end.isEmpty()) last->end = m_lineEnd;
        const QString head = QLatin1Char('[') + section + QLatin1Char(']');
        m_sections.push_back(Section{sectionName(head).value_or(section), Line{head, m_lineEnd, {}, {}}, {}});
        s = &m_sections.back();
    }
    for (Line& l : s->lines) {
        if (l.key.isEmpty() || l.key.compare(key, Qt::CaseInsensitive) != 0) continue;
        // The same value again leaves the line as it stands (its spacing, quotes, comments).
        if (l.value != value) l = readLine(l.key + QLatin1Char('=') + writtenValue(value), l.end);
        return;
    }
    // New keys go after the section's last key, before trailing blank lines or comments.
    auto pos = s->lines.end();
    while (pos != s->lines.begin() && std::prev(pos)->key.isEmpty())
        --pos;
    Line& before = pos == s->lines.begin() ? s->head : *std::prev(pos);
    if (before.end.isEmpty()) before.end = m_lineEnd;
    s->lines.insert(pos, readLine(key + QLatin1Char('=') + writtenValue(value), m_lineEnd));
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
        if (findSection(s.name) == &s) out << s.name;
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
