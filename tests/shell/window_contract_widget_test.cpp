// The contract between each window's page model and its widgets: every named control is a declared
// field of the kind the model says, every push button has a handler or a declared reason not to, and
// every declared field has its control (but those whose page is still to come).
#include "app/ui/binder.h"
#include "app/ui/field_lookup.h"
#include "app/ui/splash_window.h"
#include "console/ui/live_plots_window.h"
#include "link/ui/communication_window.h"
#include "link/ui/first_run_wizard.h"
#include "monitor/ui/frame_monitor_window.h"
#include "shell/application.h"
#include "shell/ui/main_window.h"
#include "support/app_harness.h"
#include "testpage/ui/approval_page_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

bool kindFits(Control kind, QWidget* w) {
    switch (kind) {
    case Control::Window:
        return w->isWindow();
    case Control::Panel:
    case Control::Shape:
        return true;
    case Control::Button:
        return qobject_cast<QAbstractButton*>(w) && !qobject_cast<QCheckBox*>(w);
    case Control::CheckBox:
        return qobject_cast<QCheckBox*>(w) != nullptr;
    case Control::Edit:
        return qobject_cast<QLineEdit*>(w) != nullptr;
    case Control::Label:
        return qobject_cast<QLabel*>(w) != nullptr;
    case Control::List:
        return qobject_cast<QListWidget*>(w) != nullptr;
    case Control::Combo:
        return qobject_cast<QComboBox*>(w) != nullptr;
    case Control::Memo:
        return qobject_cast<QPlainTextEdit*>(w) != nullptr;
    case Control::Pages:
        return qobject_cast<QTabWidget*>(w) != nullptr;
    case Control::Grid:
        return qobject_cast<QTableView*>(w) != nullptr;
    case Control::Text:
        return qobject_cast<QTextEdit*>(w) != nullptr;
    case Control::Slider:
        return qobject_cast<QAbstractSlider*>(w) != nullptr;
    case Control::Progress:
        return qobject_cast<QProgressBar*>(w) != nullptr;
    }
    return false;
}

// Whether the widget has the event a handler is registered for.
bool hasEvent(Event event, QWidget* w) {
    const bool pushButton = qobject_cast<QAbstractButton*>(w) != nullptr;
    const bool edit = qobject_cast<QLineEdit*>(w) != nullptr;
    // Lists and grids: a click, a double click, keys and leaving.
    const bool itemView = qobject_cast<QAbstractItemView*>(w) != nullptr;
    auto* combo = qobject_cast<QComboBox*>(w);
    switch (event) {
    case Event::Click:
        return pushButton || itemView || w->property("clickable").toBool();
    case Event::DblClick:
        return itemView || qobject_cast<QPlainTextEdit*>(w);
    case Event::Change:
        return edit || combo || qobject_cast<QTabWidget*>(w) || qobject_cast<QAbstractSlider*>(w);
    case Event::Exit:
        return edit || itemView || (combo && combo->isEditable());
    case Event::KeyPress:
        return edit || itemView;
    }
    return false;
}

// Every breach of the contract, one line each.
std::string breaches(QWidget* window, FieldRegistry& registry) {
    const FieldLookup fields(registry);
    QStringList found;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    QSet<QString> controls;
    for (QWidget* w : widgets) {
        const QString name = w->objectName();
        if (name.isEmpty() || ui::isQtInternal(w)) continue;
        controls << name.toLower();
        Field* f = fields.find(name);
        if (!f) {
            found << QStringLiteral("%1: control %2 has no declared field").arg(registry.window(), name);
            continue;
        }
        if (!kindFits(f->control(), w))
            found << QStringLiteral("%1: %2 is declared a %3 but is a %4")
                         .arg(registry.window(), name, QLatin1String(controlName(f->control())),
                              QLatin1String(w->metaObject()->className()));
        if (f->pendingControl())
            found << QStringLiteral("%1: %2 has its control now: it is no longer pending")
                         .arg(registry.window(), name);
        const bool pushButton = qobject_cast<QAbstractButton*>(w) && !qobject_cast<QCheckBox*>(w);
        if (pushButton && !fields.hasHandler(name + QStringLiteral("Click")) &&
            fields.inertReason(name).isEmpty())
            found << QStringLiteral("%1: button %2 has no handler").arg(registry.window(), name);
        if (fields.inertReason(name) == FieldRegistry::kNotAvailable &&
            (w->isEnabled() || w->toolTip() != FieldRegistry::kNotAvailable))
            found << QStringLiteral("%1: %2 is not available yet but is clickable")
                         .arg(registry.window(), name);
    }
    for (Field* f : registry.all())
        if (!f->pendingControl() && !controls.contains(f->name().toLower()))
            found << QStringLiteral("%1: field %2 has no control").arg(registry.window(), f->name());
    // Every handler belongs to a control that has its event (or is a window's own event).
    const Event kEvents[] = {Event::DblClick, Event::Click, Event::Change, Event::Exit, Event::KeyPress};
    for (const QString& handler : fields.handlerNames()) {
        if (fields.isWindowEvent(handler)) continue;
        for (Event e : kEvents) {
            const QString suffix = QString::fromLatin1(eventName(e)).toLower();
            if (!handler.endsWith(suffix)) continue;
            const QString control = handler.left(handler.size() - suffix.size());
            Field* f = fields.find(control);
            if (!f || f->pendingControl()) break;
            QWidget* w = nullptr;
            for (QWidget* candidate : widgets)
                if (candidate->objectName().compare(control, Qt::CaseInsensitive) == 0 &&
                    !ui::isQtInternal(candidate))
                    w = candidate;
            if (w && !hasEvent(e, w))
                found << QStringLiteral("%1: %2 has a %3 handler but its %4 has no such event")
                             .arg(registry.window(), f->name(), QLatin1String(eventName(e)),
                                  QLatin1String(w->metaObject()->className()));
            break;
        }
    }
    found.sort();
    return found.join(QLatin1Char('\n')).toStdString();
}

