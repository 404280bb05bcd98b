// The frame's commands on project files: open, save and save as.
#include "app/core/Edition.h"
#include "app/core/ProjectFile.h"
#include "app/ui/AnalysisWindow.h"
#include "app/ui/AnalysisWindowFactory.h"
#include "app/ui/Main.h"
#include "app/ui/SttForm.h"
#include "forms/MessageTexts.h"
#include "platform/edit.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>

namespace {

const char kFilter[] = "Velmoran Files (*.KEB)|*.KEB|Text Files (*.TXT)|*.txt|All Files (*.*)|*.*";

const MessageTexts& messages() {
    return forEdition<MessageTexts>();
}

void error(const QString& message) {
    platform::messages().beep(platform::Beep::Stop);
    platform::messages().messageBox(message, messages().errorCaption, platform::Icon::Stop,
                                    platform::Buttons::Ok);
}

// The start dialog waits for this answer of its open command; there is none before start-up.
void tellStartDialog(unsigned char opened) {
    if (StartForm)
        StartForm->open_ok = opened;
}

// True when every required input holds a text; otherwise the warning and false.
bool requiredInputsFilled(AnalysisWindow& window, bool saveAs) {
    for (platform::Edit* edit : window.requiredEdits()) {
        if (!edit->text().isEmpty())
            continue;
        const QString message = saveAs && window.Tag == kOnRampKind ? messages().enterValueOnSaveAs
                                                                    : messages().inputValue;
        platform::messages().beep(platform::Beep::Exclamation);
        platform::messages().messageBox(message, messages().warningCaption,
                                        platform::Icon::Exclamation, platform::Buttons::Ok);
        return false;
    }
    return true;
}

// A case with a file saves beside it; a new case where the analyst last chose a file, else at
// home: the working folder is the program's own.
QString saveStartFolder(const AnalysisWindow& window, const QString& lastDialogFolder) {
    if (!window.file_path.isEmpty())
        return QFileInfo(window.file_path).absolutePath();
    return lastDialogFolder.isEmpty() ? QDir::homePath() : lastDialogFolder;
}

} // namespace

bool TMainForm::OpenProjectFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error(messages().fileMissing);
        return false;
    }
    TokenReader tokens(file.readAll());
    file.close();
    bool isNumber = false;
    const int kind = tokens.text().toInt(&isNumber);
    // A kind without a window (the off-ramp one until it exists) opens nothing.
    AnalysisWindow* window = isNumber ? newAnalysisWindow(kind) : nullptr;
    if (!window)
        return true;
    AddAnalysisWindow(window);
    ana_type = static_cast<unsigned char>(kind);
    window->file_path = path;
    window->display_name = path;
    last_file_name = QFileInfo(path).fileName();
    window->setWindowTitle(last_file_name);
    FileSaveItem->setEnabled(false);
    sbtn_save->setEnabled(false);
    window->ReadProjectFile(tokens);
    window->ClearChangeMarks();
    window->Calculate();
    window->WriteReport();
    return true;
}

void TMainForm::FileOpen() {
    is_opening = 1;
    const QString name = platform::fileDialogs().openFileName("*.KEB", kFilter);
    if (name.isEmpty()) {
        tellStartDialog(0);
        return;
    }
    last_dialog_folder = QFileInfo(name).absolutePath();
    if (!hasProjectExtension(name)) {
        error(messages().fileUnknownType);
        tellStartDialog(0);
        return;
    }
    OpenProjectFile(name);
    AddRecentProject(name);
    tellStartDialog(1);
}

bool TMainForm::FileSave() {
    AnalysisWindow* window = activeAnalysisWindow();
    if (!window || !requiredInputsFilled(*window, false))
        return false;
    if (window->file_path.isEmpty()) {
        FileSaveAs();
        return window->dirty == 0;
    }
    window->setWindowTitle(window->file_path);
    // A failed write is reported and leaves the case unsaved, so a closing window stays open.
    if (!window->SaveProjectFile(window->file_path)) {
        error(messages().projectNotWritten + window->file_path);
        window->dirty = 1;
        return false;
    }
    window->display_name = window->file_path;
    FileSaveItem->setEnabled(false);
    sbtn_save->setEnabled(false);
    window->dirty = 0;
    AddRecentProject(window->file_path);
    window->ClearChangeMarks();
    return true;
}

void TMainForm::FileSaveAs() {
    AnalysisWindow* window = activeAnalysisWindow();
    if (!window || !requiredInputsFilled(*window, true))
        return;
    const QString name =
        platform::fileDialogs().saveFileName(window->windowTitle() + ".KEB", kFilter, "KEB",
                                             saveStartFolder(*window, last_dialog_folder));
    if (name.isEmpty()) {
        window->dirty = 1;
        return;
    }
    last_dialog_folder = QFileInfo(name).absolutePath();
    window->file_path = name;
    FileSave();
}
