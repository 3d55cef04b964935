#include "app/options.h"

#include <QCommandLineParser>

namespace veltrix {

Options Options::parse(const QStringList& arguments) {
    Options o;
    QCommandLineParser p;
    p.addOption({QStringLiteral("module"), QStringLiteral("Use PATH as a radio module port."),
                 QStringLiteral("PATH")});
    p.addOption({QStringLiteral("simulate"), QStringLiteral("Run on the built-in device simulator.")});
    p.addOption(
        {QStringLiteral("scenario"), QStringLiteral("Simulator scenario file."), QStringLiteral("FILE")});
    p.addOption({QStringLiteral("folder"), QStringLiteral("Working folder (default: current directory)."),
                 QStringLiteral("DIR")});
    p.addOption({QStringLiteral("frame-count"),
                 QStringLiteral("Print the number of frames decoded on stderr each second it changes.")});
    if (!p.parse(arguments)) {
        o.error = p.errorText();
        return o;
    }
    o.module = p.value(QStringLiteral("module"));
    o.simulate = p.isSet(QStringLiteral("simulate"));
    o.scenario = p.value(QStringLiteral("scenario"));
    o.startFolder = p.value(QStringLiteral("folder"));
    o.frameCount = p.isSet(QStringLiteral("frame-count"));
    return o;
}

} // namespace veltrix
