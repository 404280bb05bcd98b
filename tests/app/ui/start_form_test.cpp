/*
 * Drives the start dialog TStartForm the way the main frame does. The dialog reads recent projects
 * from work/kebfile.ini, lists a browse item followed by those paths, and offers a choice between
 * a new project and opening one. The fixture replaces the frame's fileNew, fileOpen and
 * openProject callbacks with recorders that log each call and whether the dialog was visible at
 * the time. run() shows the dialog modally while a queued callback plays the analyst's clicks.
 * Anything the analyst leaves open is cancelled, so exec() always returns.
 */
#include "app/ui/ChoiceForm.h"
#include "app/ui/SttForm.h"
#include "platform/CodePage.h"
#include "support/FrameEnvironment.h"
#include "support/Patience.h"

#include <QDateTime>
#include <QFile>
#include <QHelpEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class StartFormTest : public testing::Test, protected FrameEnvironment {
public:
    // "kebfile.ini" in the working folder listing these paths.
    void writeRecentFile(const QStringList& paths) const {
        QByteArray bytes;
        for (const QString& path : paths)
            bytes += platform::cp950::encode(path) + "?\r\n";
        // Only a non-empty file has a last line to mark; size() − 2 lands just before its final
        // \r\n.
        if (!bytes.isEmpty())
            bytes.insert(bytes.size() - 2, '?');
        sandbox.write("work/kebfile.ini", bytes);
    }
    // Creates an empty project dated noon on 1 January of the given year, so the modification
    // times of the projects are known in advance.
    QString project(const QString& name, int year) const {
        const QString path = sandbox.work() + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.setFileTime(QDateTime(QDate(year, 1, 1), QTime(12, 0)),
                                     QFileDevice::FileModificationTime));
        return path;
    }

    // Row texts in list order; row 0 is the browse item.
    QStringList items(const TStartForm& form) const {
        QStringList list;
        for (int i = 0; i < form.lit_files->count(); ++i)
            list << form.lit_files->item(i)->text();
        return list;
    }

    // The frame's commands as the dialog calls them, each noted with whether the dialog showed.
    void hook(TStartForm& form) {
        // The lambdas capture the fixture and the form by reference, so the form must outlive
        // every call made from exec().
        form.fileNew = [&] { calls << call("new", form); };
        // Hands the form openOk as the browse result; the cases treat a nonzero value as opened.
        form.fileOpen = [&] {
            calls << call("open", form);
            form.open_ok = openOk;
        };
        // Logs only the file name. It throws when projectThrows is set; otherwise it returns
        // projectOpens as the outcome.
        form.openProject = [&](const QString& path) {
            calls << call("project " + path.section('/', -1), form);
            if (projectThrows)
                throw std::runtime_error("bad token");
            return projectOpens;
        };
    }
    static QString call(const QString& what, const TStartForm& form) {
        return what + (form.isVisible() ? " (shown)" : " (hidden)");
    }

    // Shows the dialog modally as the frame's first paint does; the analyst acts inside.
    int run(TStartForm& form, const std::function<void()>& analyst) {
        // A zero timer fires inside exec()'s own event loop after the dialog is shown, so the
        // analyst acts on a live modal dialog.
        QTimer::singleShot(0, &form, [&] {
            form.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form, kPatienceMs));
            analyst();
            // A dialog still open after the analyst's part is dismissed, and so noted.
            if (form.isVisible()) {
                // "still shown" marks every case where the dialog came back or never left.
                calls << "still shown";
                form.bbtn_cancel->click();
            }
        });
        // Returns QDialog::Accepted or QDialog::Rejected, as exec() reports it.
        return form.exec();
    }

    void clickItem(TStartForm& form, int row) {
        QWidget* viewport = form.lit_files->viewport();
        // Clicks the centre of the row's rectangle on the viewport, which receives the list's
        // mouse events.
        QTest::mouseClick(viewport, Qt::LeftButton, {},
                          form.lit_files->visualItemRect(form.lit_files->item(row)).center());
    }
    void doubleClickItem(TStartForm& form, int row) {
        QWidget* viewport = form.lit_files->viewport();
        const QPoint at = form.lit_files->visualItemRect(form.lit_files->item(row)).center();
        // A plain click comes before the double-click, as with a real mouse.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    }
    static void chooseOpen(TStartForm& form) {
        // Button 1 of the radio group is the open-project choice.
        QTest::mouseClick(form.radgro_open->Buttons(1), Qt::LeftButton);
    }

    // Ordered log written by the hooks and by run().
    QStringList calls;
    // The value the fake fileOpen stores in form.open_ok.
    unsigned char openOk = 0;
    // Return value of the fake openProject.
    bool projectOpens = false;
    // Makes the fake openProject throw instead of returning.
    bool projectThrows = false;
};

