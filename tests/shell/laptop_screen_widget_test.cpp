// Every window on a 1024x768 laptop, in each of its languages: each shown control lies within the
// window or within a scroll area that brings it into sight, a screen reader has a name for every
// input, and each window opens within the screen where it was left.
#include "app/language.h"
#include "app/ui/accessible_names.h"
#include "app/ui/binder.h"
#include "app/ui/window_placement.h"
#include "console/ui/live_plots_window.h"
#include "link/ui/communication_window.h"
#include "link/ui/first_run_wizard.h"
#include "monitor/ui/frame_monitor_window.h"
#include "reports/ui/report_preview.h"
#include "shell/ui/main_window.h"
#include "sim/device_memory.h"
#include "sim/pty_module.h"
#include "sim/sim_network.h"
#include "sim/ui/simulator_window.h"
#include "support/app_harness.h"
#include "support/widget_helpers.h"
#include "testpage/ui/approval_page_window.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace veltrix;

namespace {

// Shown controls of `window` not wholly inside every widget around them, up to the window; the
// content of a scroll area counts as inside once the scroll area is.
QStringList cutControls(QWidget* window) {
    QStringList cut;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || ui::isQtInternal(w) || !w->isVisibleTo(window)) continue;
        QRect r = w->rect();
        for (QWidget* p = w; p != window;) {
            r.translate(p->pos());
            p = p->parentWidget();
            auto* scroll = qobject_cast<QAbstractScrollArea*>(p ? p->parentWidget() : nullptr);
            if (scroll && scroll->viewport() == p) {
                r = scroll->rect();
                p = scroll;
            } else if (!p->rect().contains(r)) {
                cut << QStringLiteral("%1 in %2").arg(w->objectName(), p->objectName());
                break;
            }
        }
    }
    return cut;
}

// Each page of every page control brought to the front in turn, with the faults found on each view.
QStringList onAnyPage(QWidget* window, const std::function<QStringList(QWidget*)>& faults) {
    QStringList cut;
    const auto check = [&]() {
        QApplication::processEvents();
        for (const QString& c : faults(window))
            if (!cut.contains(c)) cut << c;
    };
    check();
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            // The page controls around this one show the page that holds it.
            for (QWidget* p = tabs; p && p != window; p = p->parentWidget())
                if (auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget()))
                    if (auto* outer = qobject_cast<QTabWidget*>(stack->parentWidget()))
                        outer->setCurrentWidget(p);
            check();
        }
    }
    return cut;
}

// Tab steps that go back against reading order on the shown page: to a control left of the one
// before it on the same line, or above it in the same column. A step up and to the right starts
// the next column of a page and reads on; the wrap from the last control to the first is no step.
QStringList backwardTabSteps(QWidget* window) {
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && !ui::isQtInternal(w) &&
            !w->objectName().isEmpty() && w->window() == window)
            chain << w;
    QStringList backward;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const QRect a(chain[i - 1]->mapTo(window, QPoint(0, 0)), chain[i - 1]->size());
        const QRect b(chain[i]->mapTo(window, QPoint(0, 0)), chain[i]->size());
        const bool sameLine = b.top() < a.bottom() && a.top() < b.bottom();
        const bool sameColumn = b.left() < a.right() && a.left() < b.right();
        if ((sameLine && b.right() <= a.left()) || (sameColumn && b.bottom() <= a.top()) ||
            (b.right() <= a.left() && b.bottom() <= a.top()))
            backward << QStringLiteral("%1 -> %2").arg(chain[i - 1]->objectName(), chain[i]->objectName());
    }
    return backward;
}

// Pages that a laptop screen shows only by scrolling sideways: down is fine, sideways hides a column.
QStringList sidewaysPages(QWidget* window) {
    QStringList pages;
    for (QScrollArea* area : window->findChildren<QScrollArea*>()) {
        if (!area->isVisible() || !area->horizontalScrollBar()->isVisible()) continue;
        QString name = area->widget() ? area->widget()->objectName() : QString();
        // A scroll area of a page control's page is named by the page's tab.
        auto* tabs =
            qobject_cast<QTabWidget*>(area->parentWidget() ? area->parentWidget()->parentWidget() : nullptr);
        if (name.isEmpty() && tabs) name = tabs->tabText(tabs->indexOf(area));
        pages << (name.isEmpty() ? QStringLiteral("a scroll area") : name);
    }
    return pages;
}

// Alt+letters shared by shown buttons: Alt then only moves between them and presses none.
QStringList clashingMnemonics(QWidget* window) {
    QMap<QKeySequence, QStringList> owners;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->window() == window && !QKeySequence::mnemonic(b->text()).isEmpty())
            owners[QKeySequence::mnemonic(b->text())] << b->objectName();
    QStringList clashes;
    for (const QStringList& names : std::as_const(owners))
        if (names.size() > 1) clashes << names.join(QLatin1Char('/'));
    return clashes;
}

// Inputs a screen reader would name by nothing, or by the group box around them.
QStringList unnamedInputs(QWidget* window) {
    QStringList unnamed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!ui::isNamedInput(w) || ui::isQtInternal(w)) continue;
        auto* group = qobject_cast<QGroupBox*>(w->parentWidget());
        if (w->accessibleName().isEmpty() || (group && w->accessibleName() == group->title()))
            unnamed << w->objectName();
    }
    return unnamed;
}

