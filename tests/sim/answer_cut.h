#pragma once

#include <QString>

namespace veltrix::test {

// An answer cut the way the PC's decoder cuts it: the frame without "<" and ">", fields taken by
// their 1-based positions, DATA from position 22 with the three checksum digits at its end.
struct AnswerCut {
    QString text;

    explicit AnswerCut(const QString& frame) : text(frame.mid(1, frame.size() - 2)) {}
    QString at(int position, int width) const { return text.mid(position - 1, width); }
    QString site() const { return at(3, 3); }
    QString senderType() const { return at(6, 3); }
    QString senderId() const { return at(9, 3); }
    QString addresseeType() const { return at(12, 3); }
    QString addresseeId() const { return at(15, 3); }
    QString group() const { return at(18, 1); }
    QString command() const { return at(19, 3); }
    QString data() const { return text.mid(21); }
    // DATA n (1-based) of the given width.
    QString d(int n, int width = 1) const { return data().mid(n - 1, width); }
    // DATA a..end-3: the value of "REA", "RPN", "ADD", "DEL" after the three address digits.
    QString value() const { return data().mid(3, data().size() - 6); }
    QString checksum() const { return text.right(3); }
    QString withoutChecksum() const { return text.chopped(3); }
    // Scan and clear answers.
    QString uid() const { return at(22, 16); }
    QChar state() const { return text.size() >= 42 ? text[41] : QChar(); }
    QString deviceSite() const { return at(43, 3); }
    QString deviceGroup() const { return at(46, 1); }
    QString deviceId() const { return at(47, 3); }
};

} // namespace veltrix::test
