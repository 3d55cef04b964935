// The serial worker's real thread with an in-memory module on it, the logic on virtual time: what a
// port error, a driver that never answers and a module pulled out and put back do to the link.
#include "link/memory_serial_port.h"
#include "shell/application.h"

#include "support/coro.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

#include <QFile>
#include <QPointer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace veltrix;

namespace {

using test::waitUntil;

// An in-memory module living on the reader thread (the worker creates it there), played by what the
// program writes, so that the test reaches it only through the worker's own write path: "<err>" makes
// the port report an error that leaves it usable and then receive "<after>", "<gone>" pulls the plug.
MemorySerialPort* scriptedModule() {
    auto* port = new MemorySerialPort;
    port->onWrite = [port](const QByteArray& bytes) {
        if (bytes == "<err>") {
            port->injectError(QStringLiteral("framing error"));
            port->feed("<after>");
        } else if (bytes == "<gone>") {
            port->unplug();
        }
    };
    return port;
}

// A gate a port's open() waits at until the test opens it.
struct Gate {
    std::mutex mutex;
    std::condition_variable cv;
    bool open = false;
    void release() {
        const std::lock_guard<std::mutex> lock(mutex);
        open = true;
        cv.notify_all();
    }
    // True when released before the time was up.
    bool waitFor(std::chrono::milliseconds ms) {
        std::unique_lock<std::mutex> lock(mutex);
        return cv.wait_for(lock, ms, [this]() { return open; });
    }
};

// A driver stuck in its open until the gate opens.
class StuckPort : public MemorySerialPort {
public:
    explicit StuckPort(std::shared_ptr<Gate> gate) : m_gate(std::move(gate)) {}
    bool open(const QString& path, const PortSettings& settings) override {
        m_gate->waitFor(std::chrono::hours(1));
        return MemorySerialPort::open(path, settings);
    }

private:
    std::shared_ptr<Gate> m_gate;
};

struct Recovery : ::testing::Test {
    test::TempFolder dir;
    test::TempFolder emptySysfs;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    std::unique_ptr<Application> app;
    QStringList decoded;
    QString module; // the module's device node: there while plugged in
    std::atomic<int> portsMade{0};

    Session& s() { return app->session(); }
    LinkSession& l() { return app->link(); }
    Windows& w() { return app->windows(); }
    LinkController& link() { return app->linkController(); }
    Field& state() { return app->link().fields.linkState; }

    void SetUp() override {
        app = std::make_unique<Application>(clock, Folders::fromStart(dir.path()), dialogs, launcher);
        s().folders.create();
        module = dir.file("ttyMODULE");
        plug(true);
        link().discovery().setSysfsRoot(emptySysfs.path());
        link().discovery().setModulePath(module);
        portsMade = 0;
        link().setPortFactory([this]() {
            ++portsMade;
            MemorySerialPort* port = scriptedModule();
            port->setAvailable(QFile::exists(module)); // a device node that is gone does not open
            return port;
        });
        s().seq.setFrameHandler([this](const QString& f) { decoded << f; });
        ASSERT_TRUE(s().settings.setValue("Communication", "Comport", module));
    }
    void TearDown() override { app.reset(); }

    void plug(bool in) {
        if (in)
            ASSERT_TRUE(QFile(module).open(QIODevice::WriteOnly));
        else
            ASSERT_TRUE(QFile::remove(module));
    }
    // The open of the program; the reader's open is waited for, the worker's first turn is virtual.
    void open() {
        auto t = test::start(link().OpenRelaisBoxCommunictionPortClick());
        clock.advance(100);
        ASSERT_TRUE(t.done());
        ASSERT_TRUE(app->link().link.bConnected());
    }
    void send(const char* text) { app->link().link.SendRaw(QString::fromLatin1(text)); }
    // Pulled out: the port reports the loss and the device node goes.
    void unplug() {
        send("<gone>");
        ASSERT_TRUE(waitUntil([&] { return link().moduleLost(); }));
        plug(false);
    }
};

} // namespace

TEST_F(Recovery, AnErrorThatLeavesThePortUsableKeepsTheLinkReading) {
    open();
    send("<err>");
    ASSERT_TRUE(waitUntil([&] { return decoded.contains("after"); }));
    ASSERT_TRUE(waitUntil([&] { return !l().comWindow.ComInfo.items().isEmpty(); }));
    EXPECT_EQ(l().comWindow.ComInfo.items(), QStringList{"Port error, still reading: framing error"});
    EXPECT_TRUE(l().comWindow.ComMemo.items().contains("framing error"));
    EXPECT_TRUE(app->link().link.bConnected());
    EXPECT_TRUE(link().worker()->bConnected());
    EXPECT_FALSE(link().moduleLost());
    EXPECT_NE(s().message.colour(), "red");
    EXPECT_EQ(state().text(), "Radio module: connected");

    // The device going away is still a loss.
    send("<gone>");
    ASSERT_TRUE(waitUntil([&] { return !app->link().link.bConnected(); }));
    EXPECT_TRUE(s().message.text().startsWith("Radio module lost: ")) << qPrintable(s().message.text());
    EXPECT_EQ(state().text(), "Radio module: lost");
}

