#pragma once
// One running copy per title. The first copy holds an atomic lock and listens on a local socket in
// a folder only the user can open, named by the program; a second copy asks it through that socket
// to come to the front.
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace platform {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // folderName names the program's private folder (see singleInstanceFolder).
    SingleInstance(const QString& folderName, const QString& title, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock for the title. Returns false when another copy holds it; that copy has then
    // been asked to come to the front. Any failure (no private folder, no lock) counts as no other
    // copy.
    bool claim();

signals:
    // A later copy asked this one to come to the front.
    void activationRequested();

private:
    void listen(const QString& socketPath);

    QString folderName_;
    QString title_;
    int lockFd_ = -1;
    QLocalServer* server_ = nullptr;
};

// The private folder that holds the program's locks and sockets (created with mode 0700 when
// missing): folderName in the runtime folder, else folderName + "-run" in the user's cache folder.
QString singleInstanceFolder(const QString& folderName);

} // namespace platform
