#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace veltrix::reports {

// A report's properties as a viewer shows them and an archive indexes them. Empty texts are left out.
struct DocumentProperties {
    QString title;
    QString subject;
    QString author;
    QStringList keywords;
    QString creator;   // the program that made the document
    QString producer;  // the library that wrote the PDF
    QDateTime created; // whole seconds
};

// The XMP metadata of an archival (PDF/A-1b) document with these properties. The archive format
// wants every property of the document information dictionary in it as well, with the same value.
QByteArray xmpMetadata(const DocumentProperties& properties);

// Qt's PDF writer fills only the title, the creator and a date of its own into the document
// information dictionary. This appends an update to a complete PDF whose dictionary holds every
// property, in the standard way of amending a PDF: the bytes already written stay as they are.
// Returns false, the PDF unchanged, when its end is not as the writer makes it.
bool appendDocumentInformation(QByteArray& pdf, const DocumentProperties& properties);

} // namespace veltrix::reports
