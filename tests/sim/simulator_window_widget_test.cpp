/*
 * Drives the simulator window against a simulated network on a virtual clock, with scripted
 * answers standing in for the confirmation dialog. The window reads and changes the same
 * SimNetwork, PtyModule and DeviceMemoryFile that the test holds. Each check therefore goes both
 * ways: a click in the window is checked in what the network answers, and a frame sent to the
 * network is checked in the window's table. The three tests cover listing and pressing a device,
 * unplugging and plugging the module under its link path, and a confirmed reset that also deletes
 * the saved device memory.
 */
#include "sim/ui/simulator_window.h"

#include "app/dialogs.h"
#include "link/frame.h"
#include "sim/answer_cut.h"
#include "sim/device_memory.h"
#include "sim/pty_module.h"
#include "sim/sim_device_model.h"
#include "sim/sim_network.h"

#include "support/temp_folder.h"

#include <QFileInfo>
#include <QLabel>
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
    PtyModule module(net, clock); // not plugged in: the devices are listed all the same
    DeviceMemoryFile memory(net, clock);
    ScriptedDialogs dialogs;
    ui::SimulatorWindow window(net, module, memory, dialogs);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Simulator");

    QAbstractItemModel* model = window.table()->model();
    ASSERT_EQ(model->rowCount(), 2);
    // Looks a column up by its header text, so the checks do not depend on column order. For an
    // unknown header it records a failure and returns an empty string, so the remaining checks
    // still run.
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
    // The scenario's site=2, group=D and id=7 appear zero-padded to three digits, so the three
    // cells join to "002" + "D" + "007".
    EXPECT_EQ(cell(1, "Site") + cell(1, "Group") + cell(1, "ID"), "002D007");
    EXPECT_TRUE(cell(1, "Mode").contains("type 350"));

    auto* press = window.findChild<QPushButton*>("btnSimPressButton");
    ASSERT_NE(press, nullptr);
    // The press button works on the selected row, so it stays disabled until a row is selected.
    EXPECT_FALSE(press->isEnabled()); // nothing selected
    window.table()->selectRow(0);
    ASSERT_TRUE(press->isEnabled());
    QTest::mouseClick(press, Qt::LeftButton);
    EXPECT_EQ(cell(0, "Button"), "pressed");
    // The press must reach the device itself and not only the table: its answer to a UID request
    // carries state '2'.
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
    // A device that is powered off answers nothing, so the list of answers is empty rather than
    // holding an error frame.
    EXPECT_TRUE(net.answersTo(frame::byUid("1000000000000001", "UID")).isEmpty());
}

TEST(SimulatorWindow, UnplugAndPlugTakeTheModuleAwayAndBringItBackUnderItsPath) {
    test::TempFolder dir;
    VirtualClock clock;
    SimNetwork net(clock);
    PtyModule module(net, clock);
    const QString link = dir.file("veltrix-sim-module");
    module.setLinkPath(link);
    QString error;
    ASSERT_TRUE(module.open(&error)) << qPrintable(error);
    DeviceMemoryFile memory(net, clock);
    ScriptedDialogs dialogs;
    ui::SimulatorWindow window(net, module, memory, dialogs);
    window.show();
    auto* unplug = window.findChild<QPushButton*>("btnSimUnplug");
    auto* plug = window.findChild<QPushButton*>("btnSimPlug");
    auto* where = window.findChild<QLabel*>("lblSimModule");
    ASSERT_TRUE(unplug && plug && where);
    EXPECT_EQ(unplug->text(), "Unplug");
    EXPECT_EQ(plug->text(), "Plug");
    EXPECT_TRUE(unplug->isEnabled());
    EXPECT_FALSE(plug->isEnabled());
    EXPECT_TRUE(where->text().contains(link)) << qPrintable(where->text());
    // The pty path is read while the module is open so it can be checked in the label; plugging it
    // back in gets a fresh pty.
    const QString firstPty = module.ptyPath();
    EXPECT_TRUE(where->text().contains(firstPty)) << qPrintable(where->text());

    QTest::mouseClick(unplug, Qt::LeftButton);
    EXPECT_FALSE(module.isOpen());
    EXPECT_FALSE(QFileInfo(link).isSymLink()); // gone, as a pulled module's device node
    EXPECT_FALSE(unplug->isEnabled());
    EXPECT_TRUE(plug->isEnabled());
    EXPECT_FALSE(where->text().contains(link));

    QTest::mouseClick(plug, Qt::LeftButton);
    ASSERT_TRUE(module.isOpen());
    EXPECT_EQ(module.path(), link);
    // After plugging back in, the same link path exists again and points at the module's current
    // pty.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), module.ptyPath());
    EXPECT_TRUE(unplug->isEnabled());
    EXPECT_FALSE(plug->isEnabled());
    EXPECT_TRUE(where->text().contains(link));

    // Closing only hides it; it comes back when the program asks for it.
    window.close();
    EXPECT_FALSE(window.isVisible());
    // The window is closed, not destroyed, so reopen() can show the same object again.
    window.reopen();
    EXPECT_TRUE(window.isVisible());
}

