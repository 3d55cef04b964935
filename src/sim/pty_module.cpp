#include "sim/pty_module.h"

#include "sim/sim_network.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace veltrix::sim {

namespace {

constexpr qsizetype kMaxQueued = 1 << 20; // answers nobody reads are not kept for ever
constexpr qint64 kTickMs = 10;

} // namespace

PtyModule::PtyModule(SimNetwork& network, Clock& clock, QObject* parent)
    : QObject(parent), m_network(network), m_clock(clock) {}

PtyModule::~PtyModule() {
    close();
}

bool PtyModule::open(QString* error) {
    if (isOpen()) return true;
    auto fail = [&](const char* what) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QLatin1String(what),
                                                  QString::fromLocal8Bit(std::strerror(errno)));
        close();
        return false;
    };
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0) return fail("posix_openpt");
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) return fail("grantpt");
    const char* name = ::ptsname(m_master);
    if (!name) return fail("ptsname");
    m_path = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0) return fail("open slave");
    // A raw line: no echo, no line editing, no character translation.
    termios tio{};
    if (::tcgetattr(m_slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(m_slave, TCSANOW, &tio);
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_reader = new QSocketNotifier(qintptr(m_master), QSocketNotifier::Read, this);
    connect(m_reader, &QSocketNotifier::activated, this, &PtyModule::readMaster);
    m_network.output = [this](const QByteArray& bytes) { send(bytes); };
    emit opened(m_path);
    return true;
}

void PtyModule::close() {
    const bool wasOpen = isOpen();
    if (m_flushTimer) m_clock.cancel(m_flushTimer);
    m_flushTimer = 0;
    delete m_reader;
    m_reader = nullptr;
    if (m_master >= 0) ::close(m_master);
    if (m_slave >= 0) ::close(m_slave);
    m_master = m_slave = -1;
    m_path.clear();
    m_out.clear();
    m_network.output = nullptr;
    m_network.cancelPending();
    if (wasOpen) emit closed();
}

void PtyModule::setPacing(int baudRate, bool paced) {
    m_baud = baudRate > 0 ? baudRate : 38400;
    m_paced = paced;
}

void PtyModule::readMaster() {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            m_network.receive(QByteArray(buffer, qsizetype(n)));
            if (!isOpen()) return; // a command closed the module
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) return;
        // EIO: no one holds the slave open (cannot happen while we hold it); stop listening.
        if (m_reader) m_reader->setEnabled(false);
        return;
    }
}

void PtyModule::send(const QByteArray& bytes) {
    if (!isOpen()) return;
    if (m_out.size() + bytes.size() > kMaxQueued) return;
    if (m_out.isEmpty()) {
        m_paceStartMs = m_clock.nowMs();
        m_paceSent = 0;
    }
    m_out += bytes;
    if (m_paced)
        scheduleFlush(0);
    else
        flush();
}

void PtyModule::scheduleFlush(qint64 ms) {
    if (m_flushTimer) return;
    m_flushTimer = m_clock.callAfter(ms, [this]() {
        m_flushTimer = 0;
        flush();
    });
}

void PtyModule::flush() {
    if (!isOpen() || m_out.isEmpty()) return;
    qsizetype allowed = m_out.size();
    if (m_paced) {
        // Ten bits per byte on the line: the bytes due since the queue started, less those written.
        const qint64 due = 1 + (m_clock.nowMs() - m_paceStartMs) * m_baud / 10000;
        allowed = std::min<qsizetype>(m_out.size(), qsizetype(std::max<qint64>(0, due - m_paceSent)));
    }
    const ssize_t n = allowed > 0 ? ::write(m_master, m_out.constData(), size_t(allowed)) : 0;
    if (n > 0) {
        m_out.remove(0, qsizetype(n));
        m_paceSent += n;
    }
    if (!m_out.isEmpty()) scheduleFlush(kTickMs);
}

} // namespace veltrix::sim
