#include "ProcessTree.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <map>
#include <unistd.h>

QByteArray readProc(int pid, const char* file) {
    QFile f(QString("/proc/%1/%2").arg(pid).arg(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The parent in /proc/<pid>/stat stands after the command name, which may hold spaces and ')'.
int parentOf(int pid) {
    const QByteArray stat = readProc(pid, "stat");
    const int end = stat.lastIndexOf(')');
    if (end < 0)
        return -1;
    const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
    return fields.size() > 1 ? fields[1].toInt() : -1;
}

std::vector<int> processTree(int root) {
    std::map<int, int> parents;
    for (const QString& name : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const int pid = name.toInt(&number);
        if (number)
            parents[pid] = parentOf(pid);
    }
    std::vector<int> tree{root};
    for (size_t i = 0; i < tree.size(); ++i)
        for (const auto& [pid, parent] : parents)
            if (parent == tree[i])
                tree.push_back(pid);
    return tree;
}

namespace {

std::string typeSwitch(int pid) {
    for (const QByteArray& arg : readProc(pid, "cmdline").split('\0'))
        if (arg.startsWith("--type="))
            return arg.mid(7).toStdString();
    return {};
}

int threads(int pid) {
    for (const QByteArray& line : readProc(pid, "status").split('\n'))
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    return 0;
}

} // namespace

// The engine's processes carry their role in a --type switch; the program has none. The renderers
// that a zygote forks keep the zygote's, but run threads, which a zygote may not if it is to fork.
std::string roleOf(int pid) {
    if (pid == getpid())
        return "program";
    const std::string type = typeSwitch(pid);
    if (type == "zygote" && threads(pid) > 1)
        return "renderer";
    return type.empty() ? "other" : type;
}
