#include "platform/ConfinedProcess.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// From here to the exec of the child, and in the guard, only calls that are safe after a fork.

// Closes every descriptor from the first on, or marks them to close at the exec.
void closeFrom(int first, bool atExec) {
    if (close_range(unsigned(first), ~0U, atExec ? CLOSE_RANGE_CLOEXEC : 0) == 0)
        return;
    // A kernel without close_range.
    constexpr rlim_t kMostDescriptors = 1 << 20;
    rlimit files{};
    const rlim_t end = getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < kMostDescriptors
                           ? files.rlim_cur
                           : kMostDescriptors;
    for (int fd = first; rlim_t(fd) < end; ++fd) {
        if (atExec)
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        else
            close(fd);
    }
}

// Ends the group when the lifeline closes, that is when the program ends. Goes with the child,
// which the program waits for and whose group it ends itself.
[[noreturn]] void guardGroup(int lifeline, pid_t child) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != child)
        _exit(0);
    dup2(lifeline, 0);
    closeFrom(1, false);
    char byte = 0;
    while (read(0, &byte, 1) < 0 && errno == EINTR) {
    }
    kill(0, SIGKILL);
    _exit(0);
}

} // namespace

ConfinedProcess::ConfinedProcess() {
    if (pipe2(lifeline_, O_CLOEXEC) != 0)
        lifeline_[0] = lifeline_[1] = -1;
    // The engine's sockets and shared memory in a child would keep the engine's processes alive
    // as long as the child or anything it starts.
    setChildProcessModifier([lifeline = lifeline_[0]] {
        setpgid(0, 0);
        closeFrom(3, true);
        const pid_t child = getpid();
        if (lifeline >= 0 && fork() == 0)
            guardGroup(lifeline, child);
    });
    connect(this, &QProcess::started, this, [this] { group_ = processId(); });
}

ConfinedProcess::~ConfinedProcess() {
    if (group_ > 0)
        ::kill(-pid_t(group_), SIGKILL);
    for (int fd : lifeline_)
        if (fd >= 0)
            ::close(fd);
    if (state() != NotRunning)
        waitForFinished();
}

} // namespace platform
