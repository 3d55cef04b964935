// veltrix-cli: the commissioning runs from the command line, without a window.
#include "shell/cli.h"

#include <QGuiApplication>

int main(int argc, char* argv[]) {
    // The reports draw text, which needs a GUI application; no screen is needed for that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qapp(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(VELTRIX_VERSION));
    return veltrix::runCli(qapp);
}
