// The set-up pages' entry steps that are typed: when the step's panel shows, the keyboard is already
// in its edit, so the technician types without reaching for the mouse.
#include "shell/application.h"
#include "shell/ui/main_window.h"
#include "support/app_harness.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

struct EntryFocus : ::testing::Test, test::AppHarness {
    ui::MainWindow window{app};
    EntryFocus() { window.show(); }
};

} // namespace

TEST_F(EntryFocus, ShowingATypedStepPutsTheKeyboardInItsEdit) {
    const struct {
        const char* page;
        const char* list; // where the keyboard was before the step
        Field* panel;
        const char* edit;
    } cases[] = {
        {"refresh units", "Rooms", &app.projectPages().rooms.pEnterRoomName, "dspRoomName"},
        {"exhaust boxes", "ExhBoxes", &app.projectPages().boxes.pFindEXHBox, "dspLocationNameEXHBox"}};
    auto* wizard = window.findChild<QTabWidget*>(QStringLiteral("Wizzard"));
    ASSERT_NE(wizard, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel->name().toStdString());
        QWidget* page = window.page(QLatin1String(c.page));
        ASSERT_NE(page, nullptr);
        for (int i = 0; i < wizard->count(); ++i)
            if (wizard->tabText(i) == QLatin1String(c.page)) wizard->setCurrentIndex(i);
        auto* list = page->findChild<QListWidget*>(QLatin1String(c.list));
        auto* edit = page->findChild<QLineEdit*>(QLatin1String(c.edit));
        ASSERT_NE(list, nullptr);
        ASSERT_NE(edit, nullptr);
        list->setFocus();
        ASSERT_EQ(window.focusWidget(), list);

        c.panel->setVisible(true);
        EXPECT_TRUE(edit->isVisible());
        EXPECT_EQ(window.focusWidget(), edit);

        // Every time the step shows, not only the first.
        c.panel->setVisible(false);
        list->setFocus();
        c.panel->setVisible(true);
        EXPECT_EQ(window.focusWidget(), edit);
        c.panel->setVisible(false);
    }
}
