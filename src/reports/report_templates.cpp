#include "reports/report_templates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace veltrix::reports {

QStringList defaultTemplateNames() {
    return {QStringLiteral("AuditorReport.fr3"), QStringLiteral("ProductReport.fr3")};
}

QByteArray defaultTemplate(const QString& fileName) {
    if (!defaultTemplateNames().contains(fileName)) return {};
    QFile file(QStringLiteral(":/reports/") + fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList installDefaultTemplates(const QString& iniFolder, QString* error) {
    QStringList written;
    QStringList problems;
    if (!QDir().mkpath(iniFolder)) {
        if (error) *error = QStringLiteral("cannot create the folder %1").arg(iniFolder);
        return written;
    }
    const QDir folder(iniFolder);
    for (const QString& name : defaultTemplateNames()) {
        const QString path = folder.filePath(name);
        // Anything already there under that name is the user's, even when it is no template.
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) continue;
        const QByteArray bytes = defaultTemplate(name);
        if (bytes.isEmpty()) {
            problems << QStringLiteral("%1: not in the program's resources").arg(name);
            continue;
        }
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            problems << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
            continue;
        }
        written << name;
    }
    if (error) *error = problems.join(QStringLiteral("; "));
    return written;
}

} // namespace veltrix::reports
