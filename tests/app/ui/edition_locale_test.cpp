/*
 * Checks that after setEdition and useEditionLanguage, the texts Qt draws itself are in the
 * edition's language under every locale in kUserLocales. These are the message-box buttons, the
 * MDI child's system menu and the file dialog's name label. ScopedLocale makes each locale the
 * user's for one loop pass. RestoreToolkitLanguage resets the toolkit when the test ends, even if
 * an assertion fails.
 */
#include "app/core/Edition.h"
#include "app/core/EditionLocale.h"
#include "support/ScopedLocale.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Leaves the toolkit as the other tests expect it: untranslated, Chinese edition.
struct RestoreToolkitLanguage {
    // Applying the English edition's language first leaves the toolkit untranslated. Switching
    // back to Chinese afterwards sets only the edition.
    ~RestoreToolkitLanguage() {
        setEdition(Edition::English);
        useEditionLanguage();
        setEdition(Edition::Chinese);
    }
};

} // namespace

TEST(EditionLocale, ToolkitTextsSpeakTheEditionsLanguageWhateverTheUsersLocale) {
    struct Case {
        Edition edition;
        const char *yes, *no, *cancel, *ok, *restore, *close, *fileName;
    } cases[] = {
        {Edition::Chinese, "是(&Y)", "否(&N)", "取消", "確定", "還原(&R)", "關閉(&C)",
         "檔名(&N)："},
        {Edition::English, "&Yes", "&No", "Cancel", "OK", "&Restore", "&Close", "File &name:"},
    };
    const RestoreToolkitLanguage restore;
    for (const char* locale : kUserLocales) {
        const ScopedLocale user(locale);
        for (const Case& c : cases) {
            // The trace names both the locale and the edition, since every pair is a separate
            // case.
            SCOPED_TRACE(std::string(locale) + (c.edition == Edition::English ? " en" : " zh"));
            setEdition(c.edition);
            useEditionLanguage();

            QMessageBox box(QMessageBox::Question, "ZEB RAMP", "?",
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            EXPECT_EQ(box.button(QMessageBox::Yes)->text(), c.yes);
            EXPECT_EQ(box.button(QMessageBox::No)->text(), c.no);
            EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), c.cancel);
            QMessageBox okBox(QMessageBox::Warning, "Warning", "!", QMessageBox::Ok);
            EXPECT_EQ(okBox.button(QMessageBox::Ok)->text(), c.ok);

            QMdiSubWindow child;
            EXPECT_EQ(child.systemMenu()->actions().first()->text(), c.restore);
            EXPECT_EQ(child.systemMenu()->actions().last()->text(), c.close);

            QFileDialog open;
            // fileNameLabel is the object name Qt's widget file dialog gives this label. The
            // ASSERT stops the case if no such label exists.
            const QLabel* fileName = open.findChild<QLabel*>("fileNameLabel");
            ASSERT_NE(fileName, nullptr);
            EXPECT_EQ(fileName->text(), c.fileName);
        }
    }
}
