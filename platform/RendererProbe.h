#pragma once
// Whether the engine's renderers live again after a run of deaths: a hidden page of its own loads a
// tiny page and watches its renderer for a while. A page that spent its reloads asks, so that a
// click after the deaths brings it back while clicks during them load none of the pages.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QTemporaryFile;
class QTimer;
class QWebEnginePage;

namespace platform {

class RendererProbe : public QObject {
    Q_OBJECT
public:
    // The program's one probe, made at the first call; only while the engine is on.
    static RendererProbe& instance();
    ~RendererProbe() override;

    // A probe starts from the event loop, never from inside the engine's calls: one at a time, at
    // most one a second, and one more if asked while one failed.
    void ask();
    // Where the probe writes its page: best a folder that the program empties at every start, as
    // the page stays when the program is killed. The system's temporary folder until set.
    static void setPageFolder(const QString& folder);

signals:
    // A renderer lived long enough to count the deaths over.
    void livesAgain();

private:
    explicit RendererProbe(QObject* parent);
    QUrl probePage();
    void start();
    void end(bool lived);

    QTimer* start_;
    QTimer* life_;
    QTemporaryFile* file_ = nullptr;
    QString fileFolder_;
    QPointer<QWebEnginePage> page_;
    QElapsedTimer lastStart_;
    bool askedAgain_ = false;
};

} // namespace platform
