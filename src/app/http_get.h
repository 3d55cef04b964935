#pragma once

#include "app/sequencer.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

namespace veltrix {

// How one HTTP GET ended.
struct HttpOutcome {
    bool ok = false;  // a complete 2xx answer was received
    QString error;    // why not, for the status line
    qint64 bytes = 0; // body bytes written to the sink
    bool cancelled = false;
    bool timedOut = false;
};

// One HTTP GET at a time, awaited on the UI thread: the body goes to a sink as it arrives, and the
// transfer gives up when the connection is not made, or no data arrives, within the time-out of the
// injected clock. Cancel ends it at once; closing the program ends it too. UI thread.
class HttpGet : public QObject {
    Q_OBJECT
public:
    HttpGet(QNetworkAccessManager& network, Sequencer& seq, QObject* parent = nullptr);

    // Time without progress after which the transfer is abandoned: connect and read alike.
    qint64 timeoutMs = 2000;
    // At most this many body bytes are taken; a longer answer fails (0: no limit).
    qint64 maxBytes = 0;

    // Fetches url into sink. status() receives the client's state as text, progress() the bytes so
    // far and the announced size (-1 unknown).
    QCoro::Task<HttpOutcome> get(QUrl url, QIODevice* sink, std::function<void(const QString&)> status = {},
                                 std::function<void(qint64, qint64)> progress = {});
    bool running() const { return !m_reply.isNull(); }
    // Disconnects: the running transfer ends as cancelled.
    void cancel();

private:
    QNetworkAccessManager& m_network;
    Sequencer& m_seq;
    QPointer<QNetworkReply> m_reply;
    bool m_cancelled = false;
};

} // namespace veltrix
