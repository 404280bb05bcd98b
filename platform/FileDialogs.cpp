/*
 * Wraps QFileDialog behind the replaceable dialog service: each call turns the pipe-separated
 * filter into Qt's form, opens a modal dialog over the active window and returns the first chosen
 * path, or an empty string when cancelled.
 */
#include "platform/FileDialogs.h"

#include "platform/ServiceSlot.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace platform {
namespace {

// "Velmoran Files (*.KEB)|*.KEB|..." becomes "Velmoran Files (*.KEB);;...".
QString qtFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList entries;
    // Pairs are taken two at a time, and a trailing description with no pattern is dropped.
    // Example: "Text (*.txt)|*.txt|All|*.*" gives "Text (*.txt);;All (*)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern = parts[i + 1] == "*.*" ? QString("*") : parts[i + 1];
        // The label's own bracketed part is cut and the real pattern put in its place, so the
        // shown pattern and the one Qt filters by always agree.
        entries << (parts[i].contains('(') ? parts[i].section('(', 0, 0).trimmed() : parts[i]) +
                       " (" + pattern + ")";
    }
    return entries.join(";;");
}

class QtFileDialogs : public FileDialogService {
public:
    QString openFileName(const QString& presetName, const QString& filter) override {
        QFileDialog dialog(QApplication::activeWindow(), QString(), QString(), qtFilter(filter));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // A preset holding a wildcard is a mask, not a name, so it is not preselected.
        if (!presetName.contains('*'))
            dialog.selectFile(presetName);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }
    QString saveFileName(const QString& presetName, const QString& filter,
                         const QString& defaultSuffix, const QString& startFolder) override {
        QFileDialog dialog(QApplication::activeWindow(), QString(), startFolder, qtFilter(filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(defaultSuffix);
        dialog.selectFile(presetName);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }
};

QtFileDialogs qtDialogs;
ServiceSlot<FileDialogService> slot(qtDialogs);

} // namespace

FileDialogService& fileDialogs() {
    return slot.get();
}
void setFileDialogs(FileDialogService* service) {
    slot.set(service);
}

} // namespace platform
