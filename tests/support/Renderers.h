#pragma once
// The browser engine's renderer processes of this program, found in /proc; other programs' engines
// (another test run beside this one) are left alone. The engine's zygote forks the renderers, which
// keep its command line but, unlike a zygote, which must stay single-threaded to fork, run threads.
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <chrono>
#include <csignal>
#include <sys/types.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace renderers {

inline QByteArray procFile(pid_t pid, const char* name) {
    QFile file(QString("/proc/%1/%2").arg(pid).arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The parent stands after the command name, which may hold spaces and ')'.
inline pid_t parentOf(pid_t pid) {
    const QByteArray stat = procFile(pid, "stat");
    const qsizetype end = stat.lastIndexOf(')');
    const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
    return end < 0 || fields.size() < 2 ? 0 : fields[1].toInt();
}

inline bool isRenderer(pid_t pid) {
    const QList<QByteArray> arguments = procFile(pid, "cmdline").split('\0');
    if (arguments.contains("--type=renderer"))
        return true;
    if (!arguments.contains("--type=zygote"))
        return false;
    for (const QByteArray& line : procFile(pid, "status").split('\n'))
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt() > 1;
    return false;
}

inline bool descendsFromThisProgram(pid_t pid) {
    while (pid > 1 && pid != getpid())
        pid = parentOf(pid);
    return pid == getpid();
}

inline std::vector<pid_t> ofThisProgram() {
    std::vector<pid_t> found;
    for (const QString& name : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = name.toInt(&number);
        if (number && isRenderer(pid) && descendsFromThisProgram(pid))
            found.push_back(pid);
    }
    return found;
}

inline void killAll() {
    for (pid_t pid : ofThisProgram())
        ::kill(pid, SIGKILL);
}

// Kills them every tenth of a second while it lasts, from a thread of its own: the deaths go on
// however long the test's thread is held up.
class Storm {
public:
    Storm()
        : thread_([](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  killAll();
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              }
          }) {}

private:
    std::jthread thread_;
};

} // namespace renderers
