/*
 * Tests platform::Edit, a line edit with these rules: user changes set a Modified flag and the
 * program's setText clears it; input is limited by code-page-950 byte length instead of
 * characters; it keeps one level of undo; and it emits keyDown, exited, clicked and mouseUp. The
 * helpers feed text through each route a user has: single key events, clipboard pastes by key, by
 * context menu or by call, and input-method commits. This lets the same rule be checked on every
 * route. The real-focus tests wait for window activation before sending focus-changing input.
 */
#include "platform/Edit.h"
#include "support/Patience.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using platform::Edit;

namespace {

// Each value picks one branch of enter, so a case table can send the same text through every input
// route.
enum class Input { Typing, PasteKey, PasteMenu, PasteCall, InputMethod };

// Types each character as a key of its own (QTest types only Latin-1).
void type(Edit& edit, const QString& text) {
    // toUcs4 yields whole code points. A character beyond the BMP, such as an emoji, therefore
    // goes out as one key event carrying both surrogates.
    for (const char32_t point : text.toUcs4()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                        QString::fromUcs4(&point, 1));
        QApplication::sendEvent(&edit, &press);
    }
}

void triggerMenuAction(Edit& edit, const QString& label) {
    // The test expects the edit to answer this event by creating a QMenu child, which findChild
    // then locates.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), edit.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&edit, &event);
    QMenu* menu = edit.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    // Labels are compared after dropping mnemonic ampersands and any tab-separated shortcut text,
    // so a label like "&Paste\tCtrl+V" matches "Paste".
    for (QAction* action : menu->actions())
        if (action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0) == label)
            action->trigger();
    // Deleting the menu keeps a later call from finding this stale one instead of the new menu.
    delete menu;
}

// Puts text in the way a user would: typing, a paste by key, by the context menu or by the edit's
// call, or an input method's commit.
void enter(Edit& edit, Input input, const QString& text) {
    // Every paste route first overwrites the system clipboard. The input-method route commits its
    // text in one event without any key presses.
    switch (input) {
    case Input::Typing:
        type(edit, text);
        break;
    case Input::PasteKey:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case Input::PasteMenu:
        QGuiApplication::clipboard()->setText(text);
        triggerMenuAction(edit, QStringLiteral("Paste"));
        break;
    case Input::PasteCall:
        QGuiApplication::clipboard()->setText(text);
        edit.paste();
        break;
    case Input::InputMethod: {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&edit, &event);
        break;
    }
    }
}

} // namespace

// Each act starts from "123" written by the program, with the cursor after the text. Writing "5"
// afterwards must clear the flag again.
TEST(Edit, UserChangesSetModifiedAndTheProgramsWriteClearsIt) {
    struct Case {
        const char* name;
        std::function<void(Edit&)> act;
        const char* text;
    } cases[] = {
        {"typing", [](Edit& e) { QTest::keyClicks(&e, "4"); }, "1234"},
        {"backspace", [](Edit& e) { QTest::keyClick(&e, Qt::Key_Backspace); }, "12"},
        {"delete",
         [](Edit& e) {
             // home(false) moves to the start without selecting, so Delete removes the "1".
             e.home(false);
             QTest::keyClick(&e, Qt::Key_Delete);
         },
         "23"},
        {"cut call",
         [](Edit& e) {
             e.selectAll();
             e.cut();
         },
         ""},
        {"cut key",
         [](Edit& e) {
             e.selectAll();
             QTest::keyClick(&e, Qt::Key_X, Qt::ControlModifier);
         },
         ""},
        {"paste", [](Edit& e) { enter(e, Input::PasteCall, "9"); }, "1239"},
        {"menu delete",
         [](Edit& e) {
             e.selectAll();
             triggerMenuAction(e, "Delete");
         },
         ""},
        {"input method", [](Edit& e) { enter(e, Input::InputMethod, "中"); }, "123中"},
    };
    for (const Case& c : cases) {
        Edit edit;
        edit.setText("123");
        c.act(edit);
        EXPECT_EQ(edit.text().toStdString(), c.text) << c.name;
        EXPECT_TRUE(edit.Modified()) << c.name;
        edit.setText("5");
        EXPECT_FALSE(edit.Modified()) << c.name;
    }
}

