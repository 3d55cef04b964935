// Lists the English texts the windows show, and brings the Linguist files up to date with them.
//   veltrix-texts                  the texts, one a line
//   veltrix-texts FILE.ts ...      each file gets every text: its translations are kept, a new text is
//                                  added unfinished, a text no longer shown is marked vanished.
//   --sources DIR                  also the fixed texts the logic shows, as written in the sources under
//                                  DIR (see app/source_texts.h): messages, questions and captions, one
//                                  with a name in it as its pattern ("Project saved: %1"). They carry
//                                  the comment "message".
// The labels of the shipped report templates are always among them, with the comment "report".
// A text with numbers can be translated once as its pattern, added by hand ("%1 frames kept (at most
// %2), %3 shown"): such entries are kept, and the texts they cover need no entry of their own.
#include "app/clock.h"
#include "app/dialogs.h"
#include "app/folders.h"
#include "app/language.h"
#include "app/launcher.h"
#include "app/source_texts.h"
#include "app/ui/translation.h"
#include "reports/report_templates.h"
#include "shell/application.h"
#include "shell/ui/every_window.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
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
        } else if (name == QLatin1String("extracomment")) {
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
        if (!e.comment.isEmpty()) xml.writeTextElement(QStringLiteral("extracomment"), e.comment);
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

// The texts of one kind: the windows' (no comment), the logic's messages, the reports' labels.
struct Group {
    QString comment;
    QStringList texts;
};

// Each text once, in the first group that has it.
QList<Entry> wanted(const QList<Group>& groups) {
    QList<Entry> entries;
    QStringList seen;
    for (const Group& g : groups)
        for (const QString& text : g.texts)
            if (!seen.contains(text)) {
                seen << text;
                entries << Entry{text, {}, QStringLiteral("unfinished"), g.comment};
            }
    return entries;
}

bool update(const QString& path, const QList<Group>& groups) {
    QString language;
    QList<Entry> old;
    if (!readTs(path, language, old)) return false;
    if (language.isEmpty()) language = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), -1);
    QList<Entry> entries = wanted(groups);
    // A text with numbers whose pattern ("%1 frames kept") is translated needs no entry of its own.
    entries.removeIf([&old](const Entry& e) {
        const QString pattern = Language::pattern(e.source);
        if (pattern == e.source) return false;
        for (const Entry& o : old)
            if (o.source == pattern && !o.translation.isEmpty()) return true;
        return false;
    });
    // A pattern added by hand is kept; one the sources give is there already.
    const auto listed = [&entries](const QString& source) {
        return std::any_of(entries.cbegin(), entries.cend(),
                           [&source](const Entry& e) { return e.source == source; });
    };
    for (const Entry& o : old)
        if (o.source.contains(QLatin1String("%1")) && !o.translation.isEmpty() &&
            o.type != QLatin1String("vanished") && !listed(o.source))
            entries << o;
    int untranslated = 0;
    for (Entry& e : entries) {
        for (const Entry& o : old)
            if (o.source == e.source && !o.translation.isEmpty()) {
                e.translation = o.translation;
                e.type.clear();
            }
        if (e.translation.isEmpty()) ++untranslated;
    }
    // A text no longer shown keeps its translation, marked vanished, in case it comes back.
    const qsizetype current = entries.size();
    for (Entry o : old) {
        bool found = false;
        for (qsizetype i = 0; i < current && !found; ++i)
            found = entries.at(i).source == o.source;
        if (found || o.translation.isEmpty()) continue;
        o.type = QStringLiteral("vanished");
        entries << o;
    }
    std::fprintf(stderr, "%s: %lld texts, %d without a translation\n", qPrintable(path),
                 static_cast<long long>(current), untranslated);
    return writeTs(path, language, entries);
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
    Group windows;
    for (const auto& window : ui::buildEveryWindow(app))
        for (const QString& text : ui::translatableTexts(window.get()))
            if (!windows.texts.contains(text)) windows.texts << text;
    QList<Group> groups{windows};
    QStringList files = QApplication::arguments().mid(1);
    if (const qsizetype at = files.indexOf(QStringLiteral("--sources")); at >= 0 && at + 1 < files.size()) {
        groups << Group{kMessage, sourceTexts(files.at(at + 1))};
        files.remove(at, 2);
    }
    groups << Group{QStringLiteral("report"), reports::defaultTemplateLabels()};
    if (files.isEmpty()) {
        for (const Entry& e : wanted(groups))
            std::printf("%s\n", qPrintable(e.source));
        return 0;
    }
    for (const QString& file : files)
        if (!update(file, groups)) {
            std::fprintf(stderr, "%s: cannot be read or written\n", qPrintable(file));
            return 1;
        }
    return 0;
}
