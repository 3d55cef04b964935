// veltrix: the commissioning tool's window.
#include "app/options.h"
#include "shell/ui/gui.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    const veltrix::Options options = veltrix::Options::parse(QApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(options.error));
        return 2;
    }
    return veltrix::ui::runGui(qapp, options);
}
