#pragma once

#include <QString>
#include <QStringList>

namespace veltrix {

// Tells a starting copy how long (ms) to wait for the single-instance lock that its predecessor holds.
inline constexpr const char* kRestartWaitVariable = "VELTRIX_RESTART_WAIT_MS";

// Starts the program's executable again, detached, in its start folder: the restart after a
// self-update. The new copy waits a while for this one to let go of the single-instance lock.
// Returns whether the process was started.
bool startProgramAgain(const QString& executable, const QStringList& arguments, const QString& workingFolder);

} // namespace veltrix