TEST_F(StartFormTest, ListsTheRecentFileNewestFirstInEachEdition) {
    struct Case {
        Edition edition;
        bool recentFile;
        const char* caption;
        const char* browse;
        const char* radios[2];
        const char* ok;
        const char* cancel;
    } cases[] = {
        {Edition::Chinese,
         true,
         "Tessaro",
         "瀏覽檔案...",
         {"開啟新專案", "開啟舊專案"},
         "確定",
         "放棄"},
        {Edition::English,
         false,
         "ZEB-Tessaro",
         "File...",
         {"Creative New Project", "Open Project"},
         "OK",
         "Cancel"},
    };
    // The recent file lists the missing project first and the older before the newer. The dialog
    // still shows browse, newer, older, then the missing one.
    const QString older = project("older.KEB", 2001);
    const QString newer = project("newer.KEB", 2002);
    const QString gone = sandbox.work() + "/gone.KEB";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        setEdition(c.edition);
        // Removed for each case, so the English case really runs with no recent file and lists
        // only the browse item.
        QFile::remove(sandbox.work() + "/kebfile.ini");
        if (c.recentFile)
            writeRecentFile({gone, older, newer});
        TStartForm form;
        // Constructing the form makes the global StartForm point at it.
        EXPECT_EQ(StartForm, &form);
        EXPECT_EQ(form.windowTitle(), c.caption);
        EXPECT_EQ(form.radgro_open->Buttons(0)->text(), c.radios[0]);
        EXPECT_EQ(form.radgro_open->Buttons(1)->text(), c.radios[1]);
        EXPECT_EQ(form.bbtn_ok->text(), c.ok);
        EXPECT_EQ(form.bbtn_cancel->text(), c.cancel);
        const QStringList expected =
            c.recentFile ? QStringList{c.browse, newer, older, gone} : QStringList{c.browse};
        EXPECT_EQ(items(form), expected);
        // New project is chosen at start, so the list starts disabled and open_choice is 0.
        EXPECT_EQ(form.radgro_open->itemIndex(), 0);
        EXPECT_FALSE(form.lit_files->isEnabled());
        EXPECT_EQ(form.open_choice, 0);
    }
}

TEST_F(StartFormTest, TheOpenItemEnablesTheListAtItsBrowseItem) {
    writeRecentFile({"/w/a.KEB", "/w/b.KEB", "/w/c.KEB"});
    TStartForm form;
    hook(form);
    // Choosing Open enables the list, then selects and focuses the browse row. open_choice tracks
    // row + 1: 1 for browse, 4 after clicking row 3, 3 after Up. Going back to New disables the
    // list and resets open_choice to 0.
    run(form, [&] {
        chooseOpen(form);
        EXPECT_TRUE(form.lit_files->isEnabled());
        EXPECT_EQ(form.lit_files->currentRow(), 0);
        EXPECT_TRUE(form.lit_files->hasFocus());
        EXPECT_EQ(form.open_choice, 1);
        clickItem(form, 3);
        EXPECT_EQ(form.open_choice, 4);
        QTest::keyClick(form.lit_files, Qt::Key_Up);
        EXPECT_EQ(form.open_choice, 3);
        QTest::mouseClick(form.radgro_open->Buttons(0), Qt::LeftButton);
        EXPECT_FALSE(form.lit_files->isEnabled());
        EXPECT_EQ(form.open_choice, 0);
    });
}

