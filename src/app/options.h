#pragma once

#include <QString>
#include <QStringList>

namespace veltrix {

// What the command line asked for.
struct Options {
    QString module;          // --module PATH: a port that counts as a radio module ("AMB84 virtual module")
    bool simulate = false;   // --simulate: serve the built-in simulator on a pty and use it as the module
    QString scenario;        // --scenario FILE: the simulator's scenario
    QString startFolder;     // --folder DIR: the working folder (default: the current directory)
    bool frameCount = false; // --frame-count: report the frames decoded on stderr (soak runs)

    // Parses the arguments (argv[0] included); unknown options leave `error` set.
    static Options parse(const QStringList& arguments);
    // What --help prints.
    static QString helpText();
    QString error;
};

} // namespace veltrix
