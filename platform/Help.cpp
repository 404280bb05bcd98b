#include "platform/Help.h"

#include "platform/Files.h"
#include "platform/HelpFile.h"
#include "platform/ServiceSlot.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPointer>

namespace platform {
namespace {

HelpPaneNames paneNames;
// One window for every request, made at the first.
QPointer<HelpWindow> sharedWindow;

// Without the file, or with a file that is no help file, a request shows nothing. A context id
// that the file does not map opens the file at its first page.
class HelpViewer : public HelpService {
public:
    void show(const QString& helpFile, HelpCommand command, int contextId) override {
        if (!isExistingFile(helpFile) || !openFile(helpFile))
            return;
        switch (command) {
        case HelpCommand::Contents:
            sharedWindow->showContents();
            break;
        case HelpCommand::Index:
            sharedWindow->showIndex();
            break;
        case HelpCommand::Context: {
            const QString topic = file_->topicOf(quint32(contextId));
            if (topic.isEmpty())
                sharedWindow->showContents();
            else
                sharedWindow->showTopic(topic);
            break;
        }
        }
        sharedWindow->show();
        sharedWindow->raise();
        sharedWindow->activateWindow();
    }

private:
    // The file stays open while it is unchanged; a replaced file is read again. A file that
    // could not be read is not tried again until it changes: its reading may have taken the
    // reader's whole time.
    bool openFile(const QString& path) {
        const QFileInfo info(path);
        const bool unchanged = info.absoluteFilePath() == path_ &&
                               info.lastModified() == modified_ && info.size() == size_;
        if (unchanged && (!file_ || sharedWindow))
            return bool(file_);
        file_ = HelpFile::open(path);
        path_ = info.absoluteFilePath();
        modified_ = info.lastModified();
        size_ = info.size();
        if (!file_)
            return false;
        if (!sharedWindow)
            createWindow();
        sharedWindow->setFile(file_, helpPanesOf(file_->contents(), file_->index()));
        return true;
    }

    void createWindow() {
        sharedWindow = new HelpWindow(paneNames);
        // The help window neither keeps the program running nor outlives its event loop: the
        // browser engine must still be whole when the window goes.
        sharedWindow->setAttribute(Qt::WA_QuitOnClose, false);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { delete sharedWindow; });
    }

    std::shared_ptr<const HelpFile> file_;
    QString path_;
    QDateTime modified_;
    qint64 size_ = -1;
};

HelpViewer helpViewer;
ServiceSlot<HelpService> slot(helpViewer);

} // namespace

HelpService& help() {
    return slot.get();
}
void setHelp(HelpService* service) {
    slot.set(service);
}

void setHelpPaneNames(const HelpPaneNames& names) {
    paneNames = names;
}

HelpWindow* helpWindow() {
    return sharedWindow;
}

} // namespace platform
