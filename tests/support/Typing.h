#pragma once
// Input as a user gives it to an edit of an analysis window.
#include "platform/Edit.h"

#include <QString>
#include <QTest>

// Replaces the text as typing does and presses Enter.
inline void typeAndEnter(platform::Edit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(edit, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTest::keyClick(edit, Qt::Key_Return);
}

// A text only a project file can bring: longer than the edit takes from the keyboard.
inline void loadAndEnter(platform::Edit* edit, const QString& text) {
    edit->setText(text);
    edit->setModified(true);
    QTest::keyClick(edit, Qt::Key_Return);
}
