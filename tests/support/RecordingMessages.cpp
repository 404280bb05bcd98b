/*
 * Every box and beep is recorded in call order; boxes take answers from the script's front.
 */
#include "support/RecordingMessages.h"

namespace platform {

Answer RecordingMessages::messageBox(const QString& text, const QString& caption, Icon icon,
                                     Buttons buttons) {
    boxes.push_back({text, caption, icon, buttons});
    if (script.empty()) {
        ++unscripted;
        // With no script, Ok and OkCancel boxes get Ok, any other Yes, e.g. a YesNoCancel prompt
        // gets Yes.
        return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
    }
    Answer answer = script.front();
    script.pop_front();
    return answer;
}

void RecordingMessages::beep(Beep kind) {
    beeps.push_back(kind);
}

QStringList RecordingMessages::boxTexts() const {
    QStringList texts;
    for (const Box& box : boxes)
        texts << box.text;
    return texts;
}

} // namespace platform
