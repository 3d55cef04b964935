#pragma once

// The demo dwelling the upload benches run: the shipped demo scenario and the project a technician
// would enter for it. One unit per room, the bathroom box extracting from the living room and the
// kitchen (246 m3/h: type 1), the attic box from the bedrooms and the office (300 m3/h: type 2). The
// Q nom and box-type steps are confirmed by what the console shows, which keeps the previous device's
// answer until the next one comes: with Q noms that all differ and boxes of two types, every step
// waits for its own device's answer.
#include "app/clock.h"
#include "app/dialogs.h"
#include "app/launcher.h"
#include "link/memory_serial_port.h"
#include "project/project_records.h"
#include "shell/application.h"
#include "sim/scenario.h"
#include "sim/sim_network.h"
#include "support/framed_port.h"

#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace veltrix::bench {

struct DemoRoom {
    const char* name;
    float flow;
    const char* unit; // the unit's label in the demo scenario
    int box;
};
inline const DemoRoom kRooms[] = {
    {"Living room", 150, "Living room unit", 0}, {"Kitchen", 96, "Kitchen unit", 0},
    {"Bedroom 1", 88, "Bedroom 1 unit", 1},      {"Bedroom 2", 80, "Bedroom 2 unit", 1},
    {"Bedroom 3", 72, "Bedroom 3 unit", 1},      {"Office", 60, "Office unit", 1},
};
inline const char* const kBoxes[] = {"Bathroom box", "Attic box"};
constexpr int kSite = 5;

// The shipped demo scenario; a bench cannot go on without it.
inline sim::Scenario demoScenario() {
    const sim::ScenarioResult r = sim::demoScenario();
    if (!r.scenario) {
        std::fprintf(stderr, "demo scenario: %s\n", qPrintable(r.error));
        std::exit(2);
    }
    return *r.scenario;
}

// The demo's device of that label.
inline sim::SimDevice& deviceOf(sim::SimNetwork& net, const char* label) {
    sim::SimDevice* d = net.device(QLatin1String(label));
    if (!d) {
        std::fprintf(stderr, "the demo scenario has no device \"%s\"\n", label);
        std::exit(2);
    }
    return *d;
}

// Enters the demo project and packs it for the upload as turning the wizard to the upload page does.
inline void buildDemoProject(Application& app, sim::SimNetwork& net) {
    Project& p = app.project();
    app.windows().frame.dspProjectNaam.setText(QStringLiteral("Demo"));
    p.nSiteNr = kSite;
    QStringList rooms;
    int boxRooms[std::size(kBoxes)] = {};
    for (std::size_t r = 0; r < std::size(kRooms); ++r) {
        RUIMTES& room = p.Ruimte[r];
        room.sRuimteNaam = QLatin1String(kRooms[r].name);
        room.fQTheroretical = kRooms[r].flow;
        room.Toestel[0].sSerialNr = deviceOf(net, kRooms[r].unit).uid;
        rooms << room.sRuimteNaam;
        const int b = kRooms[r].box;
        p.ExhBox[std::size_t(b)].Ruimte[std::size_t(boxRooms[b]++)] = room;
    }
    QStringList boxes;
    for (std::size_t b = 0; b < std::size(kBoxes); ++b) {
        p.ExhBox[b].sSerialNr = deviceOf(net, kBoxes[b]).uid;
        boxes << QStringLiteral("EXH-Box %1").arg(b + 1);
    }
    app.projectPages().rooms.Rooms.setItems(rooms);
    app.projectPages().boxes.ExhBoxes.setItems(boxes);
    app.windows().frame.Wizzard.setIndex(3);
}

// The program on the demo devices in virtual time, through an in-memory port, with the demo project
// entered and the upload page up: every device answers after `delayMs`, nothing is lost.
struct DemoRig {
    QTemporaryDir dir;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    Application app{clock, Folders::fromStart(dir.path()), dialogs, launcher};
    MemorySerialPort port;
    sim::SimNetwork net{clock};
    test::FramedPort cutter{port, app.session().seq};

    explicit DemoRig(int delayMs) {
        sim::Scenario scenario = demoScenario();
        scenario.faults = {}; // nothing lost, damaged, split or repeated
        scenario.faults.answerDelayMs = delayMs;
        scenario.faults.answerSpacingMs = 0;
        net.load(scenario);
        net.attach(port);
        port.open(QStringLiteral("mem"), {});
        app.link().link.setPort(&port);
        app.link().link.setConnected(true);
        app.session().folders.create();
        app.shell().FormCreate();
        clock.advance(1000); // the start-up work
        buildDemoProject(app, net);
        clock.advance(0);
    }
};

} // namespace veltrix::bench
