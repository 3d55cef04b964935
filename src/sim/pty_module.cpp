#include "sim/pty_module.h"

#include "sim/sim_network.h"

#include <QFile>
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
    if (!m_linkPath.isEmpty() && !makeLink(error)) {
        close();
        return false;
    }
    m_reader = new QSocketNotifier(qintptr(m_master), QSocketNotifier::Read, this);
    connect(m_reader, &QSocketNotifier::activated, this, &PtyModule::readMaster);
    m_network.output = [this](const QByteArray& bytes) { send(bytes); };
    emit opened(path());
    return true;
}

bool PtyModule::makeLink(QString* error) {
    // A new link under a temporary name, renamed over the old one: the path never is missing or
    // half-made, and a link left by a run that did not end cleanly is simply replaced.
    const QByteArray link = QFile::encodeName(m_linkPath);
    const QByteArray temporary = link + ".new" + QByteArray::number(qint64(::getpid()));
    ::unlink(temporary.constData());
    const char* failed = nullptr;
    if (::symlink(QFile::encodeName(m_path).constData(), temporary.constData()) != 0)
        failed = "cannot make the link";
    else if (::rename(temporary.constData(), link.constData()) != 0)
        failed = "cannot put the link in place";
    if (failed) {
        const int code = errno;
        ::unlink(temporary.constData());
        if (error)
            *error = QStringLiteral("%1 %2: %3")
                         .arg(QLatin1String(failed), m_linkPath, QString::fromLocal8Bit(std::strerror(code)));
        return false;
    }
    m_linked = true;
    return true;
}

void PtyModule::removeLink() {
    if (!m_linked) return;
    m_linked = false;
    // Only while it still points at this module: another copy may have taken the path over since.
    const QByteArray link = QFile::encodeName(m_linkPath);
    char target[4096];
    const ssize_t n = ::readlink(link.constData(), target, sizeof target - 1);
    if (n > 0 && QByteArray(target, qsizetype(n)) == QFile::encodeName(m_path)) ::unlink(link.constData());
}

void PtyModule::close() {
    const bool wasOpen = isOpen();
    removeLink();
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
