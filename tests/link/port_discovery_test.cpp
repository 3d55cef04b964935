#include "link/memory_serial_port.h"
#include "link/port_discovery.h"
#include "shell/application.h"

#include "support/coro.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// A sysfs tree as the kernel lays it out for serial ports: class/tty/<name>/device links to the
// USB interface (ttyACM) or to the usb-serial port below it (ttyUSB); the USB device folder above holds
// idVendor and product, the interface folder its interface string.
class SysfsFixture {
public:
    explicit SysfsFixture(const QString& root) : m_root(root) {
        QDir().mkpath(m_root + "/class/tty/tty0"); // a virtual console: no device behind it
    }
    void ftdi(const QString& tty, const QString& product, const QString& interfaceText = {}, int bus = 1) {
        const QString dev = QStringLiteral("%1/devices/pci0000:00/usb%2/%2-%3")
                                .arg(m_root)
                                .arg(bus)
                                .arg(tty.right(1).toInt() + 1);
        const QString intf = dev + "/" + QFileInfo(dev).fileName() + ":1.0";
        QDir().mkpath(intf + "/" + tty + "/tty/" + tty);
        put(dev + "/idVendor", "0403\n");
        if (!product.isEmpty()) put(dev + "/product", (product + "\n").toUtf8());
        if (!interfaceText.isEmpty()) put(intf + "/interface", (interfaceText + "\n").toUtf8());
        link(tty, intf + "/" + tty);
    }
    void platformUart(const QString& tty) {
        const QString dev = m_root + "/devices/platform/serial8250";
        QDir().mkpath(dev + "/tty/" + tty);
        link(tty, dev);
    }

private:
    void put(const QString& path, const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    void link(const QString& tty, const QString& target) {
        QDir().mkpath(m_root + "/class/tty/" + tty);
        ASSERT_TRUE(QFile::link(target, m_root + "/class/tty/" + tty + "/device"));
    }
    QString m_root;
};

} // namespace

TEST(PortDiscovery, ModulesAreUsbPortsDescribedAmb84) {
    test::TempFolder dir;
    SysfsFixture sys(dir.path());
    sys.platformUart("ttyS0");
    sys.ftdi("ttyUSB0", "FT232R USB UART");                // another FTDI device
    sys.ftdi("ttyUSB1", "ZRMU AMB84 radio");               // module by product string
    sys.ftdi("ttyUSB2", "FT230X Basic UART", "AMB8465-M"); // module by interface string
    PortDiscovery d;
    d.setSysfsRoot(dir.path());
    EXPECT_EQ(d.systemNames(), (QStringList{"ttyS0", "ttyUSB0", "ttyUSB1", "ttyUSB2"}));
    EXPECT_EQ(d.moduleNames(), (QStringList{"ttyUSB1", "ttyUSB2"}));
    EXPECT_EQ(d.systemPorts().at(0).description, "");
    EXPECT_EQ(d.systemPorts().at(3).description, "FT230X Basic UART AMB8465-M");
    EXPECT_TRUE(d.isModule("TTYusb1"));
    EXPECT_FALSE(d.isModule("ttyUSB0"));
    EXPECT_FALSE(d.isModule(""));
    EXPECT_EQ(PortDiscovery::portPath("ttyUSB1"), "/dev/ttyUSB1");

    // --module: any path counts as a module, named by the path as given.
    d.setModulePath("/dev/pts/7");
    EXPECT_EQ(d.moduleNames(), (QStringList{"ttyUSB1", "ttyUSB2", "/dev/pts/7"}));
    EXPECT_EQ(d.modulePorts().last().description, "AMB84 virtual module");
    EXPECT_EQ(PortDiscovery::portPath("/dev/pts/7"), "/dev/pts/7");

    // No sysfs at all: empty lists, no failure.
    PortDiscovery none;
    none.setSysfsRoot(dir.file("missing"));
    EXPECT_TRUE(none.systemPorts().isEmpty());
}

