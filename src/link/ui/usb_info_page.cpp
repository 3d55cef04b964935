/*
 * Fills a given page with a grid of named controls for the USB link. These are buttons that open
 * the communication window, the wizard and the simulator, the current port and status displays,
 * the send-delay option, the log, the manual command line and a test button. The function makes no
 * connections; the object names are what the caller binds. A widget holds only one layout, so this
 * is meant to be called once per page.
 */
#include "link/ui/usb_info_page.h"

#include "app/ui/widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace veltrix::ui {

void buildUsbInfoPage(QWidget* page) {
    // A null page is ignored rather than given a layout.
    if (!page) return;
    auto* layout = new QVBoxLayout(page);
    auto* panel = new QGroupBox(QStringLiteral("USB Veltrix info"), page);
    panel->setObjectName(QStringLiteral("pUsbInfo"));
    panel->setMinimumWidth(760);
    auto* grid = new QGridLayout(panel);

    // Rows are numbered through this counter, so a row can be inserted with its widgets and one
    // more increment without renumbering the rest.
    int row = 0;
    grid->addWidget(
        button(QStringLiteral("btnShowCopmportForm"), QStringLiteral("Open communication window"), panel),
        row, 0);
    grid->addWidget(button(QStringLiteral("BitBtn51"), QStringLiteral("Open ZRMU.01 wizzard"), panel), row,
                    1);
    grid->addWidget(
        button(QStringLiteral("btnShowSimulator"), QStringLiteral("Open simulator window"), panel), row, 2);
    ++row;
    grid->addWidget(new QLabel(QStringLiteral("Current comport : "), panel), row, 0);
    grid->addWidget(display(QStringLiteral("dspCurrentComportUser"), panel), row, 1, 1, 2);
    ++row;
    grid->addWidget(new QLabel(QStringLiteral("Comport status : "), panel), row, 0);
    auto* status = new QHBoxLayout;
    // The status display takes the spare width of its cell, leaving the shape at its natural size.
    status->addWidget(display(QStringLiteral("comEdit"), panel), 1);
    status->addWidget(shape(QStringLiteral("ComStatus"), panel));
    grid->addLayout(status, row, 1, 1, 2);
    ++row;
    auto* delay = new QCheckBox(QStringLiteral("Use delay in sending :"), panel);
    delay->setObjectName(QStringLiteral("ckDelay"));
    grid->addWidget(delay, row, 0);
    grid->addWidget(edit(QStringLiteral("dspSleepTime"), panel, 80), row, 1);
    ++row;
    grid->addWidget(memo(QStringLiteral("ComLog"), panel), row, 0, 1, 3);
    ++row;
    auto* command = edit(QStringLiteral("txtManualCommand"), panel);
    command->setAccessibleName(QStringLiteral("Manual command"));
    grid->addWidget(command, row, 0, 1, 2);
    grid->addWidget(button(QStringLiteral("btnSendManualCommand"), QStringLiteral("Send"), panel), row, 2);
    ++row;
    grid->addWidget(button(QStringLiteral("btnBCCATest"), QStringLiteral("bcca test"), panel), row, 2);

    layout->addWidget(panel);
    layout->addStretch(1);
}

} // namespace veltrix::ui
