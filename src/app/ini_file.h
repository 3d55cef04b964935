#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace veltrix {

// An INI file with the semantics of the Windows profile functions: section and key names match
// without regard to case, values are raw text, writing a key keeps every other line and its order,
// CRLF or LF and UTF-8 or 8-bit input are read alike. save() writes a temporary file and renames it
// over the old one, so a crash never leaves half a file.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(const QString& path) { load(path); }

    // Reads the file; a missing, unreadable or binary file gives an empty INI. Returns whether the
    // file was read.
    bool load(const QString& path);
    void parse(const QString& text);
    // Writes atomically (CRLF line ends, UTF-8). Returns false when the file could not be written;
    // the old file is then left untouched.
    bool save(const QString& path) const;
    QString toText() const;

    QString value(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    bool contains(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);
    void removeKey(const QString& section, const QString& key);
    void removeSection(const QString& section);
    bool hasSection(const QString& section) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;
    void clear() { m_preamble.clear(), m_sections.clear(); }

    // The profile functions' one-shot forms: read one key from a file, or write one key into a file
    // (keeping the rest of it).
    static QString readValue(const QString& path, const QString& section, const QString& key,
                             const QString& defaultValue = {});
    static bool writeValue(const QString& path, const QString& section, const QString& key,
                           const QString& value);

private:
    struct Line {
        QString key;   // empty for comments and other lines kept as they are
        QString value; // or the raw line when key is empty
    };
    struct Section {
        QString name;
        std::vector<Line> lines;
    };
    Section* findSection(const QString& name);
    const Section* findSection(const QString& name) const;

    std::vector<QString> m_preamble;
    std::vector<Section> m_sections;
};

} // namespace veltrix
