/*
 * Builds the first-time-run wizard as three tabs: a prompt to plug in the module, a driver note
 * with a manual-installation button, and a list for picking the module. Each tab has its own next,
 * save or exit buttons. No button is connected here; the named widgets are handed to bindWidgets
 * with the model's window. A close from the window's close box is turned into the model's
 * FormClose trigger instead of closing the wizard.
 */
#include "link/ui/first_run_wizard.h"

#include "app/field.h"
#include "app/ui/binder.h"
#include "app/ui/button_keys.h"
#include "app/ui/widgets.h"
#include "app/ui/window_placement.h"
#include "link/link_pages.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace veltrix::ui {

namespace {
// Creates a named page as a child of the tab widget and adds it as the next tab, so tabs appear in
// call order.
QWidget* page(QTabWidget* tabs, const QString& name, const QString& caption) {
    auto* p = new QWidget(tabs);
    p->setObjectName(name);
    tabs->addTab(p, caption);
    return p;
}
// Word-wrapped label for the longer instructions.
QLabel* text(const QString& t, QWidget* parent) {
    auto* l = new QLabel(t, parent);
    l->setWordWrap(true);
    return l;
}
} // namespace

// Only Qt::Window is set, so unlike the communication window the wizard does not stay on top.
FirstRunWizard::FirstRunWizard(FirstRunWizardModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window), m_model(model) {
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("First time run"));
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(tabs);

    QWidget* step1 = page(tabs, QStringLiteral("TabSheet1"), QStringLiteral("Step 1"));
    auto* l1 = new QVBoxLayout(step1);
    l1->addWidget(
        text(QStringLiteral("Connect the ZRMU.001 to the PC and click on the button \"Next\""), step1));
    l1->addStretch(1);
    l1->addWidget(button(QStringLiteral("BitBtn3"), QStringLiteral("Next"), step1), 0, Qt::AlignRight);

    QWidget* step2 = page(tabs, QStringLiteral("TabSheet2"), QStringLiteral("Step 2"));
    auto* l2 = new QVBoxLayout(step2);
    l2->addWidget(
        text(QStringLiteral("The PC will install the driver software automatically. This can take several "
                            "minutes. When this is not working automatically you can press the button "
                            "\"Start manual installation\"."),
             step2));
    l2->addStretch(1);
    auto* b2 = new QHBoxLayout;
    b2->addWidget(button(QStringLiteral("BitBtn2"), QStringLiteral("Start manual installation"), step2));
    b2->addStretch(1);
    b2->addWidget(button(QStringLiteral("BitBtn4"), QStringLiteral("Next"), step2));
    l2->addLayout(b2);

    QWidget* step3 = page(tabs, QStringLiteral("TabSheet3"), QStringLiteral("Step3"));
    auto* l3 = new QVBoxLayout(step3);
    l3->addWidget(text(QStringLiteral("The ZRMU.01 will appear in the list below"), step3));
    auto* list = new QListWidget(step3);
    list->setObjectName(QStringLiteral("ListBox1"));
    l3->addWidget(list, 1);
    auto* b3 = new QHBoxLayout;
    b3->addWidget(button(QStringLiteral("BitBtn1"), QStringLiteral("Save and exit"), step3));
    b3->addStretch(1);
    b3->addWidget(button(QStringLiteral("exit"), QStringLiteral("exit"), step3));
    l3->addLayout(b3);

    // This is called after setObjectName because the object name is passed as the key.
    WindowPlacement::manage(this, objectName(), QSize(520, 360));
    bindWidgets(this, model.window());
    enableButtonKeys(this);
}

void FirstRunWizard::closeEvent(QCloseEvent* event) {
    // A close asked for by the program rather than the window system is accepted, so the logic can
    // shut the wizard directly.
    if (!event->spontaneous()) {
        event->accept();
        return;
    }
    // The close box: the program ends the way the main window ends (a changed project is offered
    // for saving first).
    event->ignore();
    m_model.window().trigger(m_model.FormClose);
}

} // namespace veltrix::ui
