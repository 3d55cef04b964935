// Garbage on the line from the radio module: random bytes, overlong frames, letters where numbers
// belong, NUL bytes, a frame of 100 000 bytes. The program, over a real pty with its serial thread,
// framer and decoder, keeps running, stays connected, reports only numbers it could not convert, and
// decodes the next good frame.
#include "link/answer_frames.h"
#include "shell/application.h"

#include "support/coro.h"
#include "support/pty_pair.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRandomGenerator>

#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <memory>

using namespace veltrix;
using namespace veltrix::test::answers;

namespace {

using test::waitUntil;

QByteArray wire(const QString& frameText) {
    return "<" + frameText.toLatin1() + ">\r\n";
}

QByteArray randomBytes(int size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

struct LineGarbage : ::testing::Test {
    test::TempFolder dir;
    test::TempFolder emptySysfs;
    test::PtyPair pty;
    AppClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    std::unique_ptr<Application> app;

    Session& s() { return app->session(); }
    LinkSession& l() { return app->link(); }

    void SetUp() override {
        ASSERT_TRUE(pty.ok());
        app = std::make_unique<Application>(clock, Folders::fromStart(dir.path()), dialogs, launcher);
        s().folders.create();
        app->linkController().discovery().setSysfsRoot(emptySysfs.path());
        app->linkController().discovery().setModulePath(pty.slavePath());
        ASSERT_TRUE(s().settings.setValue("Communication", "Comport", pty.slavePath()));
        auto t = test::start(app->linkController().OpenRelaisBoxCommunictionPortClick());
        ASSERT_TRUE(waitUntil([&] { return t.done(); }));
        ASSERT_TRUE(app->link().link.bConnected());
    }
    void TearDown() override { app.reset(); }
};

} // namespace

TEST_F(LineGarbage, TheNextGoodFrameIsDecodedAfterAnyGarbage) {
    const QString status = refStatus(1, "A", 3, QLatin1Char('O'));
    struct Case {
        const char* name;
        QByteArray garbage;
    };
    const Case cases[] = {
        {"random bytes", randomBytes(4096, 1)},
        {"random bytes with brackets", randomBytes(4096, 2).replace('\x10', '<').replace('\x11', '>')},
        {"random bytes inside a frame", "<" + randomBytes(1000, 3).replace('<', 'x').replace('>', 'y') + ">"},
        {"overlong frame", "<" + QByteArray(1901, 'A') + ">"},
        {"overlong frame never closed", "<00001VNU001PCU999A" + QByteArray(5000, '9')},
        {"frame of 100 000 bytes", "<" + QByteArray(100'000, '7') + ">"},
        {"frame of 100 000 bytes of a status answer", "<" + status.toLatin1().repeated(100'000 / 40) + ">"},
        {"NUL bytes", QByteArray(512, '\0')},
        {"NUL bytes in a frame", wire(status).replace('1', '\0')},
        {"a lone NUL frame", QByteArray("<\0>", 3)},
        {"closing brackets only", QByteArray(300, '>')},
        {"opening brackets only", QByteArray(300, '<')},
        {"empty frames", QByteArray("<><><>\r\n<>")},
        {"letters in the address",
         wire(answer(0, "VNU", 0, "A", "MSO").replace("00000VNU000", "00x0aVNUabc"))},
        {"letters in a status answer's numbers",
         wire(answer(1, "VNU", 3, "A", "MSO", "1x2a+1b.5+4c.0080z1000250080"))},
        {"letters in an exhaust box status", wire(answer(1, "EXH", 7, "Q", "M3H", "abc050d501x5.5120321.5"))},
        {"letters in a memory read", wire(answer(1, "VNU", 3, "A", "AREA", "021x5y"))},
        {"letters in a scan answer's site",
         wire(refScan("1234567890123456", "0", 1, "A", 3).replace("001A003000", "0x1A0y3000"))},
        {"a scan answer cut short", wire(refScan("1234567890123456", "0", 1, "A", 3).left(30))},
        {"numbers too large", wire(answer(999, "VNU", 999, "A", "AREA", "021" + QString(40, '9')))},
        {"signs and points in numbers", wire(answer(1, "VNU", 3, "A", "MSO", "1-1.+-.5+.-0--.1+0+0250-80"))},
        {"8-bit characters", wire(answer(1, "VNU", 3, "A", "AREA", QString::fromLatin1("021\xe9\xff\x80")))},
        {"status answer without data", wire(answer(1, "VNU", 3, "A", "MSO"))},
        {"only the header", wire("00001VNU003PCU999")},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case ends with a scan answer of a unit not heard before: it must be in the list.
        const QString uid = QStringLiteral("90000000000000%1").arg(++n, 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(pty.write(c.garbage));
        ASSERT_TRUE(pty.write(wire(refScan(uid, "0", 2, "B", n))));
        Field& notCoupled = app->link().fields.UIDSNOTCOUPLEDREF;
        EXPECT_TRUE(waitUntil([&] { return notCoupled.items().contains(uid); }))
            << qPrintable(notCoupled.items().join(' '));
        EXPECT_TRUE(app->link().link.bConnected());
        // Numbers that do not convert are reported as such; nothing else went wrong on the way (a
        // decoder that threw would show up here as a hand-over failure).
        for (const QString& line : l().comWindow.ComInfo.items())
            EXPECT_TRUE(line.startsWith("Error : '") && line.contains("' is not a valid number in "))
                << qPrintable(line.left(200));
    }
}
