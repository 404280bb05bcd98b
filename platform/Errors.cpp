#include "platform/Errors.h"

#include "platform/Messages.h"

namespace platform {
namespace {
QString title;
}

void showException(const std::exception& error) {
    QString text = QString::fromUtf8(error.what());
    // The class library ends the shown message with a full stop.
    if (!text.isEmpty() && !text.endsWith('.'))
        text += '.';
    messages().messageBox(text, title, Icon::Stop, Buttons::Ok);
}

QString applicationTitle() {
    return title;
}
void setApplicationTitle(const QString& newTitle) {
    title = newTitle;
}

} // namespace platform