TEST(SimulatorWindow, ResetAsksAndPutsTheDevicesBackToTheirFactoryState) {
    test::TempFolder dir;
    VirtualClock clock;
    SimNetwork net(clock);
    const ScenarioResult r =
        parseScenario(QStringLiteral("[Hall unit]\nkind=VNU\nuid=1000000000000001\nqnom=95\n"));
    ASSERT_TRUE(r.scenario) << qPrintable(r.error);
    net.load(*r.scenario);
    PtyModule module(net, clock);
    DeviceMemoryFile memory(net, clock);
    const QString path = dir.file("simulator.ini");
    memory.open(path);
    ScriptedDialogs dialogs;
    ui::SimulatorWindow window(net, module, memory, dialogs);
    window.show();

    // What an upload wrote, saved for the next start.
    net.answersTo(frame::byUid("1000000000000001", "WDA1003A001"));
    net.answersTo(frame::byUid("1000000000000001", "WEE021125"));
    ASSERT_TRUE(memory.save());
    ASSERT_TRUE(QFileInfo::exists(path));
    const SimDevice& unit = *net.device("1000000000000001");

    auto* reset = window.findChild<QPushButton*>("btnResetSimulation");
    ASSERT_NE(reset, nullptr);
    EXPECT_TRUE(reset->isEnabled()); // no device needs to be selected
    // Tab focus lets the keyboard reach the button, which the space-bar press further down relies
    // on.
    EXPECT_TRUE(reset->focusPolicy() & Qt::TabFocus);
    auto* status = window.findChild<QLabel*>("lblSimStatus");
    ASSERT_NE(status, nullptr);

    // "No" keeps everything.
    dialogs.answer = false;
    QTest::mouseClick(reset, Qt::LeftButton);
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_TRUE(
        dialogs.asked.at(0).startsWith("Simulator: Put every simulated device back to its factory state?"))
        << qPrintable(dialogs.asked.at(0));
    EXPECT_TRUE(unit.coupled);
    // After "No", the value written earlier (125) stays in place instead of the scenario's qnom of
    // 95.
    EXPECT_EQ(unit.cellValue(cell::NominalFlow), 125);
    EXPECT_TRUE(QFileInfo::exists(path));

    // "Yes", from the keyboard: the factory state, and no memory for the next start.
    dialogs.answer = true;
    reset->setFocus();
    // Space activates a focused QPushButton, so this takes the same path as a mouse click,
    // including the question.
    QTest::keyClick(reset, Qt::Key_Space);
    ASSERT_EQ(dialogs.asked.size(), 2);
    // The device is looked up again after the reset rather than reusing the earlier reference.
    const SimDevice& after = *net.device("1000000000000001");
    EXPECT_FALSE(after.coupled);
    EXPECT_EQ(after.siteText(), "000");
    EXPECT_EQ(after.cellValue(cell::NominalFlow), 95);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(status->text(), "Every simulated device is back to its factory state");
    // This reads the column by its SimDeviceModel index rather than by header, to confirm the
    // table follows the reset too.
    EXPECT_EQ(window.table()->model()->index(0, SimDeviceModel::Coupled).data().toString(), "no");
}
