#pragma once
// The texts and captions of the message boxes.
#include <QString>

struct MessageTexts {
    QString errorCaption;
    QString warningCaption;
    QString questionCaption; // a yes-or-no question
    QString closeCaption;    // the close prompt of an analysis window
    QString fileMissing;
    QString fileUnknownType;
    QString recentEntryUnusable;
    QString projectNotWritten; // followed by the file's path
    QString reportNotWritten;  // followed by the file's path
    QString exportNotWritten;  // followed by the file's path
    QString inputValue;

    static const MessageTexts& chinese();
    static const MessageTexts& english();
};
