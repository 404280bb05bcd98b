#include "platform/HelpScheme.h"

#include "platform/HelpFile.h"

#include <QBuffer>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace platform {
namespace {
const QString kHost = "help";
} // namespace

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
    return isHelpUrl(address) ? address.path(QUrl::FullyDecoded) : QString();
}

void HelpSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    if (job->requestMethod() != "GET") {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const QString path = helpObjectPath(job->requestUrl());
    const std::optional<QByteArray> bytes =
        file_ && !path.isEmpty() ? file_->object(path) : std::nullopt;
    if (!bytes) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto* body = new QBuffer(job);
    body->setData(*bytes);
    job->reply(QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toUtf8(),
               body);
}

} // namespace platform
