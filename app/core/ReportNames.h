#pragma once
// The report file names held by the open windows of this program. The time-of-day rule gives one
// name to windows made in the same second (and to times such as 01:11:01 and 01:01:11), so a
// window whose name is taken gets a suffix and never writes or shows another window's page. The
// other edition may run beside this one and share the folder, so a name is also taken while a
// file of that name that this program did not make is there.
#include <QSet>
#include <QString>

namespace platform {
class PrivateFolder;
}

class ReportNames {
public:
    // The name itself when free, else the name with "-2", "-3", ... before ".htm"; the rule never
    // makes a hyphen, so a suffixed name cannot meet a later plain one. The name is held until
    // released.
    // With a folder, a name this program has not made before is made there at once as an empty
    // file, without following links, and a name whose file exists there already is passed over.
    QString claim(const QString& name, const platform::PrivateFolder* folder = nullptr);
    void release(const QString& name);

private:
    bool available(const QString& name, const platform::PrivateFolder* folder);

    QSet<QString> held_;
    QSet<QString> made_; // names whose file this program made; its closed windows' pages
};

// The one registry of the program, shared by all its windows.
ReportNames& reportNames();
