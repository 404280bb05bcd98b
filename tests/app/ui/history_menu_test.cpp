/*
 * Tests the recent-project menu helpers on ten actions and a separator, all hidden at first and
 * all owned by one QObject. BuildHistoryMenu fills the items from a RecentList at start.
 * RebuildHistoryMenu refills them after AddRecentProject, with SortHistory ordering the list by
 * file time. File_historyClick opens an item's stored path through a callback, or reports an error
 * with a box and a beep. RecentListFiles supplies the sandbox and the helpers that make project
 * files, missing paths and lists.
 */
#include "app/core/Edition.h"
#include "app/ui/HistoryMenu.h"
#include "support/RecentListFiles.h"
#include "support/RecordingMessages.h"

#include <QAction>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// Restores the Chinese edition, as the tests switch editions.
class RecentListTest : public RecentListFiles {
protected:
    // Some tests switch to the English edition, so the destructor sets Chinese back for the tests
    // that follow.
    ~RecentListTest() override { setEdition(Edition::Chinese); }
    platform::ScopedRecordingMessages messages_;
};

struct Menu {
    Menu() {
        for (QAction*& item : items) {
            item = new QAction(&owner);
            // Every item starts hidden, so captions counts only the items the code under test
            // shows.
            item->setVisible(false);
        }
        separator->setVisible(false);
    }
    std::vector<QString> captions() const {
        std::vector<QString> list;
        for (QAction* item : items)
            if (item->isVisible())
                list.push_back(item->text());
        return list;
    }
    QObject owner;
    QAction* items[10];
    QAction* separator = new QAction(&owner);
};

} // namespace

TEST_F(RecentListTest, BuildsTheMenuAtStartWithoutLookingAtTheFiles) {
    const RecentList list =
        listOf({project("a.KEB"), missing("gone.KEB"), project("R&D.KEB"), project("c.KEB")});
    for (int n : {0, 11}) {
        Menu menu;
        // A count of 0, or 11 (more than the ten items), shows no item and no separator.
        BuildHistoryMenu(list, n, menu.items, menu.separator);
        EXPECT_TRUE(menu.captions().empty());
        EXPECT_FALSE(menu.separator->isVisible());
    }
    Menu menu;
    BuildHistoryMenu(list, 4, menu.items, menu.separator);
    EXPECT_TRUE(menu.separator->isVisible());
    // Each caption is its index digit plus the path, with the & doubled so it shows as written.
    // The missing file is still listed, since building at start never checks the files.
    const std::vector<QString> captions{"0" + list.slot[0], "1" + list.slot[1],
                                        "2" + sandbox_.work() + "/R&&D.KEB", "3" + list.slot[3]};
    EXPECT_EQ(menu.captions(), captions);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(menu.items[k]->data().toString(), list.slot[k]);
}

TEST_F(RecentListTest, AnAdditionShowsOnlyExistingFilesNewestFirst) {
    const QString x = project("x.KEB", at(2015, 1, 1, 0, 0, 0));
    const QString y = project("y.KEB", at(2016, 1, 1, 0, 0, 0));
    const QString z = project("z.KEB", at(2017, 1, 1, 0, 0, 0));
    RecentList list = listOf({x, y, z});
    list.SortHistory(3);
    Menu menu;
    BuildHistoryMenu(list, 3, menu.items, menu.separator);
    // y is deleted after the build, so only the addition can notice it.
    QFile::remove(y);
    const QString saved = project("saved.KEB", at(2020, 1, 1, 0, 0, 0));

    ASSERT_TRUE(list.AddRecentProject(saved));
    RebuildHistoryMenu(list, list.count(), menu.items, menu.separator);

    // The deleted file has no time and sorts last.
    EXPECT_EQ(pathsOf(list), (std::vector<QString>{saved, z, x, y}));
    // y's item stays visible with an empty caption, so the list holds four visible items.
    EXPECT_EQ(menu.captions(), (std::vector<QString>{"0" + saved, "1" + z, "2" + x, ""}));
    EXPECT_TRUE(menu.separator->isVisible());
    std::vector<QString> opened;
    const auto open = [&](const QString& p) {
        opened.push_back(p);
        return true;
    };
    File_historyClick(menu.items[1], open);
    File_historyClick(menu.items[3], open); // shows nothing, opens nothing
    EXPECT_EQ(opened, std::vector<QString>{z});
    EXPECT_TRUE(messages_.boxes.empty());
}

