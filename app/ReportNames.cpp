/*
 * Hands out report file names that are unique among the open windows and frees them again.
 */
#include "app/ReportNames.h"

QString ReportNames::claim(const QString& name) {
    const qsizetype dot = name.lastIndexOf('.');
    const qsizetype end = dot < 0 ? name.size() : dot;
    QString unique = name;
    // With a.htm and a-2.htm held, claiming a.htm returns a-3.htm. A name without a dot gets its
    // suffix at the end.
    for (int n = 2; held_.contains(unique); ++n)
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
