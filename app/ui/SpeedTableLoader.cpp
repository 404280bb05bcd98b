#include "app/ui/SpeedTableLoader.h"

#include "app/core/Edition.h"
#include "platform/messages.h"

SpeedTable LoadSpeedTable(const QString& path, SpeedTableOwner owner) {
    if (std::optional<SpeedTable> table = ReadSpeedTable(path))
        return *table;
    QString text = "找不到相關ini檔";
    QString caption = "錯誤訊息視窗";
    if (isEnglish()) {
        text = owner == SpeedTableOwner::OffRamp ? "Can't find relative ini file!"
                                                 : "Can't find relative ini File!";
        caption = "ERROR";
    }
    platform::messages().messageBox(text, caption, platform::Icon::Stop, platform::Buttons::Ok);
    return {};
}
