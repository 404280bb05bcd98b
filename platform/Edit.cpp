#include "platform/Edit.h"

#include "platform/CodePage.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleHints>

#include <limits>

namespace platform {
namespace {

// The part of `inserted` that the user may add to `kept` (what stays of the text): its first line,
// as a one-line Windows edit takes it, without control characters (a pasted tab or form feed would
// split a token of the project file) and the characters code page 950 lacks, and ending before the
// first character that would pass the byte limit.
QString fitting(const QString& inserted, const QString& kept, int maxBytes) {
    int room = maxBytes > 0 ? maxBytes - cp950::byteLength(kept) : std::numeric_limits<int>::max();
    QString result;
    for (const char32_t point : inserted.left(inserted.indexOf(QLatin1Char('\n'))).toUcs4()) {
        const QString character = QString::fromUcs4(&point, 1);
        if (point < 0x20 || point == 0x7F || !cp950::canEncode(character))
            continue;
        room -= cp950::byteLength(character);
        if (room < 0)
            break;
        result += character;
    }
    return result;
}

QString withoutSelection(const QLineEdit& edit) {
    if (!edit.hasSelectedText())
        return edit.text();
    return QString(edit.text()).remove(edit.selectionStart(), edit.selectionLength());
}

// Whether the line edit would insert the key's text (its own rule for typed input).
bool typesText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty() || text.front().category() == QChar::Other_Control)
        return false;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return modifiers != Qt::ControlModifier &&
           modifiers != (Qt::ControlModifier | Qt::ShiftModifier);
}

QString shortcutText(QKeySequence::StandardKey key) {
    const QKeySequence sequence(key);
    if (sequence.isEmpty() || !QGuiApplication::styleHints()->showShortcutsInContextMenus())
        return {};
    return QLatin1Char('\t') + sequence.toString(QKeySequence::NativeText);
}

} // namespace

template <typename Change> void Edit::userChange(Change change) {
    const QString before = text();
    const qsizetype kept = before.size() - selectionLength();
    // As in the Windows edit, typing on where the last change stopped continues its run, and so
    // does deleting, unless the run has typed something already.
    const bool atRunEnd = !hasSelectedText() && cursorPosition() == runEnd_;
    change();
    const QString after = text();
    if (after == before)
        return;
    const bool inserted = after.size() > kept;
    if (!atRunEnd || (runInserted_ && !inserted)) {
        undoText_ = before;
        runInserted_ = false;
    }
    runInserted_ = runInserted_ || inserted;
    runEnd_ = cursorPosition();
    modified_ = true;
    emit edited();
}

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    // A drop would pass the byte limit and the modified flag by; the Windows edit takes none.
    setAcceptDrops(false);
}

void Edit::setMaxLength(int bytes) {
    maxBytes_ = qMax(0, bytes);
}

void Edit::setText(const QString& text) {
    QLineEdit::setText(text);
    undoText_ = QLineEdit::text();
    runEnd_ = -1;
    modified_ = false;
}

void Edit::undo() {
    // An undo text equal to the text means there is nothing to take back: the edit is new or the
    // program has just written it.
    if (isReadOnly() || undoText_ == text())
        return;
    const QString current = text();
    QLineEdit::setText(undoText_);
    undoText_ = current;
    runEnd_ = -1;
    modified_ = true;
    emit edited();
}

void Edit::cut() {
    if (!isReadOnly())
        userChange([this] { QLineEdit::cut(); });
}

void Edit::paste() {
    const QString clip = QGuiApplication::clipboard()->text();
    if (isReadOnly() || clip.isEmpty())
        return;
    const QString fitted = fitting(clip, withoutSelection(*this), maxBytes_);
    userChange([&] { insert(fitted); });
}

void Edit::keyPressEvent(QKeyEvent* event) {
    emit keyDown(event->key());
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool refused = typesText(*event) && fitting(event->text(), withoutSelection(*this),
                                                      maxBytes_) != event->text();
    if (event->matches(QKeySequence::Undo))
        undo();
    else if (event->matches(QKeySequence::Paste))
        paste();
    else if (!enter && !refused && !event->matches(QKeySequence::Redo)) {
        userChange([&] { QLineEdit::keyPressEvent(event); });
        return;
    }
    // Enter never reaches a default button, a second undo is the only redo, and a refused
    // character goes nowhere.
    event->accept();
}

void Edit::inputMethodEvent(QInputMethodEvent* event) {
    const QString fitted = fitting(event->commitString(), withoutSelection(*this), maxBytes_);
    if (fitted == event->commitString()) {
        userChange([&] { QLineEdit::inputMethodEvent(event); });
        return;
    }
    QInputMethodEvent shortened(event->preeditString(), event->attributes());
    shortened.setCommitString(fitted, event->replacementStart(), event->replacementLength());
    userChange([&] { QLineEdit::inputMethodEvent(&shortened); });
}

void Edit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A window that hides or closes passes its focus on as a Tab would; the user left nothing.
    if (!isVisible())
        return;
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        emit exited();
        break;
    default:
        break;
    }
}

void Edit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void Edit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button's selection paste would pass the byte limit and the modified flag by; the
    // Windows edit has none.
    if (event->button() != Qt::MiddleButton)
        QLineEdit::mouseReleaseEvent(event);
    emit mouseUp();
}

void Edit::contextMenuEvent(QContextMenuEvent* event) {
    // Our own menu: the line edit's would undo, cut and paste past the flag, the undo and the
    // limit.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](const QString& label, QKeySequence::StandardKey key, bool enabled,
                         auto slot) {
        menu->addAction(label + shortcutText(key), this, slot)->setEnabled(enabled);
    };
    const bool writable = !isReadOnly();
    const bool copyable = hasSelectedText() && echoMode() == Normal;
    add(QLineEdit::tr("&Undo"), QKeySequence::Undo, writable && undoText_ != text(),
        [this] { undo(); });
    menu->addSeparator();
    add(QLineEdit::tr("Cu&t"), QKeySequence::Cut, writable && copyable, [this] { cut(); });
    add(QLineEdit::tr("&Copy"), QKeySequence::Copy, copyable, [this] { copy(); });
    add(QLineEdit::tr("&Paste"), QKeySequence::Paste,
        writable && !QGuiApplication::clipboard()->text().isEmpty(), [this] { paste(); });
    add(QLineEdit::tr("Delete"), QKeySequence::UnknownKey, writable && hasSelectedText(),
        [this] { userChange([this] { del(); }); });
    menu->addSeparator();
    add(QLineEdit::tr("Select All"), QKeySequence::SelectAll,
        !text().isEmpty() && selectedText() != text(), [this] { selectAll(); });
    menu->popup(event->globalPos());
}

} // namespace platform
