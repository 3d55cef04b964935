#pragma once

#include "link/device_kind.h"
#include "link/uid_table.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace veltrix {

class Field;
class LinkSession;
class MessageLine;
struct AnswerState;
struct DeviceRecord;

// Turns every received frame into state: the device table, the UID list, the six UID lists of the
// console, the sites in use, the answer state that handlers wait on, and the log memos. Decoding is
// positional; received checksums are not verified. A value that does not convert ends the decoding of
// that frame where it stood and is reported in the communication window's info memo and, in red, on
// the message line (the latest error only). It never sends
// and never blocks; the grids learn what changed from its signals. UI thread.
class Decoder : public QObject {
    Q_OBJECT
public:
    explicit Decoder(LinkSession& link, QObject* parent = nullptr);

    // The fixed fields of a frame's header, as the decoder reads them; views into the frame's text,
    // shorter or empty where the text ends early.
    struct Header {
        QStringView site;
        QStringView senderType;
        QStringView senderId;
        QStringView addresseeType;
        QStringView addresseeId;
        QStringView group;
        QStringView command;
        QStringView data; // up to the end, checksum digits included
    };
    // Whether the decoder reads the frame as addressed (it starts with "00" and is longer than 3).
    static bool hasHeader(QStringView text);
    static Header splitHeader(QStringView text);

    // One frame as handed over by the serial worker: without "<" and ">", with its checksum digits.
    void DecodeData(const QString& text);
    // How many frames DecodeData has been given since the program started.
    qint64 framesDecoded() const { return m_framesDecoded; }

    // Lookup tables indexed by the numbers of a scan answer; an index outside yields "".
    static QString productTypeName(int index);
    static QString countryName(int index);
    static QString fanTypeName(int index);

signals:
    // The frame just decoded wrote the record at [site][id]: once per record it wrote (a scan answer
    // may write two, its header's and the device's own), after the frame, also when its decoding
    // stopped early. The grids that show the record follow it.
    void devicesChanged(int site, int id);
    // A heating/cooling unit answered from (or, in a scan answer, reported) [site][id]: the
    // heating/cooling grid is to be refreshed.
    void hcDevicesChanged(int site, int id);
    // A refresh unit's status answer or an exhaust box's flow answer was filed in the record at
    // [site][id], after devicesChanged: what follows the measured values over time listens here.
    void statusFiled(int site, int id);

private:
    struct Frame;
    // The not-coupled and coupled UID lists of one kind.
    struct KindLists {
        UidListIndex& notCoupled;
        UidListIndex& coupled;
    };

    bool decodeHkc(Frame& f);
    bool decodeExh(Frame& f);
    bool decodeVnu(Frame& f);
    // The scan-answer preamble up to the kind's own fields; false when the frame ends there (a stop
    // or a conversion error). On true, f.record is the device's own record.
    bool scanPreamble(Frame& f, DeviceKind kind);
    // The scan-answer steps after the kind's own fields: UID lists, capture, UID list entry; false
    // when the frame ends there (a UID of zeros).
    bool fileScanAnswer(Frame& f, DeviceKind kind);
    // The "REA"-like answers: address DATA 1-3, value DATA 4..end-3.
    void readAddressValue(const Frame& f);
    bool decodeAdd(Frame& f);
    // Address and value of an EEPROM answer as numbers into the EEPROM arrays; the EEPROM index on
    // success, nothing when a number does not convert or the address is outside the memory.
    std::optional<int> storeEeprom(Frame& f, QStringView address, QStringView value);
    // The device's record is live again: its kind, and the full time-to-live.
    void touch(Frame& f, DeviceKind kind);
    void hcGridChanged(const Frame& f);

    std::optional<int> integer(Frame& f, QStringView text);
    std::optional<double> real(Frame& f, QStringView text);
    std::optional<int> truncated(Frame& f, QStringView text);
    void conversionError(const Frame& f, QStringView value);

    KindLists lists(DeviceKind kind);
    void addSiteInUse(int site);

    MessageLine& m_message;
    LinkSession& m_l;
    AnswerState& m_a;
    // Every field the decoder writes, looked up once.
    UidListIndex m_refNotCoupled;
    UidListIndex m_refCoupled;
    UidListIndex m_exhNotCoupled;
    UidListIndex m_exhCoupled;
    UidListIndex m_hkcNotCoupled;
    UidListIndex m_hkcCoupled;
    qint64 m_framesDecoded = 0;
};

} // namespace veltrix
