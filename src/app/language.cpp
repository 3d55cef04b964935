#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace veltrix {

namespace {

struct Installed {
    QString code = QStringLiteral("en");
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed() {
    static Installed state;
    return state;
}

} // namespace

QStringList Language::codes() {
    return {QStringLiteral("en"), QStringLiteral("nl"), QStringLiteral("fr")};
}

QStringList Language::names() {
    return {QStringLiteral("English"), QStringLiteral("Nederlands"), QStringLiteral("Français")};
}

int Language::indexOf(const QString& code) {
    const int i = int(codes().indexOf(code.trimmed().toLower()));
    return i < 0 ? 0 : i;
}

QString Language::current() {
    return installed().code;
}

QString Language::translationFile(const QString& code) {
    if (code == QLatin1String("en") || !codes().contains(code)) return {};
    return QStringLiteral(":/i18n/veltrix_%1.qm").arg(code);
}

bool Language::use(const QString& wanted) {
    const QString code = wanted.trimmed().toLower();
    Installed& state = installed();
    if (code == state.code && (code == QLatin1String("en") || state.own)) return true;
    auto own = std::make_unique<QTranslator>();
    const QString file = translationFile(code);
    const bool known = code == QLatin1String("en") || (!file.isEmpty() && own->load(file));
    for (auto* t : {&state.own, &state.qt})
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
    state.code = QStringLiteral("en");
    if (!known || code == QLatin1String("en")) return known;
    // Qt's own texts (the buttons of message boxes and file dialogs), where the system has them.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        state.qt = std::move(qt);
    }
    QCoreApplication::installTranslator(own.get());
    state.own = std::move(own);
    state.code = code;
    return true;
}

QString Language::pattern(const QString& text, QStringList* numbers) {
    QString out;
    int count = 0;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        while (end < text.size() && text.at(end).isDigit())
            ++end;
        if (end == i) {
            out += text.at(i++);
            continue;
        }
        // Digits that are part of a word or a unit ("m3/h", "CO2", "M3H") are no number of their own.
        const bool word =
            (i > 0 && text.at(i - 1).isLetter()) || (end < text.size() && text.at(end).isLetter());
        if (word) {
            out += text.mid(i, end - i);
        } else {
            out += QLatin1Char('%') + QString::number(++count);
            if (numbers) *numbers << text.mid(i, end - i);
        }
        i = end;
    }
    return out;
}

QString Language::text(const QString& english) {
    if (english.isEmpty() || installed().code == QLatin1String("en")) return english;
    const QString exact = QCoreApplication::translate(kContext, english.toUtf8().constData());
    if (exact != english) return exact;
    QStringList numbers;
    const QString key = pattern(english, &numbers);
    // Nine numbers at most: QString::arg counts %1 to %99, and a text with more is no caption.
    if (!numbers.isEmpty() && numbers.size() <= 9) {
        QString translated = QCoreApplication::translate(kContext, key.toUtf8().constData());
        if (translated != key) {
            for (const QString& n : std::as_const(numbers))
                translated = translated.arg(n);
            return translated;
        }
    }
    for (const NamePattern& p : namePatterns(english)) {
        const QString translated = QCoreApplication::translate(kContext, p.key.toUtf8().constData());
        if (translated != p.key) return translated.arg(p.name);
    }
    return english;
}

QList<Language::NamePattern> Language::namePatterns(const QString& text) {
    QList<NamePattern> patterns;
    // Messages are short; a longer text (a memo, a log) is no message with a name in it, and the
    // candidates grow with the square of the words.
    if (text.size() > 300) return patterns;
    // A name starts after a space, a line break, a quote or a bracket, and ends before one, or
    // before a colon or a question mark; it is never empty and never the whole text.
    const auto opens = [](QChar c) { return QStringLiteral(" \n'\"(").contains(c); };
    const auto closes = [](QChar c) { return QStringLiteral(" \n'\")?:,").contains(c); };
    QList<qsizetype> starts{0};
    QList<qsizetype> ends;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (opens(text.at(i - 1))) starts << i;
        if (closes(text.at(i))) ends << i;
    }
    ends << text.size();
    for (const qsizetype s : std::as_const(starts))
        for (const qsizetype e : std::as_const(ends)) {
            if (e <= s || (s == 0 && e == text.size())) continue;
            const QString name = text.mid(s, e - s);
            if (name.trimmed().isEmpty()) continue;
            patterns << NamePattern{text.left(s) + QStringLiteral("%1") + text.mid(e), name};
        }
    // The shortest name leaves the most fixed text: "Cannot write %1: the comport is not changed"
    // before "Cannot write %1".
    std::stable_sort(patterns.begin(), patterns.end(), [](const NamePattern& a, const NamePattern& b) {
        return a.name.size() < b.name.size();
    });
    return patterns;
}

QVariant Language::tableText(const QString& english, int role) {
    if (role == kSourceTextRole) return english;
    if (role == Qt::DisplayRole) return text(english);
    return {};
}

QString Language::fromSettings(const Settings& settings) {
    return codes().at(indexOf(settings.value(QLatin1String(kSection), QLatin1String(kKey), {})));
}

bool Language::save(const Settings& settings, const QString& code) {
    return settings.setValue(QLatin1String(kSection), QLatin1String(kKey), codes().at(indexOf(code)));
}

} // namespace veltrix
