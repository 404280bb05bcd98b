#pragma once
// Where the program's files are: the data files found at start (an empty path means the file was
// not there), the report pictures and the temporary report folder.
#include "platform/Files.h"

#include <QString>
#include <QtGlobal>

// How much of a data file or of the recent-projects file is read: far more than any real one
// holds (a few hundred bytes; ten paths), so a damaged or huge file costs no more than a small one.
constexpr qint64 kDataFileReadLimit = 64 * 1024;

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

    // The watermark picture, then the data files of every registered kind.
    void fillDataFiles();
    // The heading logo, taken after the temporary report folder is prepared.
    void fillSmallLogo();
};

// The name of the private folder of the single-instance guard, shared by both editions (each guards
// its own title in it).
inline const QString kInstanceFolderName = QStringLiteral("tessaro");

// The user's application-data folder (not created), "/PELQ/", then the relative name.
QString appDataPath(const QString& relativeName);

// The per-user temporary report folder: ${XDG_CACHE_HOME:-$HOME/.cache}/DUVAK Temp/F_temp, where
// "DUVAK Temp" and F_temp are both this user's own with mode 0700.
platform::PrivateFolder reportFolder();
QString tempReportFolder();
// Creates the folder or, when it is there already, deletes the files and links directly inside it
// without following any link. Subfolders stay. Reports nothing: a refused folder fails the writes.
void prepareTempReportFolder();

// The full path of a data file when a file of that name is in the working folder, else empty.
QString findDataFile(const QString& name);
// The report picture under the application-data folder when a file of its bare name is in the
// working folder (the copy there is not tested), else empty.
QString findReportPicture(const QString& name);
