#include "app/core/PathTable.h"

namespace {
const QStringList kTempReportFolder = {"DUVAK Temp", "F_temp"};
}

QString appDataPath(const QString& relativeName) {
    return platform::userDataPath("PELQ/" + relativeName);
}

platform::PrivateFolder reportFolder() {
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
    pflow_path = findDataFile("KEB_Pflow.ini");
    nflow_path = findDataFile("KEB_Nflow.ini");
    avs1_path = findDataFile("KEB_avs1.ini");
    avs2_path = findDataFile("KEB_avs2.ini");
    avs3_path = findDataFile("KEB_avs3.ini");
    inner_path = findDataFile("KEB_inner.ini");
    merge_bmp_path = findDataFile("Merge.bmp");
    diverge_bmp_path = findDataFile("Diverge.bmp");
}

void PathTable::fillSmallLogo() {
    small_logo_path = findReportPicture("zeb_logo_s.gif");
}
