#pragma once

#include "app/settings.h"

#include <QString>
#include <QStringList>

namespace veltrix {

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
    // back where the translation has them ("12 frames kept" as "%1 frames kept").
    static QString text(const QString& english);
    // `text` with each run of digits replaced by %1, %2 ... in order, and those numbers.
    static QString pattern(const QString& text, QStringList* numbers = nullptr);
    // The compiled translations of `code` ("" for English), for a caller that checks them.
    static QString translationFile(const QString& code);

    static QString fromSettings(const Settings& settings);
    static bool save(const Settings& settings, const QString& code);
};

} // namespace veltrix
