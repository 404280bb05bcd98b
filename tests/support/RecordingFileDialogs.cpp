/*
 * Notes each dialog's preset name and answers with the front of the script, consumed in call
 * order.
 */
#include "support/RecordingFileDialogs.h"

namespace platform {

QString RecordingFileDialogs::openFileName(const QString& presetName, const QString&) {
    presets.push_back(presetName);
    if (answers.empty())
        return {};
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}

QString RecordingFileDialogs::saveFileName(const QString& presetName, const QString& filter,
                                           const QString&, const QString& startFolder) {
    saveStartFolders.push_back(startFolder);
    // Open and save dialogs share presets and answers.
    return openFileName(presetName, filter);
}

} // namespace platform
