/*
 * Starts the program again as a detached process with the current environment plus one variable
 * that gives the new copy 5000 ms to take over the single-instance lock.
 */
#include "app/restart.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace veltrix {

namespace {
constexpr int kRestartWaitMs = 5000;
} // namespace

bool startProgramAgain(const QString& executable, const QStringList& arguments,
                       const QString& workingFolder) {
    QProcess restart;
    restart.setProgram(executable);
    restart.setArguments(arguments);
    restart.setWorkingDirectory(workingFolder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kRestartWaitVariable), QString::number(kRestartWaitMs));
    restart.setProcessEnvironment(env);
    // A detached child is not tied to this process, so it keeps running after this copy exits.
    return restart.startDetached();
}

} // namespace veltrix
