#pragma once
// Open and save dialogs answered from a script.
#include "platform/FileDialogs.h"
#include "support/Installed.h"

#include <deque>
#include <vector>

namespace platform {

// Records the preset names (and the save dialogs' start folders) and answers from a script
// (empty: cancelled).
class RecordingFileDialogs : public FileDialogService {
public:
    std::vector<QString> presets;
    std::vector<QString> saveStartFolders;
    std::deque<QString> answers;
    QString openFileName(const QString& presetName, const QString& filter) override;
    QString saveFileName(const QString& presetName, const QString& filter,
                         const QString& defaultSuffix, const QString& startFolder) override;
};

using ScopedRecordingFileDialogs = Installed<RecordingFileDialogs, setFileDialogs>;

} // namespace platform
