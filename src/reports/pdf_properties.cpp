/*
 * Puts a report's properties into the two places an archival PDF keeps them: an XMP metadata
 * packet, and a document information dictionary appended to a finished PDF. Every text first
 * passes through oneLine, so both places carry the same single-line value. An empty title,
 * subject, author or keyword list is left out of both. The appender reads the writer's last
 * trailer for /Size, /Root, /Info, /ID and the old cross-reference offset. It then writes a new
 * object under the /Info number and a one-entry cross-reference section that points back to the
 * old one through /Prev.
 */
#include "reports/pdf_properties.h"

#include <QRegularExpression>

namespace veltrix::reports {

namespace {

// A property is one line of text: what a field may hold besides (line feeds, control characters)
// has no place in a viewer's properties and is not allowed in XML.
QString oneLine(const QString& text) {
    // Control characters become spaces rather than being dropped, so words on either side of a
    // line feed stay apart.
    QString line = text;
    for (QChar& c : line)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            c = QLatin1Char(' ');
    // simplified() trims and collapses runs of spaces, e.g. " a\n\nb " becomes "a b".
    return line.simplified();
}

QString keywordsOf(const DocumentProperties& p) {
    QStringList words;
    for (const QString& word : p.keywords)
        if (!oneLine(word).isEmpty()) words << oneLine(word);
    return words.join(QStringLiteral(", "));
}

QDateTime utc(const QDateTime& time) {
    return time.toUTC();
}

QByteArray xml(const QString& text) {
    // Escaping comes after flattening, so the entities for &, <, > and quotes are built from the
    // text that is actually stored.
    return oneLine(text).toHtmlEscaped().toUtf8();
}

// Any text as a PDF text string: UTF-16 with its byte order mark, written in hexadecimal so that no
// character needs escaping.
QByteArray pdfText(const QString& text) {
    QByteArray out = "<FEFF";
    // Each QChar becomes four upper-case hex digits, e.g. "Aé" gives <FEFF004100E9>. A character
    // outside the basic plane is two surrogate QChars, which is exactly its UTF-16 form.
    for (const QChar c : oneLine(text))
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return out + '>';
}

} // namespace

QByteArray xmpMetadata(const DocumentProperties& p) {
    // The creation, modification and metadata dates all take this one value, so they agree with
    // the dictionary's dates.
    const QByteArray date = utc(p.created).toString(Qt::ISODate).toLatin1();
    QByteArray dc = "  <dc:format>application/pdf</dc:format>\n";
    if (!oneLine(p.title).isEmpty())
        dc += "  <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" + xml(p.title) +
              "</rdf:li></rdf:Alt></dc:title>\n";
    if (!oneLine(p.subject).isEmpty())
        dc += "  <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">" + xml(p.subject) +
              "</rdf:li></rdf:Alt></dc:description>\n";
    if (!oneLine(p.author).isEmpty())
        dc += "  <dc:creator><rdf:Seq><rdf:li>" + xml(p.author) + "</rdf:li></rdf:Seq></dc:creator>\n";
    QByteArray pdf = "  <pdf:Producer>" + xml(p.producer) + "</pdf:Producer>\n";
    if (!keywordsOf(p).isEmpty()) pdf += "  <pdf:Keywords>" + xml(keywordsOf(p)) + "</pdf:Keywords>\n";
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           " <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n" +
           dc +
           " </rdf:Description>\n"
           " <rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n" +
           pdf +
           " </rdf:Description>\n"
           " <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
           "  <xmp:CreatorTool>" +
           xml(p.creator) + "</xmp:CreatorTool>\n  <xmp:CreateDate>" + date +
           "</xmp:CreateDate>\n  <xmp:ModifyDate>" + date + "</xmp:ModifyDate>\n  <xmp:MetadataDate>" + date +
           "</xmp:MetadataDate>\n"
           " </rdf:Description>\n"
           " <rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
           "  <pdfaid:part>1</pdfaid:part>\n"
           "  <pdfaid:conformance>B</pdfaid:conformance>\n"
           " </rdf:Description>\n"
           "</rdf:RDF>\n"
           "</x:xmpmeta>\n"
           "<?xpacket end=\"w\"?>";
}

bool appendDocumentInformation(QByteArray& pdf, const DocumentProperties& p) {
    // The last trailer and where its cross-reference table starts: the update refers to both.
    const qsizetype trailerAt = pdf.lastIndexOf("\ntrailer");
    // Without a trailer the PDF is returned untouched.
    if (trailerAt < 0) return false;
    const QString end = QString::fromLatin1(pdf.mid(trailerAt));
    // The match is anchored at both ends, so it succeeds only when the trailer is followed by
    // nothing but startxref, its offset and %%EOF.
    static const QRegularExpression shape(
        QStringLiteral(R"(^\ntrailer\s*<<(.*)>>\s*startxref\s+(\d+)\s+%%EOF\s*$)"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch trailer = shape.match(end);
    if (!trailer.hasMatch()) return false;
    const QString dictionary = trailer.captured(1);
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral(R"(/Size\s+(\d+))")).match(dictionary);
    const QRegularExpressionMatch root =
        QRegularExpression(QStringLiteral(R"(/Root\s+(\d+\s+\d+\s+R))")).match(dictionary);
    const QRegularExpressionMatch info =
        QRegularExpression(QStringLiteral(R"(/Info\s+(\d+)\s+0\s+R)")).match(dictionary);
    const QRegularExpressionMatch id =
        QRegularExpression(QStringLiteral(R"(/ID\s*(\[[^\]]*\]))")).match(dictionary);
    // The new trailer repeats all four entries. /Info must have generation 0, because the
    // cross-reference entry below is written with 00000.
    if (!size.hasMatch() || !root.hasMatch() || !info.hasMatch() || !id.hasMatch()) return false;

    // PDF date form in UTC: D:, the digits yyyyMMddHHmmss, then Z.
    const QByteArray date =
        "(D:" + utc(p.created).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
    QByteArray entries;
    auto add = [&](const char* key, const QString& value) {
        if (!oneLine(value).isEmpty()) entries += '/' + QByteArray(key) + ' ' + pdfText(value) + '\n';
    };
    add("Title", p.title);
    add("Subject", p.subject);
    add("Author", p.author);
    add("Keywords", keywordsOf(p));
    add("Creator", p.creator);
    add("Producer", p.producer);
    entries += "/CreationDate " + date + "\n/ModDate " + date + '\n';
    // Not part of the archive format itself: how poppler's tools (pdfinfo) learn the part and level.
    entries += "/GTS_PDFA1Version (PDF/A-1b:2005)\n";

    // The update starts on a line of its own even if the writer's last byte was not a line feed.
    QByteArray update = pdf.endsWith('\n') ? QByteArray() : QByteArray("\n");
    // The byte offset at which the new object starts. It is written into the entry as ten
    // zero-padded digits, e.g. 1234 becomes 0000001234.
    const qsizetype objectAt = pdf.size() + update.size();
    const QByteArray number = info.captured(1).toLatin1();
    // Reusing the /Info object number means the newest cross-reference section makes this
    // dictionary replace the writer's one.
    update += number + " 0 obj\n<<\n" + entries + ">>\nendobj\n";
    const qsizetype xrefAt = pdf.size() + update.size();
    update += "xref\n" + number + " 1\n" + QByteArray::number(objectAt).rightJustified(10, '0') +
              " 00000 n \ntrailer\n<<\n/Size " + size.captured(1).toLatin1() + "\n/Root " +
              root.captured(1).toLatin1() + "\n/Info " + number + " 0 R\n/ID " + id.captured(1).toLatin1() +
              "\n/Prev " + trailer.captured(2).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) +
              "\n%%EOF\n";
    pdf += update;
    return true;
}

} // namespace veltrix::reports