TEST(PortDiscovery, SysfsRootFromTheEnvironment) {
    test::TempFolder dir;
    SysfsFixture sys(dir.path());
    sys.ftdi("ttyUSB0", "AMB84");
    qputenv("VELTRIX_SYSFS_ROOT", dir.path().toLocal8Bit());
    PortDiscovery d;
    qunsetenv("VELTRIX_SYSFS_ROOT");
    EXPECT_EQ(d.sysfsRoot(), dir.path());
    EXPECT_EQ(d.moduleNames(), QStringList{"ttyUSB0"});
    EXPECT_EQ(PortDiscovery().sysfsRoot(), "/sys");
}

namespace {

struct LinkWindows : ::testing::Test {
    test::TempFolder dir;
    test::TempFolder sysfs;
    SysfsFixture sys{sysfs.path()};
    VirtualClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    std::unique_ptr<Application> app;
    Session& s() { return app->session(); }
    LinkSession& l() { return app->link(); }
    Windows& w() { return app->windows(); }
    LinkController& link() { return app->linkController(); }
    void make() {
        app = std::make_unique<Application>(clock, Folders::fromStart(dir.path()), dialogs, launcher);
        s().folders.create();
        link().discovery().setSysfsRoot(sysfs.path());
    }
    QByteArray ini() { return dir.read("inifiles/setings.ini"); }
};

} // namespace

TEST_F(LinkWindows, WizardScanPreselectsTheLastModuleAndFollowsPlugging) {
    sys.platformUart("ttyS0");
    make();
    link().TForm3FormCreate();
    Field& list = l().wizard.ListBox1;
    EXPECT_EQ(list.items(), QStringList{"ttyS0"}); // the system list first
    clock.advance(500);
    EXPECT_TRUE(list.items().isEmpty()); // replaced by the module list: none
    EXPECT_FALSE(l().wizard.BitBtn1.enabled());
    sys.ftdi("ttyUSB0", "AMB84 one");
    sys.ftdi("ttyUSB1", "AMB84 two");
    clock.advance(500);
    EXPECT_EQ(list.items(), (QStringList{"ttyUSB0", "ttyUSB1"}));
    EXPECT_EQ(list.currentItem(), "ttyUSB1");
    EXPECT_TRUE(l().wizard.BitBtn1.enabled());
}

TEST_F(LinkWindows, SaveAndExitWritesTheChoiceAndNothingWithoutOne) {
    make();
    l().wizard.TForm3.setVisible(true);
    w().frame.TSerialPortMonitor.setVisible(false);
    // Nothing selected: the wizard closes and the settings file is not touched.
    auto none = test::start(link().BitBtn1Click());
    EXPECT_TRUE(none.done());
    EXPECT_FALSE(QFile::exists(s().settings.path()));
    EXPECT_FALSE(l().wizard.TForm3.visible());
    EXPECT_TRUE(w().frame.TSerialPortMonitor.visible());

    // A chosen port that is not a module: stored, then the open fails and says so.
    sys.ftdi("ttyUSB0", "FT232R USB UART");
    sys.ftdi("ttyUSB1", "AMB84");
    l().wizard.TForm3.setVisible(true);
    l().wizard.ListBox1.setItems({"ttyUSB0", "ttyUSB1"});
    l().wizard.ListBox1.setIndex(0);
    auto saved = test::start(link().BitBtn1Click());
    clock.advance(200);
    ASSERT_TRUE(saved.done());
    EXPECT_EQ(s().settings.start(), "0");
    EXPECT_EQ(s().settings.comport(), "ttyUSB0");
    EXPECT_EQ(l().comWindow.ListBox1.items(), (QStringList{"ttyUSB0", "ttyUSB1"}));
    EXPECT_EQ(l().comWindow.ListBox1.currentItem(), "ttyUSB0");
    EXPECT_EQ(l().fields.dspCurrentComportUser.text(), "/dev/ttyUSB0");
    EXPECT_FALSE(link().bPortOpened);
    EXPECT_FALSE(app->link().link.bConnected());
    ASSERT_FALSE(dialogs.asked.isEmpty());
    EXPECT_EQ(dialogs.asked.last(),
              "Attention!!!: Could not open selected communicationport!\nSelect a different comport!");
    EXPECT_FALSE(l().wizard.TForm3.visible());
}

