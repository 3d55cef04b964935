/*
 * Asks a Linux serial driver to deliver received bytes with low latency, using the TIOCGSERIAL and
 * TIOCSSERIAL ioctls. It returns an empty note on success, and the reason otherwise.
 */
#include "link/serial_platform_linux.h"

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace veltrix::platform {

QString requestLowLatency(qintptr handle) {
#ifdef Q_OS_LINUX
    const int fd = int(handle);
    if (fd < 0) return QStringLiteral("the port is not open");
    serial_struct ss;
    std::memset(&ss, 0, sizeof ss);
    QString note;
    // The current flags are read first so that the write-back changes only the low-latency bit.
    if (::ioctl(fd, TIOCGSERIAL, &ss) != 0) {
        note = QString::fromLocal8Bit(std::strerror(errno));
    } else if (!(ss.flags & ASYNC_LOW_LATENCY)) {
        ss.flags |= ASYNC_LOW_LATENCY;
        if (::ioctl(fd, TIOCSSERIAL, &ss) != 0) note = QString::fromLocal8Bit(std::strerror(errno));
    }
    errno = 0; // a refused ioctl must not colour a later error report
    return note;
#else
    Q_UNUSED(handle);
    return QStringLiteral("not supported on this system");
#endif
}

} // namespace veltrix::platform
