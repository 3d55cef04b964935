// libFuzzer target for the decoder inside the whole logic: any received frames, with the one-second
// timer running in between, must neither crash nor hang, and must leave the device table, the UID
// table and the lists they feed consistent; the console's grids, redrawn device by device after each
// frame, must read the same as when drawn whole.
//
// Input: lines split on '\n', each one frame (Latin-1), as the serial worker hands them over. A line
// that starts with byte 0x01 is not a frame but a tick: its second byte says how many seconds (0-7) pass
// (the one-second timer runs each second); byte 0x02 lets an hour pass, so that devices age out.
#include "app/clock.h"
#include "app/dialogs.h"
#include "link/device_table.h"
#include "link/link_session.h"
#include "link/protocol.h"
#include "shell/application.h"

#include <QCoreApplication>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

using namespace veltrix;

namespace {

struct World {
    QTemporaryDir dir;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    std::unique_ptr<Application> app;
};

World* world = nullptr;

[[noreturn]] void fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "decoder: %s: %s\n", what, qPrintable(detail));
    std::abort();
}

void tick(World& w, int seconds) {
    for (int i = 0; i < seconds; ++i) {
        w.clock.advance(1000);
        w.app->shell().Timer1Timer();
    }
}

void checkLists(const LinkSession& l) {
    const LinkMainFields& m = l.fields;
    for (const Field* f : m.window().all()) {
        // A page control's index is its page, not a row of items.
        if (f->control() == Control::Pages) continue;
        if (f->index() < -1 || f->index() >= f->count()) fail("list index out of range", f->name());
    }
    for (const Field* memo : {&m.ComLog, &m.Memo1, &m.Memo3}) {
        if (memo->count() > protocol::kLogMemoLines) fail("memo beyond its bound", memo->name());
    }
    if (l.comWindow.ComInfo.count() > protocol::kLogMemoLines)
        fail("ComInfo beyond its bound", QString::number(l.comWindow.ComInfo.count()));
    // A UID is in at most one list of a kind, and at most once; the lists come in kind order, not
    // coupled then coupled.
    const auto lists = m.uidLists();
    for (std::size_t k = 0; k < lists.size(); k += 2) {
        const Field& notCoupledList = *lists[k];
        const Field& coupledList = *lists[k + 1];
        const QStringList notCoupled = notCoupledList.items();
        const QStringList coupled = coupledList.items();
        if (QSet<QString>(notCoupled.begin(), notCoupled.end()).size() != notCoupled.size())
            fail("UID twice in a list", notCoupledList.name());
        if (QSet<QString>(coupled.begin(), coupled.end()).size() != coupled.size())
            fail("UID twice in a list", coupledList.name());
        for (const QString& uid : coupled)
            if (notCoupled.contains(uid)) fail("UID both coupled and not coupled", uid);
    }
    const AnswerState& a = l.answers;
    if (m.SiteNrsInUse.count() != a.SiteNrsInUse.size() || m.SiteNrsInUse2.count() != a.SiteNrsInUse2.size())
        fail("site lists out of step", QString::number(a.SiteNrsInUse.size()));
}

void checkTable(const AnswerState& a) {
    // Every record sits at a valid address: those at sites 0..999 add up to all the table holds.
    int counted = 0;
    for (int site = 0; site <= protocol::kMaxSite; ++site) {
        a.sProduct.forEachInSite(site, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                 [&](int id, const DeviceRecord& r) {
                                     if (!DeviceTable::validAddress(site, id))
                                         fail("record at an invalid address", QString::number(id));
                                     if (int(r.nKind) < int(DeviceKind::None) ||
                                         int(r.nKind) > int(DeviceKind::Hkc))
                                         fail("unknown kind", QString::number(int(r.nKind)));
                                     if (r.nAliveTime < 0 || r.nAliveTime > protocol::kAliveTime)
                                         fail("alive time out of range", QString::number(r.nAliveTime));
                                     ++counted;
                                 });
    }
    if (counted != a.sProduct.size())
        fail("records outside sites 0..999", QString::number(a.sProduct.size()));
}

QStringList cellsOf(const StringGridModel& g) {
    QStringList out;
    for (int r = 0; r < g.gridRows(); ++r)
        for (int c = 0; c < g.gridColumns(); ++c)
            out << g.cell(r, c);
    return out;
}

// The grids as the decoder's changes left them must be what a whole redraw gives.
void checkGrids(DeviceConsole& console) {
    const QStringList refs = cellsOf(console.StringGrid1), boxes = cellsOf(console.StringGrid2);
    console.btnUpdateGridClick();
    if (cellsOf(console.StringGrid1) != refs) fail("refresh-unit grid differs from a whole redraw", "");
    if (cellsOf(console.StringGrid2) != boxes) fail("exhaust-box grid differs from a whole redraw", "");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication qapp(*argc, *argv);
    world = new World;
    if (!world->dir.isValid()) fail("no temporary folder", world->dir.errorString());
    world->app = std::make_unique<Application>(world->clock, Folders::fromStart(world->dir.path()),
                                               world->dialogs, world->launcher);
    // The grids show the site most seeds talk from, drawn once as the timer would.
    world->app->windows().frame.SiteFilter.setText(QStringLiteral("1"));
    world->app->deviceConsole().btnUpdateGridClick();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    World& w = *world;
    Session& s = w.app->session();
    LinkSession& l = w.app->link();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArray& line : input.split('\n')) {
        if (line.startsWith('\x01')) {
            tick(w, line.size() > 1 ? uchar(line.at(1)) % 8 : 1);
        } else if (line.startsWith('\x02')) {
            // 3599 one-second ageing steps at once (running them one by one would slow the fuzzer
            // down a thousandfold), then the timer's own step.
            w.clock.advance(3599 * 1000);
            for (int site = 0; site <= protocol::kMaxAgedSite; ++site)
                l.answers.sProduct.forEachInSite(site, 0, protocol::kMaxAgedId, [](int, DeviceRecord& r) {
                    r.nAliveTime = std::min(r.nAliveTime, 1);
                });
            tick(w, 1);
        } else {
            s.seq.deliverFrame(QString::fromLatin1(line));
            // One frame per redraw: the grids follow each.
            w.clock.advance(DeviceConsole::kRedrawMs);
        }
    }
    checkGrids(w.app->deviceConsole());
    w.dialogs.asked.clear();
    // Noise reaches at most a million addresses, each a record of some kilobytes under the
    // sanitizers: the fuzzer starts on an empty table now and then to stay within its memory limit.
    if (l.answers.sProduct.size() > 20000) l.answers.sProduct.clear();
    checkLists(l);
    checkTable(l.answers);
    return 0;
}
