#pragma once

#include "link/memory_serial_port.h"
#include "sim/scenario.h"
#include "sim/sim_network.h"
#include "support/app_harness.h"
#include "support/framed_port.h"

#include <gtest/gtest.h>

namespace veltrix::test {

// The whole logic with the simulated radio network behind an in-memory port, on virtual time: what
// the program writes is heard by the scenario's devices, their answers are cut into frames and
// decoded as from a real module. The start-up has run.
struct SimHarness : AppHarness {
    MemorySerialPort port;
    sim::SimNetwork net{clock};
    FramedPort cutter{port, s.seq};

    // A command still waiting at the end unwinds now, while the port it would write to still exists.
    ~SimHarness() {
        l.link.setPort(nullptr);
        s.seq.close();
    }

    void startWith(const sim::Scenario& scenario) {
        net.load(scenario);
        net.attach(port);
        port.open(QStringLiteral("mem"), {});
        l.link.setPort(&port);
        l.link.setConnected(true);
        app.shell().FormCreate();
        clock.advance(1000);
    }
    // Fires the event of a control of any window as its view would, and lets what it started run.
    void click(Field& control, Event event = Event::Click) {
        Windows& w = app.windows();
        bool ran = false;
        for (FieldRegistry* window : {&w.main, &w.rs232, &w.form3, &w.form1, &w.bcca})
            if (window->owns(control)) ran = window->trigger(control, event);
        if (!ran) ADD_FAILURE() << "no handler for " << control.name().toStdString() << eventName(event);
        clock.advance(0);
    }
};

} // namespace veltrix::test
