#pragma once

#include "commissioning/commissioning_runs.h"
#include "project/project_records.h"
#include "shell/application.h"
#include "sim/scenario.h"
#include "support/coro.h"
#include "support/sim_harness.h"

#include <QString>

#include <functional>
#include <string>

namespace veltrix::test {

// The small dwelling that the upload tests commission: a living room and a bedroom with a refresh
// unit each, and one exhaust box extracting from both, on site 3.
inline const QString kFlatUnit1 = QStringLiteral("1024000000000101");
inline const QString kFlatUnit2 = QStringLiteral("1024000000000102");
inline const QString kFlatBox = QStringLiteral("2048000000000201");

// Its devices as they leave the factory: not coupled, the box of type 3.
inline sim::Scenario twoRoomFlatDevices() {
    const auto device = [](sim::DeviceKind kind, const char* label, const QString& uid) {
        sim::SimDevice d;
        d.kind = kind;
        d.label = QLatin1String(label);
        d.uid = uid;
        if (kind == sim::DeviceKind::ExhaustBox) d.setCell(sim::cell::BoxType, 3);
        return d;
    };
    sim::Scenario sc;
    sc.devices = {device(sim::DeviceKind::RefreshUnit, "u1", kFlatUnit1),
                  device(sim::DeviceKind::RefreshUnit, "u2", kFlatUnit2),
                  device(sim::DeviceKind::ExhaustBox, "box", kFlatBox)};
    return sc;
}

// Its rooms and box in the project.
inline void fillTwoRoomFlat(Project& p) {
    p.nSiteNr = 3;
    p.Ruimte[0].sRuimteNaam = QStringLiteral("Living");
    p.Ruimte[0].fQTheroretical = 150;
    p.Ruimte[0].Toestel[0].sSerialNr = kFlatUnit1;
    p.Ruimte[1].sRuimteNaam = QStringLiteral("Bed");
    p.Ruimte[1].fQTheroretical = 72;
    p.Ruimte[1].Toestel[0].sSerialNr = kFlatUnit2;
    p.ExhBox[0].sSerialNr = kFlatBox;
    p.ExhBox[0].Ruimte[0] = p.Ruimte[0];
    p.ExhBox[0].Ruimte[1] = p.Ruimte[1];
}

// The wizard's lists as the project gives them, and the upload page shown: the page change packs the
// project for the upload.
inline void showUploadPage(Application& app) {
    app.projectPages().rooms.Rooms.setItems({QStringLiteral("Living"), QStringLiteral("Bed")});
    app.projectPages().boxes.ExhBoxes.setItems({QStringLiteral("EXH-Box 1")});
    app.windows().frame.Wizzard.setIndex(3);
}

// The flat on the simulated network, started and with the project filled in under a name, and every
// frame its devices hear recorded: what the upload run scenarios start from. Each then shows the
// upload page (showUploadPage()) once it has done what it needs before the packing.
struct TwoRoomFlatRun : SimHarness {
    Project& p = app.project();
    CommissioningRuns& runs = app.commissioning();
    UploadPageModel& upload = app.commissioningPages().upload;
    FineTuningPagesModel& fine = app.commissioningPages().fineTuning;
    QStringList heard;

    explicit TwoRoomFlatRun(const QString& projectName) {
        s.folders.create();
        startWith(twoRoomFlatDevices());
        QObject::connect(&net, &sim::SimNetwork::frameReceived, [this](const QString& f) { heard << f; });
        // Two units in two rooms, one box extracting from both.
        app.windows().frame.dspProjectNaam.setText(projectName);
        fillTwoRoomFlat(p);
    }
    void showUploadPage() {
        test::showUploadPage(app);
        clock.advance(0);
    }
    QStringList log() const { return upload.RFLog.items(); }
    // Runs "Start" to its end; `then` is called once, when the log takes a line that `at` accepts
    // (before the run goes on). `moment` names it when it never comes.
    void start(const std::function<bool(const QString&)>& at, const std::function<void()>& then,
               const std::string& moment = "the moment") {
        bool done = false;
        const QMetaObject::Connection hook =
            QObject::connect(&upload.RFLog, &Field::appended, [&](const QString& line) {
                if (done || !at(line)) return;
                done = true;
                then();
            });
        const auto run = test::start(runs.StartClick());
        for (qint64 t = 0; t < 1'200'000 && !run.done(); t += 100)
            clock.advance(100);
        QObject::disconnect(hook);
        ASSERT_TRUE(run.done());
        ASSERT_TRUE(done) << moment << " never came";
    }
};

} // namespace veltrix::test
