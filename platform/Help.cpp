#include "platform/Help.h"

#include "platform/Files.h"
#include "platform/HelpFile.h"
#include "platform/ServiceSlot.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QPointer>

#include <optional>

namespace platform {
namespace {

HelpPaneNames paneNames;
// One window for every request, made at the first.
QPointer<HelpWindow> sharedWindow;
std::chrono::milliseconds callLimit = kHelpCallLimit;

// The panes of a file, made before the window is touched; nothing past the deadline.
std::optional<HelpPanes> panesOf(const HelpFile& file, const QDeadlineTimer& deadline) {
    const QList<HelpEntry> contents = file.contents();
    if (deadline.hasExpired())
        return std::nullopt;
    const QList<HelpEntry> index = file.index();
    if (deadline.hasExpired())
        return std::nullopt;
    HelpPanes panes = helpPanesOf(contents, index);
    if (deadline.hasExpired())
        return std::nullopt;
    return panes;
}

// Without the file, with a file that is no help file, or past the call's time limit, a request
// shows nothing and leaves the window as it was. A context id that the file does not map opens the
// file at its first page.
class HelpViewer : public HelpService {
public:
    void show(const QString& helpFile, HelpCommand command, int contextId) override {
        const QDeadlineTimer deadline(callLimit);
        if (!isExistingFile(helpFile))
            return;
        const QFileInfo info(helpFile);
        const Stamp stamp{info.absoluteFilePath(), info.lastModified(), info.size()};
        // A file that could not be read, or not within the time, is not tried again until it
        // changes: it may have taken the whole time.
        if (stamp == tried_ && !file_)
            return;
        std::shared_ptr<const HelpFile> file = stamp == tried_ ? file_ : nullptr;
        if (!file) {
            tried_ = stamp;
            file_ = nullptr;
            file = HelpFile::open(helpFile, deadline);
            if (!file)
                return;
        }
        // The window may have gone since with its panes.
        std::optional<HelpPanes> panes;
        if (file != file_ || !sharedWindow) {
            panes = panesOf(*file, deadline);
            if (!panes)
                return;
        }
        const QString topic =
            command == HelpCommand::Context ? file->topicOf(quint32(contextId)) : QString();
        if (deadline.hasExpired())
            return;

        file_ = file;
        if (panes) {
            if (!sharedWindow)
                createWindow();
            sharedWindow->setFile(file_, std::move(*panes));
        }
        switch (command) {
        case HelpCommand::Contents:
            sharedWindow->showContents();
            break;
        case HelpCommand::Index:
            sharedWindow->showIndex();
            break;
        case HelpCommand::Context:
            if (topic.isEmpty())
                sharedWindow->showContents();
            else
                sharedWindow->showTopic(topic);
            break;
        }
        sharedWindow->show();
        sharedWindow->raise();
        sharedWindow->activateWindow();
    }

private:
    // A file as it was when last tried.
    struct Stamp {
        QString path;
        QDateTime modified;
        qint64 size = -1;
        bool operator==(const Stamp&) const = default;
    };

    void createWindow() {
        sharedWindow = new HelpWindow(paneNames);
        // The help window neither keeps the program running nor outlives its event loop: the
        // browser engine must still be whole when the window goes.
        sharedWindow->setAttribute(Qt::WA_QuitOnClose, false);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { delete sharedWindow; });
    }

    // The file in the window; nullptr when the last file tried could not be shown.
    std::shared_ptr<const HelpFile> file_;
    Stamp tried_;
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

void setHelpCallLimit(std::chrono::milliseconds limit) {
    callLimit = limit;
}

} // namespace platform
