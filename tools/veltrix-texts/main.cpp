// Lists the English texts the windows show, and brings the Linguist files up to date with them.
//   veltrix-texts                  the texts, one a line
//   veltrix-texts FILE.ts ...      each file gets every text: its translations are kept, a new text is
//                                  added unfinished, a text no longer shown is marked vanished.
//   --sources DIR                  also the fixed texts the logic shows, as written in the sources under
//                                  DIR: messages, questions and captions without a number or a name in
//                                  them (those stay English). They carry the comment "message".
#include "app/clock.h"
#include "app/dialogs.h"
#include "app/folders.h"
#include "app/language.h"
#include "app/launcher.h"
#include "app/ui/translation.h"
#include "shell/application.h"
#include "shell/ui/every_window.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

using namespace veltrix;

namespace {

const QString kMessage = QStringLiteral("message");

struct Entry {
    QString source;
    QString translation;
    QString type; // "", "unfinished", "vanished"
    QString comment;
};

bool readTs(const QString& path, QString& language, QList<Entry>& entries) {
    QFile file(path);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    QXmlStreamReader xml(&file);
    Entry entry;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("message")) {
            entry = {};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText();
            entries << entry;
        }
    }
    if (xml.hasError()) std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(xml.errorString()));
    return !xml.hasError();
}

bool writeTs(const QString& path, const QString& language, const QList<Entry>& entries) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), language);
    xml.writeStartElement(QStringLiteral("context"));
    xml.writeTextElement(QStringLiteral("name"), QLatin1String(Language::kContext));
    for (const Entry& e : entries) {
        xml.writeStartElement(QStringLiteral("message"));
        xml.writeTextElement(QStringLiteral("source"), e.source);
        if (!e.comment.isEmpty()) xml.writeTextElement(QStringLiteral("comment"), e.comment);
        xml.writeStartElement(QStringLiteral("translation"));
        if (!e.type.isEmpty()) xml.writeAttribute(QStringLiteral("type"), e.type);
        xml.writeCharacters(e.translation);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return file.commit();
}

bool update(const QString& path, const QStringList& texts, const QStringList& messages) {
    QString language;
    QList<Entry> old;
    if (!readTs(path, language, old)) return false;
    if (language.isEmpty()) language = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), -1);
    QList<Entry> entries;
    for (const QString& text : texts) {
        Entry e{text, {}, QStringLiteral("unfinished"), {}};
        for (const Entry& o : old)
            if (o.source == text && o.comment.isEmpty()) {
                e = o;
                if (e.type == QLatin1String("vanished")) e.type = e.translation.isEmpty() ? "unfinished" : "";
            }
        entries << e;
    }
    int added = 0;
    for (const Entry& e : entries)
        if (e.translation.isEmpty()) ++added;
    for (const QString& text : messages) {
        if (texts.contains(text)) continue;
        Entry e{text, {}, QStringLiteral("unfinished"), kMessage};
        for (const Entry& o : old)
            if (o.source == text && o.comment == kMessage) e = o;
        if (e.type == QLatin1String("vanished")) e.type = e.translation.isEmpty() ? "unfinished" : "";
        if (e.translation.isEmpty()) ++added;
        entries << e;
    }
    for (Entry o : old) {
        const bool kept = o.comment == kMessage ? messages.contains(o.source) && !texts.contains(o.source)
                                                : texts.contains(o.source);
        if (kept) continue;
        o.type = QStringLiteral("vanished");
        entries << o;
    }
    std::fprintf(stderr, "%s: %lld texts, %d without a translation\n", qPrintable(path),
                 static_cast<long long>(entries.size()), added);
    return writeTs(path, language, entries);
}

// The fixed texts that the logic gives the message line, a question or a caption.
QStringList messageTexts(const QString& folder) {
    static const QRegularExpression call(QStringLiteral(
        R"re((?:\.(?:attention|success|error|show|setText)|askYesNo|inform)\(\s*QStringLiteral\("((?:[^"\\]|\\.)*)"\)\s*[,)])re"));
    static const QRegularExpression words(QStringLiteral("[a-z]{2}"));
    QStringList texts;
    QDirIterator it(folder, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files << it.next();
    files.sort();
    for (const QString& path : files) {
        // The views' own texts are found in the windows themselves.
        if (path.contains(QLatin1String("/ui/"))) continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString code = QString::fromUtf8(file.readAll());
        for (auto m = call.globalMatch(code); m.hasNext();) {
            const QString text = m.next().captured(1);
            if (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('\\')) || !text.contains(words))
                continue;
            if (!texts.contains(text)) texts << text;
        }
    }
    return texts;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QTemporaryDir folder;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    Application app(clock, Folders::fromStart(folder.path()), dialogs, launcher);
    QStringList texts;
    for (const auto& window : ui::buildEveryWindow(app))
        for (const QString& text : ui::translatableTexts(window.get()))
            if (!texts.contains(text)) texts << text;
    QStringList files = QApplication::arguments().mid(1);
    QStringList messages;
    if (const qsizetype at = files.indexOf(QStringLiteral("--sources")); at >= 0 && at + 1 < files.size()) {
        messages = messageTexts(files.at(at + 1));
        files.remove(at, 2);
    }
    if (files.isEmpty()) {
        for (const QString& text : texts + messages)
            std::printf("%s\n", qPrintable(text));
        return 0;
    }
    for (const QString& file : files)
        if (!update(file, texts, messages)) {
            std::fprintf(stderr, "%s: cannot be read or written\n", qPrintable(file));
            return 1;
        }
    return 0;
}
