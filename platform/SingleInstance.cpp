#include "platform/SingleInstance.h"

#include "platform/Files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

const QByteArray kActivateLine = "activate\n";

// Titles hold Chinese characters and '-'; hex keeps the file names portable and unambiguous.
QByteArray fileKey(const QString& title) {
    return title.toUtf8().toHex();
}

// An open descriptor of the folder when it is a real folder of this user that nobody else may
// enter; -1 otherwise.
int openPrivateFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & 077) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// A first copy that is still starting shows itself anyway, so a lost request does no harm.
void askToActivate(const QString& socketPath) {
    const QDeadlineTimer deadline(1000);
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return;
    socket.write(kActivateLine);
    socket.flush();
    socket.waitForBytesWritten(int(deadline.remainingTime()));
}

} // namespace

QString singleInstanceFolder(const QString& folderName) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString folder;
    if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir()) {
        folder = runtime + '/' + folderName;
        ::mkdir(QFile::encodeName(folder).constData(), 0700);
    } else {
        folder = userCacheFolder() + '/' + folderName + "-run";
        makePrivatePath(folder);
    }
    return folder;
}

SingleInstance::SingleInstance(const QString& folderName, const QString& title, QObject* parent)
    : QObject(parent), folderName_(folderName), title_(title) {}

SingleInstance::~SingleInstance() {
    // The socket file goes before the lock so that a new first copy never finds ours.
    if (server_)
        server_->close();
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

bool SingleInstance::claim() {
    const QString folder = singleInstanceFolder(folderName_);
    const int folderFd = openPrivateFolder(folder);
    if (folderFd < 0)
        return true;
    const QByteArray key = fileKey(title_);
    const QByteArray socketName = key + ".sock";
    const int fd =
        ::openat(folderFd, key + ".lock", O_CREAT | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600);
    const bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const bool busy = fd >= 0 && !locked && errno == EWOULDBLOCK;
    if (locked) {
        lockFd_ = fd;
        // A copy that died leaves its socket file behind.
        ::unlinkat(folderFd, socketName.constData(), 0);
    } else if (fd >= 0) {
        ::close(fd);
    }
    ::close(folderFd);

    const QString socketPath = folder + '/' + QString::fromLatin1(socketName);
    if (busy) {
        askToActivate(socketPath);
        return false;
    }
    if (locked)
        listen(socketPath);
    return true;
}

void SingleInstance::listen(const QString& socketPath) {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                while (socket->canReadLine())
                    if (socket->readLine() == kActivateLine)
                        emit activationRequested();
            });
        }
    });
    server_->listen(socketPath);
}

} // namespace platform
