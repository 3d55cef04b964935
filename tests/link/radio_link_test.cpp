#include "link/frame.h"
#include "link/memory_serial_port.h"
#include "shell/application.h"

#include "support/temp_folder.h"

#include <QElapsedTimer>

#include "support/app_harness.h"
#include <gtest/gtest.h>

using namespace veltrix;

namespace {

struct Link : ::testing::Test, test::AppHarness {
    MemorySerialPort port;
    QList<QByteArray> writes;

    void SetUp() override {
        port.open("/dev/ttyUSB0", {});
        port.onWrite = [this](const QByteArray& b) { writes << b; };
        l.link.setPort(&port);
        FieldRegistry& m = s.main;
        m["dspSite"].setText("002");
        m["dspID"].setText("001");
        m["dspGroup"].setText("A");
        m["dspSiteEXH"].setText("003");
        m["dspIDEXH"].setText("010");
        m["dspGroupEXH"].setText("B");
        m["dspSiteHC"].setText("004");
        m["dspIDHC"].setText("005");
        m["dspGroupHC"].setText("C");
    }
    QStringList memo(FieldRegistry& r, const char* name) { return r[name].items(); }
};

} // namespace

TEST_F(Link, SendOperationsBuildFromTheirAddressEditsAndEchoOnlyWhenConnected) {
    RadioLink& l = app.link().link;
    // Not connected: nothing written, nothing echoed.
    l.SendCommandToREFUNIT("PCU999", "STA");
    l.SendCommandToHKCGROUP("PCU999", "MOF1");
    l.btnSendCommand1Click();
    EXPECT_TRUE(port.written().isEmpty());
    EXPECT_TRUE(memo(s.main, "Memo1").isEmpty());
    EXPECT_TRUE(memo(s.rs232, "ComMemo").isEmpty());

    l.setConnected(true);
    l.SendCommandToREFUNIT("PCU999", "RCL1440");
    l.SendCommandToEXHBOX("PCU999", "REA262");
    l.SendCommandToHKCUNIT("PCU999", "MH21");
    l.SendCommandToHKCGROUP("PCU999", "MOF1");
    const QStringList expected = {
        frame::withChecksum("<00002PCU999VNU001ARCL1440>"), frame::withChecksum("<00003PCU999EXH010BREA262>"),
        frame::withChecksum("<00004PCU999HKC005CMH21>"),
        frame::withChecksum("<00004PCU999HKC999CMOF1>"), // the whole group: "HKC999", then the group letter
    };
    QByteArray wire;
    for (const QString& f : expected)
        wire += frame::toWire(f);
    EXPECT_EQ(port.written(), wire);
    EXPECT_EQ(writes.size(), 4); // SendRaw: one write per frame
    EXPECT_EQ(memo(s.main, "Memo1"), expected.mid(0, 2));
    EXPECT_EQ(memo(s.main, "ComLog"), expected.mid(0, 2));
    EXPECT_EQ(memo(s.main, "Memo3"), expected.mid(2, 2));
    EXPECT_EQ(memo(s.rs232, "ComMemo"), expected);
    // The address edits go in unchecked, whatever they hold.
    s.main["dspID"].setText("7");
    l.SendCommandToREFUNIT("PCU999", "STA");
    EXPECT_EQ(memo(s.main, "Memo1").last(), frame::withChecksum("<00002PCU999VNU7ASTA>"));
}

TEST_F(Link, ConsoleSampleFramesAreSentWithTheirOwnBrackets) {
    l.link.setConnected(true);
    EXPECT_FALSE(s.main["Edit1"].enabled());
    s.main.trigger("btnSendCommand1Click");
    s.main.trigger("btnSendCommandHCClick");
    const QString e1 = QStringLiteral("<00002PCU999VNU001ARCL1440\?\?\?>");
    const QString e3 = QStringLiteral("<00002PCU999HKC004CRLC1440\?\?\?>");
    EXPECT_EQ(memo(s.main, "Memo1"), (QStringList{frame::freeText(e1), frame::freeText(e3)}));
    EXPECT_TRUE(memo(s.main, "ComLog").isEmpty());
    // Each console memo empties itself on a double click, and only itself.
    s.main["Memo3"].append("00002HKC004PCU999CMOF1");
    s.main.trigger("Memo3DblClick");
    EXPECT_TRUE(memo(s.main, "Memo3").isEmpty());
    EXPECT_EQ(memo(s.main, "Memo1").size(), 2);
    s.main.trigger("Memo1DblClick");
    EXPECT_TRUE(memo(s.main, "Memo1").isEmpty());
}

TEST_F(Link, SendFrameTimedWritesByteByByteEvenWhenNotConnected) {
    ASSERT_FALSE(l.link.bConnected());
    s.rs232["SerialCommandEdit"].setText("PCU999HKC999ZPEE");
    s.rs232.trigger("Button2Click");
    const QString f = frame::freeText("PCU999HKC999ZPEE");
    EXPECT_EQ(port.written(), frame::toWire(f));
    EXPECT_EQ(writes.size(), f.size());
    for (const QByteArray& w : writes)
        EXPECT_EQ(w.size(), 1);
    EXPECT_EQ(memo(s.rs232, "ComMemo"), QStringList{f});
    EXPECT_EQ(memo(s.main, "ComLog"), QStringList{f});

    // Without a port the frame is still echoed (the write fails silently).
    l.link.setPort(nullptr);
    l.link.SendFrameTimed("<abc>");
    EXPECT_EQ(memo(s.main, "ComLog").last(), "<abc084>");
}

TEST_F(Link, DelayPausesAfterEveryByte) {
    s.main["ckDelay"].setChecked(true);
    s.main["dspSleepTime"].setText("2");
    QElapsedTimer t;
    t.start();
    l.link.SendFrameTimed("<abc>"); // 8 bytes
    EXPECT_GE(t.elapsed(), 16);
    EXPECT_EQ(port.written(), "<abc084>");
}

TEST_F(Link, ManualCommandBoxSendsNothingWhenEmpty) {
    s.main["txtManualCommand"].setText("");
    s.main.trigger("btnSendManualCommandClick");
    EXPECT_TRUE(port.written().isEmpty());
    EXPECT_TRUE(memo(s.main, "ComLog").isEmpty());
    s.main["txtManualCommand"].setText("00002PCU999VNU001ASTA");
    s.main.trigger("btnSendManualCommandClick");
    EXPECT_EQ(port.written(), frame::toWire(frame::freeText("00002PCU999VNU001ASTA")));
    EXPECT_EQ(s.rs232["SerialCommandEdit"].text(), "00002PCU999VNU001ASTA");
}

TEST(PortSettingsText, ModeCommandFieldsThatDoNotConvertKeepTheirDefault) {
    const std::pair<const char*, const char*> cases[] = {
        {"9600,E,7,2", "9600,E,7,2"},
        {"38400,N,8,1", "38400,N,8,1"},
        {"fast,,x", "38400,N,8,1"},
        {"", "38400,N,8,1"},
        {"19200", "19200,N,8,1"},
        {"19200,O", "19200,O,8,1"},
        {" 4800 , E , 7 , 1 ", "4800,E,7,1"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(PortSettings::parse(text).toString(), expected) << text;
}
