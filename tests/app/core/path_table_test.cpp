/*
 * Tests where PathTable finds its files: each is looked for in the sandbox's working folder only.
 * A data file found there keeps its working-folder path, while a found picture is recorded under
 * the application-data Img folder. A Sandbox per test builds the folders, and filled() runs both
 * fill steps.
 */
#include "app/core/PathTable.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace {

struct Entry {
    const char* file;
    // The PathTable field the file's path lands in, read back as table.*member.
    QString PathTable::*member;
    // Marks the entries whose expected path lies under the data home's Img folder rather than the
    // working folder.
    bool picture;
};

const Entry kEntries[] = {
    {"ZEB.gif", &PathTable::logo_path, true},
    {"KEB_Pflow.ini", &PathTable::pflow_path, false},
    {"KEB_Nflow.ini", &PathTable::nflow_path, false},
    {"KEB_avs1.ini", &PathTable::avs1_path, false},
    {"KEB_avs2.ini", &PathTable::avs2_path, false},
    {"KEB_avs3.ini", &PathTable::avs3_path, false},
    {"KEB_inner.ini", &PathTable::inner_path, false},
    {"Merge.bmp", &PathTable::merge_bmp_path, false},
    {"Diverge.bmp", &PathTable::diverge_bmp_path, false},
    {"zeb_logo_s.gif", &PathTable::small_logo_path, true},
};

// The small logo is filled by a step of its own, apart from the other files.
PathTable filled() {
    PathTable table;
    table.fillDataFiles();
    table.fillSmallLogo();
    return table;
}

} // namespace

TEST(PathTable, EachFileFillsOnlyItsOwnEntry) {
    for (const Entry& present : kEntries) {
        SCOPED_TRACE(present.file);
        Sandbox sandbox;
        // Only this one file exists, so every other entry must stay empty.
        sandbox.write(QString("work/") + present.file);
        const PathTable table = filled();
        for (const Entry& e : kEntries) {
            QString expected;
            if (&e == &present)
                expected = e.picture ? sandbox.dataHome() + "/PELQ/Img/" + e.file
                                     : sandbox.work() + "/" + e.file;
            EXPECT_EQ(table.*e.member, expected) << e.file;
        }
    }
}

TEST(PathTable, LooksOnlyInTheWorkingFolder) {
    Sandbox sandbox;
    // A picture under the application-data folder alone, a data file only on PATH, and a folder
    // that carries a data file's name: none of them counts.
    sandbox.write("data/PELQ/Img/ZEB.gif");
    sandbox.write("elsewhere/KEB_inner.ini");
    sandbox.write("work/KEB_avs1.ini/inside");
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", (sandbox.root() + "/elsewhere:" + oldPath).toLocal8Bit());
    const PathTable table = filled();
    // PATH is restored right after filling, before any expectation runs.
    qputenv("PATH", oldPath);
    EXPECT_EQ(table.logo_path, "");
    EXPECT_EQ(table.inner_path, "");
    EXPECT_EQ(table.avs1_path, "");
}

TEST(PathTable, AllFilesPresent) {
    Sandbox sandbox;
    for (const Entry& e : kEntries)
        sandbox.write(QString("work/") + e.file);
    const PathTable table = filled();
    for (const Entry& e : kEntries)
        EXPECT_FALSE((table.*e.member).isEmpty()) << e.file;
    // The history file is not among the entries and stays empty even when all of them exist.
    EXPECT_EQ(table.history_ini_path, "");
}
