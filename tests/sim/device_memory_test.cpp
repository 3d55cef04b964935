#include "sim/device_memory.h"

#include "link/frame.h"
#include "sim/sim_network.h"

#include "support/file_bytes.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

using namespace veltrix;
using namespace veltrix::sim;

namespace {

const QString kUnit = QStringLiteral("1000000000000001");
const QString kBox = QStringLiteral("2000000000000001");
const QString kHkc = QStringLiteral("3000000000000001");

// A new unit, a new box and a heating/cooling unit, as they leave the factory.
const char* kScenario = R"(
[unit]
kind=VNU
uid=1000000000000001
qnom=100
[box]
kind=EXH
uid=2000000000000001
boxType=1
[hkc]
kind=HKC
uid=3000000000000001
)";

// One start of the simulator: the scenario's devices, then the memory they kept in the file.
struct SimStart {
    VirtualClock& clock;
    SimNetwork net{clock};
    QString note;
    QStringList noted; // declared before the memory, which may still report when it ends
    std::unique_ptr<DeviceMemoryFile> memory;

    SimStart(VirtualClock& c, const QString& path, const char* scenario = kScenario) : clock(c) {
        const ScenarioResult r = parseScenario(QString::fromLatin1(scenario));
        EXPECT_TRUE(r.scenario) << qPrintable(r.error);
        if (r.scenario) net.load(*r.scenario);
        memory = std::make_unique<DeviceMemoryFile>(net, clock);
        QObject::connect(memory.get(), &DeviceMemoryFile::noted, [this](const QString& l) { noted << l; });
        note = memory->open(path);
    }
    // The program's frame, as the devices hear it.
    void send(const QString& uid, const QString& command) { net.answersTo(frame::byUid(uid, command)); }
    // What the program writes in an upload: address, Q nom, box type, box list, and a mode.
    void commission() {
        send(kUnit, "WDA1003A001");
        send(kUnit, "WEE021125");
        send(kUnit, "M1B");
        send(kBox, "WDA1003Q009");
        send(kBox, "WEE262002");
        send(kBox, "ADDA001");
        send(kHkc, "WDA1003H001");
        net.answersTo(frame::byUid(kHkc, "MC2"));
    }
    const SimDevice& dev(const QString& uid) { return *net.device(uid); }
};

// The parts of the devices that the program writes, as one text per device.
QStringList memoryOf(const std::vector<SimDevice>& devices) {
    QStringList out;
    for (const SimDevice& d : devices) {
        QString units;
        for (const UnitRef& u : d.units)
            units += QString(u.group) + QString::number(u.id) + ' ';
        out << QStringLiteral("%1 coupled %2 %3%4%5 qnom %6 box %7 units %8mode %9 hkc %10%11")
                   .arg(d.uid)
                   .arg(int(d.coupled))
                   .arg(d.siteText(), QString(d.groupChar()), d.idText())
                   .arg(d.cellValue(cell::NominalFlow))
                   .arg(d.cellValue(cell::BoxType))
                   .arg(units, QString(d.ventilationMode), QString(d.hkcMode))
                   .arg(d.hkcLevel);
    }
    return out;
}

struct DeviceMemoryTest : ::testing::Test {
    test::TempFolder dir;
    VirtualClock clock;
    QString path = dir.file("settings/simulator.ini");
    // The program has made its working folders by the time the memory is first written.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(dir.file("settings"))); }
    QStringList factory() {
        SimStart fresh(clock, dir.file("none.ini"));
        return memoryOf(fresh.net.devices());
    }
};

} // namespace

TEST_F(DeviceMemoryTest, WhatTheProgramWroteIsBackInTheNextRun) {
    QStringList commissioned;
    {
        SimStart first(clock, path);
        EXPECT_TRUE(first.note.startsWith("No saved memory")) << qPrintable(first.note);
        first.commission();
        commissioned = memoryOf(first.net.devices());
        ASSERT_NE(commissioned, factory());
        clock.advance(DeviceMemoryFile::kSaveDelayMs);
        EXPECT_TRUE(QFileInfo(path).isFile()); // written a moment after the change, not only at the end
    }
    {
        SimStart second(clock, path);
        EXPECT_EQ(second.note, "Memory of 3 simulated devices read from " + path);
        EXPECT_EQ(memoryOf(second.net.devices()), commissioned);
        EXPECT_EQ(second.dev(kUnit).siteText() + second.dev(kUnit).groupChar() + second.dev(kUnit).idText(),
                  "003A001");
        EXPECT_EQ(second.dev(kUnit).cellValue(cell::NominalFlow), 125);
        EXPECT_EQ(second.dev(kBox).cellValue(cell::BoxType), 2);
        // The unit answers at its address, as it did before the restart.
        EXPECT_EQ(second.net.answersTo(frame::freeText("00003PCU999VNU001AREA021")).size(), 1);
        // A change just before the end is written at the end.
        second.send(kUnit, "WEE021090");
    }
    SimStart third(clock, path);
    EXPECT_EQ(third.dev(kUnit).cellValue(cell::NominalFlow), 90);
    EXPECT_TRUE(third.noted.isEmpty()) << qPrintable(third.noted.join('\n'));
}