TEST_F(LinkWindows, OpenNeedsAModuleOnTheConfiguredPort) {
    sys.ftdi("ttyUSB0", "FT232R USB UART");
    make();
    dir.write("inifiles/setings.ini", "[Communication]\nComport=TTYUSB0\n");
    auto open = test::start(link().OpenRelaisBoxCommunictionPortClick());
    clock.advance(100);
    ASSERT_TRUE(open.done());
    EXPECT_FALSE(link().bPortOpened);
    EXPECT_EQ(l().comWindow.dspCurrentComport.text(), "TTYUSB0");
    // The worker was told to end without opening anything.
    ASSERT_NE(link().worker(), nullptr);
    EXPECT_TRUE(link().worker()->stopRequested());
    EXPECT_FALSE(link().worker()->bConnected());
    EXPECT_TRUE(l().comWindow.OpenRelaisBoxCommunictionPort.enabled());
    EXPECT_FALSE(l().comWindow.CloseRelaisBoxCommunictionPort.enabled());
    // Closing a worker that is not connected does nothing and does not wait.
    auto close = test::start(link().CloseRelaisBoxCommunictionPortClick());
    EXPECT_TRUE(close.done());
}

TEST_F(LinkWindows, UseSelectedPortWithoutSelectionAsksFirst) {
    make();
    auto t = test::start(link().btnDebugClick());
    EXPECT_TRUE(t.done());
    EXPECT_EQ(dialogs.asked, QStringList{"Attention!!!: No comport selected!\nFirst select an comport!"});
    EXPECT_FALSE(QFile::exists(s().settings.path()));
}

TEST_F(LinkWindows, UseSelectedPortStopsWhenTheSettingsCannotBeWritten) {
    make();
    // A module on an in-memory port, opened from the configured port.
    link().discovery().setModulePath("/dev/pts/41");
    link().setPortFactory([]() { return new MemorySerialPort; });
    ASSERT_TRUE(s().settings.setValue("Communication", "Comport", "/dev/pts/41"));
    auto open = test::start(link().OpenRelaisBoxCommunictionPortClick());
    clock.advance(100);
    ASSERT_TRUE(open.done());
    ASSERT_TRUE(link().bPortOpened);
    SerialComTread* worker = link().worker();
    l().comWindow.TRS232.setVisible(true);

    // The settings file becomes a folder: no write can replace it, not even as root.
    ASSERT_TRUE(QFile::remove(s().settings.path()));
    ASSERT_TRUE(QDir().mkpath(s().settings.path()));
    l().comWindow.ListBox1.setItems({"/dev/pts/41", "ttyUSB3"});
    l().comWindow.ListBox1.setIndex(1);
    auto use = test::start(link().btnDebugClick());
    clock.advance(500);
    ASSERT_TRUE(use.done());
    EXPECT_EQ(s().message.colour(), "red");
    EXPECT_TRUE(s().message.text().contains(s().settings.path())) << s().message.text().toStdString();
    // Nothing claimed, nothing shown as current, the open port left alone.
    EXPECT_TRUE(dialogs.asked.isEmpty()) << dialogs.asked.join(" | ").toStdString();
    EXPECT_EQ(l().comWindow.dspCurrentComport.text(), "/dev/pts/41");
    EXPECT_EQ(l().fields.dspCurrentComportUser.text(), "/dev/pts/41");
    EXPECT_EQ(link().worker(), worker);
    EXPECT_TRUE(worker->bConnected());
    EXPECT_TRUE(link().bPortOpened);
    EXPECT_TRUE(app->link().link.bConnected());
    EXPECT_TRUE(l().comWindow.TRS232.visible());
}