struct WindowContract : ::testing::Test, test::AppHarness {};

} // namespace

TEST_F(WindowContract, EveryWindowKeepsItsContract) {
    ui::MainWindow main(app);
    main.buildAllPages(); // every page, opened or not, keeps the contract
    ui::LivePlotsWindow livePlots(app.livePlots());
    EXPECT_EQ(breaches(&livePlots, app.livePlots().window()), "");
    ui::CommunicationWindow rs232(l.comWindow);
    ui::FirstRunWizard wizard(l.wizard);
    ui::TestPageWindow testPage(app.testPage());
    ui::SplashWindow about(app.about());
    ui::FrameMonitorWindow frameMonitor(app.frameMonitor());
    EXPECT_EQ(breaches(&main, win.main), "");
    EXPECT_EQ(breaches(&frameMonitor, app.frameMonitor().window()), "");
    EXPECT_EQ(breaches(&about, win.form1), "");
    EXPECT_EQ(breaches(&rs232, win.rs232), "");
    EXPECT_EQ(breaches(&wizard, win.form3), "");
    EXPECT_EQ(breaches(&testPage, win.bcca), "");
}

TEST_F(WindowContract, TheTestPageKeepsItsContractAndItsButtonOpensIt) {
    ui::TestPageWindow testPage(app.testPage());
    EXPECT_EQ(breaches(&testPage, win.bcca), "");
    // "bcca test" is built now: live, with its handler.
    Field& button = l.fields.btnBCCATest;
    EXPECT_TRUE(button.enabled());
    EXPECT_TRUE(FieldLookup(win.main).inertReason("btnBCCATest").isEmpty());
    ASSERT_TRUE(win.main.trigger(button, Event::Click));
    EXPECT_TRUE(win.testPageFrame.TBCCAF.visible());
}

TEST_F(WindowContract, ABreachIsFound) {
    // The check itself: a button without a handler, a control nobody declared, and a declared field
    // without its control are each named.
    ui::MainWindow main(app);
    main.buildAllPages(); // every page, opened or not, keeps the contract
    auto* stray = new QPushButton(QStringLiteral("stray"), &main);
    stray->setObjectName(QStringLiteral("btnStray"));
    win.main.declare(QStringLiteral("btnOrphan"), Control::Button);
    auto* unhandled = new QPushButton(QStringLiteral("unhandled"), &main);
    unhandled->setObjectName(QStringLiteral("btnUnhandled"));
    win.main.declare(QStringLiteral("btnUnhandled"), Control::Button);
    // A handler for an event its control does not have: a button that "changes", an edit "clicked".
    win.main.on(win.frame.btnScan, Event::Change, []() {});
    win.main.on(win.frame.dspProjectNaam, Event::DblClick, []() {});
    EXPECT_EQ(
        breaches(&main, win.main),
        "TSerialPortMonitor: btnScan has a Change handler but its QPushButton has no such event\n"
        "TSerialPortMonitor: button btnUnhandled has no handler\n"
        "TSerialPortMonitor: control btnStray has no declared field\n"
        "TSerialPortMonitor: dspProjectNaam has a DblClick handler but its QLineEdit has no such event\n"
        "TSerialPortMonitor: field btnOrphan has no control");
}

TEST_F(WindowContract, EveryButtonIsBuilt) {
    // A feature still to come would be a disabled button saying so; none is left.
    ui::MainWindow main(app);
    main.buildAllPages(); // every page, opened or not, keeps the contract
    for (QPushButton* b : main.findChildren<QPushButton*>())
        EXPECT_NE(b->toolTip(), "Not available yet") << b->objectName().toStdString();
    for (Field* field : win.main.all())
        EXPECT_NE(FieldLookup(win.main).inertReason(field->name()), "Not available yet")
            << field->name().toStdString();
}
