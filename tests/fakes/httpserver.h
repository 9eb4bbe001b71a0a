/*
 * Opens a listening socket on a port the system picks and hands every pending connection to serve.
 * serve collects request bytes until the header ends, records the path, looks it up in routes and
 * writes a header followed by the body, either at once or in timed pieces. Each socket deletes
 * itself after disconnecting.
 */
#pragma once

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

// A small HTTP server on 127.0.0.1 inside the test, answering GET requests from a
// table of paths; every other path gets 404. It runs on the caller's event loop.
class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        int chunk = 0; // > 0: the body goes out in pieces of this size, a few milliseconds apart
    };

    LocalHttpServer()
    {
        // Port 0 lets the system choose a free port; url reads the chosen one back.
        m_server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    // An address where nothing listens.
    static QString closedUrl()
    {
        // Binds a free port and closes it again, so nothing listens at the returned address when
        // it is returned.
        QTcpServer probe;
        probe.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1").arg(port);
    }

    QHash<QString, Reply> routes;
    QStringList requests;

private:
    void serve(QTcpSocket *socket)
    {
        // The buffer is shared so that bytes from earlier readyRead calls survive until the whole
        // header has arrived.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            if (!buffer->contains("\r\n\r\n"))
                return;
            // The path is the second space-separated token of the request line: "GET /a HTTP/1.1"
            // gives "/a".
            const QString path = QString::fromLatin1(buffer->split(' ').value(1));
            requests << path;
            const Reply reply = routes.value(path, Reply{404, "Not Found"});
            socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\nContent-Length: " +
                          QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n");
            if (reply.chunk <= 0) {
                socket->write(reply.body);
                socket->disconnectFromHost();
                return;
            }
            // The timer belongs to the socket and dies with it; mid trims the last piece, so a
            // 25-byte body in chunks of 10 goes out as 10, 10 and 5 bytes.
            auto *timer = new QTimer(socket);
            auto sent = std::make_shared<qsizetype>(0);
            QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, sent, reply] {
                socket->write(reply.body.mid(*sent, reply.chunk));
                *sent += reply.chunk;
                if (*sent >= reply.body.size()) {
                    timer->stop();
                    socket->disconnectFromHost();
                }
            });
            timer->start(10);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QTcpServer m_server;
};
