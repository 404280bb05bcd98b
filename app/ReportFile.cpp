/*
 * Writes one window's report page to its own file in the temporary report folder. The constructor
 * claims a name from the shared ReportNames registry, built from the current local time, and the
 * destructor releases it, so the name is held for the object's lifetime. Each write replaces the
 * whole file through a POSIX open that refuses symbolic links, and the content is written only
 * when the file proves regular. Only the first failed write of a ReportFile shows the error box.
 */
#include "app/ReportFile.h"

#include "app/Edition.h"
#include "app/ReportPieces.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messages.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Loops because write may store fewer bytes than asked; an EINTR interruption retries, and any
// other zero or negative result returns false.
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
    // A failed close also makes the write count as failed.
    const bool closed = ::close(fd) == 0;
    return written && closed;
}

void showWriteError(const QString& path) {
    const bool english = isEnglish();
    platform::messages().beep(platform::Beep::Stop);
    platform::messages().messageBox(
        (english ? "The report file cannot be written, so the report page is not updated:\n"
                 : "報表檔無法寫入，報表畫面不會更新：\n") +
            path,
        english ? "ERROR" : "錯誤訊息視窗", platform::Icon::Stop, platform::Buttons::Ok);
}

} // namespace

ReportFile::ReportFile(ReportNames& names)
    : names_(names), name_(names.claim(report::reportFileName(platform::localNow().time()),
                                       platform::tempReportFolder())),
      path_(platform::tempReportFolder() + '/' + name_) {}

ReportFile::~ReportFile() {
    names_.release(name_);
}

bool ReportFile::write(const QByteArray& bytes) {
    if (replaceContent(path_, bytes))
        return true;
    // errorShown_ stays true after the first failure, so later failed writes of the same file
    // return false without another beep or box.
    if (!errorShown_)
        showWriteError(path_);
    errorShown_ = true;
    return false;
}
