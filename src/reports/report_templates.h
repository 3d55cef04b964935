#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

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

class ReportTemplate;

// The texts the shipped templates print as they are (titles, captions of the data), each once: the
// ones a language translates.
QStringList defaultTemplateLabels();

// Gives every memo of `report` the text `translate` makes of it: the labels of a shipped template in
// the window's language. The data a report fills in comes after and is never translated.
void translateLabels(ReportTemplate& report, const std::function<QString(const QString&)>& translate);

} // namespace veltrix::reports