// OK hides the dialog before any callback runs, so every log entry says hidden. A command that
// reports failure brings the dialog back, and run() then cancels it.
TEST_F(StartFormTest, OkHidesTheDialogWhileTheChosenCommandRuns) {
    struct Case {
        const char* name;
        std::function<void(StartFormTest&, TStartForm&)> choose;
        unsigned char openOk;
        bool projectOpens;
        QStringList calls;
        int result;
        int errorBoxes;
    } cases[] = {
        {"new project, whatever the type dialog did",
         [](auto&, TStartForm&) {},
         0,
         false,
         {"new (hidden)"},
         QDialog::Accepted,
         0},
        {"browse, opened",
         [](auto& t, TStartForm& f) { t.chooseOpen(f); },
         1,
         false,
         {"open (hidden)"},
         QDialog::Accepted,
         0},
        {"browse, cancelled",
         [](auto& t, TStartForm& f) { t.chooseOpen(f); },
         0,
         false,
         {"open (hidden)", "still shown"},
         QDialog::Rejected,
         0},
        {"recent item 3, then browse",
         [](auto& t, TStartForm& f) {
             // Clicking row 0 last makes the browse item the choice, so only fileOpen runs.
             t.chooseOpen(f);
             t.clickItem(f, 3);
             t.clickItem(f, 0);
         },
         1,
         true,
         {"open (hidden)"},
         QDialog::Accepted,
         0},
        {"recent entry opened",
         [](auto& t, TStartForm& f) {
             t.chooseOpen(f);
             t.clickItem(f, 2);
         },
         0,
         true,
         {"project b.KEB (hidden)"},
         QDialog::Accepted,
         0},
        {"recent entry not opened",
         [](auto& t, TStartForm& f) {
             t.chooseOpen(f);
             t.clickItem(f, 2);
         },
         0,
         false,
         {"project b.KEB (hidden)", "still shown"},
         QDialog::Rejected,
         0},
        {"recent entry of another extension",
         [](auto& t, TStartForm& f) {
             // Row 3 is c.keb; the lower-case extension calls nothing and shows one format-error
             // box.
             t.chooseOpen(f);
             t.clickItem(f, 3);
         },
         0,
         true,
         {"still shown"},
         QDialog::Rejected,
         1},
    };
    // Rows 1 to 3 show a.KEB, b.KEB and c.keb in the order written.
    writeRecentFile({"/w/a.KEB", "/w/b.KEB", "/w/c.keb"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        messages.boxes.clear();
        openOk = c.openOk;
        projectOpens = c.projectOpens;
        TStartForm form;
        hook(form);
        // Each case makes its choice and then presses OK; run() cancels whatever stays open.
        const int result = run(form, [&] {
            c.choose(*this, form);
            QTest::mouseClick(form.bbtn_ok, Qt::LeftButton);
        });
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(result, c.result);
        ASSERT_EQ(int(messages.boxes.size()), c.errorBoxes);
        if (c.errorBoxes) {
            EXPECT_EQ(messages.boxes[0].text, "檔案格式錯誤或找不到檔案，無法開啟");
        }
    }
}

// A double-click acts without OK. The browse row calls fileOpen with the dialog already hidden,
// while a recent row calls openProject with the dialog still shown. A lower-case extension gives a
// box with the error caption and exactly one Stop beep.
TEST_F(StartFormTest, DoubleClickActsOnTheItemAtOnce) {
    struct Case {
        const char* name;
        int row;
        unsigned char openOk;
        bool projectOpens;
        QStringList calls;
        int result;
        int errorBoxes;
    } cases[] = {
        {"browse, opened", 0, 1, false, {"open (hidden)"}, QDialog::Accepted, 0},
        {"browse, cancelled", 0, 0, false, {"open (hidden)", "still shown"}, QDialog::Rejected, 0},
        {"recent entry opened", 1, 0, true, {"project a.KEB (shown)"}, QDialog::Accepted, 0},
        {"recent entry not opened",
         1,
         0,
         false,
         {"project a.KEB (shown)", "still shown"},
         QDialog::Rejected,
         0},
        {"lower-case extension", 2, 0, true, {"still shown"}, QDialog::Rejected, 1},
    };
    writeRecentFile({"/w/a.KEB", "/w/b.keb"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        messages.boxes.clear();
        // Beeps are cleared as well, because the lower-case case counts them.
        messages.beeps.clear();
        openOk = c.openOk;
        projectOpens = c.projectOpens;
        TStartForm form;
        hook(form);
        const int result = run(form, [&] {
            chooseOpen(form);
            doubleClickItem(form, c.row);
        });
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(result, c.result);
        ASSERT_EQ(int(messages.boxes.size()), c.errorBoxes);
        if (c.errorBoxes) {
            EXPECT_EQ(messages.boxes[0].caption, "錯誤訊息視窗");
            EXPECT_EQ(messages.beeps, std::vector<platform::Beep>{platform::Beep::Stop});
        }
    }
}

TEST_F(StartFormTest, AFailedOpenBringsTheDialogBack) {
    writeRecentFile({"/w/a.KEB"});
    // openProject throws, the dialog comes back, and the exception's message is shown with a
    // period added.
    projectThrows = true;
    TStartForm form;
    hook(form);
    run(form, [&] {
        chooseOpen(form);
        clickItem(form, 1);
        QTest::mouseClick(form.bbtn_ok, Qt::LeftButton);
    });
    EXPECT_EQ(calls, (QStringList{"project a.KEB (hidden)", "still shown"}));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "bad token.");
}

TEST_F(StartFormTest, CancelAndTheCloseBoxOpenNothing) {
    // Cancel, the close box and Escape all reject the dialog without calling any command.
    const std::pair<const char*, std::function<void(TStartForm&)>> ways[] = {
        {"Cancel", [](TStartForm& f) { QTest::mouseClick(f.bbtn_cancel, Qt::LeftButton); }},
        {"close box", [](TStartForm& f) { f.close(); }},
        {"Escape", [](TStartForm& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
    };
    for (const auto& [how, dismiss] : ways) {
        SCOPED_TRACE(how);
        calls.clear();
        TStartForm form;
        hook(form);
        EXPECT_EQ(run(form, [&] { dismiss(form); }), QDialog::Rejected);
        EXPECT_TRUE(calls.isEmpty());
    }
}

// The hint follows the selected row, not the row under the mouse, and shows the full text only at
// 45 bytes or more. In the encoded path each U+5C08 counts two bytes, so 1 + 40 + 4 = 45 bytes
// from 25 characters.
TEST_F(StartFormTest, TheHintShowsItemsOf45BytesWhole) {
    const QString bytes44 = "/" + QString(39, 'x') + ".KEB";        // 44 bytes
    const QString bytes45 = "/" + QString(40, 'x') + ".KEB";        // 45 bytes
    const QString wide = "/" + QString(20, QChar(0x5C08)) + ".KEB"; // 25 characters, 45 bytes
    writeRecentFile({bytes44, bytes45, wide});
    TStartForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, kPatienceMs));
    chooseOpen(form);
    struct Case {
        int selected;
        int under; // the item under the mouse does not matter
        QString hint;
    } cases[] = {{1, 2, ""}, {0, 3, ""}, {2, 1, bytes45}, {3, 0, wide}};
    // Row 0 is the browse item and rows 1 to 3 are the written paths; row 0 and the 44-byte row 1
    // get no hint.
    QWidget* viewport = form.lit_files->viewport();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        form.lit_files->setCurrentRow(c.selected);
        const QPoint at = form.lit_files->visualItemRect(form.lit_files->item(c.under)).center();
        QTest::mouseMove(viewport, at);
        // The list's toolTip property is checked first; then a real help event confirms that the
        // shown tooltip carries the same text.
        EXPECT_EQ(form.lit_files->toolTip(), c.hint);
        QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &help);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.hint);
    }
}

