#pragma once
// An edit control with the Windows edit's semantics that the input checks rely on.
#include <QLineEdit>
#include <QString>

namespace platform {

class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);

    // The modified flag: set by typing, pasting, cutting and undo; cleared when the program writes
    // the text (setText) and by setModified(false).
    bool Modified() const { return modified_; }
    void setModified(bool value) { modified_ = value; }

    // Typing and pasting stop at this many code page 950 bytes (0: no limit); a paste keeps its
    // first line and is cut to fit. Text set by the program is never cut. Control characters and
    // characters without a code page 950 form are refused at input.
    void setMaxLength(int bytes);
    int maxLength() const { return maxBytes_; }

    // The program's write: replaces the text and clears the modified flag.
    void setText(const QString& text);

    // One level of undo, as the Windows edit has: takes back the last change by the user (a run
    // of typing counts as one), and a second undo takes back the undo. Sets the modified flag.
    void undo();
    void cut();
    void paste();

signals:
    // The user changed the text: typing, pasting, cutting or undo.
    void edited();
    // A key was pressed while the edit had the focus, before the edit handled it.
    void keyDown(int key);
    // The user moved the focus away (Tab, click, shortcut); not sent when our own box, a menu or
    // another window takes the focus, nor when the edit's window hides or closes.
    void exited();
    void clicked();
    void mouseUp();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Runs a change by the user: when it changes the text, it sets the modified flag and either
    // continues the run that undo takes back or starts a new one from the text before it.
    template <typename Change> void userChange(Change change);

    bool modified_ = false;
    int maxBytes_ = 0;
    QString undoText_;
    // Where the last change of the run left the cursor (-1: the next change starts a new run),
    // and whether the run has put characters in.
    int runEnd_ = -1;
    bool runInserted_ = false;
};

} // namespace platform
