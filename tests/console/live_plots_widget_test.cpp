// The live plots window as a technician uses it: a tick in the list follows the device, the arrow keys
// step the interval, and a status answer of a device followed draws a point in its quantities' charts.
#include "console/ui/live_plots_window.h"
#include "link/answer_frames.h"
#include "shell/application.h"
#include "support/app_harness.h"
#include "support/widget_helpers.h"

#include <QChart>
#include <QChartView>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace veltrix;
using namespace veltrix::test::answers;

namespace {

struct LivePlotsView : ::testing::Test, test::AppHarness {
    LivePlots& plots = app.livePlots();
    ui::LivePlotsWindow window{plots};

    LivePlotsView() {
        app.decoder().DecodeData(refScan("1024000000000105", "1", 2, "A", 5));
        app.decoder().DecodeData(exhScan("2048000000000207", "1", 2, "D", 7));
        window.show();
    }
};

} // namespace

TEST_F(LivePlotsView, ATickFollowsTheDeviceAndItsStatusIsDrawn) {
    auto* list = test::child<QListWidget>(&window, "plotDevices");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "Refresh unit 002 A 005");
    EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
    list->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(plots.devices()[0].chosen);
    // Chosen by the logic: the box is ticked.
    plots.setChosen(1, true);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);

    l.link.setConnected(false); // nothing on the air: the answer below comes as if polled
    plots.start();
    ASSERT_TRUE(plots.running());
    app.decoder().DecodeData(refStatus(2, "A", 5, 'A'));
    int unitLines = 0;
    for (QChartView* view : window.findChildren<QChartView*>())
        for (QAbstractSeries* s : view->chart()->series())
            if (s->name() == "VNU 2 A5") unitLines += static_cast<QLineSeries*>(s)->count();
    EXPECT_EQ(unitLines, 3) << "flow, CO2 and temperature";
    plots.stop();
}

TEST_F(LivePlotsView, TheArrowKeysStepTheIntervalWithinItsRange) {
    auto* interval = test::child<QLineEdit>(&window, "plotInterval");
    plots.model().plotInterval.setText("2,5");
    QTest::keyClick(interval, Qt::Key_Up);
    EXPECT_EQ(interval->text(), "3");
    plots.model().plotInterval.setText("1");
    QTest::keyClick(interval, Qt::Key_Down);
    EXPECT_EQ(interval->text(), "1");
}
