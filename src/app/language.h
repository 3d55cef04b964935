#pragma once

#include "app/settings.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <Qt>

namespace veltrix {

// How a text built from fixed English pieces words each piece: Language::text for a window, none
// (nullptr) for files and the command line, which keep the English.
using Wording = QString (*)(const QString& english);

// Each piece as `wording` says it; as it stands without one.
inline QString worded(Wording wording, const QString& english) {
    return wording ? wording(english) : english;
}

// The language the windows speak: English as written in the code, or Dutch or French from the
// translations built into the program (with Qt's own for its standard dialogs). Process-wide, as Qt's
// translators are; only what a person reads follows it, never frames, files or numbers in files.
class Language {
public:
    // The context every shown text is translated in.
    static constexpr const char* kContext = "Veltrix";
    // Where the choice is kept in the settings file, beside the keys the program has always read.
    static constexpr const char* kSection = "Language";
    static constexpr const char* kKey = "Language";

    // "en", "nl", "fr", in the order a person chooses from, and each one's own name for itself.
    static QStringList codes();
    static QStringList names();
    // The index of `code` in codes(); 0 (English) for anything else.
    static int indexOf(const QString& code);

    static QString current();
    // Installs the translations of `code` (English removes them). False, and English, when `code` is
    // unknown or its translations cannot be loaded. The windows hear of it as a language change.
    static bool use(const QString& code);
    // `english` as the current language says it; itself when there is no translation. A text with
    // numbers in it that has no translation of its own is looked up as its pattern, the numbers put
    // back where the translation has them ("12 frames kept" as "%1 frames kept"); else as a message
    // with one name or path in it ("Project saved: /home/a.RF" as "Project saved: %1").
    static QString text(const QString& english);
    // `text` seen as a fixed message around one name: the patterns it may be, the name as %1, those
    // with the most fixed text first, and the name each one takes out.
    struct NamePattern {
        QString key;
        QString name;
    };
    static QList<NamePattern> namePatterns(const QString& text);

    // A table's English caption or fixed cell text, for the role a view asks it in: the current
    // language's for display, the English one for kSourceTextRole (which the translation checks read),
    // nothing for other roles.
    static constexpr int kSourceTextRole = Qt::UserRole + 0x51E;
    static QVariant tableText(const QString& english, int role);
    // `text` with each number replaced by %1, %2 ... in order, and those numbers. A number is a run of
    // digits that is not part of a word or a unit ("m3/h", "CO2").
    static QString pattern(const QString& text, QStringList* numbers = nullptr);
    // The compiled translations of `code` ("" for English), for a caller that checks them.
    static QString translationFile(const QString& code);

    static QString fromSettings(const Settings& settings);
    static bool save(const Settings& settings, const QString& code);
};

} // namespace veltrix
