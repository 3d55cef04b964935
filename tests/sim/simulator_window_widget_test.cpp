#include "sim/ui/simulator_window.h"

#include "link/frame.h"
#include "sim/answer_cut.h"
#include "sim/sim_network.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace veltrix;
using namespace veltrix::sim;

TEST(SimulatorWindow, ListsTheDevicesAndPressesTheSelectedDevicesButton) {
    VirtualClock clock;
    SimNetwork net(clock);
    const ScenarioResult r =
        parseScenario(QStringLiteral("[Hall unit]\nkind=VNU\nuid=1000000000000001\nqnom=95\n"
                                     "[Neighbour box]\nkind=EXH\nuid=2000000000000001\n"
                                     "coupled=1\nsite=2\ngroup=D\nid=7\nboxType=2\n"));
    ASSERT_TRUE(r.scenario) << qPrintable(r.error);
    net.load(*r.scenario);
    ui::SimulatorWindow window(net, QStringLiteral("/dev/pts/9"));
    window.show();
    EXPECT_EQ(window.windowTitle(), "Simulator");

    QAbstractItemModel* model = window.table()->model();
    ASSERT_EQ(model->rowCount(), 2);
    auto cell = [&](int row, const char* header) {
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal).toString() == header)
                return model->index(row, c).data().toString();
        ADD_FAILURE() << "no column " << header;
        return QString();
    };
    EXPECT_EQ(cell(0, "UID"), "1000000000000001");
    EXPECT_EQ(cell(0, "Coupled"), "no");
    EXPECT_EQ(cell(0, "Q nom"), "95");
    EXPECT_EQ(cell(1, "Site") + cell(1, "Group") + cell(1, "ID"), "002D007");
    EXPECT_TRUE(cell(1, "Mode").contains("type 350"));

    auto* press = window.findChild<QPushButton*>("btnSimPressButton");
    ASSERT_NE(press, nullptr);
    EXPECT_FALSE(press->isEnabled()); // nothing selected
    window.table()->selectRow(0);
    ASSERT_TRUE(press->isEnabled());
    QTest::mouseClick(press, Qt::LeftButton);
    EXPECT_EQ(cell(0, "Button"), "pressed");
    const QStringList scan = net.answersTo(frame::byUid("1000000000000001", "UID"));
    EXPECT_EQ(test::AnswerCut(scan.value(0)).state(), '2');

    // A coupling made over the air shows at once.
    net.answersTo(frame::byUid("1000000000000001", "WDA1001A011"));
    EXPECT_EQ(cell(0, "Coupled"), "yes");
    EXPECT_EQ(cell(0, "Site"), "001");

    auto* power = window.findChild<QPushButton*>("btnSimPower");
    ASSERT_NE(power, nullptr);
    QTest::mouseClick(power, Qt::LeftButton);
    EXPECT_EQ(cell(0, "Power"), "off");
    EXPECT_EQ(power->text(), "Power on");
    EXPECT_TRUE(net.answersTo(frame::byUid("1000000000000001", "UID")).isEmpty());
}
