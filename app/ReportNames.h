#pragma once
// The report file names held by the open windows of this program. The time-of-day rule gives one
// name to windows made in the same second (and to times such as 01:11:01 and 01:01:11), so a
// window whose name is taken gets a suffix and never writes or shows another window's page.
#include <QSet>
#include <QString>

class ReportNames {
public:
    // The name itself when free, else the name with "-2", "-3", ... before ".htm"; the rule never
    // makes a hyphen, so a suffixed name cannot meet a later plain one. The name is held until
    // released.
    QString claim(const QString& name);
    void release(const QString& name);

private:
    QSet<QString> held_;
};

// The one registry of the program, shared by all its windows.
ReportNames& reportNames();
