#pragma once
// Message boxes and beeps. Every prompt of the program goes through messages(), so that tests can
// answer it from a script instead of a person.
#include <QString>
#include <deque>
#include <memory>
#include <vector>

namespace platform {

enum class Icon { None, Information, Exclamation, Question, Stop };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };
enum class Beep { Default, Exclamation, Stop, Question };

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual Answer messageBox(const QString& text, const QString& caption, Icon icon,
                              Buttons buttons) = 0;
    virtual void beep(Beep kind) = 0;
};

// The service in use; a Qt implementation unless a test installed another.
MessageService& messages();
// Installs a service (nullptr restores the Qt one). The caller keeps ownership.
void setMessages(MessageService* service);

// Test double: records every box and beep, answers boxes from a script.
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
};

// Installs a RecordingMessages for the lifetime of the object.
class ScopedRecordingMessages : public RecordingMessages {
public:
    ScopedRecordingMessages() { setMessages(this); }
    ~ScopedRecordingMessages() override { setMessages(nullptr); }
    ScopedRecordingMessages(const ScopedRecordingMessages&) = delete;
    ScopedRecordingMessages& operator=(const ScopedRecordingMessages&) = delete;
};

} // namespace platform
