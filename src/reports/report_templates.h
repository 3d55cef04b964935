#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace veltrix::reports {

// The report templates the program ships: the auditor report and the product report, each in the
// common report-designer layout, carried as resources and copied into the ini folder, where the user
// may edit them.

// The file names of the shipped templates ("AuditorReport.fr3", "ProductReport.fr3").
QStringList defaultTemplateNames();

// The shipped bytes of a template by its file name; empty for any other name.
QByteArray defaultTemplate(const QString& fileName);

// Writes each shipped template into the folder (created when missing) where no entry of that name
// is there yet, so that an edited template is never overwritten; each file is written whole or not
// at all. Returns the names written; *error says what could not be written, empty when all went well.
QStringList installDefaultTemplates(const QString& iniFolder, QString* error = nullptr);

} // namespace veltrix::reports