// Cursor moves, select-all and copy leave the text as it is, so the flag stays false. The
// clipboard check proves the copy really ran.
TEST(Edit, MovingTheCursorOrCopyingLeavesTheFlagAlone) {
    Edit edit;
    edit.setText("123");
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "123");
    EXPECT_FALSE(edit.Modified());
}

// The limit counts bytes, two per Chinese character, and a limit of 0 sets no length bound. A
// character is taken when its bytes fit, so with one byte left "a中文b" still takes "b". Characters
// outside the code page and control characters are dropped, and a pasted line break ends the
// paste: "12\r\n34" leaves "12".
TEST(Edit, InputStopsAtTheByteLimitAndDropsWhatCodePage950Lacks) {
    struct Case {
        Input input;
        int limit;
        const char* before; // written by the program; "|" marks a selection up to the end
        const char* entered;
        const char* after;
    } cases[] = {
        {Input::Typing, 4, "", "中文字", "中文"},
        {Input::Typing, 4, "", "a中文b", "a中b"}, // one byte left takes a single-byte character
        {Input::Typing, 4, "ab", "cde", "abcd"},
        {Input::Typing, 3, "1|23", "中", "1中"}, // the selection's bytes are free
        {Input::Typing, 0, "", "1😀2", "12"},
        {Input::Typing, 0, "", "한", ""},
        {Input::PasteKey, 4, "", "中文字", "中文"},
        {Input::PasteKey, 4, "xy", "ab中", "xyab"},
        {Input::PasteKey, 4, "|abcd", "中文字", "中文"},
        {Input::PasteKey, 0, "", "12\r\n34", "12"},
        {Input::PasteKey, 0, "",
         "a\vb\fc\td\x01"
         "e\x7f",
         "abcde"},
        {Input::PasteCall, 0, "", "\x1b[1m", "[1m"},
        {Input::InputMethod, 0, "", "x\vy", "xy"},
        {Input::PasteMenu, 3, "", "1中2", "1中"},
        {Input::PasteCall, 5, "", "1😀2", "12"},
        {Input::InputMethod, 4, "a", "中文字", "a中"},
    };
    for (const Case& c : cases) {
        const QString before = QString::fromUtf8(c.before);
        const QString entered = QString::fromUtf8(c.entered);
        Edit edit;
        edit.setMaxLength(c.limit);
        // The marker is stripped before writing and end(false) puts the cursor after the text.
        // With "1|23" the edit holds "123" and "23" is selected, so its two bytes are free for the
        // entry.
        edit.setText(QString(before).remove(QLatin1Char('|')));
        edit.end(false);
        if (before.contains(QLatin1Char('|')))
            edit.setSelection(before.indexOf(QLatin1Char('|')), edit.text().size());
        enter(edit, c.input, entered);
        EXPECT_EQ(edit.text().toStdString(), c.after) << int(c.input) << ' ' << c.entered;
    }
}

// A refused key, whether it is over the limit or outside the code page, must leave both the text
// and Modified untouched. After the limit is lifted with 0, the emoji is still refused.
TEST(Edit, RefusedCharacterChangesNothing) {
    Edit edit;
    edit.setMaxLength(2);
    edit.setText("12");
    for (const QString& key : {QStringLiteral("3"), QStringLiteral("😀")}) {
        type(edit, key);
        EXPECT_EQ(edit.text(), "12");
        EXPECT_FALSE(edit.Modified());
    }
    edit.setMaxLength(0);
    type(edit, QStringLiteral("😀"));
    EXPECT_EQ(edit.text(), "12");
}

// setText ignores the byte limit, so the over-long text is kept. Typing "3" is refused because no
// bytes are free. Backspace still shrinks the text and counts as a user change.
TEST(Edit, ProgramTextLongerThanTheLimitIsKeptWholeAndOnlyShrinksByTyping) {
    Edit edit;
    edit.setMaxLength(3);
    edit.setText("中文字12");
    EXPECT_EQ(edit.text(), "中文字12");
    QTest::keyClicks(&edit, "3");
    EXPECT_EQ(edit.text(), "中文字12");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "中文字1");
    EXPECT_TRUE(edit.Modified());
}

