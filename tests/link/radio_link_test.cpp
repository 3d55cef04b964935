/*
 * Tests RadioLink's senders against an in-memory serial port: address-built command frames,
 * free-text console frames, the byte-by-byte timed sender with its optional delay and the manual
 * command box, plus parsing of mode text into PortSettings. The fixture records each write call
 * separately, so a test can tell one write per frame from one write per byte, and fills the site,
 * ID and group edits for each of the three targets. Expected frames come from the frame helpers
 * rather than literal checksums.
 */
#include "link/frame.h"
#include "link/memory_serial_port.h"
#include "shell/application.h"

#include "support/temp_folder.h"

#include <QElapsedTimer>

#include "support/app_harness.h"
#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// Combines the gtest fixture with AppHarness, which supplies the app and l used here.
struct Link : ::testing::Test, test::AppHarness {
    MemorySerialPort port;
    QList<QByteArray> writes;

    void SetUp() override {
        port.open("/dev/ttyUSB0", {});
        // Each write call lands as one entry, while port.written() holds all bytes joined.
        port.onWrite = [this](const QByteArray& b) { writes << b; };
        l.link.setPort(&port);
        LinkMainFields& m = l.fields;
        m.dspSite.setText("002");
        m.dspID.setText("001");
        m.dspGroup.setText("A");
        m.dspSiteEXH.setText("003");
        m.dspIDEXH.setText("010");
        m.dspGroupEXH.setText("B");
        m.dspSiteHC.setText("004");
        m.dspIDHC.setText("005");
        m.dspGroupHC.setText("C");
    }
};

} // namespace

// Commands are dropped while not connected; once connected, unit and EXH frames are echoed to
// Memo1 and ComLog, HKC frames to Memo3, and all of them to ComMemo.
TEST_F(Link, SendOperationsBuildFromTheirAddressEditsAndEchoOnlyWhenConnected) {
    RadioLink& radio = l.link;
    // Not connected: nothing written, nothing echoed.
    radio.SendCommandToREFUNIT("PCU999", "STA");
    radio.SendCommandToHKCGROUP("PCU999", "MOF1");
    radio.btnSendCommand1Click();
    EXPECT_TRUE(port.written().isEmpty());
    EXPECT_TRUE(l.fields.Memo1.items().isEmpty());
    EXPECT_TRUE(l.comWindow.ComMemo.items().isEmpty());

    radio.setConnected(true);
    radio.SendCommandToREFUNIT("PCU999", "RCL1440");
    radio.SendCommandToEXHBOX("PCU999", "REA262");
    radio.SendCommandToHKCUNIT("PCU999", "MH21");
    radio.SendCommandToHKCGROUP("PCU999", "MOF1");
    // Example: site "002", ID "001", group "A" and command RCL1440 give "00" plus the site, the
    // sender, "VNU" plus the ID, the group and the command, that is "<00002PCU999VNU001ARCL1440>"
    // before the checksum.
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
    EXPECT_EQ(l.fields.Memo1.items(), expected.mid(0, 2));
    EXPECT_EQ(l.fields.ComLog.items(), expected.mid(0, 2));
    EXPECT_EQ(l.fields.Memo3.items(), expected.mid(2, 2));
    EXPECT_EQ(l.comWindow.ComMemo.items(), expected);
    // The address edits go in unchecked, whatever they hold.
    l.fields.dspID.setText("7");
    // An ID of "7" goes in unpadded, giving "VNU7A" in the frame.
    radio.SendCommandToREFUNIT("PCU999", "STA");
    EXPECT_EQ(l.fields.Memo1.items().last(), frame::withChecksum("<00002PCU999VNU7ASTA>"));
}

TEST_F(Link, ConsoleSampleFramesAreSentWithTheirOwnBrackets) {
    l.link.setConnected(true);
    EXPECT_FALSE(l.fields.Edit1.enabled());
    app.windows().main.trigger(l.fields.btnSendCommand1, Event::Click);
    app.windows().main.trigger(l.fields.btnSendCommandHC, Event::Click);
    const QString e1 = QStringLiteral("<00002PCU999VNU001ARCL1440\?\?\?>");
    const QString e3 = QStringLiteral("<00002PCU999HKC004CRLC1440\?\?\?>");
    EXPECT_EQ(l.fields.Memo1.items(), (QStringList{frame::freeText(e1), frame::freeText(e3)}));
    EXPECT_TRUE(l.fields.ComLog.items().isEmpty());
    // Each console memo empties itself on a double click, and only itself.
    l.fields.Memo3.append("00002HKC004PCU999CMOF1");
    app.windows().main.trigger(l.fields.Memo3, Event::DblClick);
    EXPECT_TRUE(l.fields.Memo3.items().isEmpty());
    EXPECT_EQ(l.fields.Memo1.items().size(), 2);
    app.windows().main.trigger(l.fields.Memo1, Event::DblClick);
    EXPECT_TRUE(l.fields.Memo1.items().isEmpty());
}

// Button2 sends the command edit's text through SendFrameTimed, which needs no connection and
// writes one byte per call, so the call count equals the frame length.
TEST_F(Link, SendFrameTimedWritesByteByByteEvenWhenNotConnected) {
    ASSERT_FALSE(l.link.bConnected());
    l.comWindow.SerialCommandEdit.setText("PCU999HKC999ZPEE");
    app.windows().rs232.trigger(l.comWindow.Button2, Event::Click);
    const QString f = frame::freeText("PCU999HKC999ZPEE");
    EXPECT_EQ(port.written(), frame::toWire(f));
    EXPECT_EQ(writes.size(), f.size());
    for (const QByteArray& w : writes)
        EXPECT_EQ(w.size(), 1);
    EXPECT_EQ(l.comWindow.ComMemo.items(), QStringList{f});
    EXPECT_EQ(l.fields.ComLog.items(), QStringList{f});

    // Without a port the frame is still echoed (the write fails silently).
    l.link.setPort(nullptr);
    l.link.SendFrameTimed("<abc>");
    EXPECT_EQ(l.fields.ComLog.items().last(), "<abc084>");
}

// "<abc084>" is 8 bytes, and with a 2 ms pause after each byte the send takes at least 8 × 2 = 16
// ms.
TEST_F(Link, DelayPausesAfterEveryByte) {
    l.fields.ckDelay.setChecked(true);
    l.fields.dspSleepTime.setText("2");
    QElapsedTimer t;
    t.start();
    l.link.SendFrameTimed("<abc>"); // 8 bytes
    EXPECT_GE(t.elapsed(), 16);
    EXPECT_EQ(port.written(), "<abc084>");
}

TEST_F(Link, ManualCommandBoxSendsNothingWhenEmpty) {
    l.fields.txtManualCommand.setText("");
    app.windows().main.trigger(l.fields.btnSendManualCommand, Event::Click);
    EXPECT_TRUE(port.written().isEmpty());
    EXPECT_TRUE(l.fields.ComLog.items().isEmpty());
    l.fields.txtManualCommand.setText("00002PCU999VNU001ASTA");
    app.windows().main.trigger(l.fields.btnSendManualCommand, Event::Click);
    EXPECT_EQ(port.written(), frame::toWire(frame::freeText("00002PCU999VNU001ASTA")));
    EXPECT_EQ(l.comWindow.SerialCommandEdit.text(), "00002PCU999VNU001ASTA");
}

// Comma-separated baud, parity, data and stop bits are trimmed; a field that is missing, empty or
// not convertible keeps its default from 38400,N,8,1, so "19200,O" becomes "19200,O,8,1".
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
