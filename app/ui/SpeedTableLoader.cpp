/*
 * Reads a window's speed table; when readSpeedTable yields nothing, a stop box worded by the
 * owning analysis kind is shown and an empty table returned.
 */
#include "app/ui/SpeedTableLoader.h"

#include "app/core/AnalysisKind.h"
#include "app/core/Edition.h"
#include "forms/MessageTexts.h"
#include "platform/Messages.h"

SpeedTable LoadSpeedTable(const QString& path, const AnalysisKind& owner) {
    if (std::optional<SpeedTable> table = readSpeedTable(path))
        return *table;
    platform::messages().messageBox(owner.texts().speedTableMissing,
                                    forEdition<MessageTexts>().errorCaption, platform::Icon::Stop,
                                    platform::Buttons::Ok);
    return {};
}