// Size and tab order match in both editions. While the list is disabled, Tab goes OK, Cancel, New
// and back to OK. After Open is chosen, focus sits on the list, and Tab from there returns to OK.
TEST_F(StartFormTest, KeepsItsSizeAndTabOrderInBothEditions) {
    for (Edition e : {Edition::Chinese, Edition::English}) {
        setEdition(e);
        TStartForm form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form, kPatienceMs));
        EXPECT_EQ(form.size(), QSize(368, 220));
        EXPECT_EQ(form.lit_files->size(), QSize(353, 65));
        EXPECT_EQ(form.focusWidget(), form.bbtn_ok);
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(form.focusWidget(), form.bbtn_cancel);
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(form.focusWidget(), form.radgro_open->Buttons(0));
        // The list is left out while disabled.
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(form.focusWidget(), form.bbtn_ok);
        chooseOpen(form);
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(form.focusWidget(), form.bbtn_ok);
        // Every text fits its control, a button's beside its glyph.
        for (QPushButton* w : {form.bbtn_ok, form.bbtn_cancel})
            EXPECT_LT(w->fontMetrics().horizontalAdvance(w->text()) + w->iconSize().width() + 4,
                      w->width() - 8)
                << w->text().toStdString();
        // A radio button fits when its size hint is no wider than the button.
        for (QRadioButton* w : {form.radgro_open->Buttons(0), form.radgro_open->Buttons(1)})
            EXPECT_LE(w->sizeHint().width(), w->width()) << w->text().toStdString();
    }
}

} // namespace
