// A race of our own on a Qt container must still be reported under the ThreadSanitizer suppressions
// and options of CI (scripts/tsan.supp, scripts/sanitize.sh), which hide what ThreadSanitizer sees
// inside Qt itself, such as its post-event list.
// This program races on purpose: two threads grow the same list with no lock between them. The
// handshake is a relaxed atomic, which orders nothing, so ThreadSanitizer sees the accesses as
// concurrent however the threads happen to run. CTest passes it only when the report appears.
#include <QList>
#include <QString>

#include <atomic>
#include <cstdio>
#include <thread>

int main() {
    QList<QString> lines;
    std::atomic<bool> written{false};
    std::thread worker([&]() {
        for (int i = 0; i < 64; ++i)
            lines.append(QStringLiteral("from the worker"));
        written.store(true, std::memory_order_relaxed);
    });
    while (!written.load(std::memory_order_relaxed))
        std::this_thread::yield();
    for (int i = 0; i < 64; ++i)
        lines.append(QStringLiteral("from the main thread"));
    worker.join();
    std::printf("%lld lines, no race reported\n", static_cast<long long>(lines.size()));
    return 0;
}
