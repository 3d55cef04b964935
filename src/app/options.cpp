/*
 * Reads the command line into an Options value with QCommandLineParser and supplies the usage
 * text. The names passed to addOption must match the ones read after parsing. On a parse error,
 * the returned Options carries the parser's message in error and leaves its other fields as a
 * default-constructed Options has them.
 */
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
    p.addOption({QStringLiteral("folder"), QStringLiteral("Working folder."), QStringLiteral("DIR")});
    p.addOption({QStringLiteral("frame-count"),
                 QStringLiteral("Print the number of frames decoded on stderr each second it changes.")});
    // parse() returns false where process() would print and exit, so the caller decides what to do
    // with an unknown option or a missing value.
    if (!p.parse(arguments)) {
        o.error = p.errorText();
        return o;
    }
    // An option that is not given reads as an empty string, and the first argument is taken as the
    // program's name, never as an option.
    o.module = p.value(QStringLiteral("module"));
    o.simulate = p.isSet(QStringLiteral("simulate"));
    o.scenario = p.value(QStringLiteral("scenario"));
    o.startFolder = p.value(QStringLiteral("folder"));
    o.frameCount = p.isSet(QStringLiteral("frame-count"));
    return o;
}

QString Options::helpText() {
    return QStringLiteral(
        "usage: veltrix [--module PATH] [--simulate [--scenario FILE]] [--folder DIR]\n"
        "The commissioning tool's window.\n"
        "  --module PATH    use PATH (a serial device or pty) as the radio module's port\n"
        "  --simulate       run on the built-in device simulator, served on a pty\n"
        "  --scenario FILE  the simulator's scenario (default: the built-in demo)\n"
        "  --folder DIR     the folder holding settings/, logfiles/, inifiles/, projects/, reports/,\n"
        "                   manuals/ and BCCA/ (default: ~/.local/share/veltrix, or\n"
        "                   $XDG_DATA_HOME/veltrix; the current folder for a program built in a clone)\n"
        "  --frame-count    print the number of frames decoded on stderr each second it changes\n"
        "  --help           this text\n"
        "  --version        the program's version\n"
        "The window's title names the folder in use.\n");
}

} // namespace veltrix
