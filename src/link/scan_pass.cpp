#include "link/scan_pass.h"

#include "link/frame.h"
#include "link/link_session.h"

namespace veltrix {

namespace {
// Between the two frames of a pass: long enough for the module to send the first.
constexpr qint64 kBetweenFramesMs = 100;
} // namespace

QCoro::Task<bool> sendScanPass(LinkSession& l) {
    if (!l.link.bConnected()) co_return !l.app.bClosing();
    const QString scan = frame::broadcastScan();
    l.link.SendRaw(scan);
    l.fields.Memo1.append(scan);
    if (co_await l.app.seq.pause(kBetweenFramesMs) == WaitResult::Closing) co_return false;
    if (l.link.bConnected()) l.link.SendRaw(scan);
    co_return true;
}

} // namespace veltrix
