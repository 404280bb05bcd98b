/*
 * Resolves the program's file locations: application-data paths, the private temporary report
 * folder, and the data files that each registered analysis kind declares.
 */
#include "app/core/PathTable.h"

#include "app/core/AnalysisKind.h"

namespace {
// Two nested folder levels, which reportFolder places under the user's cache folder.
const QStringList kTempReportFolder = {"DUVAK Temp", "F_temp"};
}

QString appDataPath(const QString& relativeName) {
    return platform::userDataPath("PELQ/" + relativeName);
}

platform::PrivateFolder reportFolder() {
    // A new PrivateFolder is built on each call; tempReportFolder and prepareTempReportFolder both
    // go through it.
    return platform::PrivateFolder(platform::userCacheFolder(), kTempReportFolder);
}

QString tempReportFolder() {
    return reportFolder().path();
}

void prepareTempReportFolder() {
    reportFolder().prepareEmpty();
}

QString findDataFile(const QString& name) {
    return platform::existsInWorkingFolder(name) ? platform::searchPath(name) : QString();
}

QString findReportPicture(const QString& name) {
    return platform::existsInWorkingFolder(name) ? appDataPath("Img/" + name) : QString();
}

void PathTable::fillDataFiles() {
    logo_path = findReportPicture("ZEB.gif");
    // Each DataFile carries a PathTable member pointer, so the kind decides which field gets
    // filled. Only kinds registered before this call get their paths, and each kind is visited in
    // ascending number order.
    for (const AnalysisKind* kind : analysisKinds())
        for (const DataFile& file : kind->dataFiles)
            this->*file.path = findDataFile(file.name);
}

void PathTable::fillSmallLogo() {
    small_logo_path = findReportPicture("zeb_logo_s.gif");
}
