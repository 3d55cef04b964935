#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace veltrix::sim {

// The three kinds of device on the air, with the type code each puts in its frames.
enum class DeviceKind { RefreshUnit, ExhaustBox, HeatingCooling };
QString kindCode(DeviceKind kind); // "VNU", "EXH", "HKC"
QString kindName(DeviceKind kind); // "refresh unit", "exhaust box", "heating/cooling unit"
// Accepts the type code or the name, without regard to case.
bool parseKind(const QString& text, DeviceKind* kind);

// Memory cells the program reads and writes.
namespace cell {
constexpr int ManualVentilationTime = 8;
constexpr int MinimumFlow = 20;
constexpr int NominalFlow = 21;
constexpr int MaximumFlow = 22;
constexpr int RunningMode = 27; // 2 normal, 11 fine-tuning
constexpr int BoxType = 262;    // 1, 2, 3 for the box types 250, 350, 450
constexpr int Count = 1024;
} // namespace cell

// A refresh unit as an exhaust box lists it: group letter and id.
struct UnitRef {
    QChar group;
    int id = 0;
    bool operator==(const UnitRef&) const = default;
};

// One simulated device: its identity, its SGI address, its button, its memory and the values its
// status answers report. Plain data; SimNetwork gives it its behaviour.
struct SimDevice {
    DeviceKind kind = DeviceKind::RefreshUnit;
    QString label; // the scenario's name for it
    QString uid = QStringLiteral("0000000000000000");

    // Identity reported in the scan answer.
    int productType = 4;                    // refresh unit: 1 "manual", 4 "man co2", ...
    int country = 0;                        // refresh unit: 0 "BE", 1 "NL", ...
    int fanType = 0;                        // refresh unit
    QString boxMode = QStringLiteral("05"); // exhaust box: mode number
    QChar boxModeLetter = QLatin1Char('A'); // exhaust box: operating mode letter
    QChar hkcScanChar = QLatin1Char('0');   // heating/cooling unit

    // SGI address; a device that is not coupled reports site 000, group A, id 000.
    bool coupled = false;
    int site = 0;
    QChar group = QLatin1Char('A');
    int id = 0;

    // Powered and in range; a device that is not present answers nothing.
    bool present = true;

    // Button: pressed at buttonPressedAtMs (-1: not pressed); the press is reported until it has been
    // carried by a scan answer and the hold time has passed.
    qint64 buttonPressedAtMs = -1;
    bool buttonReported = false;

    std::map<int, int> cells; // memory; absent cells read 0

    // Refresh unit status.
    QChar ventilationMode = QLatin1Char('A'); // "O", "A", "B", "0".."5"
    int co2Level = 650;
    int remoteCo2Level = 0;
    bool useRemoteCo2 = false;
    double outsideAir = 12.5;
    double avgWaterTemp = 35.0;
    bool filterToBeCleaned = false;
    int errorCode = 0;
    bool frostProtection = false;

    // Exhaust box status and unit list.
    double averageRh = 55.0;
    double remoteRh1 = 0, remoteRh2 = 0;
    double airTemp = 21.5;
    int dipMode = 1;
    int unitCapacity = 20;
    std::vector<UnitRef> units;

    // Heating/cooling unit status.
    QChar hkcMode = QLatin1Char('O'); // "H", "C", "O"
    int hkcLevel = 0;
    double roomTemp = 21.0;
    double waterTemp1 = 45.0;
    double waterTemp2 = 38.0;
    int fourPipe = 2; // 2 or 4

    int cellValue(int address) const;
    void setCell(int address, int value);

    QString siteText() const; // "000" while not coupled
    QString idText() const;
    QChar groupChar() const;
    // The state character of the scan answer: "0".."3" from the coupled and button bits.
    QChar stateChar(bool button) const;
    // Nominal, minimum and maximum flows and the flow the unit runs at now.
    int currentFlow() const;
    // Box type as the program names it: 250, 350, 450 (0 when unknown).
    int boxTypeFlow() const;
};

} // namespace veltrix::sim
