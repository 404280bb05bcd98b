#include "app/core/ReportNames.h"

#include "platform/Files.h"

bool ReportNames::available(const QString& name, const platform::PrivateFolder* folder) {
    if (held_.contains(name))
        return false;
    if (!folder || made_.contains(name))
        return true;
    // Made exclusively, so two programs that choose a name in the same moment cannot both get it.
    switch (folder->createNewFile(name)) {
    case platform::NewFile::Created:
        made_.insert(name);
        return true;
    case platform::NewFile::Exists:
        return false;
    case platform::NewFile::Failed:
        break;
    }
    // Any other failure (no folder) leaves the name to the writes, which report it.
    return true;
}

QString ReportNames::claim(const QString& name, const platform::PrivateFolder* folder) {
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
