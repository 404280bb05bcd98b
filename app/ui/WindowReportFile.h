#pragma once
// A window's report file whose first failed write is shown in an error box; later failures of the
// same window are not shown again.
#include "app/core/ReportFile.h"

class WindowReportFile {
public:
    explicit WindowReportFile(ReportNames& names = reportNames()) : file_(names) {}

    const QString& path() const { return file_.path(); }
    // False means the page on disk is not this one, so the window must not show it.
    bool write(const QByteArray& bytes);
    bool errorShown() const { return errorShown_; }

private:
    ReportFile file_;
    bool errorShown_ = false;
};
