#pragma once
// The open and save dialogs, replaceable so that tests choose the file names.
#include <QString>

namespace platform {

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // filter: "description|pattern|description|pattern..."; an empty result means cancelled.
    virtual QString openFileName(const QString& presetName, const QString& filter) = 0;
    // Asks before overwriting; a name without an extension gets the default one. The dialog
    // starts in startFolder unless the preset name is a full path.
    virtual QString saveFileName(const QString& presetName, const QString& filter,
                                 const QString& defaultSuffix, const QString& startFolder) = 0;
};

FileDialogService& fileDialogs();
// Installs a service (nullptr restores Qt's). The caller keeps ownership.
void setFileDialogs(FileDialogService* service);

} // namespace platform
