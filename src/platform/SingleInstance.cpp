/*
 * Passes a message from a later start to the running instance over a local socket, one line per
 * connection. A start first tries forwardToRunning; if nobody answers, it calls listen and becomes
 * the instance that emits messageReceived. Sender and receiver share the socket path and the limit
 * on a message's size.
 */
#include "platform/SingleInstance.h"
#include "platform/Logging.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace platform {

SingleInstance::SingleInstance(QString socketPath, QObject *parent) : QObject(parent), m_path(std::move(socketPath))
{
    if (m_path.isEmpty()) {
        QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (dir.isEmpty())
            dir = QDir::tempPath();
        m_path = QDir(dir).filePath(QStringLiteral("tovira-quellix"));
    }
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::forwardToRunning(const QString &message, int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // The newline marks the end of the message and takes one byte of the limit: up to 4095 bytes
    // of text and then the newline.
    socket.write(message.toUtf8().left(MaxMessageBytes - 1) + '\n');
    if (socket.bytesToWrite() > 0 && !socket.waitForBytesWritten(timeoutMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

bool SingleInstance::listen()
{
    // A failed attempt keeps its server object too, so a later call returns false without trying
    // again.
    if (m_server)
        return m_server->isListening();
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_path)) {
        // Left behind by an instance that did not end cleanly (nobody answered on it).
        QLocalServer::removeServer(m_path);
        if (!m_server->listen(m_path)) {
            qCWarning(lcPlatform) << "cannot listen for later starts:" << m_server->errorString();
            return false;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // Data may come in pieces: nothing is read until a line is complete or 4096 bytes
                // have gathered.
                if (!socket->canReadLine() && socket->bytesAvailable() < MaxMessageBytes)
                    return;
                const QByteArray line = socket->readLine(MaxMessageBytes).trimmed();
                // One message per connection: later bytes emit nothing. The deleteLater connection
                // has the socket itself as receiver and stays.
                socket->disconnect(this);
                socket->disconnectFromServer();
                emit messageReceived(QString::fromUtf8(line));
            });
        }
    });
    return true;
}

} // namespace platform
