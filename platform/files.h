#pragma once
// Files and folders the way the program looks for them.
#include <QString>

namespace platform {

// Existence test of a plain file by its bare name in the current working folder.
bool existsInWorkingFolder(const QString& name);
// The path search: the working folder first, then each folder of PATH; empty when not found.
QString searchPath(const QString& name);
// The user's application-data folder (not created), "/PELQ/", then the relative name.
QString appDataPath(const QString& relativeName);

// The per-user temporary report folder: ${XDG_CACHE_HOME:-$HOME/.cache}/DUVAK Temp/F_temp.
QString tempReportFolder();
// Creates the folder (mode 0700) or, when it is a real folder of this user, deletes the files and
// links directly inside it without following any link. Subfolders stay. Reports nothing.
void prepareTempReportFolder();

// ${XDG_CACHE_HOME:-$HOME/.cache}; XDG_CACHE_HOME counts only when it is an absolute path.
QString userCacheFolder();
// Creates the folder and its missing parents, each one created with mode 0700. Reports nothing.
void makePrivatePath(const QString& path);

} // namespace platform