TEST_F(DeviceMemoryTest, DevicesOfAnotherScenarioKeepTheirMemory) {
    {
        SimStart demo(clock, path);
        demo.commission();
    }
    {
        // Another installation, whose only device is not in the first one, runs in the same folder.
        SimStart other(clock, path, "[lone]\nkind=VNU\nuid=1000000000000777\n");
        other.send("1000000000000777", "WDA1005B002");
    }
    SimStart demo(clock, path);
    EXPECT_EQ(demo.dev(kUnit).cellValue(cell::NominalFlow), 125);
    EXPECT_EQ(demo.dev(kBox).units, (std::vector<UnitRef>{{QLatin1Char('A'), 1}}));
}

TEST_F(DeviceMemoryTest, DamagedFileGivesTheFactoryStateAndIsReplaced) {
    const QString memory = "[simulator]\r\nformat=1\r\n[1000000000000001]\r\nkind=VNU\r\ncoupled=1\r\n";
    struct Case {
        const char* what;
        QByteArray bytes; // empty: a folder in the file's place
    };
    const Case cases[] = {
        {"binary", test::binaryBytes(3000)},
        {"no head", "[1000000000000001]\nkind=VNU\nsite=3\n"},
        {"other format", "[simulator]\nformat=2\n[1000000000000001]\nkind=VNU\nsite=3\n"},
        {"bad site", (memory + "site=abc\r\n").toLatin1()},
        {"site too large", (memory + "site=1000\r\n").toLatin1()},
        {"bad group", (memory + "group=AB\r\n").toLatin1()},
        {"bad cell", (memory + "cell.1024=5\r\n").toLatin1()},
        {"bad cell value", (memory + "cell.21=-5\r\n").toLatin1()},
        {"bad units", "[simulator]\nformat=1\n[2000000000000001]\nkind=EXH\nunits=A1,B\n"},
        {"unknown key", (memory + "colour=red\r\n").toLatin1()},
        {"not a uid", "[simulator]\nformat=1\n[unit]\nkind=VNU\n"},
        {"kind differs", "[simulator]\nformat=1\n[1000000000000001]\nkind=EXH\n"},
        {"far too large", "[simulator]\nformat=1\n; " + QByteArray(5 * 1024 * 1024, 'x') + "\n"},
        {"a folder", {}},
    };
    const QStringList factoryState = factory();
    for (const Case& c : cases) {
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (c.bytes.isEmpty())
            QDir().mkpath(path);
        else
            dir.write("settings/simulator.ini", c.bytes);
        SimStart run(clock, path);
        EXPECT_TRUE(run.note.contains("is damaged")) << c.what << ": " << qPrintable(run.note);
        EXPECT_TRUE(run.note.contains("start from the scenario")) << c.what;
        EXPECT_EQ(memoryOf(run.net.devices()), factoryState) << c.what;
    }
    // A damaged file is replaced by the devices' memory as it is now.
    QDir(path).removeRecursively();
    dir.write("settings/simulator.ini", test::binaryBytes(3000));
    {
        SimStart run(clock, path);
        run.send(kUnit, "WEE021077");
    }
    SimStart after(clock, path);
    EXPECT_EQ(after.dev(kUnit).cellValue(cell::NominalFlow), 77) << qPrintable(after.note);
}

TEST_F(DeviceMemoryTest, ResetGivesTheFactoryStateAndDeletesTheFile) {
    {
        SimStart first(clock, path);
        first.commission();
    }
    SimStart run(clock, path);
    ASSERT_NE(memoryOf(run.net.devices()), factory());
    run.send(kUnit, "WEE021140"); // a write still waiting to be saved is not saved after the reset
    ASSERT_TRUE(run.memory->reset());
    EXPECT_EQ(memoryOf(run.net.devices()), factory());
    EXPECT_FALSE(QFileInfo::exists(path));
    clock.advance(DeviceMemoryFile::kSaveDelayMs);
    EXPECT_FALSE(QFileInfo::exists(path));
    // Devices written after the reset are remembered again.
    run.send(kUnit, "WEE021060");
    clock.advance(DeviceMemoryFile::kSaveDelayMs);
    SimStart next(clock, path);
    EXPECT_EQ(next.dev(kUnit).cellValue(cell::NominalFlow), 60);
    EXPECT_FALSE(next.dev(kUnit).coupled);
}

TEST_F(DeviceMemoryTest, FileThatCannotBeWrittenIsNamedOnceAndRunGoesOn) {
    ASSERT_TRUE(QDir(dir.file("settings")).removeRecursively());
    dir.write("settings", "a file where the folder should be");
    SimStart run(clock, path);
    run.send(kUnit, "WEE021110");
    clock.advance(DeviceMemoryFile::kSaveDelayMs);
    run.send(kUnit, "WEE021120");
    clock.advance(DeviceMemoryFile::kSaveDelayMs);
    EXPECT_FALSE(run.memory->save());
    ASSERT_EQ(run.noted.size(), 1) << qPrintable(run.noted.join('\n'));
    EXPECT_TRUE(run.noted.at(0).startsWith("Cannot save the simulated devices' memory to " + path));
    EXPECT_EQ(run.dev(kUnit).cellValue(cell::NominalFlow), 120);
}
