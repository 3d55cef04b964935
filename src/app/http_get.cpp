/*
 * Runs one HTTP GET as a coroutine on the UI thread and streams the body into a sink. Signal
 * handlers count each sign of progress and wake the sequencer. The coroutine loops on sequencer
 * waits and stops when a wait times out with no new progress, when cancel() is called, or when the
 * program closes. m_reply marks a transfer as running, so a second get() returns an error at once.
 */
#include "app/http_get.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace veltrix {

HttpGet::HttpGet(QNetworkAccessManager& network, Sequencer& seq, QObject* parent)
    : QObject(parent), m_network(network), m_seq(seq) {}

void HttpGet::cancel() {
    m_cancelled = true;
    if (m_reply) m_reply->abort();
}

QCoro::Task<HttpOutcome> HttpGet::get(QUrl url, QIODevice* sink, std::function<void(const QString&)> status,
                                      std::function<void(qint64, qint64)> progress) {
    HttpOutcome out;
    // A second call fails without touching the running transfer.
    if (m_reply) {
        out.error = QStringLiteral("Another download is running");
        co_return out;
    }
    auto say = [&status](const QString& text) {
        if (status) status(text);
    };
    QNetworkRequest request(url);
    // A redirect may not leave the host that was checked before the request.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    m_cancelled = false;
    QNetworkReply* reply = m_network.get(request);
    m_reply = reply;

    // Everything below is counted as progress: a stall of timeoutMs without any of it ends the transfer.
    int activity = 0;
    bool finished = false;
    bool overflow = false;
    QObject context; // disconnects every lambda below when the transfer is over
    auto moved = [this, &activity]() {
        ++activity;
        m_seq.notify();
    };
    say(QStringLiteral("Connecting to %1").arg(url.host()));
    connect(reply, &QNetworkReply::requestSent, &context, [&]() {
        say(QStringLiteral("Connected"));
        moved();
    });
    connect(reply, &QNetworkReply::metaDataChanged, &context, moved);
    auto drain = [&]() {
        const QByteArray chunk = reply->readAll();
        if (chunk.isEmpty()) return;
        // The limit is checked before writing, so a chunk that would pass maxBytes is dropped
        // whole: with maxBytes 100 and 90 already written, a 20-byte chunk aborts the transfer
        // unwritten.
        if (maxBytes > 0 && out.bytes + chunk.size() > maxBytes) {
            overflow = true;
            reply->abort();
            return;
        }
        if (sink->write(chunk) != chunk.size()) {
            out.error = QStringLiteral("Cannot write the downloaded data: ") + sink->errorString();
            reply->abort();
            return;
        }
        out.bytes += chunk.size();
        // Progress is reported per chunk: the client's own progress signal is throttled and may not
        // come at all for a transfer that stalls.
        if (progress) {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            progress(out.bytes, length.isValid() ? length.toLongLong() : -1);
        }
        moved();
    };
    connect(reply, &QNetworkReply::readyRead, &context, drain);
    connect(reply, &QNetworkReply::finished, &context, [&]() {
        // A final drain picks up data left after the last readyRead, but not after a cancel, an
        // overflow or a network error.
        if (!m_cancelled && !overflow && reply->error() == QNetworkReply::NoError) drain();
        finished = true;
        m_seq.notify();
    });

    while (!finished) {
        // Each pass waits for a change from the activity count seen at its start, so every signal
        // restarts the time-out. A slow but steady stream never times out; only a stall of
        // timeoutMs does.
        const int seen = activity;
        const WaitOutcome w =
            co_await m_seq.waitFor([&]() { return finished || activity != seen || m_cancelled; }, timeoutMs);
        if (finished) break;
        if (w == WaitResult::Closing || m_cancelled) {
            m_cancelled = true;
            reply->abort();
            break;
        }
        if (w == WaitResult::Timeout && activity == seen) {
            out.timedOut = true;
            reply->abort();
            break;
        }
    }

    const int httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The first matching reason wins. A time-out with no activity at all counts as a connect
    // time-out.
    if (out.timedOut)
        out.error = activity == 0 ? QStringLiteral("Connect timed out") : QStringLiteral("Read timed out");
    else if (m_cancelled)
        out.error = QStringLiteral("Download cancelled");
    else if (overflow)
        out.error = QStringLiteral("The answer is larger than expected");
    else if (out.error.isEmpty() && reply->error() != QNetworkReply::NoError)
        out.error = reply->errorString();
    else if (out.error.isEmpty() && (httpStatus < 200 || httpStatus > 299))
        out.error = QStringLiteral("HTTP status %1").arg(httpStatus);
    out.cancelled = m_cancelled;
    out.ok = out.error.isEmpty();
    say(out.ok ? QStringLiteral("Disconnected") : out.error);
    // Clearing m_reply after the deferred deletion lets the next get() start.
    reply->disconnect(&context);
    reply->deleteLater();
    m_reply = nullptr;
    co_return out;
}

} // namespace veltrix
