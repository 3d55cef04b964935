#pragma once

#include "sim/sim_device.h"

#include <QString>

#include <optional>
#include <vector>

namespace veltrix {
class IniFile;
}

namespace veltrix::sim {

// How the simulated air behaves: answer timing and the faults a scenario injects. Every random
// choice comes from one generator seeded with `seed`, so a run repeats exactly.
struct Faults {
    int answerDelayMs = 40;      // from the end of the PC's frame to the first answer
    int answerSpacingMs = 25;    // between the answers to one frame
    double dropRate = 0.0;       // share of answers lost on the air (0..1)
    int answerFromAttempt = 1;   // a frame is heard only from its N-th identical repetition on
    int attemptWindowMs = 10000; // repetitions further apart than this start the count again
    double noiseRate = 0.0;      // share of answers preceded by noise bytes
    int noiseBytes = 6;          // how many noise bytes at most
    double corruptRate = 0.0;    // share of answers with one character damaged
    int splitPieces = 1;         // each answer is written in this many pieces
    int splitGapMs = 5;          // time between the pieces
    unsigned seed = 1;
};

// A simulated installation: its devices, its faults, the module's line speed.
struct Scenario {
    QString name;
    std::vector<SimDevice> devices;
    Faults faults;
    int baudRate = 38400;
    bool paced = false; // the pty module writes at the byte rate of baudRate
    int buttonHoldMs = 5000;
};

// Scenario files are INI files: [scenario] (name, baud, paced, buttonHoldMs), [faults] (the Faults
// fields by name) and one section per device, its section name being the device's label. A reading
// problem is a value: the text says what and where.
struct ScenarioResult {
    std::optional<Scenario> scenario;
    QString error;
};
ScenarioResult parseScenario(const QString& text);
ScenarioResult loadScenario(const QString& path);
// The demo installation built into the program (one dwelling and two neighbours).
ScenarioResult demoScenario();
QString demoScenarioPath(); // its resource path
// Reads the faults of a [faults] section over the given defaults (the simulator's "fault" command too).
Faults readFaults(const IniFile& ini, const QString& section, Faults faults, QString* error);
// Applies one "key=value" fault setting; false with *error set when key or value is not known.
bool setFault(Faults& faults, const QString& key, const QString& value, QString* error);

} // namespace veltrix::sim
