#include "project/typed_serial.h"

namespace veltrix {

namespace {
constexpr int kTypedSerialLength = 16;
} // namespace

bool takeTypedSerial(LinkSession& link, const QString& serial) {
    if (serial.size() != kTypedSerialLength) {
        link.app.message.attention(QStringLiteral("Serial Number not correct"));
        return false;
    }
    link.answers.sCapturedUID = serial;
    link.answers.bUIDCaptured = true;
    return true;
}

} // namespace veltrix
