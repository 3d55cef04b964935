/*
 * Supplies the report templates shipped as resources, copies them into a folder without replacing
 * existing entries, and collects or rewrites their memo texts. defaultTemplate reads a resource
 * only for a name that defaultTemplateNames lists, and the other functions build on it.
 * forEachMemo is the single walk over pages, bands and objects that both defaultTemplateLabels and
 * translateLabels use, so both see the same set of memos.
 */
#include "reports/report_templates.h"

#include "reports/report_template.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace veltrix::reports {

QStringList defaultTemplateNames() {
    return {QStringLiteral("AuditorReport.fr3"), QStringLiteral("ProductReport.fr3")};
}

QByteArray defaultTemplate(const QString& fileName) {
    // Only a listed name is looked up among the resources; any other name gives empty bytes, as
    // does a resource that cannot be opened.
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
        // QSaveFile writes to a temporary file that only commit() moves under the name, so a
        // failed or short write leaves no partial template behind.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            problems << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
            continue;
        }
        written << name;
    }
    // This is set even when all went well, to an empty string.
    if (error) *error = problems.join(QStringLiteral("; "));
    return written;
}

namespace {

template <typename Visit> void forEachMemo(ReportTemplate& report, Visit&& visit) {
    // Memos that are blank or hold only whitespace are skipped, so spacer memos are neither listed
    // as labels nor translated.
    for (ReportPage& page : report.pages())
        for (ReportBand& band : page.bands)
            for (ReportObject& object : band.objects)
                if (object.kind == ObjectKind::Memo && !object.text.trimmed().isEmpty()) visit(object);
}

} // namespace

QStringList defaultTemplateLabels() {
    QStringList labels;
    for (const QString& name : defaultTemplateNames()) {
        std::optional<ReportTemplate> report = ReportTemplate::parse(defaultTemplate(name));
        if (!report) continue;
        forEachMemo(*report, [&labels](const ReportObject& object) {
            // A memo with no letter, such as "1." or "-", is nothing a language translates and is
            // left out. A text found in both templates is kept once, in the order it was first
            // seen.
            const bool words =
                std::any_of(object.text.begin(), object.text.end(), [](QChar c) { return c.isLetter(); });
            if (words && !labels.contains(object.text)) labels << object.text;
        });
    }
    return labels;
}

void translateLabels(ReportTemplate& report, const std::function<QString(const QString&)>& translate) {
    forEachMemo(report, [&translate](ReportObject& object) { object.text = translate(object.text); });
}

} // namespace veltrix::reports