TEST_F(LinkWindows, CommunicationWindowShowsSortedSystemListAndDefaults) {
    sys.ftdi("ttyUSB1", "AMB84");
    sys.platformUart("ttyS0");
    make();
    dir.write("inifiles/setings.ini", "[Communication]\nComport=ttyUSB1\n");
    w().rs232.trigger(l().comWindow.FormShow);
    EXPECT_EQ(l().comWindow.ListBox1.items(), (QStringList{"ttyS0", "ttyUSB1"}));
    EXPECT_EQ(l().comWindow.dspComport.items(), (QStringList{"ttyS0", "ttyUSB1"}));
    EXPECT_EQ(l().comWindow.dspCurrentComport.text(), "ttyUSB1");
    EXPECT_EQ(l().fields.dspCurrentComportUser.text(), "ttyUSB1");
    EXPECT_EQ(l().comWindow.dspBaudrate.text(), "38400");
    EXPECT_EQ(l().comWindow.dspBaudrate.count(), 11);
    EXPECT_FALSE(l().comWindow.dspParity.enabled());
    EXPECT_EQ(l().comWindow.SerialCommandEdit.text(), "PCU999HKC999ZPEE");
    w().rs232.trigger(l().comWindow.BitBtn2, Event::Click);
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_TRUE(dialogs.asked[0].contains("/dev/ttyUSB1   AMB84")) << dialogs.asked[0].toStdString();
}

TEST_F(LinkWindows, CommunicationWindowListsThePortsAfreshEachTimeItOpens) {
    sys.platformUart("ttyS0");
    make();
    Field& window = l().comWindow.TRS232;
    Field& list = l().comWindow.ListBox1;
    w().main.trigger(l().fields.btnShowCopmportForm, Event::Click);
    EXPECT_TRUE(window.visible());
    EXPECT_EQ(list.items(), QStringList{"ttyS0"});

    // Plugged in while the window is open: the open window keeps its list, clicking its button again
    // lists afresh.
    sys.ftdi("ttyUSB0", "AMB84");
    EXPECT_EQ(list.items(), QStringList{"ttyS0"});
    w().main.trigger(l().fields.btnShowCopmportForm, Event::Click);
    EXPECT_EQ(list.items(), (QStringList{"ttyS0", "ttyUSB0"}));

    // Closed with "Exit", then shown again by any path (here: the window's own field, as the view does
    // when the window manager shows it): the list is the system's list of that moment.
    w().rs232.trigger(l().comWindow.btnExit, Event::Click);
    EXPECT_FALSE(window.visible());
    sys.ftdi("ttyUSB1", "AMB84");
    dir.write("inifiles/setings.ini", "[Communication]\nComport=ttyUSB1\n");
    window.setVisible(true);
    EXPECT_EQ(list.items(), (QStringList{"ttyS0", "ttyUSB0", "ttyUSB1"}));
    EXPECT_EQ(l().comWindow.dspComport.items(), list.items());
    EXPECT_EQ(l().comWindow.dspCurrentComport.text(), "ttyUSB1");
}

TEST_F(LinkWindows, TestPageWordComesFromTheSettingsAndIsNeverSent) {
    make();
    EXPECT_EQ(s().settings.testpage().size(), 4);
    dir.write("inifiles/setings.ini", "[init]\ntestpage=wxyz\n");
    EXPECT_EQ(s().settings.testpage(), "wxyz");
    w().testPageFrame.TBCCAF.setVisible(false);
    l().fields.btnBCCATest.setVisible(false);
    l().fields.txtManualCommand.setText("wxyz");
    w().main.trigger(l().fields.txtManualCommand, Event::KeyPress);
    EXPECT_TRUE(w().testPageFrame.TBCCAF.visible());
    EXPECT_TRUE(l().fields.btnBCCATest.visible());
    EXPECT_TRUE(l().comWindow.ComMemo.items().isEmpty());
    EXPECT_TRUE(l().fields.ComLog.items().isEmpty());
    EXPECT_TRUE(l().comWindow.SerialCommandEdit.text() != "wxyz");
    // Any other text goes out as a frame, the empty box sends nothing.
    l().fields.txtManualCommand.setText("");
    w().main.trigger(l().fields.txtManualCommand, Event::KeyPress);
    EXPECT_TRUE(l().fields.ComLog.items().isEmpty());
    l().fields.txtManualCommand.setText("abc");
    w().main.trigger(l().fields.txtManualCommand, Event::KeyPress);
    EXPECT_EQ(l().fields.ComLog.items(), QStringList{"<abc084>"});
    EXPECT_EQ(l().comWindow.SerialCommandEdit.text(), "abc");
}
