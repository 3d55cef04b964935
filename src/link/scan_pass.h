#pragma once

#include <QCoro/QCoroTask>

namespace veltrix {

class LinkSession;

// One pass of the broadcast scan, as every scan sends it: the scan frame (echoed to Memo1), a blocking
// pause of 100 ms, and the same frame again; each only while the radio module is connected. Returns
// false when the window is closing. The listening window after it is the caller's.
QCoro::Task<bool> sendScanPass(LinkSession& link);

} // namespace veltrix
