/*
 * Claims a unique report name, writes through the private folder, and frees the name on
 * destruction.
 */
#include "app/core/ReportFile.h"

#include "app/core/PathTable.h"
#include "app/core/ReportPieces.h"
#include "platform/Clock.h"
#include "platform/Files.h"

// name_ needs &folder_, and path_ needs both; the members' declaration order must stay as it is.
ReportFile::ReportFile(ReportNames& names)
    : names_(names), folder_(reportFolder()),
      name_(names.claim(report::reportFileName(platform::localNow().time()), &folder_)),
      path_(folder_.path() + '/' + name_) {}

ReportFile::~ReportFile() {
    names_.release(name_);
}

bool ReportFile::write(const QByteArray& bytes) {
    return folder_.replaceFileContent(name_, bytes);
}
