#pragma once
// Message boxes and beeps. Every prompt of the program goes through messages(), so that tests can
// answer it from a script instead of a person.
#include <QString>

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

} // namespace platform
