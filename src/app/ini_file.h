#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace veltrix {

// An INI file read and written like the Windows profile functions, so that files pass between this
// program and the Windows one. Section and key names match without regard to case and lose the spaces,
// tabs and vertical tabs around them; so does a value, which then loses one pair of matching quotes
// ("x" or 'x'). A section that appears twice is read and written in its first place only. CR, LF and
// CR LF all end a line. Writing a key changes that key's line alone (or adds one), so every other
// line keeps its text and its line end; added lines take the file's first line end (CR LF for a new
// file). save() writes a temporary file and renames it over the old one, so a crash never leaves half
// a file.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(const QString& path) { load(path); }

    // Reads the file (UTF-8 when it is valid UTF-8, else Windows-1252); a missing or unreadable file
    // gives an empty INI. Lines with NUL bytes are kept as they are but hold no section or key.
    // Returns whether the file was read.
    bool load(const QString& path);
    void parse(const QString& text);
    // Writes atomically, in Windows-1252 when every character has a byte there, else in UTF-8.
    // Returns false when the file could not be written; the old file is then left untouched.
    bool save(const QString& path) const;
    // The file's text with its own line ends.
    QString toText() const;

    // The default comes back without trailing blanks, as from the profile functions.
    QString value(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    bool contains(const QString& section, const QString& key) const;
    // A value that reading would change (blanks at either end, or a pair of quotes around it) is
    // written inside double quotes, so that it reads back as it was given here and in the Windows
    // program alike. Values hold no line ends.
    void setValue(const QString& section, const QString& key, const QString& value);
    void removeKey(const QString& section, const QString& key);
    void removeSection(const QString& section);
    bool hasSection(const QString& section) const;
    // Each name once, in its first spelling.
    QStringList sections() const;
    QStringList keys(const QString& section) const;
    void clear();

    // The profile functions' one-shot forms: read one key from a file, or write one key into a file
    // (keeping the rest of it).
    static QString readValue(const QString& path, const QString& section, const QString& key,
                             const QString& defaultValue = {});
    static bool writeValue(const QString& path, const QString& section, const QString& key,
                           const QString& value);

private:
    struct Line {
        QString text;  // as it stands in the file, without its line end
        QString end;   // "\r\n", "\n", "\r", or empty for a last line without one
        QString key;   // the key as read; empty for section heads, comments and lines without "="
        QString value; // the value as read
    };
    struct Section {
        QString name;
        Line head;
        std::vector<Line> lines;
    };
    static Line readLine(const QString& text, const QString& end);
    Section* findSection(const QString& name);
    const Section* findSection(const QString& name) const;
    Line* lastLine();

    std::vector<Line> m_preamble;
    std::vector<Section> m_sections;
    QString m_lineEnd = QStringLiteral("\r\n"); // for added lines
};

} // namespace veltrix
