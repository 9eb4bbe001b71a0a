#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class QIODevice;

// A plain GET that waits for its answer while the event loop keeps the window
// painted, as the program's other long operations do.
namespace utilities::update {

struct HttpResult {
    bool answered = false; // false: no connection, timeout, refused
    int status = 0;        // HTTP status when answered
    QString error;         // why it failed, German where it is ours
    QByteArray body;       // when no sink was given
    bool ok() const { return answered && status >= 200 && status < 300 && error.isEmpty(); }
};

// Updates travel over HTTPS; plain HTTP only to this computer (tests).
bool isAllowedUpdateUrl(const QUrl &url);

// Receives the body into `sink` if given (false from `write` ends the transfer),
// else into the result up to `limit` bytes. `progress(received, total)`; total -1 when unknown.
struct HttpSink {
    std::function<bool(const QByteArray &)> write;
    std::function<void(qint64, qint64)> progress;
};
HttpResult httpGet(const QUrl &url, qint64 limit, const HttpSink *sink = nullptr, int idleTimeoutMs = 20000);

} // namespace utilities::update
