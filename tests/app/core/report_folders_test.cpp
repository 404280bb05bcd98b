/*
 * Tests the folder functions of PathTable. appDataPath maps a backslash path into the data folder
 * with forward slashes and creates nothing. tempReportFolder takes XDG_CACHE_HOME only when it is
 * an absolute path, otherwise .cache under the home folder. prepareTempReportFolder creates
 * missing folders with mode 0700, empties an existing temp folder of files and links while keeping
 * subfolders, tightens loose modes and leaves a temp folder that is a link or a plain file alone.
 */
#include "app/core/PathTable.h"

#include "support/Sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

// An empty optional unsets the variable, which differs from setting it to an empty value; both are
// tested below.
void setCacheHome(const std::optional<QByteArray>& value) {
    if (value)
        qputenv("XDG_CACHE_HOME", *value);
    else
        qunsetenv("XDG_CACHE_HOME");
}

// lstat describes a link itself rather than its target; only the permission bits are returned, or
// -1 when nothing is there.
int modeOf(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Hidden and system entries are listed too, so a dotfile or dangling link left behind would show
// up.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(ReportFolders, AppDataPathUsesTheDataFolderWithForwardSlashesAndCreatesNothing) {
    Sandbox sandbox;
    EXPECT_EQ(appDataPath("Img\\ZEB.gif"), sandbox.dataHome() + "/PELQ/Img/ZEB.gif");
    // With XDG_DATA_HOME unset the path falls back to .local/share under the sandbox home.
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(appDataPath("Img\\zeb_logo_s.gif"),
              sandbox.root() + "/.local/share/PELQ/Img/zeb_logo_s.gif");
    // Computing either path must not create any folder.
    EXPECT_FALSE(QFileInfo::exists(sandbox.dataHome() + "/PELQ"));
    EXPECT_FALSE(QFileInfo::exists(sandbox.root() + "/.local"));
}

TEST(ReportFolders, TempReportFolderTakesXdgCacheHomeOnlyWhenAbsolute) {
    Sandbox sandbox;
    const QString fromHome = sandbox.root() + "/.cache/DUVAK Temp/F_temp";
    const struct {
        std::optional<QByteArray> cacheHome;
        QString expected;
    } cases[] = {
        {QFile::encodeName(sandbox.cache()), sandbox.tempReportFolder()},
        {std::nullopt, fromHome},
        {"", fromHome},
        {"relative/cache", fromHome},
    };
    for (const auto& c : cases) {
        setCacheHome(c.cacheHome);
        EXPECT_EQ(tempReportFolder(), c.expected) << c.cacheHome.value_or("(unset)").constData();
    }
}

TEST(ReportFolders, MissingTempFolderIsCreatedPrivateWithItsParents) {
    Sandbox sandbox;
    const QString cache = sandbox.root() + "/new/cache";
    setCacheHome(QFile::encodeName(cache));

    // None of the four levels exists beforehand; each must come out with mode 0700, including the
    // parents named by XDG_CACHE_HOME.
    prepareTempReportFolder();

    for (const QString& folder :
         {sandbox.root() + "/new", cache, cache + "/DUVAK Temp", cache + "/DUVAK Temp/F_temp"})
        EXPECT_EQ(modeOf(folder), 0700) << folder.toStdString();
}

TEST(ReportFolders, ExistingTempFolderLosesItsFilesAndLinksButKeepsSubfolders) {
    Sandbox sandbox;
    const QString temp = sandbox.tempReportFolder();
    for (const char* name :
         {"cache/DUVAK Temp/F_temp/a.htm", "cache/DUVAK Temp/F_temp/b.htm",
          "cache/DUVAK Temp/F_temp/.hidden", "cache/DUVAK Temp/F_temp/sub/inner.htm",
          "cache/DUVAK Temp/keep.htm", "outside.htm"})
        sandbox.write(name);
    // b.htm is made read-only to its owner and must still be removed; link.htm and dangling are
    // links, removed without touching outside.htm.
    QFile::setPermissions(temp + "/b.htm", QFile::ReadOwner);
    QFile::link(sandbox.root() + "/outside.htm", temp + "/link.htm");
    QFile::link(sandbox.root() + "/missing", temp + "/dangling");
    ::chmod(QFile::encodeName(temp).constData(), 0755);
    ::chmod(QFile::encodeName(sandbox.cache() + "/DUVAK Temp").constData(), 0777);

    // Both folders were loosened beforehand and must be set back to 0700.
    prepareTempReportFolder();

    EXPECT_EQ(entries(temp), QStringList{"sub"});
    EXPECT_TRUE(QFileInfo::exists(temp + "/sub/inner.htm"));
    EXPECT_TRUE(QFileInfo::exists(sandbox.root() + "/outside.htm"));
    EXPECT_TRUE(QFileInfo::exists(sandbox.cache() + "/DUVAK Temp/keep.htm"));
    EXPECT_EQ(modeOf(temp), 0700);
    EXPECT_EQ(modeOf(sandbox.cache() + "/DUVAK Temp"), 0700);
}

// When the temp folder or its parent is a link to another folder, or the temp path is a plain
// file, nothing is deleted through it and the survivor file stays.
TEST(ReportFolders, TempFolderThatIsNotARealFolderIsLeftAlone) {
    const struct {
        const char* what;
        void (*arrange)(const Sandbox& sandbox);
        const char* survivor; // relative to the sandbox
    } cases[] = {
        {"F_temp a link to a folder",
         [](const Sandbox& sandbox) {
             sandbox.write("other/report.htm");
             QDir(sandbox.cache()).mkdir("DUVAK Temp");
             QFile::link(sandbox.root() + "/other", sandbox.tempReportFolder());
         },
         "other/report.htm"},
        {"DUVAK Temp a link to a folder",
         [](const Sandbox& sandbox) {
             sandbox.write("other/F_temp/report.htm");
             QFile::link(sandbox.root() + "/other", sandbox.cache() + "/DUVAK Temp");
         },
         "other/F_temp/report.htm"},
        {"F_temp a plain file",
         [](const Sandbox& sandbox) { sandbox.write("cache/DUVAK Temp/F_temp"); },
         "cache/DUVAK Temp/F_temp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sandbox sandbox;
        c.arrange(sandbox);

        prepareTempReportFolder();

        EXPECT_TRUE(QFileInfo(sandbox.root() + "/" + c.survivor).isFile());
    }
}

} // namespace
