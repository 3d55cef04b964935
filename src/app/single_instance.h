#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace veltrix {

// Makes sure one copy runs per user: a lock file keyed on the executable's name in the user's runtime
// folder. A copy that crashed leaves a stale lock that the next start takes over.
class SingleInstance {
public:
    // lockFolder empty = the user's runtime folder.
    explicit SingleInstance(const QString& executableName, const QString& lockFolder = {});
    // waitMs: how long to wait for a copy that is ending (a restart after an update) to let go.
    bool acquire(int waitMs = 0);

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace veltrix
