// veltrix: the commissioning tool's window.
#include "app/options.h"
#include "shell/ui/gui.h"

#include <QApplication>

#include <cstdio>

// Starts the commissioning tool's window. Any argument reading --help, -h or --version is answered
// on stdout with exit 0 before a QApplication exists, and the first of these wins. Otherwise the
// options are parsed from QApplication's arguments, and a parse error goes to stderr with exit
// code 2 before runGui takes over.
int main(int argc, char* argv[]) {
    // Help and version need no display.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--help" || arg == "-h") {
            std::fputs(qPrintable(veltrix::Options::helpText()), stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("veltrix %s\n", VELTRIX_VERSION);
            return 0;
        }
    }
    QApplication qapp(argc, argv);
    const veltrix::Options options = veltrix::Options::parse(QApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(options.error));
        return 2;
    }
    return veltrix::ui::runGui(qapp, options);
}