// The list has four entries, b missing. n = 2 shows a, then d, the last entry. n = 4 drops b,
// shows a, c and d, and leaves the fourth item empty.
TEST_F(RecentListTest, RebuildGivesItemNTheLastOfTheSurplus) {
    const RecentList list =
        listOf({project("a.KEB"), missing("b.KEB"), project("c.KEB"), project("d.KEB")});
    struct Case {
        int n;
        std::vector<QString> captions;
        bool separator;
    } cases[] = {
        {0, {}, false},
        {11, {}, false},
        {1, {"0" + list.slot[3]}, true},
        {2, {"0" + list.slot[0], "1" + list.slot[3]}, true},
        {4, {"0" + list.slot[0], "1" + list.slot[2], "2" + list.slot[3], ""}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        Menu menu;
        // Filling five old entries first makes the rebuild hide or clear leftovers from a longer
        // menu.
        BuildHistoryMenu(listOf({"/old1.KEB", "/old2.KEB", "/old3.KEB", "/old4.KEB", "/old5.KEB"}),
                         5, menu.items, menu.separator);
        RebuildHistoryMenu(list, c.n, menu.items, menu.separator);
        EXPECT_EQ(menu.captions(), c.captions);
        EXPECT_EQ(menu.separator->isVisible(), c.separator);
        for (QAction* item : menu.items)
            if (item->text().isEmpty()) {
                // A cleared item carries no data, so clicking it cannot open an old path.
                EXPECT_FALSE(item->data().isValid());
            }
    }
}

TEST_F(RecentListTest, OpensOnlyTheProjectExtension) {
    // Only a path ending in exactly ".KEB" opens. A lowercase ".keb", a ".KEB.bak", or ".KEB" in a
    // folder name all fail with one Stop box and one Stop beep.
    struct Case {
        Edition edition;
        QString path;
        bool opens;
        const char* text;
        const char* caption;
    } cases[] = {
        {Edition::Chinese, "/w/case.KEB", true, "", ""},
        {Edition::Chinese, "/w/case.keb", false, "檔案格式錯誤或找不到檔案，無法開啟",
         "錯誤訊息視窗"},
        {Edition::English, "/w/case.keb", false, "Can't find file or File is unknown type!",
         "ERROR"},
        {Edition::English, "/w/case.KEB.bak", false, "Can't find file or File is unknown type!",
         "ERROR"},
        {Edition::Chinese, "/w/cases.KEB/case", false, "檔案格式錯誤或找不到檔案，無法開啟",
         "錯誤訊息視窗"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        setEdition(c.edition);
        messages_.boxes.clear();
        messages_.beeps.clear();
        Menu menu;
        BuildHistoryMenu(listOf({c.path}), 1, menu.items, menu.separator);
        std::vector<QString> opened;
        File_historyClick(menu.items[0], [&](const QString& p) {
            opened.push_back(p);
            return false;
        });
        // The callback reports failure, yet no box follows, so File_historyClick does not report a
        // failed open itself.
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_TRUE(messages_.boxes.empty());
            EXPECT_TRUE(messages_.beeps.empty());
            continue;
        }
        ASSERT_EQ(messages_.boxes.size(), 1u);
        EXPECT_EQ(messages_.boxes[0].text, c.text);
        EXPECT_EQ(messages_.boxes[0].caption, c.caption);
        EXPECT_EQ(messages_.boxes[0].icon, platform::Icon::Stop);
        EXPECT_EQ(messages_.beeps, std::vector<platform::Beep>{platform::Beep::Stop});
    }
}
