/*
 * Settles by a file lock which process is the one instance, and passes the path of a later start
 * to it over a local socket. Claim keeps trying the lock and, while another process holds it,
 * offers that process its path; the winner starts to listen. Accept is the other end: it collects
 * a path up to the end mark, answers with the same mark and emits Activated.
 */
#include "platform/desktop/single_instance.h"

#include "platform/files/app_folders.h"
#include "platform/files/file_error.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <sys/file.h>

#include <climits>

namespace pavilune {
namespace {

// Shared by all the tries of one Claim, not granted to each.
constexpr std::chrono::seconds Patience{20};
constexpr int RetryMilliseconds = 50;
/// Ends a request, and alone is the answer. No path contains it.
constexpr char EndMark = '\0';

QString SocketPath()
{
    // The canonical path gives the same socket name when the folder is reached through a symbolic
    // link. It is empty for a missing folder, but Claim has created the folder by then.
    const QByteArray folder = QFileInfo(AppFolders::LocalPath()).canonicalFilePath().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(12);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/pavilune-" + hash;
}

bool HandOver(const QString& path, const QDeadlineTimer& deadline)
{
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(path.toUtf8() + EndMark);
    return socket.waitForReadyRead(int(deadline.remainingTime()));
}

} // namespace

SingleInstance::SingleInstance() : _server(new QLocalServer(this))
{
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(_server, &QLocalServer::newConnection, this, &SingleInstance::Accept);
}

SingleInstance::Outcome SingleInstance::Claim(const QString& path)
{
    _lock.setFileName(AppFolders::Local().File("instance.lock").Path());
    if (!_lock.open(QFile::ReadWrite))
        throw FileError("write", _lock.fileName(), _lock.errorString());

    const QDeadlineTimer deadline(Patience);
    while (flock(_lock.handle(), LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK means that another process holds the lock. Other errors would not pass with
        // waiting.
        if (errno != EWOULDBLOCK)
            throw FileError("lock", _lock.fileName());
        if (HandOver(path, deadline))
            return Outcome::HandedOver;
        // Checked after the attempt, so the path is offered at least once before giving up. Until
        // then the holder may end or begin to listen.
        if (deadline.hasExpired())
            return Outcome::NoAnswer;
        QThread::msleep(RetryMilliseconds);
    }
    _claimed = true;
    SetListening(true);
    return Outcome::Claimed;
}

void SingleInstance::SetListening(bool listening)
{
    _server->close();
    if (!listening || !_claimed)
        return;
    // A socket file left by a process that crashed would make listen fail. Only the holder of the
    // lock gets this far, so no running instance loses its socket.
    QLocalServer::removeServer(SocketPath());
    if (!_server->listen(SocketPath()))
        qWarning().noquote() << "Files can't be handed to this window:" << _server->errorString();
}

void SingleInstance::Accept()
{
    while (QLocalSocket* socket = _server->nextPendingConnection()) {
        // Room for the longest path and its end mark.
        socket->setReadBufferSize(PATH_MAX + 1);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A path may arrive in pieces. Peeking leaves them in the buffer until the mark has
            // come.
            if (!socket->peek(socket->bytesAvailable()).endsWith(EndMark))
                return;
            const QString path = QString::fromUtf8(socket->readAll().chopped(1));
            socket->putChar(EndMark);
            socket->disconnectFromServer();
            emit Activated(path);
        });
    }
}

} // namespace pavilune