TEST_F(Recovery, APortThatNeverAnswersItsOpenDoesNotHoldTheWindow) {
    auto gate = std::make_shared<Gate>();
    link().setPortFactory([gate]() { return new StuckPort(gate); });
    // Opens the gate after a long while, should the open not give up on its own: the test then fails
    // instead of hanging.
    std::atomic<bool> rescued{false};
    auto done = std::make_shared<Gate>();
    std::thread watchdog([gate, done, &rescued]() {
        if (done->waitFor(std::chrono::seconds(60))) return;
        rescued = true;
        gate->release();
    });

    auto t = test::start(link().OpenRelaisBoxCommunictionPortClick());
    clock.advance(100);
    EXPECT_TRUE(t.done());
    EXPECT_FALSE(rescued) << "the open waited for the driver";
    EXPECT_FALSE(link().bPortOpened);
    EXPECT_FALSE(app->link().link.bConnected());
    EXPECT_EQ(s().message.text(), "The radio module's port does not answer: " + module);
    EXPECT_EQ(s().message.colour(), "red");
    EXPECT_EQ(l().comWindow.comEdit.text(), "Not connected");
    EXPECT_TRUE(link().worker()->portDidNotAnswer());
    EXPECT_TRUE(link().worker()->stopRequested());

    // The UI thread goes on: a handler runs, virtual time runs.
    l().fields.txtManualCommand.setText("abc");
    w().main.trigger(l().fields.txtManualCommand, Event::KeyPress);
    EXPECT_EQ(l().fields.ComLog.items(), QStringList{"<abc084>"});
    clock.advance(5000);

    // Closing the program does not wait for the stuck thread either; it is left to end by itself and
    // is freed when it does.
    app.reset();
    EXPECT_FALSE(rescued) << "closing waited for the driver";
    EXPECT_EQ(SerialComTread::threadsStillEnding(), 1);
    done->release();
    watchdog.join();
    gate->release();
    EXPECT_TRUE(waitUntil([] { return SerialComTread::threadsStillEnding() == 0; }));
}

TEST_F(Recovery, ALostModuleIsReopenedWhenItComesBack) {
    open();
    EXPECT_EQ(state().text(), "Radio module: connected");
    const QPointer<SerialComTread> first = link().worker();
    unplug();
    EXPECT_EQ(state().text(), "Radio module: lost");
    EXPECT_EQ(state().textColor(), "red");
    EXPECT_EQ(s().message.colour(), "red");

    // Away: looked for every second, nothing is opened.
    clock.advance(5000);
    EXPECT_EQ(link().worker(), first.data());
    EXPECT_EQ(portsMade, 1);
    EXPECT_EQ(state().text(), "Radio module: lost");

    // Back: opened again within the second, without a hand on the communication window.
    plug(true);
    clock.advance(1000);
    clock.advance(100); // the new worker's first turn
    EXPECT_TRUE(app->link().link.bConnected());
    EXPECT_NE(link().worker(), first.data());
    EXPECT_EQ(portsMade, 2);
    EXPECT_FALSE(link().moduleLost());
    EXPECT_EQ(s().message.text(), "Radio module back on " + module + ", link reopened");
    EXPECT_EQ(s().message.colour(), "lime");
    EXPECT_EQ(state().text(), "Radio module: connected");
    EXPECT_EQ(state().textColor(), "green");
    EXPECT_FALSE(l().comWindow.OpenRelaisBoxCommunictionPort.enabled());
    EXPECT_TRUE(l().comWindow.CloseRelaisBoxCommunictionPort.enabled());
    // And it is a working link: written to, read from.
    send("<err>");
    ASSERT_TRUE(waitUntil([&] { return decoded.contains("after"); }));

    // Lost a second time: watched for again.
    unplug();
    plug(true);
    clock.advance(1100);
    EXPECT_TRUE(app->link().link.bConnected());
    EXPECT_EQ(portsMade, 3);
}

TEST_F(Recovery, TakingTheLinkInHandEndsTheWatch) {
    // Each way the watch ends while the module is away; once it is back, nothing opens by itself.
    struct Case {
        const char* what;
        std::function<void()> act;
        int portsMade; // the open by hand tries a port of its own
        const char* state;
    };
    const std::vector<Case> cases = {
        {"Close", [&] { test::start(link().CloseRelaisBoxCommunictionPortClick()); }, 1, "not connected"},
        {"Open, module away",
         [&] {
             test::start(link().OpenRelaisBoxCommunictionPortClick());
             clock.advance(100);
         },
         2, "not connected"},
        {"program closing", [&] { s().seq.close(); }, 1, "lost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        open();
        unplug();
        c.act();
        EXPECT_FALSE(app->link().link.bConnected());
        plug(true);
        clock.advance(5000);
        EXPECT_FALSE(app->link().link.bConnected());
        EXPECT_EQ(portsMade, c.portsMade);
        EXPECT_EQ(state().text(), QStringLiteral("Radio module: ") + c.state);
    }
}

TEST_F(Recovery, NoPortChosenIsSaid) {
    ASSERT_TRUE(s().settings.setValue("Communication", "Comport", ""));
    auto t = test::start(link().OpenRelaisBoxCommunictionPortClick());
    clock.advance(100);
    ASSERT_TRUE(t.done());
    EXPECT_EQ(state().text(), "Radio module: not chosen");
}
