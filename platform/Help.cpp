#include "platform/Help.h"

#include "platform/Files.h"
#include "platform/HelpFile.h"
#include "platform/ServiceSlot.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <malloc.h>

#include <optional>

namespace platform {
namespace {

HelpPaneNames paneNames;
// One window for every request, made at the first.
QPointer<HelpWindow> sharedWindow;
QString helpReader;

// A file as it was when tried.
struct Stamp {
    QString path;
    QDateTime modified;
    qint64 size = -1;
    bool operator==(const Stamp&) const = default;
};

Stamp stampOf(const QString& path) {
    const QFileInfo info(path);
    return {info.absoluteFilePath(), info.lastModified(), info.size()};
}

struct Request {
    QString path;
    HelpCommand command;
    int contextId;
};

// What a reading makes ready apart from the event loop: the file, and the panes that the window
// takes from it. Without the file, the reason.
struct Reading {
    Stamp stamp;
    std::shared_ptr<const HelpFile> file;
    std::optional<HelpPanes> panes;
    HelpReadFailure failure = HelpReadFailure::Refused;
};

// What is read and shown goes with the program, before the event loop and the browser engine end.
void endWithTheProgram() {
    static bool connected = false;
    if (!std::exchange(connected, true))
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &endHelp);
}

// A file already open is not read again; its panes are made anew.
void read(Reading& reading, const QString& reader) {
    if (!reading.file)
        reading.file = HelpFile::open(reading.stamp.path, reader, &reading.failure);
    if (!reading.file || helpReadingStopAsked())
        return;
    HelpPanes panes;
    addContents(panes, reading.file->contents());
    if (helpReadingStopAsked())
        return;
    addIndex(panes, reading.file->index());
    reading.panes = std::move(panes);
}

// Without the file, or with a file that is no help file, a request shows nothing and leaves the
// window as it was. A context id that the file does not map opens the file at its first page.
class HelpViewer : public HelpService {
public:
    void show(const QString& helpFile, HelpCommand command, int contextId) override {
        if (!isExistingFile(helpFile))
            return;
        const Stamp stamp = stampOf(helpFile);
        // A file refused for its content reads the same until it changes.
        if (stamp == refused_)
            return;
        request_ = Request{helpFile, command, contextId};
        // The reading under way shows the newest request when it ends.
        if (reading())
            return;
        if (file_ && stamp == shownStamp_ && sharedWindow) {
            present();
            return;
        }
        startReading(stamp);
    }

    bool reading() const { return thread_ || installing_; }

    void end() {
        stopReading();
        delete sharedWindow;
        *this = HelpViewer();
    }

private:
    void startReading(const Stamp& stamp) {
        auto reading = std::make_shared<Reading>();
        reading->stamp = stamp;
        if (stamp == shownStamp_)
            reading->file = file_;
        const QString reader = helpReader.isEmpty() ? helpReaderBesideProgram() : helpReader;
        thread_ = QThread::create([reading, reader] { read(*reading, reader); });
        // Delivered in this thread, and dropped with the thread when the reading is stopped.
        QObject::connect(thread_, &QThread::finished, thread_, [this, reading] {
            thread_->deleteLater();
            thread_ = nullptr;
            finish(reading);
        });
        endWithTheProgram();
        thread_->start();
    }

    void stopReading() {
        if (!thread_)
            return;
        thread_->requestInterruption();
        thread_->wait();
        delete thread_;
        thread_ = nullptr;
        request_.reset();
    }

    void finish(const std::shared_ptr<Reading>& shared) {
        Reading& reading = *shared;
        if (!request_)
            return;
        if (!reading.panes) {
            // A reading out of time is tried again at the next request.
            if (!reading.file && reading.failure == HelpReadFailure::Refused)
                refused_ = reading.stamp;
            request_.reset();
            return;
        }
        // Asked for another file, or the file changed, while it was read.
        if (stampOf(request_->path) != reading.stamp) {
            const Request request = *std::exchange(request_, std::nullopt);
            show(request.path, request.command, request.contextId);
            return;
        }
        // What the reading's thread freed (the maps' texts and entries) goes back before the
        // window takes the panes, rather than staying with the thread.
        malloc_trim(0);
        file_ = reading.file;
        shownStamp_ = reading.stamp;
        // The window's making, the filling of its panes and its showing each take turns of the
        // event loop of their own.
        installing_ = true;
        if (!sharedWindow) {
            createWindow();
            QTimer::singleShot(0, sharedWindow, [this, shared] { fill(*shared); });
        } else {
            fill(reading);
        }
    }

    void fill(Reading& reading) { sharedWindow->setFile(file_, std::move(*reading.panes)); }

    // The newest request may be for another file, or the file may have changed meanwhile.
    void filled() {
        installing_ = false;
        if (!request_)
            return;
        const Request request = *std::exchange(request_, std::nullopt);
        show(request.path, request.command, request.contextId);
    }

    void present() {
        const Request request = *std::exchange(request_, std::nullopt);
        const QString topic = request.command == HelpCommand::Context
                                  ? file_->topicOf(quint32(request.contextId))
                                  : QString();
        switch (request.command) {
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

    void createWindow() {
        sharedWindow = new HelpWindow(paneNames);
        // The help window neither keeps the program running nor outlives its event loop: the
        // browser engine must still be whole when the window goes.
        sharedWindow->setAttribute(Qt::WA_QuitOnClose, false);
        QObject::connect(
            sharedWindow, &HelpWindow::filled, sharedWindow, [this] { filled(); },
            Qt::QueuedConnection);
        // The user who closes the window wants no help shown until asked again.
        QObject::connect(sharedWindow, &HelpWindow::closed, sharedWindow,
                         [this] { request_.reset(); });
        // A window taken down while it was filled fills no more.
        QObject::connect(sharedWindow, &QObject::destroyed, [this] { installing_ = false; });
    }

    // The file in the window, as it was when read.
    std::shared_ptr<const HelpFile> file_;
    Stamp shownStamp_;
    Stamp refused_;
    // The newest request not yet shown.
    std::optional<Request> request_;
    QThread* thread_ = nullptr;
    // The window takes the file read.
    bool installing_ = false;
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

void endHelp() {
    helpViewer.end();
}

bool helpReading() {
    return helpViewer.reading();
}

void setHelpReader(const QString& reader) {
    helpReader = reader;
}

} // namespace platform