// An undo after only a program write does nothing and leaves Modified false.
TEST(Edit, OneLevelUndoSwapsWithTheTextBeforeTheLastChange) {
    Edit edit;
    edit.setText("10");
    edit.undo(); // nothing to take back after the program's write
    EXPECT_EQ(edit.text(), "10");
    EXPECT_FALSE(edit.Modified());

    // After "5" is typed, each undo swaps the text with what it was before the last change, so
    // repeated undos alternate. Ctrl+Z and the menu's Undo do the same. Each undo sets Modified,
    // while Ctrl+Y changes nothing.
    QTest::keyClicks(&edit, "5");
    const struct {
        std::function<void()> act;
        const char* text;
        bool modified;
    } steps[] = {
        {[&] { edit.undo(); }, "10", true},
        {[&] { QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier); }, "105", true},
        {[&] { triggerMenuAction(edit, "Undo"); }, "10", true},
        {[&] { QTest::keyClick(&edit, Qt::Key_Y, Qt::ControlModifier); }, "10", false}, // no redo
    };
    for (const auto& step : steps) {
        // The flag is reset before each step so the check sees only what that step itself did.
        edit.setModified(false);
        step.act();
        EXPECT_EQ(edit.text(), step.text);
        EXPECT_EQ(edit.Modified(), step.modified) << step.text;
    }
}

// A run of typing at one place counts as one change, and so does a paste that follows it or typing
// over a selection. Moving the cursor, deleting after typing, or a cut starts a new change.
// Retyping where deleting stopped joins the deletions: "abc", two Backspaces, then "x" undoes back
// to "abc".
TEST(Edit, UndoTakesBackARunOfTypingAsOneChange) {
    const auto key = [](Qt::Key k) { return [k](Edit& e) { QTest::keyClick(&e, k); }; };
    const auto typed = [](const char* text) {
        return [text](Edit& e) { QTest::keyClicks(&e, text); };
    };
    const struct {
        const char* name;
        const char* start;
        std::vector<std::function<void(Edit&)>> acts;
        const char* undone;
    } cases[] = {
        {"a typed word", "", {typed("Lin")}, ""},
        {"typing elsewhere starts anew",
         "12",
         {typed("34"), key(Qt::Key_Left), typed("x")},
         "1234"},
        {"retyping where the deleting stopped",
         "abc",
         {key(Qt::Key_Backspace), key(Qt::Key_Backspace), typed("x")},
         "abc"},
        {"deleting after typing starts anew", "abc", {typed("d"), key(Qt::Key_Backspace)}, "abcd"},
        {"typing over a selection", "abc", {[](Edit& e) { e.selectAll(); }, typed("98")}, "abc"},
        {"a paste joins the typing",
         "12",
         {typed("3"), [](Edit& e) { enter(e, Input::PasteCall, "45"); }},
         "12"},
        {"a cut",
         "abc",
         {typed("d"),
          [](Edit& e) {
              e.selectAll();
              e.cut();
          }},
         "abcd"},
    };
    for (const auto& c : cases) {
        Edit edit;
        edit.setText(c.start);
        for (const auto& act : c.acts)
            act(edit);
        const std::string changed = edit.text().toStdString();
        // The first undo must reach the expected text and the second must restore the changed
        // text, which proves only one level is kept.
        edit.undo();
        EXPECT_EQ(edit.text().toStdString(), c.undone) << c.name;
        edit.undo();
        EXPECT_EQ(edit.text().toStdString(), changed) << c.name;
    }
}

// keyDown fires before the key is applied. For "2" the edit still reads "1" and is unmodified. A
// key that changes nothing, like F1, is reported too.
TEST(Edit, KeyDownArrivesBeforeTheKeyChangesTheText) {
    Edit edit;
    edit.setText("1");
    edit.end(false);
    QList<std::tuple<int, QString, bool>> seen;
    QObject::connect(&edit, &Edit::keyDown, [&](int key) {
        seen.append({key, edit.text(), edit.Modified()});
    });
    QTest::keyClicks(&edit, "23");
    QTest::keyClick(&edit, Qt::Key_F1);
    const QList<std::tuple<int, QString, bool>> expected = {
        {Qt::Key_2, "1", false}, {Qt::Key_3, "12", true}, {Qt::Key_F1, "123", true}};
    EXPECT_EQ(seen, expected);
}

