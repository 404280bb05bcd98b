#include "platform/HelpScheme.h"

#include "platform/HelpFile.h"

#include <QBuffer>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace platform {
namespace {
const QString kHost = "help";

// A buffer over bytes it does not own. It holds a share of the file so that the bytes stay where
// they are while the engine reads them.
class ObjectBody : public QBuffer {
public:
    ObjectBody(std::shared_ptr<const HelpFile> file, QByteArrayView bytes, QObject* parent)
        : QBuffer(parent), file_(std::move(file)) {
        // fromRawData makes no copy, so the buffer's data is only good while file_ keeps the file.
        setData(QByteArray::fromRawData(bytes.data(), bytes.size()));
    }

private:
    std::shared_ptr<const HelpFile> file_;
};

} // namespace

QIODevice* helpObjectBody(std::shared_ptr<const HelpFile> file, const QString& path,
                          QObject* parent) {
    // With no file set, every path answers as one the file does not hold.
    const std::optional<QByteArrayView> bytes = file ? file->object(path) : std::nullopt;
    return bytes ? new ObjectBody(std::move(file), *bytes, parent) : nullptr;
}

const QByteArray& HelpSchemeHandler::scheme() {
    static const QByteArray name = "helpfile";
    return name;
}

void registerHelpScheme() {
    // With a host, relative links between the pages resolve as on any site.
    QWebEngineUrlScheme scheme(HelpSchemeHandler::scheme());
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl helpUrl(const QString& topic) {
    QUrl url;
    url.setScheme(QString::fromLatin1(HelpSchemeHandler::scheme()));
    url.setHost(kHost);
    // Only the first '#' splits the topic: "/a.htm#x#y" gives the path "/a.htm" and the fragment
    // "x#y".
    const qsizetype hash = topic.indexOf('#');
    url.setPath(hash < 0 ? topic : topic.left(hash));
    if (hash >= 0)
        url.setFragment(topic.mid(hash + 1));
    return url;
}

bool isHelpUrl(const QUrl& address) {
    return address.scheme() == QLatin1String(HelpSchemeHandler::scheme()) &&
           address.host() == kHost;
}

QString helpObjectPath(const QUrl& address) {
    // Fully decoded, so that a link written with "%20" finds an object whose name has a space.
    return isHelpUrl(address) ? address.path(QUrl::FullyDecoded) : QString();
}

void HelpSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    // Pages are read-only: a form's POST or any other method is refused, not answered as a GET.
    if (job->requestMethod() != "GET") {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const QString path = helpObjectPath(job->requestUrl());
    // An address of another kind gives an empty path and so a "not found". The body's parent is
    // the job, which takes it away when the job goes.
    QIODevice* body = path.isEmpty() ? nullptr : helpObjectBody(file_, path, job);
    if (!body) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The type comes from the extension alone, not the bytes. For example, "/a.htm" gives
    // text/html, and an unknown extension gives the database's default application/octet-stream.
    job->reply(QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toUtf8(),
               body);
}

} // namespace platform
