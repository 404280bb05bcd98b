#include "app/core/ReportFile.h"

#include "app/core/PathTable.h"
#include "app/core/ReportPieces.h"
#include "platform/clock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

// Truncating only after the open has refused links and the file proved regular; O_NONBLOCK keeps a
// FIFO under the name from hanging the window.
bool replaceContent(const QString& path, const QByteArray& bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat st;
    const bool written = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) == 0 &&
                         writeAll(fd, bytes.constData(), bytes.size());
    const bool closed = ::close(fd) == 0;
    return written && closed;
}

} // namespace

ReportFile::ReportFile(ReportNames& names)
    : names_(names),
      name_(names.claim(report::reportFileName(platform::localNow().time()), tempReportFolder())),
      path_(tempReportFolder() + '/' + name_) {}

ReportFile::~ReportFile() {
    names_.release(name_);
}

bool ReportFile::write(const QByteArray& bytes) {
    return replaceContent(path_, bytes);
}
