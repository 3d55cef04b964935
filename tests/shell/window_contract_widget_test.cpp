// The contract between each window's page model and its widgets: every named control is a declared
// field of the kind the model says, every push button has a handler or a declared reason not to, and
// every declared field has its control (but those whose page is still to come).
#include "app/ui/binder.h"
#include "app/ui/splash_window.h"
#include "link/ui/communication_window.h"
#include "link/ui/first_run_wizard.h"
#include "shell/application.h"
#include "shell/ui/main_window.h"
#include "support/app_harness.h"
#include "testpage/ui/approval_page_window.h"

#include <QAbstractButton>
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

// Every breach of the contract, one line each.
std::string breaches(QWidget* window, const FieldRegistry& fields) {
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
            found << QStringLiteral("%1: control %2 has no declared field").arg(fields.window(), name);
            continue;
        }
        if (!kindFits(f->control(), w))
            found << QStringLiteral("%1: %2 is declared a %3 but is a %4")
                         .arg(fields.window(), name, QLatin1String(controlName(f->control())),
                              QLatin1String(w->metaObject()->className()));
        if (f->pendingControl())
            found << QStringLiteral("%1: %2 has its control now: it is no longer pending")
                         .arg(fields.window(), name);
        const bool pushButton = qobject_cast<QAbstractButton*>(w) && !qobject_cast<QCheckBox*>(w);
        if (pushButton && !fields.hasHandler(name + QStringLiteral("Click")) &&
            fields.inertReason(name).isEmpty())
            found << QStringLiteral("%1: button %2 has no handler").arg(fields.window(), name);
        if (fields.inertReason(name) == FieldRegistry::kNotAvailable &&
            (w->isEnabled() || w->toolTip() != FieldRegistry::kNotAvailable))
            found
                << QStringLiteral("%1: %2 is not available yet but is clickable").arg(fields.window(), name);
    }
    for (Field* f : fields.all())
        if (!f->pendingControl() && !controls.contains(f->name().toLower()))
            found << QStringLiteral("%1: field %2 has no control").arg(fields.window(), f->name());
    found.sort();
    return found.join(QLatin1Char('\n')).toStdString();
}

struct Windows : ::testing::Test, test::AppHarness {};

} // namespace

TEST_F(Windows, EveryWindowKeepsItsContract) {
    ui::MainWindow main(app);
    ui::CommunicationWindow rs232(s.rs232);
    ui::FirstRunWizard wizard(s.form3);
    ui::TestPageWindow testPage(app.testPage());
    ui::SplashWindow about(s.form1);
    EXPECT_EQ(breaches(&main, s.main), "");
    EXPECT_EQ(breaches(&about, s.form1), "");
    EXPECT_EQ(breaches(&rs232, s.rs232), "");
    EXPECT_EQ(breaches(&wizard, s.form3), "");
    EXPECT_EQ(breaches(&testPage, s.bcca), "");
}

TEST_F(Windows, TheTestPageKeepsItsContractAndItsButtonOpensIt) {
    ui::TestPageWindow testPage(app.testPage());
    EXPECT_EQ(breaches(&testPage, s.bcca), "");
    // "bcca test" is built now: live, with its handler.
    EXPECT_TRUE(s.main["btnBCCATest"].enabled());
    EXPECT_TRUE(s.main.inertReason("btnBCCATest").isEmpty());
    ASSERT_TRUE(s.main.trigger("btnBCCATestClick"));
    EXPECT_TRUE(s.testPageFrame.TBCCAF.visible());
}

TEST_F(Windows, ABreachIsFound) {
    // The check itself: a button without a handler, a control nobody declared, and a declared field
    // without its control are each named.
    ui::MainWindow main(app);
    auto* stray = new QPushButton(QStringLiteral("stray"), &main);
    stray->setObjectName(QStringLiteral("btnStray"));
    s.main.declare(QStringLiteral("btnOrphan"), Control::Button);
    auto* unhandled = new QPushButton(QStringLiteral("unhandled"), &main);
    unhandled->setObjectName(QStringLiteral("btnUnhandled"));
    s.main.declare(QStringLiteral("btnUnhandled"), Control::Button);
    EXPECT_EQ(breaches(&main, s.main), "TSerialPortMonitor: button btnUnhandled has no handler\n"
                                       "TSerialPortMonitor: control btnStray has no declared field\n"
                                       "TSerialPortMonitor: field btnOrphan has no control");
}

TEST_F(Windows, EveryButtonIsBuilt) {
    // A feature still to come would be a disabled button saying so; none is left.
    ui::MainWindow main(app);
    for (QPushButton* b : main.findChildren<QPushButton*>())
        EXPECT_NE(b->toolTip(), "Not available yet") << b->objectName().toStdString();
    for (Field* field : s.main.all())
        EXPECT_NE(s.main.inertReason(field->name()), "Not available yet") << field->name().toStdString();
}
