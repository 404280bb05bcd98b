/*
 * Tests the platform file helpers: finding a file in the working folder and then along PATH,
 * exclusive creation of new files in a private folder, and bounded reads that refuse anything but
 * regular files. Every case builds a fresh sandbox, which restores the per-user variables, while
 * ScopedPath puts PATH back when it goes out of scope.
 */
#include "platform/Files.h"

#include "support/OddFiles.h"
#include "support/Sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The sandbox restores the per-user variables; PATH is ours to restore.
class ScopedPath {
public:
    explicit ScopedPath(const QString& value) { qputenv("PATH", QFile::encodeName(value)); }
    ~ScopedPath() { qputenv("PATH", old_); }

private:
    // This default initializer runs before the constructor body, so the value saved is PATH as it
    // was before the change, and the destructor writes that value back.
    QByteArray old_ = qgetenv("PATH");
};

// What stands under the searched name in the working folder.
enum class Kind { None, File, Folder };

TEST(Files, LooksInTheWorkingFolderAndThenAlongPath) {
    const struct {
        const char* what;
        Kind inWorkingFolder;
        bool inPathFolder;
        bool exists;
        const char* foundIn; // "work", "bin" or nullptr
    } cases[] = {
        {"only in the working folder", Kind::File, false, true, "work"},
        {"in both", Kind::File, true, true, "work"},
        {"only in a PATH folder", Kind::None, true, false, "bin"},
        {"a folder of that name, the file in PATH", Kind::Folder, true, false, "bin"},
        {"a folder of that name only", Kind::Folder, false, false, nullptr},
        {"nowhere", Kind::None, false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sandbox sandbox;
        if (c.inWorkingFolder == Kind::File)
            sandbox.write("work/KEB_avs1.ini");
        if (c.inWorkingFolder == Kind::Folder)
            QDir(sandbox.work()).mkdir("KEB_avs1.ini");
        if (c.inPathFolder)
            sandbox.write("bin/KEB_avs1.ini");
        // PATH holds a folder that does not exist, then an empty entry between the two colons,
        // then bin; the search must pass over both to reach bin.
        const ScopedPath path(sandbox.root() + "/none::" + sandbox.root() + "/bin");

        // Only a file counts; a folder of the same name reads as absent, as the Folder rows show.
        EXPECT_EQ(existsInWorkingFolder("KEB_avs1.ini"), c.exists);
        // The expected folder is none, the sandbox's bin, or the current directory; in "in both"
        // the working folder's copy wins over PATH.
        const QString folder = !c.foundIn                    ? QString()
                               : QString(c.foundIn) == "bin" ? sandbox.root() + "/bin"
                                                             : QDir::currentPath();
        EXPECT_EQ(searchPath("KEB_avs1.ini"), c.foundIn ? folder + "/KEB_avs1.ini" : QString());
    }
}

// A name is taken once: by a file, a folder or a link (even one to nowhere, which is not followed).
TEST(Files, ANewFileIsMadeOnlyWhereNothingHasTheName) {
    Sandbox sandbox;
    sandbox.write("taken");
    QDir(sandbox.root()).mkdir("folder");
    // A symbolic link whose target does not exist.
    QFile::link(sandbox.root() + "/missing", sandbox.root() + "/dangling");
    const struct {
        const char* name;
        NewFile result;
    } cases[] = {
        {"fresh", NewFile::Created},         {"taken", NewFile::Exists},
        {"folder", NewFile::Exists},         {"dangling", NewFile::Exists},
        {"no/such/folder", NewFile::Failed},
    };
    const PrivateFolder folder(sandbox.root(), {});
    for (const auto& c : cases)
        EXPECT_EQ(folder.createNewFile(c.name), c.result) << c.name;
    // A second try on a name it just made reports Exists, so creation never reuses a name.
    EXPECT_EQ(folder.createNewFile("fresh"), NewFile::Exists);
    // Creating through the dangling link did not make its target.
    EXPECT_FALSE(QFileInfo::exists(sandbox.root() + "/missing"));
    EXPECT_EQ(QFileInfo(sandbox.root() + "/fresh").size(), 0);
}

} // namespace

TEST(Files, ReadsOnlyRegularFilesAndOnlyUpToTheLimit) {
    Sandbox sandbox;
    const QString folder = sandbox.work() + "/";
    sandbox.write("work/eight", "12345678");
    sandbox.write("work/nine", "123456789");
    // Neither is a regular file: reading a fifo can block, and the device never ends.
    makeFifo(folder + "fifo");
    makeLinkToDevZero(folder + "zero");
    makeGigabyteFile(folder + "huge", "start");
    QDir(folder).mkdir("folder");
    const struct {
        const char* name;
        SmallFile start;
        QByteArray startBytes;
        SmallFile whole;
        QByteArray wholeBytes;
    } cases[] = {
        {"eight", SmallFile::Read, "12345678", SmallFile::Read, "12345678"},
        {"nine", SmallFile::Read, "12345678", SmallFile::Refused, ""},
        {"huge", SmallFile::Read, QByteArray("start\0\0\0", 8), SmallFile::Refused, ""},
        {"fifo", SmallFile::Refused, "", SmallFile::Refused, ""},
        {"zero", SmallFile::Refused, "", SmallFile::Refused, ""},
        {"folder", SmallFile::Refused, "", SmallFile::Refused, ""},
        {"missing", SmallFile::CannotOpen, "", SmallFile::CannotOpen, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Preset so the test shows that a refusal or failure leaves the buffer empty rather than
        // untouched.
        QByteArray bytes = "before";
        // With a limit of 8, readFileStart gives the first eight bytes of any regular file, while
        // readSmallFile refuses the nine-byte file and the huge one outright.
        EXPECT_EQ(readFileStart(folder + c.name, 8, bytes), c.start);
        EXPECT_EQ(bytes, c.startBytes);
        bytes = "before";
        EXPECT_EQ(readSmallFile(folder + c.name, 8, bytes), c.whole);
        EXPECT_EQ(bytes, c.wholeBytes);
    }
}
