#pragma once

#include <QString>

// Received frames as the worker hands them over: without "<" and ">", with three checksum digits
// (the decoder ignores them, so "000" does).
namespace veltrix::test::answers {

inline QString pad3(int v) {
    return QString::number(v).rightJustified(3, QLatin1Char('0'));
}

// A device answer addressed to the PC: "00" site type id "PCU999" group command data checksum.
inline QString answer(int site, const QString& type, int id, const QString& group, const QString& command,
                      const QString& data = QString()) {
    return QStringLiteral("00") + pad3(site) + type + pad3(id) + QStringLiteral("PCU999") + group + command +
           data + QStringLiteral("000");
}

// A scan answer: the header carries the device's address too; the device's own address follows the
// state character.
inline QString scan(const QString& type, const QString& uid, const QString& p3839, const QString& p40,
                    const QString& p41, const QString& state, int site, const QString& group, int id) {
    return QStringLiteral("00") + pad3(site) + type + pad3(id) + QStringLiteral("ALL999") + group +
           QStringLiteral("UID") + uid + p3839 + p40 + p41 + state + pad3(site) + group + pad3(id) +
           QStringLiteral("000");
}

// A refresh unit's scan answer: product type 04 ("man co2"), country 1 ("NL"), fan type 2.
inline QString refScan(const QString& uid, const QString& state, int site, const QString& group, int id) {
    return scan(QStringLiteral("VNU"), uid, QStringLiteral("04"), QStringLiteral("1"), QStringLiteral("2"),
                state, site, group, id);
}
// An exhaust box's scan answer: mode 05, mode letter A, box type 2.
inline QString exhScan(const QString& uid, const QString& state, int site, const QString& group, int id,
                       const QString& letter = QStringLiteral("A")) {
    return scan(QStringLiteral("EXH"), uid, QStringLiteral("05"), letter, QStringLiteral("2"), state, site,
                group, id);
}
inline QString hkcScan(const QString& uid, const QString& state, int site, const QString& group, int id) {
    return scan(QStringLiteral("HKC"), uid, QStringLiteral("00"), QStringLiteral("X"), QStringLiteral("0"),
                state, site, group, id);
}

// A refresh unit's status answer "M?<mode>" with its 28 data characters.
inline QString refStatus(int site, const QString& group, int id, QChar mode,
                         const QString& m3h = QStringLiteral("120")) {
    const QString data = QStringLiteral("1") + m3h + QStringLiteral("+12.5") + QStringLiteral("+45.0") +
                         QStringLiteral("0800") + QStringLiteral("1") + QStringLiteral("0") +
                         QStringLiteral("0") + QStringLiteral("0") + QStringLiteral("250") +
                         QStringLiteral("080");
    return answer(site, QStringLiteral("VNU"), id, group, QStringLiteral("MS") + mode, data);
}

// An exhaust box's "M3H" status with its 22 data characters.
inline QString exhStatus(int site, const QString& group, int id, const QString& m3h = QStringLiteral("150")) {
    const QString data = m3h + QStringLiteral("050") + QStringLiteral("450") + QStringLiteral("1") +
                         QStringLiteral("55.5") + QStringLiteral("120") + QStringLiteral("3") +
                         QStringLiteral("21.5");
    return answer(site, QStringLiteral("EXH"), id, group, QStringLiteral("M3H"), data);
}

} // namespace veltrix::test::answers
