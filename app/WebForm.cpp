/*
 * A child window holding a browser control that opens at the file system root. On creation it
 * turns on the frame's document commands and toolbar buttons and turns off undo, cut and copy.
 * Paste is enabled only when the clipboard holds text. Activation shows the frame's browser
 * controls. Closing lowers the frame's browser and child counts and hides those controls once the
 * browser count reaches zero.
 */
#include "app/WebForm.h"

#include "app/Main.h"
#include "platform/browser.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The root folder of this machine's file system.
const char* const kStartFolder = "/";
} // namespace

TWebshow::TWebshow(QWidget* parent) : QWidget(parent) {
    setObjectName("Webshow");
    // The window is freed once closeEvent accepts, so no owner has to delete it.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(667, 415);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CWebbrow = new platform::Browser(this);
    CWebbrow->setObjectName("CWebbrow");
    layout->addWidget(CWebbrow);
    // Runs last because it navigates CWebbrow, which must already exist.
    FormCreate();
}

void TWebshow::FormCreate() {
    TMainForm* frame = MainForm;
    for (QAction* action :
         {frame->FileSaveItem, frame->FileSaveAsItem, frame->FileClose, frame->FilePrintItem,
          frame->EditMenu->menuAction(), frame->WindowMenu->menuAction()}) {
        action->setEnabled(true);
        action->setVisible(true);
    }
    frame->sbtn_save->setEnabled(true);
    frame->sbtn_print->setEnabled(true);
    for (QAction* action : {frame->EditCutItem, frame->EditUndoItem, frame->EditCopyItem})
        action->setEnabled(false);
    for (QToolButton* button : {frame->sbtn_undo, frame->sbtn_cut, frame->sbtn_copy})
        button->setEnabled(false);
    // mimeData() may be null, hence the check before hasText().
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    const bool hasText = clip && clip->hasText();
    frame->EditPasteItem->setEnabled(hasText);
    frame->sbtn_paste->setEnabled(hasText);
    for (QToolButton* button : {frame->sbtn_title, frame->sbtn_caste, frame->sbtn_arrange})
        button->setEnabled(true);
    CWebbrow->navigateTo(kStartFolder);
    setWindowTitle(kStartFolder);
}

void TWebshow::FormActivate() {
    MainForm->ShowBrowserControls();
}

void TWebshow::closeEvent(QCloseEvent* event) {
    if (MainForm->MDIChildCount() <= 1)
        MainForm->DisableDocumentCommands();
    // Both counters drop on every close because the event is always accepted.
    --MainForm->browser_count;
    --MainForm->open_child_count;
    // The browser controls stay visible while another browser window remains open.
    if (MainForm->browser_count == 0)
        MainForm->HideBrowserControls();
    event->accept();
}
