// The frame's commands on project files: open, save and save as; and where export proposes to
// write the report.
#include "app/core/Edition.h"
#include "app/core/ProjectFile.h"
#include "app/core/ReportPieces.h"
#include "app/ui/AnalysisWindow.h"
#include "app/ui/AnalysisWindowFactory.h"
#include "app/ui/InputProtocol.h"
#include "app/ui/Main.h"
#include "app/ui/SttForm.h"
#include "forms/MessageTexts.h"
#include "platform/Browser.h"
#include "platform/ConversionError.h"
#include "platform/Edit.h"
#include "platform/Errors.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QToolButton>
#include <algorithm>

namespace {

const char kFilter[] = "Velmoran Files (*.KEB)|*.KEB|Text Files (*.TXT)|*.txt|All Files (*.*)|*.*";

const MessageTexts& messages() {
    return forEdition<MessageTexts>();
}

// The start dialog waits for this answer of its open command; there is none before start-up.
void tellStartDialog(unsigned char opened) {
    if (StartForm)
        StartForm->open_ok = opened;
}

// True when the case may be saved; otherwise what stopped it has been shown. An empty required
// input stops the save first, even in the focused field, whose own check would put its reset text
// in and let the save go on with it. Then every value typed and not yet committed is checked as
// leaving its field would check it, wherever the focus went since; one that the check refuses or
// replaces stops the save, so that the analyst sees what the window holds before it is saved.
bool readyToSave(AnalysisWindow& window, bool saveAs) {
    const std::vector<platform::Edit*> required = window.requiredEdits();
    if (std::ranges::any_of(required,
                            [](const platform::Edit* edit) { return edit->text().isEmpty(); })) {
        InputProtocol::warn(saveAs ? analysisKind(window.Tag)->texts().emptyInputOnSaveAs
                                   : messages().inputValue);
        return false;
    }
    try {
        if (!window.protocol->commitTyped())
            return false;
    } catch (const platform::ConversionError& error) {
        // Shown here, not at the event's edge: a close prompt that saves must learn the answer.
        platform::showException(error);
        return false;
    }
    return std::ranges::all_of(
        required, [&](platform::Edit* edit) { return window.protocol->holdsNumber(edit); });
}

// A case with a file saves and exports beside it; a new case where the analyst last chose a file,
// else at home: the working folder is the program's own.
QString saveStartFolder(const AnalysisWindow& window, const QString& lastDialogFolder) {
    if (!window.file_path.isEmpty())
        return QFileInfo(window.file_path).absolutePath();
    return lastDialogFolder.isEmpty() ? QDir::homePath() : lastDialogFolder;
}

} // namespace

bool TMainForm::OpenProjectFile(const QString& path) {
    QByteArray bytes;
    const platform::SmallFile read = platform::readSmallFile(path, kProjectFileLimit, bytes);
    if (read == platform::SmallFile::CannotOpen) {
        InputProtocol::stop(messages().fileMissing);
        return false;
    }
    // The case is read and converted in full before a window exists, so that a damaged file
    // leaves no half-filled window bound to it. No message quotes the file's text.
    const auto refuse = [] {
        InputProtocol::stop(messages().fileUnknownType);
        return false;
    };
    if (read == platform::SmallFile::Refused)
        return refuse();
    const std::optional<ProjectFileCase> found = readProjectFile(bytes);
    if (!found)
        return refuse();
    // A kind without a window opens nothing.
    if (!found->show)
        return true;
    AnalysisWindow* window = newAnalysisWindow(found->kind);
    addAnalysisWindow(window);
    ana_type = static_cast<unsigned char>(found->kind);
    window->file_path = path;
    window->display_name = path;
    last_file_name = QFileInfo(path).fileName();
    window->setWindowTitle(last_file_name);
    FileSaveItem->setEnabled(false);
    sbtn_save->setEnabled(false);
    found->show(*window);
    window->clearChangeMarks();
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
    lastDialogFolder_ = QFileInfo(name).absolutePath();
    if (!hasProjectExtension(name)) {
        InputProtocol::stop(messages().fileUnknownType);
        tellStartDialog(0);
        return;
    }
    // A file that did not open is no recent project.
    if (!OpenProjectFile(name)) {
        tellStartDialog(0);
        return;
    }
    AddRecentProject(name);
    tellStartDialog(1);
}

bool TMainForm::FileSave() {
    AnalysisWindow* window = activeAnalysisWindow();
    if (!window || !readyToSave(*window, false))
        return false;
    if (window->file_path.isEmpty()) {
        FileSaveAs();
        return window->dirty == 0;
    }
    return saveCaseTo(*window, window->file_path);
}

// Name, caption and recent list follow only a file that was written in full, so a failed save as
// leaves the case bound to the file it had.
bool TMainForm::saveCaseTo(AnalysisWindow& window, const QString& path) {
    if (!window.SaveProjectFile(path)) {
        InputProtocol::stop(messages().projectNotWritten + path);
        // Still changed, so a closing window stays open and the save can be tried again.
        window.dirty = 1;
        FileSaveItem->setEnabled(true);
        sbtn_save->setEnabled(true);
        return false;
    }
    window.file_path = path;
    window.setWindowTitle(path);
    window.display_name = path;
    FileSaveItem->setEnabled(false);
    sbtn_save->setEnabled(false);
    window.dirty = 0;
    AddRecentProject(path);
    window.clearChangeMarks();
    return true;
}

void TMainForm::FileSaveAs() {
    AnalysisWindow* window = activeAnalysisWindow();
    if (!window || !readyToSave(*window, true))
        return;
    const QString name =
        platform::fileDialogs().saveFileName(window->windowTitle() + ".KEB", kFilter, "KEB",
                                             saveStartFolder(*window, lastDialogFolder_));
    if (name.isEmpty()) {
        window->dirty = 1;
        return;
    }
    lastDialogFolder_ = QFileInfo(name).absolutePath();
    saveCaseTo(*window, name);
}

// The name is the caption's file name without its extension: "RAMP1" or "north.KEB" (opened), or
// the full path that a save gave the caption.
void TMainForm::offerExport(AnalysisWindow& window) {
    window.CppWeb->setSaveAsOffer([this, &window] {
        return platform::SaveAsOffer{QFileInfo(window.windowTitle()).completeBaseName() + ".htm",
                                     saveStartFolder(window, lastDialogFolder_),
                                     report::exportedCopy};
    });
    connect(window.CppWeb, &platform::Browser::savedAs, this,
            [this](const QString& path) { lastDialogFolder_ = QFileInfo(path).absolutePath(); });
    connect(window.CppWeb, &platform::Browser::saveAsFailed, this,
            [](const QString& path) { InputProtocol::stop(messages().exportNotWritten + path); });
}
