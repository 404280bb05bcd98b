#include "platform/RendererProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTimer>
#include <QWebEnginePage>

#include <algorithm>

namespace platform {
namespace {

// A renderer that lived a second after its page loaded is taken to be left alone again: one killed
// over and over (short of memory, a loop of kills) seldom lives that long, and the analyst waits
// no longer for the pages.
constexpr int kLifeMs = 1000;
// Asked at every activation of a blank page, and in a run of deaths each probe starts a renderer.
constexpr qint64 kSpacingMs = 1000;

QString pageFolder;

} // namespace

RendererProbe& RendererProbe::instance() {
    static QPointer<RendererProbe> probe;
    if (!probe) {
        probe = new RendererProbe(QCoreApplication::instance());
        // Its page goes before the engine, which the application takes down in a routine added
        // before this one, and these run last first.
        qAddPostRoutine([] { delete probe.data(); });
    }
    return *probe;
}

RendererProbe::RendererProbe(QObject* parent)
    : QObject(parent), start_(new QTimer(this)), life_(new QTimer(this)) {
    start_->setSingleShot(true);
    connect(start_, &QTimer::timeout, this, &RendererProbe::start);
    life_->setSingleShot(true);
    life_->setInterval(kLifeMs);
    connect(life_, &QTimer::timeout, this, [this] { end(true); });
}

RendererProbe::~RendererProbe() {
    if (page_) {
        page_->disconnect(this);
        delete page_;
    }
}

void RendererProbe::ask() {
    if (page_) {
        askedAgain_ = true;
        return;
    }
    if (start_->isActive())
        return;
    const qint64 since = lastStart_.isValid() ? lastStart_.elapsed() : kSpacingMs;
    start_->start(int(std::max<qint64>(0, kSpacingMs - since)));
}

// A local file, as the pages are: all local files share one renderer, so the probe watches the one
// that the pages' reloads will use. Without a file it watches a renderer of its own.
QUrl RendererProbe::probePage() {
    const QString folder = pageFolder.isEmpty() ? QDir::tempPath() : pageFolder;
    // The folder may have been emptied since (the other edition's start empties it too).
    if (file_ && (fileFolder_ != folder || !QFileInfo::exists(file_->fileName()))) {
        delete file_;
        file_ = nullptr;
    }
    if (!file_) {
        // Made exclusively with mode 0600, so no link or file of another's is written through.
        auto* file = new QTemporaryFile(folder + "/renderer-probe-XXXXXX.html", this);
        if (file->open() && file->write("<!DOCTYPE html><title></title>") > 0 && file->flush()) {
            file_ = file;
            fileFolder_ = folder;
        } else {
            delete file;
        }
    }
    return file_ ? QUrl::fromLocalFile(file_->fileName()) : QUrl("data:text/html,");
}

void RendererProbe::setPageFolder(const QString& folder) {
    pageFolder = folder;
}

void RendererProbe::start() {
    lastStart_.start();
    page_ = new QWebEnginePage(this);
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (ok)
            life_->start();
        else
            end(false);
    });
    connect(page_, &QWebEnginePage::renderProcessTerminated, this, [this] { end(false); });
    page_->load(probePage());
}

// The page goes with the verdict: kept, it would keep a renderer that no page uses, tens of
// megabytes.
void RendererProbe::end(bool lived) {
    life_->stop();
    page_->disconnect(this);
    // Not inside the engine's report of a death or a load.
    page_->deleteLater();
    page_ = nullptr;
    const bool again = askedAgain_;
    askedAgain_ = false;
    if (lived)
        emit livesAgain();
    else if (again)
        ask();
}

} // namespace platform
