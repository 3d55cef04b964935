/*
 * Tests that the main window built from the app exposes its controls by object name, with the
 * expected captions and page titles. The window mirrors the logic's field models: a message, a
 * page index or a field's text written there shows up in the widgets, and a click reaches a
 * handler registered through the frame. The radio link's state lives in a status bar label that
 * stays visible and keeps a readable green. Pages other than the start page are built only when
 * first opened or asked for, and then show whatever their fields already hold.
 */
#include "shell/application.h"
#include "shell/ui/main_window.h"

#include "app/ui/binder.h"

#include "support/app_harness.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// Each test gets a fresh harness, providing app and the shared state in s.
struct MainWindow : ::testing::Test, test::AppHarness {};

} // namespace

TEST_F(MainWindow, ControlsAreFoundByObjectNameAndFollowTheirFields) {
    ui::MainWindow window(app);
    EXPECT_EQ(window.objectName(), "TSerialPortMonitor");
    EXPECT_EQ(window.windowTitle(), "Veltrix");

    for (const char* name : {"dspProjectNaam", "Message"})
        EXPECT_NE(window.findChild<QLineEdit*>(name), nullptr) << name;
    for (const char* name : {"SiteFilter", "CountrycodeSelection"})
        EXPECT_NE(window.findChild<QComboBox*>(name), nullptr) << name;
    // Each pair is an object name and its caption as displayed.
    const std::pair<const char*, const char*> buttons[] = {{"btnScan", "Scan all"},
                                                           {"clearids", "Clear items"},
                                                           {"ClearDevicesGrid", "Clear All"},
                                                           {"btnSaveProject", "save"}};
    for (const auto& [name, caption] : buttons) {
        auto* b = window.findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        // The caption as it reads: a mnemonic's mark only underlines its letter.
        EXPECT_EQ(QString(b->text()).remove(QLatin1Char('&')), caption);
    }

    auto* pages = window.findChild<QTabWidget*>("PageControl2");
    auto* wizard = window.findChild<QTabWidget*>("Wizzard");
    ASSERT_NE(pages, nullptr);
    ASSERT_NE(wizard, nullptr);
    QStringList tabs, steps;
    for (int i = 0; i < pages->count(); ++i)
        tabs << pages->tabText(i);
    for (int i = 0; i < wizard->count(); ++i)
        steps << wizard->tabText(i);
    // QStringList comparison is order-sensitive, so this also checks the tab order.
    EXPECT_EQ(tabs, (QStringList{"Nimbal settings", "products", "Ventilation", "Heating/Cooling",
                                 "USB Veltrix info"}));
    EXPECT_EQ(steps, (QStringList{"Start", "refresh units", "exhaust boxes", "upload to products",
                                  "extraction valves", "finetuning + reporting"}));

    // The logic writes fields; the widgets follow.
    s.message.error("Please enter a filename");
    auto* message = window.findChild<QLineEdit*>("Message");
    EXPECT_EQ(message->text(), "Please enter a filename");
    // An error message is styled red through the edit's style sheet.
    EXPECT_TRUE(message->styleSheet().contains("red"));
    MainFrame& frame = app.windows().frame;
    // Setting the index on the model, not on the widget, must move the real tab widget.
    frame.PageControl2.setIndex(4);
    EXPECT_EQ(pages->currentIndex(), 4);

    // A click reaches the handler registered for the control's click.
    int scans = 0;
    // The handler is registered on the model's button, but the click is made on the Qt widget; a
    // count of exactly 1 shows one call per click.
    frame.on(frame.btnScan, Event::Click, [&]() { ++scans; });
    window.findChild<QPushButton*>("btnScan")->click();
    EXPECT_EQ(scans, 1);
}

TEST_F(MainWindow, TheLinkStateStaysInTheStatusBar) {
    ui::MainWindow window(app);
    // The search is limited to the status bar, so the label must be its child.
    auto* state = window.statusBar()->findChild<QLabel*>("linkState");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->text(), "Radio module: not chosen");
    // Permanent: a status message shown in the bar does not hide it.
    window.statusBar()->showMessage("busy");
    // Connecting while a temporary message is showing checks that the label still updates and
    // stays visible.
    app.link().link.setConnected(true);
    EXPECT_EQ(state->text(), "Radio module: connected");
    EXPECT_FALSE(state->isHidden());
    // Green, dark enough to read on the bar.
    const QString sheet = state->styleSheet();
    // The colour is read from the text after "color: " up to the first ';'. For example, "color:
    // #207020; background: x" gives #207020.
    const QColor colour(sheet.section(QStringLiteral("color: "), 1).section(QLatin1Char(';'), 0, 0));
    ASSERT_TRUE(colour.isValid()) << qPrintable(sheet);
    // For #207020, green 112 is more than twice red 32, so it passes.
    EXPECT_GT(colour.green(), 2 * colour.red()) << qPrintable(sheet);
    // A ratio of 4.5:1 is the WCAG AA minimum for normal text.
    EXPECT_GE(ui::contrastRatio(colour, state->palette().color(state->backgroundRole())), 4.5);
}

TEST_F(MainWindow, APageIsBuiltWhenFirstOpenedAndShowsWhatItsFieldsHoldThen) {
    ui::MainWindow window(app);
    // The page the window opens on is there; "products" is not until it is opened.
    EXPECT_NE(window.findChild<QWidget*>("tsStart"), nullptr);
    EXPECT_EQ(window.findChild<QLineEdit*>("iSITE"), nullptr);

    Field& site = app.consolePages().products.iSITE;
    site.setText("007");
    app.windows().frame.PageControl2.setIndex(1);
    auto* edit = window.findChild<QLineEdit*>("iSITE");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "007");
    site.setText("012");
    EXPECT_EQ(edit->text(), "012");
    // Found once, whether it was opened or only asked for.
    EXPECT_EQ(window.page("products"), window.findChild<QWidget*>("tsProducts"));
    // After page() has been asked for "7) Reporting", tsFinetuning is expected to exist without
    // that page ever being opened.
    EXPECT_NE(window.page("7) Reporting"), nullptr);
    EXPECT_NE(window.findChild<QWidget*>("tsFinetuning"), nullptr);
}
