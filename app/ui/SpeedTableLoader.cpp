#include "app/ui/SpeedTableLoader.h"

#include "app/core/Edition.h"
#include "forms/MessageTexts.h"
#include "platform/Messages.h"

SpeedTable LoadSpeedTable(const QString& path, SpeedTableOwner owner) {
    if (std::optional<SpeedTable> table = readSpeedTable(path))
        return *table;
    const MessageTexts& texts = forEdition<MessageTexts>();
    platform::messages().messageBox(
        owner == SpeedTableOwner::OffRamp ? texts.offRampSpeedTableMissing
                                          : texts.speedTableMissing,
        texts.errorCaption, platform::Icon::Stop, platform::Buttons::Ok);
    return {};
}