// Return and Enter are reported through keyDown but consumed by the edit, so the dialog's default
// button never gets them.
TEST(Edit, EnterStaysInTheEditAndNeverPressesTheDefaultButton) {
    QDialog dialog;
    auto* edit = new Edit(&dialog);
    auto* button = new QPushButton("OK", &dialog);
    button->setDefault(true);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(edit);
    layout->addWidget(button);
    dialog.show();
    QSignalSpy pressed(button, &QPushButton::clicked);
    QSignalSpy keys(edit, &Edit::keyDown);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(pressed.count(), 0);
    ASSERT_EQ(keys.count(), 2);
    EXPECT_EQ(keys[0][0].toInt(), Qt::Key_Return);
    EXPECT_EQ(keys[1][0].toInt(), Qt::Key_Enter);
}

// Synthetic FocusOut events need no real focus. Only Tab, Backtab, mouse and shortcut reasons
// count as the user leaving the edit.
TEST(Edit, ExitedOnlyWhenTheUserMovesTheFocus) {
    const struct {
        Qt::FocusReason reason;
        bool exited;
    } cases[] = {
        {Qt::TabFocusReason, true},           {Qt::BacktabFocusReason, true},
        {Qt::MouseFocusReason, true},         {Qt::ShortcutFocusReason, true},
        {Qt::ActiveWindowFocusReason, false}, {Qt::PopupFocusReason, false},
        {Qt::MenuBarFocusReason, false},      {Qt::OtherFocusReason, false},
    };
    for (const auto& c : cases) {
        Edit edit;
        edit.show();
        QSignalSpy exited(&edit, &Edit::exited);
        QFocusEvent out(QEvent::FocusOut, c.reason);
        QApplication::sendEvent(&edit, &out);
        EXPECT_EQ(exited.count(), c.exited ? 1 : 0) << c.reason;
    }
}

TEST(Edit, ExitedByTabAndClickButNotByAnotherWindow) {
    QWidget window;
    auto* first = new Edit(&window);
    auto* second = new Edit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    // Focus moves by Tab and click only reach the edits once the window is active, so the test
    // waits before sending them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kPatienceMs));
    QSignalSpy firstExited(first, &Edit::exited);
    QSignalSpy secondExited(second, &Edit::exited);

    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(firstExited.count(), 1);

    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(secondExited.count(), 1);

    // Activating another window takes focus from the first edit without another exited signal.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, kPatienceMs));
    EXPECT_FALSE(first->hasFocus());
    EXPECT_EQ(firstExited.count(), 1);
}

// A closing child window hands its focus on as a Tab would; its edits were not left by the user.
TEST(Edit, NotExitedWhenItsWindowCloses) {
    QWidget window;
    auto* child = new QWidget(&window);
    auto* inside = new Edit(child);
    (new QVBoxLayout(child))->addWidget(inside);
    auto* outside = new Edit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(child);
    layout->addWidget(outside);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kPatienceMs));
    QSignalSpy exited(inside, &Edit::exited);

    inside->setFocus();
    // Focus passes to outside here, yet exited must stay at zero, so the edit has to tell this
    // hand-off from a real Tab.
    child->close();
    EXPECT_TRUE(outside->hasFocus());
    EXPECT_EQ(exited.count(), 0);
}

// clicked fires on the left press itself, before the test logs "pressed". mouseUp fires on every
// release whatever the button, so the right click adds a second "up" but no "clicked".
TEST(Edit, ClickedAtTheLeftPressAndMouseUpAtEveryRelease) {
    Edit edit;
    QStringList events;
    QObject::connect(&edit, &Edit::clicked, [&] { events << "clicked"; });
    QObject::connect(&edit, &Edit::mouseUp, [&] { events << "up"; });
    QTest::mousePress(&edit, Qt::LeftButton);
    events << "pressed";
    QTest::mouseRelease(&edit, Qt::LeftButton);
    QTest::mouseClick(&edit, Qt::RightButton);
    EXPECT_EQ(events, QStringList({"clicked", "pressed", "up", "up"}));
}
