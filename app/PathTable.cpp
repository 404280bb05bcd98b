/*
 * Finds the data files and report pictures at start and stores their paths in a PathTable, with an
 * empty path for any name absent from the working folder.
 */
#include "app/PathTable.h"

#include "platform/files.h"

QString findDataFile(const QString& name) {
    return platform::existsInWorkingFolder(name) ? platform::searchPath(name) : QString();
}

QString findReportPicture(const QString& name) {
    // The existence test uses the bare name in the working folder, while the returned path points
    // into the Img folder under the application-data folder.
    return platform::existsInWorkingFolder(name) ? platform::appDataPath("Img/" + name) : QString();
}

void PathTable::fillDataFiles() {
    logo_path = findReportPicture("ZEB.gif");
    // history_ini_path and small_logo_path are not set here; the small logo comes from
    // fillSmallLogo.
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
