#pragma once
// A window's report file: named once by the time-of-day rule in the temporary report folder, held
// in the program's name registry for the window's life, rewritten in full by every report.
#include "app/core/ReportNames.h"
#include "platform/Files.h"

#include <QByteArray>
#include <QString>

class ReportFile {
public:
    // Names the file from the local time now; creates nothing (the window's first write does).
    explicit ReportFile(ReportNames& names = reportNames());
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    const QString& path() const { return path_; }

    // Replaces the content, the file opened inside the report folder; a link in place of the folder
    // or under the file's name is not followed. False means the page on disk is not this one, so
    // the window must not show it.
    bool write(const QByteArray& bytes);

private:
    ReportNames& names_;
    platform::PrivateFolder folder_;
    QString name_;
    QString path_;
};
