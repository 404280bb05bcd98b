/*
 * Tests TAboutBox: double-clicking the update record shows or hides a hidden picture, four ways of
 * dismissing the box, the web address opened through the shell, and the layout in each edition.
 * The fixture records shell opens and message boxes instead of performing them. setEdition changes
 * state shared by later tests, so the fixture sets the Chinese edition back when each test ends.
 */
#include "app/core/Edition.h"
#include "app/ui/AboutForm.h"
#include "support/Patience.h"
#include "support/RecordingMessages.h"
#include "support/RecordingShell.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class AboutFormTest : public testing::Test {
protected:
    // The edition outlives the box, so it is reset here for the tests that follow.
    ~AboutFormTest() override { setEdition(Edition::Chinese); }
    platform::ScopedRecordingShell shell_;
    platform::ScopedRecordingMessages messages_;
};

TEST_F(AboutFormTest, DoubleClickOnTheUpdateRecordMovesAndTurnsOverTheHiddenPicture) {
    TAboutBox box;
    box.show();
    EXPECT_TRUE(box.Img_hide->isHidden());
    EXPECT_EQ(box.Img_hide->pos(), QPoint(408, 24));

    // A double-click shows the picture, moves it from its place at 408,24 to 368,8 and gives it
    // Panel1 as parent.
    QTest::mouseDClick(box.Memo_update->viewport(), Qt::LeftButton);
    EXPECT_TRUE(box.Img_hide->isVisible());
    EXPECT_EQ(box.Img_hide->pos(), QPoint(368, 8));
    EXPECT_EQ(box.Img_hide->parentWidget(), box.Panel1);

    // It stays as it was left until the next showing.
    box.accept();
    box.show();
    EXPECT_TRUE(box.Img_hide->isVisible());

    QTest::mouseDClick(box.Memo_update->viewport(), Qt::LeftButton);
    EXPECT_TRUE(box.Img_hide->isHidden());
    EXPECT_EQ(box.Img_hide->pos(), QPoint(368, 8));
}

TEST_F(AboutFormTest, OkEnterAndTheCloseBoxAllCloseIt) {
    const std::pair<const char*, std::function<void(TAboutBox&)>> ways[] = {
        {"OK", [](TAboutBox& b) { QTest::mouseClick(b.OKButton, Qt::LeftButton); }},
        {"Enter on the focused control",
         [](TAboutBox& b) { QTest::keyClick(b.focusWidget(), Qt::Key_Return); }},
        {"Enter in the update record",
         [](TAboutBox& b) {
             b.Memo_update->setFocus();
             QTest::keyClick(b.Memo_update, Qt::Key_Return);
         }},
        {"close box", [](TAboutBox& b) { b.close(); }},
    };
    TAboutBox box;
    // One box is reused, so each way of dismissing must leave it able to show again.
    for (const auto& [how, dismiss] : ways) {
        SCOPED_TRACE(how);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box, kPatienceMs));
        dismiss(box);
        EXPECT_FALSE(box.isVisible());
    }
    // Enter in the update record closed the box instead of adding a line, so the record's text is
    // unchanged.
    EXPECT_EQ(box.Memo_update->toPlainText(), "2007/12/18 PELQ2006 -第3版 版面更新");
}

TEST_F(AboutFormTest, ClickingTheWebAddressOpensItWithTheDefaultProgram) {
    TAboutBox box;
    box.show();
    QTest::mouseClick(box.Comments, Qt::LeftButton);
    ASSERT_EQ(shell_.opened.size(), 1u);
    EXPECT_EQ(shell_.opened[0], "https://www.example.org/tessaro");
    EXPECT_EQ(box.Comments->text(), shell_.opened[0]);
    // Opening the address shows no message box and leaves the box open.
    EXPECT_TRUE(messages_.boxes.empty());
    EXPECT_TRUE(box.isVisible());
}

TEST_F(AboutFormTest, EachEditionsTextsFitTheirPlaces) {
    for (Edition e : {Edition::Chinese, Edition::English}) {
        setEdition(e);
        TAboutBox box;
        box.show();
        SCOPED_TRACE(box.Version->text().toStdString());
        // The size is fixed in both editions, so each label's text has to fit the width it is
        // given.
        EXPECT_EQ(box.size(), QSize(499, 275));
        EXPECT_EQ(box.windowTitle(), "About");
        // Top to bottom inside the panel, none running into the next or out of the panel.
        const QLabel* column[] = {box.ProductName, box.Version, box.Comments, box.Label1};
        for (const QLabel* label : column) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
            EXPECT_LE(label->geometry().bottom(), box.Panel1->height() - 2);
        }
        // Each label's bottom must lie above the next one's top.
        for (int i = 0; i + 1 < 4; ++i)
            EXPECT_LT(column[i]->geometry().bottom(), column[i + 1]->y());
        EXPECT_LE(box.gbox_update->fontMetrics().horizontalAdvance(box.gbox_update->title()),
                  box.gbox_update->width());
    }
}

} // namespace
