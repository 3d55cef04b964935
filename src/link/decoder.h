#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace veltrix {

class Field;
class LinkSession;
class Session;
struct AnswerState;
struct DeviceRecord;

// Turns every received frame into state: the device table, the UID list, the six UID lists of the
// console, the sites in use, the answer state that handlers wait on, and the log memos. Decoding is
// positional; received checksums are not verified. A value that does not convert ends the decoding of
// that frame where it stood and is reported in the communication window's info memo. It never sends
// and never blocks. UI thread.
class Decoder {
public:
    explicit Decoder(LinkSession& link);

    // One frame as handed over by the serial worker: without "<" and ">", with its checksum digits.
    void DecodeData(const QString& text);

    // Grid refreshes the decoder asks for after device answers (ventilation grids, heating/cooling
    // grid); empty hooks do nothing.
    std::function<void()> btnUpdateGridClick;
    std::function<void()> btnUpdateHCGridClick;

    // ComLog is cleared as soon as it holds more lines than this.
    static constexpr int kComLogLines = 2000;
    // The console memos Memo1 and Memo3 are bounded the same way, so that a console left open for
    // days does not grow without end.
    static constexpr int kConsoleMemoLines = 2000;
    // Conversion errors go to the communication window's ComInfo, bounded the same way: a noisy radio
    // produces them for as long as the port is open.
    static constexpr int kComInfoLines = 2000;

    // Lookup tables indexed by the numbers of a scan answer; an index outside yields "".
    static QString productTypeName(int index);
    static QString countryName(int index);
    static QString fanTypeName(int index);

private:
    struct Frame;
    enum class Kind { Ref = 1, Exh = 2, Hkc = 3 };

    bool decodeHkc(Frame& f);
    bool decodeExh(Frame& f);
    bool decodeVnu(Frame& f);
    // The scan-answer preamble up to the kind's own fields; false when the frame ends there (a stop
    // or a conversion error). On true, f.record is the device's own record.
    bool scanPreamble(Frame& f, Kind kind);
    // The scan-answer steps after the kind's own fields: UID lists, capture, UID list entry; false
    // when the frame ends there (a UID of zeros).
    bool fileScanAnswer(Frame& f, Kind kind);
    // The "REA"-like answers: address DATA 1-3, value DATA 4..end-3.
    void readAddressValue(const Frame& f);
    bool decodeAdd(Frame& f);
    // Address and value of an EEPROM answer as numbers into the EEPROM arrays.
    bool storeEeprom(Frame& f, const QString& address, const QString& value);

    std::optional<int> integer(Frame& f, const QString& text);
    std::optional<double> real(Frame& f, const QString& text);
    std::optional<int> truncated(Frame& f, const QString& text);
    void conversionError(const Frame& f, const QString& value);

    void addToList(Field& list, const QString& uid);
    void removeFromList(Field& list, const QString& uid);
    void addSiteInUse(int site);
    void refreshGrid();
    void refreshHcGrid();

    Session& m_s;
    LinkSession& m_l;
    AnswerState& m_a;
    Field& m_comLog;
    Field& m_memo1;
    Field& m_memo3;
    Field& m_comInfo;
};

} // namespace veltrix
