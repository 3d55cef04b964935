/*
 * Drives the simulator's operator console with text commands against a two-device network loaded
 * from scenario text, and checks each reply together with the network state it leaves behind. A
 * button press shows in the list and in the device's UID answer. Switching a device off silences
 * it until it is switched on again. Fault settings apply all together or not at all. Unknown
 * names, unknown commands and blank input each get their own reply, and quit only raises a flag
 * that the caller reads.
 */
#include "sim/sim_console.h"

#include "link/frame.h"
#include "sim/answer_cut.h"
#include "sim/sim_network.h"

#include <gtest/gtest.h>

using namespace veltrix;
using namespace veltrix::sim;

TEST(SimConsole, OperatorCommandsChangeTheNetworkAndReplyWhatTheyDid) {
    VirtualClock clock;
    SimNetwork net(clock);
    const ScenarioResult r = parseScenario(QStringLiteral("[Hall unit]\nkind=VNU\nuid=1000000000000001\n"
                                                          "[Box]\nkind=EXH\nuid=2000000000000001\n"));
    ASSERT_TRUE(r.scenario) << qPrintable(r.error);
    net.load(*r.scenario);
    // The second argument is nullptr, which is why the unplug command further down answers that
    // the module is not plugged in.
    SimConsole console(net, nullptr);

    EXPECT_EQ(console.execute("press hall unit"), "button pressed: hall unit");
    EXPECT_TRUE(console.execute("list").contains("VNU 1000000000000001 ------- coupled=0 button=1"));
    // After the press, the first UID answer that the unit gives reports state '2'.
    EXPECT_EQ(test::AnswerCut(net.answersTo(frame::byUid("1000000000000001", "UID")).value(0)).state(), '2');

    EXPECT_EQ(console.execute("off 2000000000000001"), "2000000000000001 off");
    EXPECT_TRUE(net.answersTo(frame::byUid("2000000000000001", "RST")).isEmpty());
    EXPECT_TRUE(console.execute("list").contains("OFF \"Box\""));
    console.execute("on box");
    EXPECT_EQ(net.answersTo(frame::byUid("2000000000000001", "RST")).size(), 1);

    EXPECT_TRUE(
        console.execute("fault drop=0.5 answerFromAttempt=2").contains("drop=0.5 answerFromAttempt=2"));
    EXPECT_DOUBLE_EQ(net.faults().dropRate, 0.5);
    // A bad setting changes nothing, not even the good ones before it.
    EXPECT_EQ(console.execute("fault corrupt=0.1 drop=2"), "not changed: drop: a share 0..1");
    EXPECT_DOUBLE_EQ(net.faults().corruptRate, 0.0);
    EXPECT_DOUBLE_EQ(net.faults().dropRate, 0.5);

    EXPECT_EQ(console.execute("press nobody"), "no such device: nobody");
    EXPECT_EQ(console.execute("unplug"), "the module is not plugged in");
    EXPECT_TRUE(console.execute("jump").startsWith("unknown command: jump"));
    // Blank input yields an empty reply rather than an unknown-command reply.
    EXPECT_EQ(console.execute("   "), "");
    EXPECT_FALSE(console.quitRequested());
    console.execute("quit");
    EXPECT_TRUE(console.quitRequested());
}
