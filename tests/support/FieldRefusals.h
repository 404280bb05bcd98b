#pragma once
// The refusals every numeric field of an analysis window makes, typed as a user types them.
#include "platform/Edit.h"
#include "support/RecordingMessages.h"
#include "support/Typing.h"

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

struct FieldRefusals {
    const char* name;
    const char* reset;
    const char* empty;
    const char* tooLong; // the text, then the message
    const char* lengthMessage;
    const char* below; // empty: no lower bound that digits can fail
    const char* belowMessage;
    const char* above;
    const char* aboveMessage;
};

// Empty, a bad character, too long (only a project file brings that), below and above the range:
// each is refused with its own message under the caption (a bad character only beeps), and the
// field is back at its reset text, not modified.
inline void expectRefusals(QWidget* window, platform::RecordingMessages& messages,
                           const FieldRefusals& f, const QString& caption) {
    struct Attempt {
        QString input;
        bool typed;
        QString message; // empty: the exclamation beep alone
    };
    auto* edit = window->findChild<platform::Edit*>(f.name);
    ASSERT_NE(edit, nullptr) << f.name;
    std::vector<Attempt> attempts = {{"", true, QString::fromUtf8(f.empty)},
                                     {"a", true, ""},
                                     {f.tooLong, false, QString::fromUtf8(f.lengthMessage)}};
    // Wider fields take a digit with a letter, a sign, a blank or a full-width digit too.
    if (edit->maxLength() >= 3)
        for (const char* bad : {"1a", "-1", "1 2", "１"})
            attempts.push_back({QString::fromUtf8(bad), true, ""});
    if (*f.below)
        attempts.push_back({f.below, true, QString::fromUtf8(f.belowMessage)});
    if (*f.above)
        attempts.push_back({f.above, true, QString::fromUtf8(f.aboveMessage)});
    for (const Attempt& a : attempts) {
        SCOPED_TRACE(testing::Message() << f.name << " '" << a.input.toStdString() << "'");
        messages.boxes.clear();
        messages.beeps.clear();
        if (a.typed)
            typeAndEnter(edit, a.input);
        else
            loadAndEnter(edit, a.input);
        EXPECT_EQ(edit->text(), f.reset);
        EXPECT_FALSE(edit->Modified());
        EXPECT_EQ(messages.beeps, std::vector<platform::Beep>{platform::Beep::Exclamation});
        if (!a.message.isEmpty()) {
            ASSERT_EQ(messages.boxes.size(), 1u);
            EXPECT_EQ(messages.boxes[0].text, a.message);
            EXPECT_EQ(messages.boxes[0].caption, caption);
            EXPECT_EQ(messages.boxes[0].icon, platform::Icon::Exclamation);
        } else {
            EXPECT_TRUE(messages.boxes.empty());
        }
    }
}
