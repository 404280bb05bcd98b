#pragma once
// Where the data files were found at start. An empty path means the file was not there.
#include <QString>

struct PathTable {
    QString history_ini_path;
    QString logo_path;
    QString pflow_path;
    QString nflow_path;
    QString small_logo_path;
    QString avs1_path;
    QString avs2_path;
    QString inner_path;
    QString avs3_path;
    QString merge_bmp_path;
    QString diverge_bmp_path;

    // The watermark picture, then the eight data files.
    void fillDataFiles();
    // The heading logo, taken after the temporary report folder is prepared.
    void fillSmallLogo();
};

// The full path of a data file when a file of that name is in the working folder, else empty.
QString findDataFile(const QString& name);
// The report picture under the application-data folder when a file of its bare name is in the
// working folder (the copy there is not tested), else empty.
QString findReportPicture(const QString& name);
