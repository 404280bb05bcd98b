#include "app/core/ReportNames.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

bool ReportNames::available(const QString& name, const QString& folder) {
    if (held_.contains(name))
        return false;
    if (folder.isEmpty() || made_.contains(name))
        return true;
    // Made exclusively, so two programs that choose a name in the same moment cannot both get it.
    const QString path = folder + '/' + name;
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        made_.insert(name);
        return true;
    }
    // Any other failure (no folder) leaves the name to the writes, which report it.
    return errno != EEXIST;
}

QString ReportNames::claim(const QString& name, const QString& folder) {
    const qsizetype dot = name.lastIndexOf('.');
    const qsizetype end = dot < 0 ? name.size() : dot;
    QString unique = name;
    for (int n = 2; !available(unique, folder); ++n)
        unique = name.left(end) + '-' + QString::number(n) + name.mid(end);
    held_.insert(unique);
    return unique;
}

void ReportNames::release(const QString& name) {
    held_.remove(name);
}

ReportNames& reportNames() {
    static ReportNames names;
    return names;
}
