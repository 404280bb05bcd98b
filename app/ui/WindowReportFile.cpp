#include "app/ui/WindowReportFile.h"

#include "app/core/Edition.h"
#include "platform/messages.h"

bool WindowReportFile::write(const QByteArray& bytes) {
    if (file_.write(bytes))
        return true;
    if (!errorShown_) {
        const bool english = isEnglish();
        platform::messages().beep(platform::Beep::Stop);
        platform::messages().messageBox(
            (english ? "The report file cannot be written, so the report page is not updated:\n"
                     : "報表檔無法寫入，報表畫面不會更新：\n") +
                path(),
            english ? "ERROR" : "錯誤訊息視窗", platform::Icon::Stop, platform::Buttons::Ok);
    }
    errorShown_ = true;
    return false;
}