struct LaptopScreen : ::testing::Test, test::AppHarness {
    sim::SimNetwork net{clock};
    sim::PtyModule module{net, clock};
    sim::DeviceMemoryFile memory{net, clock};
    ScriptedDialogs simulatorDialogs;
};

TEST_F(LaptopScreen, EveryWindowFitsAndNamesItsInputs) {
    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> windows[] = {
        {"main window", [&]() { return std::make_unique<ui::MainWindow>(app); }},
        {"live plots", [&]() { return std::make_unique<ui::LivePlotsWindow>(app.livePlots()); }},
        {"communication", [&]() { return std::make_unique<ui::CommunicationWindow>(app.link().comWindow); }},
        {"first-run wizard", [&]() { return std::make_unique<ui::FirstRunWizard>(app.link().wizard); }},
        {"test page", [&]() { return std::make_unique<ui::TestPageWindow>(app.testPage()); }},
        {"frame monitor", [&]() { return std::make_unique<ui::FrameMonitorWindow>(app.frameMonitor()); }},
        {"report preview",
         [&]() { return std::make_unique<ui::ReportPreview>(test::pdfOf(2), "r.pdf", dir.path()); }},
        {"simulator",
         [&]() { return std::make_unique<ui::SimulatorWindow>(net, module, memory, simulatorDialogs); }},
    };
    // Dutch and French texts are longer than English ones: they must fit too.
    for (const QString& language : Language::codes())
        for (const auto& [what, make] : windows) {
            SCOPED_TRACE(what);
            SCOPED_TRACE(language.toStdString());
            ASSERT_TRUE(Language::use(language));
            std::unique_ptr<QWidget> window = make();
            window->resize(1024, 768);
            window->show();
            QApplication::processEvents();
            EXPECT_LE(window->width(), 1024);
            EXPECT_LE(window->height(), 768);
            EXPECT_EQ(onAnyPage(window.get(), cutControls).join(", ").toStdString(), "");
            EXPECT_EQ(onAnyPage(window.get(), backwardTabSteps).join("\n").toStdString(), "");
            EXPECT_EQ(onAnyPage(window.get(), sidewaysPages).join(", ").toStdString(), "");
            EXPECT_EQ(onAnyPage(window.get(), clashingMnemonics).join(", ").toStdString(), "");
            // And with every step panel shown at once, as they come in turn while a room or a box is added.
            for (QWidget* w : window->findChildren<QWidget*>())
                // (The label page's pictures are not panels: only the suggested one is ever shown.)
                if (!w->isWindow() && w->objectName().startsWith('p') && !ui::isQtInternal(w) &&
                    w->isHidden() && !qobject_cast<QLabel*>(w))
                    w->show();
            EXPECT_EQ(onAnyPage(window.get(), backwardTabSteps).join("\n").toStdString(), "");
            EXPECT_EQ(onAnyPage(window.get(), sidewaysPages).join(", ").toStdString(), "");
            EXPECT_EQ(unnamedInputs(window.get()).join(", ").toStdString(), "");
            // A page's scroll area is no Tab stop: it would take the keyboard and show no focus.
            for (QScrollArea* area : window->findChildren<QScrollArea*>())
                EXPECT_FALSE(area->focusPolicy() & Qt::TabFocus)
                    << area->widget()->objectName().toStdString();
        }
    Language::use(QStringLiteral("en"));
}

TEST(WindowPlacement, KeepsAWindowWithinTheScreen) {
    const QRect screen(0, 0, 1024, 768);
    const struct {
        QRect wanted;
        QRect expected;
    } cases[] = {
        {{100, 50, 600, 400}, {100, 50, 600, 400}},   // fits: left alone
        {{0, 0, 1280, 860}, {0, 0, 1016, 736}},       // too big: shrunk to the screen, frame included
        {{900, 700, 600, 400}, {416, 336, 600, 400}}, // off the bottom right: moved back in
        {{-3000, -20, 600, 400}, {0, 0, 600, 400}},   // on a screen that is gone
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::WindowPlacement::fitted(c.wanted, screen), c.expected) << c.wanted.x();
    bool maximized = false;
    EXPECT_EQ(ui::WindowPlacement::parse("10,20,800,600,max", &maximized), QRect(10, 20, 800, 600));
    EXPECT_TRUE(maximized);
    for (const char* bad : {"", "10,20,800", "a,b,c,d", "10,20,0,600"})
        EXPECT_FALSE(ui::WindowPlacement::parse(bad).isValid()) << bad;
}

TEST_F(LaptopScreen, AWindowReopensWhereItWasLeftWithoutTouchingTheProgramsKeys) {
    const QString file = s.folders.settingsFile();
    QDir().mkpath(s.folders.sIniFolder);
    s.settings.setValue("init", "start", "0");
    ui::WindowPlacement::rememberIn(file);
    {
        ui::CommunicationWindow window(app.link().comWindow);
        window.show();
        window.move(40, 30);
        window.resize(640, 480);
        window.hide();
    }
    ui::CommunicationWindow again(app.link().comWindow);
    ui::WindowPlacement::rememberIn({});
    EXPECT_EQ(again.pos(), QPoint(40, 30));
    EXPECT_EQ(again.size(), QSize(640, 480));
    EXPECT_EQ(s.settings.start(), "0");
    EXPECT_EQ(s.settings.value(ui::WindowPlacement::kSection, "TRS232", {}), "40,30,640,480");
}

} // namespace
