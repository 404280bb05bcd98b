#pragma once
// The addresses of the help window's pages: each names an object inside the open help file, and
// only the help window's own browser profile answers them.
#include <QIODevice>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

#include <memory>

namespace platform {

class HelpFile;

// Makes the scheme known to the browser engine; before the application object exists, once.
void registerHelpScheme();

// The address of an object path with an optional fragment ("/pages/a.htm#part").
QUrl helpUrl(const QString& topic);
// The object path an address names; empty for an address of another kind.
QString helpObjectPath(const QUrl& address);
bool isHelpUrl(const QUrl& address);

// The bytes of an object for the engine to read, read where the file holds them: a page that
// shows one large object many times costs it once. The body keeps the file open while it lives.
// nullptr for a path the file does not hold.
QIODevice* helpObjectBody(std::shared_ptr<const HelpFile> file, const QString& path,
                          QObject* parent);

// Answers the addresses with the objects of one help file, read-only; nothing else.
class HelpSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    static const QByteArray& scheme();
    void setFile(std::shared_ptr<const HelpFile> file) { file_ = std::move(file); }
    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    std::shared_ptr<const HelpFile> file_;
};

} // namespace platform
