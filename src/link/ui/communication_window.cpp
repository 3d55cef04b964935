/*
 * Builds the always-on-top communication window, with the port list and serial settings on the
 * left and the traffic log, info box, status and manual command line on the right. Each control
 * gets an object name before the finished tree is handed to bindWidgets with the model's window.
 * The window's visibility follows the model's TRS232 field both ways: field changes show or hide
 * the widget, and showing or closing the widget writes back to the field.
 */
#include "link/ui/communication_window.h"

#include "app/field.h"
#include "app/ui/binder.h"
#include "app/ui/button_keys.h"
#include "app/ui/widgets.h"
#include "app/ui/window_placement.h"
#include "link/link_pages.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace veltrix::ui {

namespace {
// Only creates and names the combo box; nothing here fills its items.
QComboBox* combo(const QString& name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    return c;
}
} // namespace

// Qt::Window makes it a top-level window even with a parent. m_visible refers to the model's
// field, so the model must outlive the window.
CommunicationWindow::CommunicationWindow(CommunicationWindowModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_visible(model.TRS232) {
    setObjectName(QStringLiteral("TRS232"));
    setWindowTitle(QStringLiteral("Communication box"));
    auto* root = new QHBoxLayout(this);

    // Left: the port list and the serial settings.
    auto* left = new QVBoxLayout;
    auto* current = new QFormLayout;
    current->addRow(QStringLiteral("Current comport : "), display(QStringLiteral("dspCurrentComport"), this));
    left->addLayout(current);
    auto* listBox = new QGroupBox(QStringLiteral("Comport list"), this);
    auto* listLayout = new QVBoxLayout(listBox);
    auto* list = new QListWidget(listBox);
    list->setObjectName(QStringLiteral("ListBox1"));
    listLayout->addWidget(list);
    listLayout->addWidget(button(QStringLiteral("btnDebug"), QStringLiteral("Use selected port"), listBox));
    left->addWidget(listBox);
    auto* settingsBox = new QGroupBox(QStringLiteral("RS232 settings"), this);
    auto* form = new QFormLayout(settingsBox);
    form->addRow(QStringLiteral("Comport"), combo(QStringLiteral("dspComport"), settingsBox));
    form->addRow(QStringLiteral("Baudrate"), combo(QStringLiteral("dspBaudrate"), settingsBox));
    form->addRow(QStringLiteral("Databits"), combo(QStringLiteral("dspDatabits"), settingsBox));
    form->addRow(QStringLiteral("Parity"), combo(QStringLiteral("dspParity"), settingsBox));
    form->addRow(QStringLiteral("Stopbits"), combo(QStringLiteral("dspStopBits"), settingsBox));
    auto* openClose = new QHBoxLayout;
    openClose->addWidget(
        button(QStringLiteral("OpenRelaisBoxCommunictionPort"), QStringLiteral("Open Com"), settingsBox));
    openClose->addWidget(
        button(QStringLiteral("CloseRelaisBoxCommunictionPort"), QStringLiteral("Close com"), settingsBox));
    form->addRow(openClose);
    left->addWidget(settingsBox);
    auto* tools = new QHBoxLayout;
    tools->addWidget(button(QStringLiteral("BitBtn2"), QStringLiteral("device management"), this));
    tools->addWidget(button(QStringLiteral("BitBtn3"), QStringLiteral("Open wizzard"), this));
    left->addLayout(tools);
    root->addLayout(left);

    // Right: traffic log, hand-over errors, status and the manual command line.
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Message"), this));
    // Stretch factors 3 and 1 give the traffic log three quarters of the spare height and the info
    // box one quarter.
    right->addWidget(memo(QStringLiteral("ComMemo"), this), 3);
    right->addWidget(new QLabel(QStringLiteral("Communication info"), this));
    right->addWidget(memo(QStringLiteral("ComInfo"), this), 1);
    auto* logButtons = new QHBoxLayout;
    logButtons->addWidget(button(QStringLiteral("BitBtn1"), QStringLiteral("Clear Log"), this), 1);
    // Every frame with its decoded fields and round-trip times, in a window of its own.
    logButtons->addWidget(button(QStringLiteral("btnFrameMonitor"), QStringLiteral("Frame monitor"), this));
    right->addLayout(logButtons);
    auto* status = new QHBoxLayout;
    status->addWidget(new QLabel(QStringLiteral("Comprort status : "), this));
    status->addWidget(display(QStringLiteral("comEdit"), this));
    status->addWidget(shape(QStringLiteral("ComStatus"), this));
    right->addLayout(status);
    auto* command = new QHBoxLayout;
    command->addWidget(new QLabel(QStringLiteral("Enter manual command : "), this));
    command->addWidget(edit(QStringLiteral("SerialCommandEdit"), this), 1);
    command->addWidget(button(QStringLiteral("Button2"), QStringLiteral("Send command"), this));
    right->addLayout(command);
    auto* leave = new QHBoxLayout;
    leave->addStretch(1);
    leave->addWidget(button(QStringLiteral("btnCancel"), QStringLiteral("Cancel"), this));
    leave->addWidget(button(QStringLiteral("btnExit"), QStringLiteral("Exit"), this));
    right->addLayout(leave);
    // Only the right column stretches, so extra width goes to the logs while the settings column
    // keeps its natural width.
    root->addLayout(right, 1);

    // This runs after setObjectName because the object name is passed in here as the key.
    WindowPlacement::manage(this, objectName(), QSize(900, 560));
    // Binding comes after the whole tree is built, so every named child exists when the model's
    // window is bound to it.
    bindWidgets(this, model.window());
    enableButtonKeys(this);
    // Field changes show or hide the window. The next line applies the field's current state,
    // because the connection only covers later changes.
    connect(&m_visible, &Field::visibleChanged, this, &QWidget::setVisible);
    setVisible(m_visible.visible());
}

void CommunicationWindow::showEvent(QShowEvent* event) {
    // The base handler runs first. Then the field is set visible, which also records shows that
    // did not come from the field.
    QWidget::showEvent(event);
    // Becoming visible runs FormShow in the logic; restoring a minimised window is no new showing.
    m_visible.setVisible(true);
}

void CommunicationWindow::closeEvent(QCloseEvent* event) {
    // The close is always accepted and the field set hidden, so the model sees the window as
    // closed whichever way it was closed.
    event->accept();
    m_visible.setVisible(false);
}

} // namespace veltrix::ui
