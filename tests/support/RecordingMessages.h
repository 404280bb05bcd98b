#pragma once
// Message boxes answered from a script instead of a person.
#include "platform/Messages.h"
#include "support/Installed.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace platform {

// Records every box and beep, answers boxes from a script.
class RecordingMessages : public MessageService {
public:
    struct Box {
        QString text;
        QString caption;
        Icon icon;
        Buttons buttons;
    };
    // Prompts asked while the script is empty get the first button's answer and are counted here.
    int unscripted = 0;
    std::vector<Box> boxes;
    std::vector<Beep> beeps;
    std::deque<Answer> script;

    Answer messageBox(const QString& text, const QString& caption, Icon icon,
                      Buttons buttons) override;
    void beep(Beep kind) override;

    // The texts of the boxes shown, in order.
    QStringList boxTexts() const;
};

using ScopedRecordingMessages = Installed<RecordingMessages, setMessages>;

} // namespace platform
