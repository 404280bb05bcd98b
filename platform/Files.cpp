#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void reset(int fd) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// Opens (creating it first when missing and asked to) a folder directly inside parent, refusing
// links, other kinds of file and folders of other users, and gives it mode 0700; -1 when refused.
int openOwnFolder(int parent, const char* name, bool create, bool& created) {
    created = create && parent >= 0 && ::mkdirat(parent, name, 0700) == 0;
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
        ((st.st_mode & 07777) == 0700 || ::fchmod(fd, 0700) == 0))
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

bool writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// Names are collected first so that deleting never disturbs the enumeration.
std::vector<std::string> entryNames(int folder) {
    std::vector<std::string> names;
    DIR* dir = ::fdopendir(::dup(folder));
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

} // namespace

bool isExistingFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// Unbuffered, so that a failed write is seen at once: QSaveFile commits even when its buffered
// flush at the end failed.
bool replaceFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
           file.write(bytes) == bytes.size() && file.commit();
}

SmallFile readFileStart(const QString& path, qint64 limit, QByteArray& bytes) {
    bytes.clear();
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer.
    const Fd file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return SmallFile::CannotOpen;
    struct stat st;
    if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return SmallFile::Refused;
    QByteArray read(limit, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < read.size()) {
        const ssize_t got = ::read(file.get(), read.data() + size, size_t(read.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return SmallFile::CannotOpen;
        if (got == 0)
            break;
        size += got;
    }
    read.truncate(size);
    bytes = read;
    return SmallFile::Read;
}

SmallFile readSmallFile(const QString& path, qint64 limit, QByteArray& bytes) {
    // One byte past the limit tells a larger file, also one that grew since it was opened.
    const SmallFile read = readFileStart(path, limit + 1, bytes);
    if (read != SmallFile::Read || bytes.size() <= limit)
        return read;
    bytes.clear();
    return SmallFile::Refused;
}

bool existsInWorkingFolder(const QString& name) {
    return QFileInfo(QDir::current(), name).isFile();
}

QString searchPath(const QString& name) {
    QStringList folders{QDir::currentPath()};
    folders += qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder), name);
        if (candidate.isFile())
            return QDir::cleanPath(candidate.absoluteFilePath());
    }
    return {};
}

QString userDataPath(const QString& relativeName) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' +
           QString(relativeName).replace('\\', '/');
}

QString userCacheFolder() {
    const QString configured = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + "/.cache";
}

void makePrivatePath(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    for (qsizetype end = 1; end <= native.size(); ++end)
        if (end == native.size() || native[end] == '/')
            ::mkdir(native.left(end).constData(), 0700);
}

PrivateFolder::PrivateFolder(QString base, QStringList names)
    : base_(std::move(base)), names_(std::move(names)) {}

QString PrivateFolder::path() const {
    return names_.isEmpty() ? base_ : base_ + '/' + names_.join('/');
}

// Each time anew from the base, so that a folder swapped for a link since the last time is
// refused rather than followed.
int PrivateFolder::open(bool create, bool& lastCreated) const {
    Fd folder(::open(QFile::encodeName(base_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    lastCreated = false;
    for (const QString& name : names_)
        folder.reset(
            openOwnFolder(folder.get(), QFile::encodeName(name).constData(), create, lastCreated));
    return folder.release();
}

void PrivateFolder::prepareEmpty() const {
    makePrivatePath(base_);
    bool created = false;
    const Fd folder(open(true, created));
    if (folder.get() < 0 || created)
        return;
    for (const std::string& name : entryNames(folder.get()))
        ::unlinkat(folder.get(), name.c_str(), 0);
}

// Writing only after the open has refused links and the file proved regular; O_NONBLOCK keeps a
// FIFO under the name from hanging the caller.
bool PrivateFolder::replaceFileContent(const QString& name, const QByteArray& bytes) const {
    bool created = false;
    const Fd folder(open(false, created));
    if (folder.get() < 0)
        return false;
    const int fd = ::openat(folder.get(), QFile::encodeName(name).constData(),
                            O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Written over and then cut to its length: ext4 flushes a file emptied by truncation when it is
    // closed, which cost every report half a millisecond before its page could load.
    struct stat st;
    const bool written = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                         writeAll(fd, bytes.constData(), bytes.size()) &&
                         ::ftruncate(fd, bytes.size()) == 0;
    const bool closed = ::close(fd) == 0;
    return written && closed;
}

NewFile PrivateFolder::createNewFile(const QString& name) const {
    bool created = false;
    const Fd folder(open(false, created));
    if (folder.get() < 0)
        return NewFile::Failed;
    const int fd = ::openat(folder.get(), QFile::encodeName(name).constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return NewFile::Created;
    }
    return errno == EEXIST ? NewFile::Exists : NewFile::Failed;
}

} // namespace platform
