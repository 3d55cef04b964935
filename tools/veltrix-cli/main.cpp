// veltrix-cli: the commissioning runs from the command line, without a window.
#include "shell/cli.h"

#include <QGuiApplication>

#include <cstring>

namespace {

// Whether the command line may ask for a report. Any argument that reads "report" counts (an
// option's value too): a GUI application more than needed costs memory, one less would leave the
// report without fonts.
bool mayDrawReport(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "report") == 0) return true;
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // The reports draw text, which needs a GUI application; no screen is needed for that. Every other
    // command runs on a core application, without the platform plugin and its font set-up (about
    // 4 MB of resident memory).
    if (mayDrawReport(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication qapp(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(VELTRIX_VERSION));
        return veltrix::runCli(qapp);
    }
    QCoreApplication qapp(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(VELTRIX_VERSION));
    return veltrix::runCli(qapp);
}
