#pragma once
// The open and save dialogs, replaceable so that tests choose the file names.
#include <QString>
#include <deque>
#include <vector>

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

// Test double: records the preset names (and the save dialogs' start folders) and answers from a
// script (empty: cancelled).
class RecordingFileDialogs : public FileDialogService {
public:
    std::vector<QString> presets;
    std::vector<QString> saveStartFolders;
    std::deque<QString> answers;
    QString openFileName(const QString& presetName, const QString& filter) override;
    QString saveFileName(const QString& presetName, const QString& filter,
                         const QString& defaultSuffix, const QString& startFolder) override;
};

class ScopedRecordingFileDialogs : public RecordingFileDialogs {
public:
    ScopedRecordingFileDialogs() { setFileDialogs(this); }
    ~ScopedRecordingFileDialogs() override { setFileDialogs(nullptr); }
    ScopedRecordingFileDialogs(const ScopedRecordingFileDialogs&) = delete;
    ScopedRecordingFileDialogs& operator=(const ScopedRecordingFileDialogs&) = delete;
};

} // namespace platform
