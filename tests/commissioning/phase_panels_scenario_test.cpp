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
        f("ListSerialNumbers").setItems({kUnit, kBox});
    }
    Field& f(const char* name) { return s.main[QLatin1String(name)]; }
    // Presses the button and lets virtual time pass until the run is over (its button is enabled again).
    void run(const char* button) {
        ASSERT_TRUE(s.main.trigger(QLatin1String(button) + QStringLiteral("Click"))) << button;
        for (int second = 0; second < 3600 && !f(button).enabled(); ++second)
            clock.advance(1000);
        ASSERT_TRUE(f(button).enabled()) << button << " still running after an hour";
    }
};

TEST_F(PhasePanels, EachPhaseButtonColoursItsPanelRedWhenItsStepsFail) {
    const std::pair<const char*, const char*> phases[] = {
        {"btnConnectAllDevicesToRF", "pconnectall"},    {"btnSetQnomViaRF", "psetqnom"},
        {"btnSetBoxTypeViaRF", "psetboxtype"},          {"btnAddRefUnitsToBoxes", "paddrefunits"},
        {"btnSetDevicesIntoFineTuning", "pfinetuning"}, {"btnStopFineTuning", "pnormalmode"}};
    for (const auto& [button, panel] : phases) {
        f(panel).setColor(QStringLiteral("white"));
        run(button);
        EXPECT_EQ(f(panel).color(), "red") << button;
    }
}

TEST_F(PhasePanels, StartRunsAllFourPhasesAndColoursTheirPanels) {
    run("Start");
    for (const char* panel : {"pconnectall", "psetqnom", "psetboxtype", "paddrefunits"})
        EXPECT_EQ(f(panel).color(), "red") << panel;
    // The modes are not part of "Start": their panels stay as "Start" left them.
    EXPECT_EQ(f("pfinetuning").color(), "white");
    EXPECT_EQ(f("pnormalmode").color(), "white");
    const QStringList log = f("RFLog").items();
    EXPECT_TRUE(log.contains(QStringLiteral("Starting to set ref unit Q nom value : ")));
    EXPECT_TRUE(log.contains(QStringLiteral("Starting to set exhbox type : ")));
    EXPECT_TRUE(log.contains(QStringLiteral("First clearing exhbox : ")));
}

} // namespace
