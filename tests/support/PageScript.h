#pragma once
// Runs a script in a page shown by the real browser engine and waits for its value.
#include "support/Patience.h"

#include <QTest>
#include <QVariant>
#include <QWebEnginePage>

// An invalid value when the page does not answer in time.
inline QVariant evaluate(QWebEnginePage* page, const QString& script) {
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    return QTest::qWaitFor([&] { return done; }, kPatienceMs) ? result : QVariant();
}
