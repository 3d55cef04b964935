// The phases' buttons and "Start" run to their end and colour their status panels, on virtual time
// with the radio module not connected, so that every step fails after its attempts.
#include "project/project_records.h"
#include "support/app_harness.h"

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

const QString kUnit = QStringLiteral("1024000000000101");
const QString kBox = QStringLiteral("2048000000000201");

struct PhasePanels : ::testing::Test, test::AppHarness {
    PhasePanels() {
        app.shell().FormCreate();
        clock.advance(1000); // the start-up begins with an empty project
        // One refresh unit and one exhaust box, packed and listed as the upload page has them.
        RFPROUDUCTCONFIGURATION& rf = app.project().RFConfig;
        rf.Toestel[0].sSerialNr = kUnit;
        rf.Toestel[0].sSite = QStringLiteral("3");
        rf.Toestel[0].sGroup = QStringLiteral("a");
        rf.Toestel[0].sID = QStringLiteral("1");
        rf.ExhBox[0].sSerialNr = kBox;
        rf.ExhBox[0].sSite = QStringLiteral("3");
        rf.ExhBox[0].sGroup = QStringLiteral("q");
        rf.ExhBox[0].sID = QStringLiteral("9");
        app.projectPages().boxes.ListSerialNumbers.setItems({kUnit, kBox});
    }
    UploadPageModel& upload = app.commissioningPages().upload;
    FineTuningPagesModel& fine = app.commissioningPages().fineTuning;
    // Presses the button and lets virtual time pass until the run is over (its button is enabled again).
    void run(Field& button) {
        ASSERT_TRUE(app.windows().main.trigger(button, Event::Click)) << button.name().toStdString();
        for (int second = 0; second < 3600 && !button.enabled(); ++second)
            clock.advance(1000);
        ASSERT_TRUE(button.enabled()) << button.name().toStdString() << " still running after an hour";
    }
};

TEST_F(PhasePanels, EachPhaseButtonColoursItsPanelRedWhenItsStepsFail) {
    const std::pair<Field*, Field*> phases[] = {{&upload.btnConnectAllDevicesToRF, &upload.pconnectall},
                                                {&upload.btnSetQnomViaRF, &upload.psetqnom},
                                                {&upload.btnSetBoxTypeViaRF, &upload.psetboxtype},
                                                {&upload.btnAddRefUnitsToBoxes, &upload.paddrefunits},
                                                {&fine.btnSetDevicesIntoFineTuning, &fine.pfinetuning},
                                                {&fine.btnStopFineTuning, &fine.pnormalmode}};
    for (const auto& [button, panel] : phases) {
        panel->setColor(QStringLiteral("white"));
        run(*button);
        EXPECT_EQ(panel->color(), "red") << button->name().toStdString();
    }
}

TEST_F(PhasePanels, StartRunsAllFourPhasesAndColoursTheirPanels) {
    run(upload.Start);
    for (Field* panel : {&upload.pconnectall, &upload.psetqnom, &upload.psetboxtype, &upload.paddrefunits})
        EXPECT_EQ(panel->color(), "red") << panel->name().toStdString();
    // The modes are not part of "Start": their panels stay as "Start" left them.
    EXPECT_EQ(fine.pfinetuning.color(), "white");
    EXPECT_EQ(fine.pnormalmode.color(), "white");
    const QStringList log = upload.RFLog.items();
    EXPECT_TRUE(log.contains(QStringLiteral("Starting to set ref unit Q nom value : ")));
    EXPECT_TRUE(log.contains(QStringLiteral("Starting to set exhbox type : ")));
    EXPECT_TRUE(log.contains(QStringLiteral("First clearing exhbox : ")));
}

} // namespace
