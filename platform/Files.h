#pragma once
// Files and folders the way the program looks for them.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// Replaces a file as a whole: the bytes go to a new file beside it, each write checked, and only
// a complete one takes the name. False, the old file untouched, when any write fails (a full disk).
bool replaceFileAtomically(const QString& path, const QByteArray& bytes);

// Reads the first limit bytes of a regular file (all of a shorter one). A FIFO or a device is
// refused without waiting for or reading from it.
enum class SmallFile { Read, CannotOpen, Refused };
SmallFile readFileStart(const QString& path, qint64 limit, QByteArray& bytes);
// Reads a whole regular file of at most limit bytes; a larger one is refused as well.
SmallFile readSmallFile(const QString& path, qint64 limit, QByteArray& bytes);

enum class NewFile { Created, Exists, Failed };

// A folder base/names[0]/names[1]/... that only this user can reach: each folder of the names is
// this user's own with mode 0700 (made so, or refused), reached without following a link, and
// opened anew for every use; its files are opened relative to it, never by a full path. Only
// prepareEmpty makes folders.
class PrivateFolder {
public:
    PrivateFolder(QString base, QStringList names);
    QString path() const;

    // Creates base and the missing folders. When the last one was there already, the files and
    // links directly inside it are deleted without following any link; subfolders stay. Reports
    // nothing.
    void prepareEmpty() const;
    // Replaces the content of a regular file in the folder, creating it (mode 0600) when missing.
    // A link under the name is not followed and a FIFO does not block; false when the folder is
    // refused or the file was not written in full.
    bool replaceFileContent(const QString& name, const QByteArray& bytes) const;
    // Makes an empty file (mode 0600) exclusively, without following a link: two callers that ask
    // for one name in the same moment cannot both get it.
    NewFile createNewFile(const QString& name) const;

private:
    // The folder's descriptor, -1 when refused or missing (made when create is true); lastCreated
    // tells whether the last one was made now.
    int open(bool create, bool& lastCreated) const;

    QString base_;
    QStringList names_;
};

// True when the path names a plain file (an empty path does not).
bool isExistingFile(const QString& path);
// Existence test of a plain file by its bare name in the current working folder.
bool existsInWorkingFolder(const QString& name);
// The path search: the working folder first, then each folder of PATH; empty when not found.
QString searchPath(const QString& name);
// The user's application-data folder (not created), "/", then the relative name with its
// backslashes turned into slashes.
QString userDataPath(const QString& relativeName);

// ${XDG_CACHE_HOME:-$HOME/.cache}; XDG_CACHE_HOME counts only when it is an absolute path.
QString userCacheFolder();
// Creates the folder and its missing parents, each one created with mode 0700. Reports nothing.
void makePrivatePath(const QString& path);

} // namespace platform
