/*
 * Wraps the web engine's view for the report pages, or an empty widget when the engine is switched
 * off. Without a view, navigate only records the address and reports a successful load at once,
 * and setUserStyle does nothing.
 */
#include "platform/browser.h"

#include <QJsonDocument>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace platform {
namespace {
bool engineEnabled = true;
}

void Browser::setEngineEnabled(bool enabled) {
    engineEnabled = enabled;
}

Browser::Browser(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!engineEnabled)
        return;
    view_ = new QWebEngineView(this);
    view_->settings()->setDefaultTextEncoding("Big5");
    layout->addWidget(view_);
    connect(view_, &QWebEngineView::loadFinished, this, &Browser::loadFinished);
}

void Browser::navigate(const QString& localPath) {
    address_ = QUrl::fromLocalFile(localPath);
    if (view_)
        view_->load(address_);
    else
        emit loadFinished(true);
}

void Browser::setUserStyle(const QString& css) {
    if (!view_)
        return;
    // Turns the style into a JavaScript string literal: the JSON of a one-element list with its
    // brackets cut off, so ["a{}"] gives "a{}".
    const QString literal =
        QString::fromUtf8(
            QJsonDocument::fromVariant(QVariantList{css}).toJson(QJsonDocument::Compact))
            .mid(1)
            .chopped(1);
    QWebEngineScript script;
    script.setName("userStyle");
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setSourceCode(QString("(function(){var s=document.createElement('style');"
                                 "s.textContent=%1;document.documentElement.appendChild(s);})();")
                             .arg(literal));
    QWebEngineScriptCollection& scripts = view_->page()->scripts();
    // Scripts under the same name are removed first, so a second call replaces the style instead
    // of adding another one.
    for (const QWebEngineScript& old : scripts.find("userStyle"))
        scripts.remove(old);
    scripts.insert(script);
}

} // namespace platform
