#include "app/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace veltrix {

SingleInstance::SingleInstance(const QString& executableName, const QString& lockFolder) {
    QString folder = lockFolder;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QDir().mkpath(folder);
    m_path = folder + QLatin1Char('/') + QFileInfo(executableName).completeBaseName() + QStringLiteral(".lock");
    m_lock = std::make_unique<QLockFile>(m_path);
    m_lock->setStaleLockTime(0); // only a lock whose owner is gone is stale
}

bool SingleInstance::acquire() { return m_lock->tryLock(0); }

} // namespace veltrix
