#include "app/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

namespace veltrix {

SingleInstance::SingleInstance(const QString& executableName, const QString& lockFolder) {
    QString folder = lockFolder;
    // The user's runtime folder; without one (a root shell, a service) a per-user folder in /tmp.
    if (folder.isEmpty()) folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty()) folder = QDir::tempPath() + QStringLiteral("/veltrix-") + QString::number(getuid());
    QDir().mkpath(folder);
    m_path =
        folder + QLatin1Char('/') + QFileInfo(executableName).completeBaseName() + QStringLiteral(".lock");
    m_lock = std::make_unique<QLockFile>(m_path);
    m_lock->setStaleLockTime(0); // only a lock whose owner is gone is stale
}

bool SingleInstance::acquire(int waitMs) {
    return m_lock->tryLock(waitMs);
}

} // namespace veltrix
