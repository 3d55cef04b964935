// The windows in Dutch and French: every text they show has a translation in both, the language
// chosen on the start page retranslates the open windows at once and back to the exact English, and
// it is kept in the settings file for the next start.
#include "app/language.h"
#include "app/source_texts.h"
#include "app/ui/translation.h"
#include "monitor/frame_monitor.h"
#include "monitor/ui/frame_monitor_window.h"
#include "reports/report_templates.h"
#include "shell/ui/every_window.h"
#include "shell/ui/main_window.h"
#include "support/app_harness.h"
#include "support/widget_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>

using namespace veltrix;
using test::child;

namespace {

struct TranslationTest : ::testing::Test, test::AppHarness {
    // The language is the whole process's: every test ends in English.
    void TearDown() override {
        Language::use(QStringLiteral("en"));
        QCoreApplication::processEvents();
    }
    // Chooses a language as a technician does, on the start page, and lets the windows follow.
    static void choose(QWidget* window, const QString& name) {
        auto* combo = child<QComboBox>(window, "cbxLanguage");
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        combo->setCurrentIndex(index);
        QCoreApplication::processEvents();
    }
};

TEST_F(TranslationTest, EveryTextTheWindowsShowAndTheReportsPrintHasADutchAndAFrenchTranslation) {
    QStringList texts;
    for (const auto& window : ui::buildEveryWindow(app))
        for (const QString& text : ui::translatableTexts(window.get()))
            if (!texts.contains(text)) texts << text;
    // The start page's language choice among them, so the list is of the windows as built; and the
    // captions that tables take from their models, a chart's title, the simulator's window.
    for (const char* text :
         {"Language", "box restart", "RTT ms", "GroupNr", "Flow (m3/h)", "Coupled", "all kinds"})
        ASSERT_TRUE(texts.contains(QLatin1String(text))) << text;
    // The messages, questions and fixed cell texts the logic shows, as its sources give them.
    const QStringList messages = sourceTexts(QStringLiteral(VELTRIX_SOURCE_DIR "/src"));
    for (const char* text :
         {"Project saved: %1", "not run", "received", "Do you want to delete the file %1?"})
        ASSERT_TRUE(messages.contains(QLatin1String(text))) << text;
    texts << messages;
    // And the labels the shipped reports print.
    const QStringList labels = reports::defaultTemplateLabels();
    ASSERT_TRUE(labels.contains(QStringLiteral("Product report")));
    texts << labels;
    for (const QString& code : {QStringLiteral("nl"), QStringLiteral("fr")}) {
        QTranslator translations;
        ASSERT_TRUE(translations.load(Language::translationFile(code))) << code.toStdString();
        QStringList missing;
        // A text with numbers may be translated as its pattern ("%1 frames kept").
        const auto translated = [&translations](const QString& text) {
            return !translations.translate(Language::kContext, text.toUtf8().constData()).isEmpty();
        };
        for (const QString& text : texts)
            if (!translated(text) && !translated(Language::pattern(text))) missing << text;
        EXPECT_TRUE(missing.isEmpty()) << code.toStdString() << " has no translation of: \""
                                       << missing.join(QStringLiteral("\", \"")).toStdString() << "\"";
    }
}

TEST_F(TranslationTest, ChoosingALanguageRetranslatesTheOpenWindowsAndEnglishComesBackExactly) {
    QDir().mkpath(s.folders.sIniFolder);
    ui::MainWindow window(app);
    QWidget* start = window.page(QStringLiteral("Start"));
    ASSERT_NE(start, nullptr);
    auto* open = child<QPushButton>(start, "btnOpenProject");
    auto* projects = child<QGroupBox>(start, "pOpenProject");
    auto* tabs = child<QTabWidget>(&window, "PageControl2");
    auto* linkState = child<QLabel>(&window, "linkState");
    auto* message = child<QLineEdit>(&window, "Message");
    auto* language = child<QComboBox>(start, "cbxLanguage");
    auto* fileName = child<QLineEdit>(start, "dspFileName");
    ASSERT_TRUE(open && projects && tabs && linkState && message && language && fileName);
    // What a screen reader says: a name of the view's own, and one taken from the label before it.
    const QString fileNameEnglish = fileName->accessibleName();
    ASSERT_EQ(language->accessibleName(), QStringLiteral("Language"));
    const QString openEnglish = open->text();
    ASSERT_EQ(openEnglish, QStringLiteral("&open"));

    choose(&window, QStringLiteral("Nederlands"));
    EXPECT_EQ(Language::current(), QStringLiteral("nl"));
    EXPECT_EQ(open->text(), QStringLiteral("&openen"));
    EXPECT_EQ(projects->title(), QStringLiteral("Projecten"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Nimbal-instellingen"));
    EXPECT_EQ(linkState->text(), QStringLiteral("Radiomodule: niet gekozen"));
    EXPECT_EQ(fileName->accessibleName(), QStringLiteral("Bestandsnaam"));
    EXPECT_EQ(language->accessibleName(), QStringLiteral("Taal"));
    // What the logic shows later reads in the language too; a message with a name in it stays as it is.
    s.message.success(QStringLiteral("Room added"));
    EXPECT_EQ(message->text(), QStringLiteral("Ruimte toegevoegd"));
    s.message.success(QStringLiteral("Room added: kitchen 2"));
    EXPECT_EQ(message->text(), QStringLiteral("Room added: kitchen 2"));
    l.fields.linkState.setText(QStringLiteral("Radio module: lost"));
    EXPECT_EQ(linkState->text(), QStringLiteral("Radiomodule: verbinding verloren"));
    // The choice is kept for the next start, beside the program's own keys.
    EXPECT_EQ(Language::fromSettings(s.settings), QStringLiteral("nl"));

    choose(&window, QStringLiteral("Français"));
    EXPECT_EQ(open->text(), QStringLiteral("&ouvrir"));
    EXPECT_EQ(linkState->text(), QStringLiteral("Module radio : connexion perdue"));

    choose(&window, QStringLiteral("English"));
    EXPECT_EQ(open->text(), openEnglish);
    EXPECT_EQ(projects->title(), QStringLiteral("Projects"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Nimbal settings"));
    EXPECT_EQ(linkState->text(), QStringLiteral("Radio module: lost"));
    EXPECT_EQ(fileName->accessibleName(), fileNameEnglish);
    EXPECT_EQ(language->accessibleName(), QStringLiteral("Language"));
    EXPECT_EQ(Language::fromSettings(s.settings), QStringLiteral("en"));
}

TEST_F(TranslationTest, TablesChoicesAndMessagesWithANameFollowTheLanguageWhileTheLogicKeepsItsEnglish) {
    QDir().mkpath(s.folders.sIniFolder);
    ui::MainWindow window(app);
    ui::FrameMonitorWindow monitor(app.frameMonitor());
    auto* frames = child<QTableView>(&monitor, "monitorFrames");
    auto* kind = child<QComboBox>(&monitor, "monitorKind");
    auto* message = child<QLineEdit>(&window, "Message");
    ASSERT_TRUE(frames && kind && message);
    Field& kindField = app.frameMonitor().model().monitorKind;
    const auto caption = [frames](int column) {
        return frames->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    };
    ASSERT_EQ(caption(2), QStringLiteral("Dir"));
    QStringList resized;
    QObject::connect(frames->model(), &QAbstractItemModel::headerDataChanged, frames,
                     [&resized, &caption]() { resized << caption(2); });

    choose(&window, QStringLiteral("Français"));
    // The open window's table reads its captions again, in French; the model's English stays for files.
    EXPECT_EQ(caption(2), QStringLiteral("Sens"));
    EXPECT_TRUE(resized.contains(QStringLiteral("Sens"))) << resized.join(',').toStdString();
    EXPECT_EQ(frames->model()->headerData(2, Qt::Horizontal, Language::kSourceTextRole).toString(),
              QStringLiteral("Dir"));
    // A choice of the program's own reads in French; choosing it gives the logic its English.
    EXPECT_EQ(kind->itemText(0), QStringLiteral("tous les types"));
    EXPECT_EQ(kind->itemText(1), QStringLiteral("VNU"));
    kind->setCurrentIndex(1);
    kind->setCurrentIndex(0);
    EXPECT_EQ(kindField.text(), QStringLiteral("all kinds"));
    // A message with a name or a path in it: the fixed words translated, the name as it was.
    s.message.success(QStringLiteral("Project saved: /home/tech/Villa 12.RF"));
    EXPECT_EQ(message->text(), QStringLiteral("Projet enregistré : /home/tech/Villa 12.RF"));
    s.message.error(
        QStringLiteral("Flow \"12;5\" is no number: type digits, with \",\" or \".\" for decimals"));
    EXPECT_EQ(message->text(),
              QStringLiteral("Le débit « 12;5 » n'est pas un nombre : tapez des chiffres, avec « , » "
                             "ou « . » pour les décimales"));
    // The English a message was given is what the logic still holds.
    EXPECT_EQ(s.message.text(),
              QStringLiteral("Flow \"12;5\" is no number: type digits, with \",\" or \".\" for decimals"));

    choose(&window, QStringLiteral("English"));
    EXPECT_EQ(caption(2), QStringLiteral("Dir"));
    EXPECT_EQ(kind->itemText(0), QStringLiteral("all kinds"));
    EXPECT_EQ(message->text(), s.message.text());
}

TEST_F(TranslationTest, TheTestPageKeepsItsDutchLabelsInEveryLanguage) {
    const auto windows = ui::buildEveryWindow(app);
    QWidget* testPage = nullptr;
    for (const auto& w : windows)
        if (w->objectName() == QLatin1String("TBCCAF")) testPage = w.get();
    ASSERT_NE(testPage, nullptr);
    auto* tabs = child<QTabWidget>(testPage, "PageControl1");
    ASSERT_NE(tabs, nullptr);
    choose(windows.front().get(), QStringLiteral("Français"));
    QStringList tabTexts;
    for (int i = 0; i < tabs->count(); ++i)
        tabTexts << tabs->tabText(i);
    EXPECT_TRUE(tabTexts.contains(QStringLiteral("Toevoer"))) << tabTexts.join(',').toStdString();
    EXPECT_TRUE(tabTexts.contains(QStringLiteral("Afvoer"))) << tabTexts.join(',').toStdString();
    // Its English captions do follow the language.
    EXPECT_TRUE(tabTexts.contains(QStringLiteral("Vue d'ensemble"))) << tabTexts.join(',').toStdString();
}

TEST(LanguageTest, AnUnknownOrMissingLanguageLeavesEnglish) {
    EXPECT_FALSE(Language::use(QStringLiteral("de")));
    EXPECT_EQ(Language::current(), QStringLiteral("en"));
    EXPECT_EQ(Language::text(QStringLiteral("open")), QStringLiteral("open"));
    EXPECT_EQ(Language::indexOf(QStringLiteral(" NL ")), 1);
    EXPECT_EQ(Language::indexOf(QStringLiteral("xx")), 0);
}

TEST(LanguageTest, ATextWithNumbersIsTranslatedByItsPatternWithItsOwnNumbers) {
    QStringList numbers;
    EXPECT_EQ(Language::pattern(QStringLiteral("12 kept (at most 100000), 3 shown"), &numbers),
              QStringLiteral("%1 kept (at most %2), %3 shown"));
    EXPECT_EQ(numbers, QStringList({"12", "100000", "3"}));
    EXPECT_EQ(Language::pattern(QStringLiteral("Box reported 350 m3/h, CO2 at 900")),
              QStringLiteral("Box reported %1 m3/h, CO2 at %2"));
    ASSERT_TRUE(Language::use(QStringLiteral("nl")));
    EXPECT_EQ(Language::text(QStringLiteral("12 frames kept (at most 100000), 3 shown")),
              QStringLiteral("12 frames bewaard (hoogstens 100000), 3 getoond"));
    // A text with its own translation keeps it; one without stays as it is.
    EXPECT_EQ(Language::text(QStringLiteral("Valve 2")), QStringLiteral("Ventiel 2"));
    EXPECT_EQ(Language::text(QStringLiteral("Enter a room flow from 75 to 150 m3/h")),
              QStringLiteral("Geef een debiet voor de ruimte van 75 tot 150 m3/h"));
    EXPECT_EQ(Language::text(QStringLiteral("Room added: kitchen 2")),
              QStringLiteral("Room added: kitchen 2"));
    Language::use(QStringLiteral("en"));
}

TEST(LanguageTest, AMessageIsLookedUpWithTheNameItHoldsAsItsOnlyVariablePart) {
    // Each cut of the text at its word boundaries; the lookup below takes the one with the most fixed
    // words, as "Cannot write %1" is known too.
    const QList<Language::NamePattern> patterns =
        Language::namePatterns(QStringLiteral("Cannot write /x/setings.ini: the comport is not changed"));
    const auto has = [&patterns](const char* key, const char* name) {
        return std::any_of(patterns.cbegin(), patterns.cend(), [&](const Language::NamePattern& p) {
            return p.key == QLatin1String(key) && p.name == QLatin1String(name);
        });
    };
    EXPECT_TRUE(has("Cannot write %1: the comport is not changed", "/x/setings.ini"));
    EXPECT_TRUE(has("Cannot write %1", "/x/setings.ini: the comport is not changed"));
    EXPECT_FALSE(has("%1", "Cannot write /x/setings.ini: the comport is not changed"));
    ASSERT_TRUE(Language::use(QStringLiteral("nl")));
    EXPECT_EQ(Language::text(QStringLiteral("Cannot write /x/setings.ini: the comport is not changed")),
              QStringLiteral("Kan /x/setings.ini niet schrijven: de COM-poort is niet gewijzigd"));
    EXPECT_EQ(Language::text(QStringLiteral("Do you want to delete the file?\n/r/Villa.pdf")),
              QStringLiteral("Wil je het bestand verwijderen?\n/r/Villa.pdf"));
    // A name with numbers or a per cent sign is still the name; a text that is nothing known stays.
    EXPECT_EQ(Language::text(QStringLiteral("Report saved: /r/Villa 12.pdf")),
              QStringLiteral("Rapport bewaard: /r/Villa 12.pdf"));
    EXPECT_EQ(Language::text(QStringLiteral("Report saved: /r/100%1%.pdf")),
              QStringLiteral("Rapport bewaard: /r/100%1%.pdf"));
    EXPECT_EQ(Language::text(QStringLiteral("Room added: kitchen")), QStringLiteral("Room added: kitchen"));
    Language::use(QStringLiteral("en"));
}

TEST(LanguageTest, TheChoiceSavedIsUsedAtTheNextStart) {
    test::TempFolder dir;
    const Folders folders = Folders::fromStart(dir.path());
    QDir().mkpath(folders.sIniFolder);
    ASSERT_TRUE(Language::save(Settings(folders.settingsFile()), QStringLiteral("fr")));
    VirtualClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    Application app(clock, folders, dialogs, launcher);
    ui::MainWindow window(app);
    QWidget* start = window.page(QStringLiteral("Start"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(child<QPushButton>(start, "btnStartNewProject")->text().remove(QLatin1Char('&')),
              QStringLiteral("Nouveau projet"));
    EXPECT_EQ(child<QComboBox>(start, "cbxLanguage")->currentText(), QStringLiteral("Français"));
    Language::use(QStringLiteral("en"));
    QCoreApplication::processEvents();
    EXPECT_EQ(child<QPushButton>(start, "btnStartNewProject")->text(), QStringLiteral("&New project"));
}

} // namespace
