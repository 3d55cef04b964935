#pragma once

// The numbers of the radio protocol and of the tables that hold what it carries, in one place, so that
// a limit changes in one line and every range check and loop follows it.
namespace veltrix::protocol {

// --- Frames ------------------------------------------------------------------------------------

// Every frame ends with its checksum as three decimal digits before ">".
inline constexpr int kChecksumDigits = 3;
// The checksum: each character's low byte added with 8-bit wrap-around, then XORed with this.
inline constexpr unsigned kChecksumXor = 0xA6;
inline constexpr unsigned kByteMask = 0xFF;

// Positions (1-based) and widths in a received frame, as handed over without "<" and ">".
inline constexpr int kSitePos = 3;
inline constexpr int kSenderTypePos = 6;
inline constexpr int kSenderIdPos = 9;
inline constexpr int kAddresseeTypePos = 12;
inline constexpr int kAddresseeIdPos = 15;
inline constexpr int kGroupPos = 18;
inline constexpr int kCommandPos = 19;
inline constexpr int kDataPos = 22;
inline constexpr int kAddressWidth = 3; // site, id, types and command are three characters each
// Scan ("UID") and clear ("CLR") answers: the UID, then mode/type numbers, the state character and
// the device's own address.
inline constexpr int kUidPos = 22;
inline constexpr int kUidLength = 16;
inline constexpr int kScanNumberPos = 38; // refresh unit: product type; exhaust box: mode (2 digits)
inline constexpr int kScanLetterPos = 40; // country code, box mode letter or heating/cooling character
inline constexpr int kScanTypePos = 41;   // fan type or box type
inline constexpr int kScanStatePos = 42;
inline constexpr int kScanSitePos = 43;
inline constexpr int kScanGroupPos = 46;
inline constexpr int kScanIdPos = 47;
// EEPROM answer by UID ("UIE"): address and value after the UID.
inline constexpr int kUieAddressPos = 42;
inline constexpr int kUieValuePos = 45;

// --- Addresses and device memory ---------------------------------------------------------------

// Sites and ids are three digits: 0..999.
inline constexpr int kMaxSite = 999;
inline constexpr int kMaxId = 999;
// The one-second ageing covers sites 0..98 and ids 0..254 only; devices above never age out.
inline constexpr int kMaxAgedSite = 98;
inline constexpr int kMaxAgedId = 254;
// The console's grids show ids 1..254 of one site.
inline constexpr int kMinGridId = 1;
inline constexpr int kMaxGridId = 254;
// A device's EEPROM: addresses 0..1023.
inline constexpr int kEepromSize = 1024;

// --- Device lifetime ---------------------------------------------------------------------------

// Seconds a device stays known after its last frame: every frame sets nAliveTime to this.
inline constexpr int kAliveTime = 3600;
// The grids show a device while its nAliveTime is above this (so it leaves 3590 s after its last frame).
inline constexpr int kShownAboveAliveTime = 10;

// --- UID list ----------------------------------------------------------------------------------

// sIDDATA holds entries 1..199; entry 0 is never used.
inline constexpr int kUidEntries = 200;

// --- Log memos ---------------------------------------------------------------------------------

// ComLog, the console memos Memo1 and Memo3, and the conversion errors in ComInfo are cleared as soon
// as they hold more lines than this.
inline constexpr int kLogMemoLines = 2000;
// The communication window's traffic memo is cleared beyond this many lines.
inline constexpr int kComMemoLines = 10000;

// --- Values ------------------------------------------------------------------------------------

// Refresh unit running modes read back from address "027".
inline constexpr int kFineTuningMode = 11;
inline constexpr int kNormalMode = 2;

} // namespace veltrix::protocol
