#include "app/ui/WebForm.h"

#include "app/ui/ChildFrame.h"
#include "app/ui/PageMenus.h"
#include "platform/Browser.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace {
// The root folder of this machine's file system.
const char* const kStartFolder = "/";
} // namespace

TWebshow::TWebshow(QWidget* parent) : QWidget(parent) {
    setObjectName("Webshow");
    setAttribute(Qt::WA_DeleteOnClose);
    resize(667, 415);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CWebbrow = new platform::Browser(this);
    CWebbrow->setObjectName("CWebbrow");
    CWebbrow->setPageMenu(browsingPageMenu());
    layout->addWidget(CWebbrow);
    FormCreate();
}

void TWebshow::FormCreate() {
    // The browser leaves the preview as it is.
    ChildFrame::current().enableDocumentCommands(false);
    CWebbrow->navigateTo(kStartFolder);
    setWindowTitle(kStartFolder);
}

void TWebshow::FormActivate() {
    ChildFrame::current().showBrowserControls();
    // Activation within the frame is no activation of the control's own window.
    CWebbrow->reviveIfGone();
}

void TWebshow::closeEvent(QCloseEvent* event) {
    ChildFrame::current().browserWindowClosing();
    event->accept();
}
