// veltrix-cli: the commissioning runs from the command line, without a window.
#include "shell/cli.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication qapp(argc, argv);
    return veltrix::runCli(qapp);
}
