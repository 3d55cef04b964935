#include "link/ui/usb_info_page.h"

#include "app/application.h"
#include "app/ui/main_window.h"
#include "app/ui/widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace veltrix::ui {

void buildUsbInfoPage(MainWindow& window, Application& app) {
    (void)app; // the main window binds the page to the main window's fields
    QWidget* page = window.page(QStringLiteral("USB Veltrix info"));
    if (!page) return;
    auto* layout = new QVBoxLayout(page);
    auto* panel = new QGroupBox(QStringLiteral("USB Veltrix info"), page);
    panel->setObjectName(QStringLiteral("pUsbInfo"));
    panel->setMinimumWidth(760);
    auto* grid = new QGridLayout(panel);

    int row = 0;
    grid->addWidget(
        button(QStringLiteral("btnShowCopmportForm"), QStringLiteral("Open communication window"), panel),
        row, 0);
    grid->addWidget(button(QStringLiteral("BitBtn51"), QStringLiteral("Open ZRMU.01 wizzard"), panel), row,
                    1);
    ++row;
    grid->addWidget(new QLabel(QStringLiteral("Current comport : "), panel), row, 0);
    grid->addWidget(edit(QStringLiteral("dspCurrentComportUser"), panel, true), row, 1, 1, 2);
    ++row;
    grid->addWidget(new QLabel(QStringLiteral("Comport status : "), panel), row, 0);
    auto* status = new QHBoxLayout;
    status->addWidget(edit(QStringLiteral("comEdit"), panel, true), 1);
    status->addWidget(shape(QStringLiteral("ComStatus"), panel));
    grid->addLayout(status, row, 1, 1, 2);
    ++row;
    auto* delay = new QCheckBox(QStringLiteral("Use delay in sending :"), panel);
    delay->setObjectName(QStringLiteral("ckDelay"));
    grid->addWidget(delay, row, 0);
    QLineEdit* sleepTime = edit(QStringLiteral("dspSleepTime"), panel);
    sleepTime->setText(QStringLiteral("1"));
    sleepTime->setMaximumWidth(80);
    grid->addWidget(sleepTime, row, 1);
    ++row;
    grid->addWidget(memo(QStringLiteral("ComLog"), panel), row, 0, 1, 3);
    ++row;
    grid->addWidget(edit(QStringLiteral("txtManualCommand"), panel), row, 0, 1, 2);
    grid->addWidget(button(QStringLiteral("btnSendManualCommand"), QStringLiteral("Send"), panel), row, 2);
    ++row;
    grid->addWidget(button(QStringLiteral("btnBCCATest"), QStringLiteral("bcca test"), panel), row, 2);

    layout->addWidget(panel);
    layout->addStretch(1);
}

} // namespace veltrix::ui
