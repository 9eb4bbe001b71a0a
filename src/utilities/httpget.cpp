/*
 * Performs one blocking HTTP GET for the update check and download. It spins a local event loop
 * until the reply finishes or goes idle too long. Each received chunk goes either to a caller's
 * sink with progress reports or into the result body up to a byte limit. When it finishes, the
 * status and any error are settled into one message, with the first cause found taking precedence.
 */
#include "utilities/httpget.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace utilities::update {

bool isAllowedUpdateUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    return url.scheme() == u"https" || (url.scheme() == u"http" && url.host() == u"127.0.0.1");
}

HttpResult httpGet(const QUrl &url, qint64 limit, const HttpSink *sink, int idleTimeoutMs)
{
    HttpResult result;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // A redirect must not lead from HTTPS to plain HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    // Restarted on every readyRead, so the timeout measures silence, not total duration.
    idle.start(idleTimeoutMs);
    bool timedOut = false;
    QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    const auto consume = [&](const QByteArray &chunk) {
        // After the first error further data is dropped, so a sink sees nothing after it fails.
        if (chunk.isEmpty() || !result.error.isEmpty())
            return;
        // An error page is never taken for the file asked for.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A status of 0 means headers are not known yet, and the data is accepted.
        if (status != 0 && (status < 200 || status >= 300))
            return;
        if (sink) {
            if (!sink->write(chunk)) {
                result.error = QStringLiteral("Die Datei kann nicht geschrieben werden.");
                reply->abort();
            }
        } else if (result.body.size() + chunk.size() > limit) {
            result.error = QStringLiteral("Die Antwort des Servers ist zu groß.");
            reply->abort();
        } else {
            result.body += chunk;
        }
    };
    // Progress follows the data as it arrives (the reply's own progress signal is rate-limited).
    qint64 received = 0;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        idle.start(idleTimeoutMs);
        const QByteArray chunk = reply->readAll();
        consume(chunk);
        received += chunk.size();
        if (sink && sink->progress && result.error.isEmpty()) {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            sink->progress(received, length.isValid() ? length.toLongLong() : -1);
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that is already finished needs no loop, which would otherwise wait forever for
    // finished.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    idle.stop();
    // Picks up data still buffered when finished fired.
    consume(reply->readAll());

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    result.answered = status.isValid();
    result.status = status.toInt();
    // Order of precedence: our own error from a sink or the limit, then timeout, then HTTP status,
    // then the network error. No status at all yields the no-answer message.
    if (result.error.isEmpty() && timedOut)
        result.error = QStringLiteral("Der Server antwortet nicht.");
    else if (result.error.isEmpty() && result.answered && (result.status < 200 || result.status >= 300))
        result.error = QStringLiteral("HTTP-Fehler: %1").arg(result.status);
    else if (result.error.isEmpty() && reply->error() != QNetworkReply::NoError)
        result.error = reply->errorString();
    if (!result.answered && result.error.isEmpty())
        result.error = QStringLiteral("Keine Antwort vom Server.");
    reply->deleteLater();
    return result;
}

} // namespace utilities::update
