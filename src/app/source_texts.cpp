#include "app/source_texts.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace veltrix {

namespace {

// Past the string or character literal that starts at `at`.
qsizetype skipQuoted(const QString& code, qsizetype at) {
    const QChar quote = code.at(at);
    for (qsizetype i = at + 1; i < code.size(); ++i) {
        if (code.at(i) == QLatin1Char('\\'))
            ++i;
        else if (code.at(i) == quote)
            return i + 1;
    }
    return code.size();
}

// The arguments of the call whose "(" is just before `open`, each cut at the "+" between its parts;
// none when the call is not closed.
QList<QStringList> arguments(const QString& code, qsizetype open) {
    QList<QStringList> all;
    QStringList parts;
    int depth = 0;
    qsizetype start = open;
    for (qsizetype i = open; i < code.size();) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = skipQuoted(code, i);
            continue;
        }
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (depth-- == 0) {
                parts << code.mid(start, i - start).trimmed();
                all << parts;
                return all;
            }
        } else if (depth == 0 && c == QLatin1Char(';')) {
            return {};
        } else if (depth == 0 && c == QLatin1Char(',')) {
            parts << code.mid(start, i - start).trimmed();
            all << parts;
            parts.clear();
            start = i + 1;
        } else if (depth == 0 && c == QLatin1Char('+')) {
            parts << code.mid(start, i - start).trimmed();
            start = i + 1;
        }
        ++i;
    }
    return {};
}

// The text of adjacent literals ("a" "b"), as the program shows it; empty when it has an escape other
// than a line break or a quote.
QString literalText(const QString& literals) {
    static const QRegularExpression each(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QString text;
    for (auto m = each.globalMatch(literals); m.hasNext();)
        text += m.next().captured(1);
    text.replace(QLatin1String("\\n"), QLatin1String("\n"))
        .replace(QLatin1String("\\\""), QLatin1String("\""));
    return text.contains(QLatin1Char('\\')) ? QString() : text;
}

const QString kLiterals = QStringLiteral(R"re(((?:"(?:[^"\\]|\\.)*"\s*)+))re");

// A part that is a literal, maybe with its numbers or names put in by arg(): its text.
bool literalPart(const QString& part, QString& text) {
    static const QRegularExpression literal(QStringLiteral(R"re(^QStringLiteral\(\s*)re") + kLiterals +
                                                QStringLiteral(R"re(\)(\s*\.arg\(.*\))*$)re"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const auto m = literal.match(part);
    if (!m.hasMatch()) return false;
    text = literalText(m.captured(1));
    return true;
}

bool isText(const QString& text) {
    static const QRegularExpression words(QStringLiteral("[A-Za-z]{2}"));
    return !text.isEmpty() && !text.contains(QLatin1Char('<')) && text.contains(words);
}

void add(QStringList& texts, const QString& text) {
    if (isText(text) && !texts.contains(text)) texts << text;
}

} // namespace

QStringList sourceTextsOf(const QString& code, bool viewFile) {
    QStringList texts;
    static const QRegularExpression marked(QStringLiteral(R"re(QT_TRANSLATE_NOOP\(\s*"Veltrix"\s*,\s*)re") +
                                           kLiterals + QStringLiteral(R"re(\))re"));
    static const QRegularExpression translated(QStringLiteral(R"re(\bLanguage::(?:text|tableText)\s*\()re"));
    static const QRegularExpression literal(QStringLiteral(R"re(QStringLiteral\(\s*)re") + kLiterals +
                                            QStringLiteral(R"re(\))re"));
    static const QRegularExpression shown(QStringLiteral(
        R"re((?:\.(attention|success|error|show|setText)|\b(askYesNo|inform|noted|refuseCapture))\s*\()re"));
    // Every part of a text the code translates itself, a choice between texts included.
    for (auto m = marked.globalMatch(code); m.hasNext();)
        add(texts, literalText(m.next().captured(1)));
    for (auto m = translated.globalMatch(code); m.hasNext();) {
        const QString argument = arguments(code, m.next().capturedEnd()).value(0).join(QLatin1Char('+'));
        for (auto l = literal.globalMatch(argument); l.hasNext();)
            add(texts, literalText(l.next().captured(1)));
    }
    if (viewFile) return texts;
    // A message, a question or a caption: literal parts with at most one name among them.
    for (auto m = shown.globalMatch(code); m.hasNext();) {
        const auto match = m.next();
        const bool caption = match.captured(1) == QLatin1String("setText");
        const QList<QStringList> given = arguments(code, match.capturedEnd());
        const QStringList parts = given.value(0);
        QString text;
        int names = 0;
        for (const QString& part : parts) {
            QString piece;
            if (literalPart(part, piece)) {
                text += piece;
            } else {
                text += QStringLiteral("%1");
                ++names;
            }
        }
        // A caption is only ever a whole literal: a field's text with a name in it is data.
        const bool oneName =
            names == 0 || (names == 1 && !caption && parts.size() > 1 && text.count(QLatin1Char('%')) == 1);
        if (!parts.isEmpty() && oneName) add(texts, text);
        // A question's window title too.
        QString title;
        if (!match.captured(2).isEmpty() && given.size() > 1 && given.value(1).size() == 1 &&
            literalPart(given.value(1).first(), title))
            add(texts, title);
    }
    return texts;
}

QStringList sourceTexts(const QString& folder) {
    QStringList texts;
    QDirIterator it(folder, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files << it.next();
    files.sort();
    for (const QString& path : std::as_const(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const bool view = path.contains(QLatin1String("/ui/"));
        for (const QString& text : sourceTextsOf(QString::fromUtf8(file.readAll()), view))
            if (!texts.contains(text)) texts << text;
    }
    return texts;
}

} // namespace veltrix
