/*
 * Writes the report through ReportFile; a failed write beeps, shows one error box naming the file
 * and returns false, and since errorShown_ stays set, later failures stay silent.
 */
#include "app/ui/WindowReportFile.h"

#include "app/core/Edition.h"
#include "forms/MessageTexts.h"
#include "platform/Messages.h"

bool WindowReportFile::write(const QByteArray& bytes) {
    if (file_.write(bytes))
        return true;
    if (!errorShown_) {
        const MessageTexts& texts = forEdition<MessageTexts>();
        platform::messages().beep(platform::Beep::Stop);
        platform::messages().messageBox(texts.reportNotWritten + path(), texts.errorCaption,
                                        platform::Icon::Stop, platform::Buttons::Ok);
    }
    errorShown_ = true;
    return false;
}
