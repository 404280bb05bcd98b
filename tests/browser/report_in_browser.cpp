// The report shown by the real browser engine: decoded as code page 950, the watermark's user
// style applied, and printable to PDF.
#include "app/ui/AboutForm.h"
#include "app/ui/Graph.h"
#include "app/ui/Main.h"
#include "onramp/ui/ChildForm.h"
#include "platform/Browser.h"
#include "support/FrameEnvironment.h"
#include "support/PageScript.h"
#include "support/Patience.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include <algorithm>

TEST(ReportInBrowser, ShowsTheChineseReportWithItsWatermarkAndPrintsIt) {
    FrameEnvironment env;
    for (const QString& name : QDir(TESSARO_DATA_DIR).entryList(QDir::Files))
        QFile::copy(QString(TESSARO_DATA_DIR "/") + name, env.sandbox.work() + "/" + name);
    env.sandbox.write("data/PELQ/Img/ZEB.gif", [] {
        QFile f(TESSARO_DATA_DIR "/ZEB.gif");
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }());
    TMainForm frame;
    frame.show();
    auto* window = new TChiForm;
    QSignalSpy loaded(window->CppWeb, &platform::Browser::loadFinished);
    frame.addAnalysisWindow(window);
    // The window navigates more than once while it is made; the loads it replaced end unfinished.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::any_of(loaded.begin(), loaded.end(),
                               [](const QList<QVariant>& args) { return args.at(0).toBool(); });
        },
        kPatienceMs));
    QWebEnginePage* page = window->CppWeb->view()->page();

    const QString text = evaluate(page, "document.body.innerText").toString();
    EXPECT_TRUE(text.contains("進口匝道和匝道匯流區運轉分析")) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains("分析結果"));
    const auto watermarkOpacity = [&] {
        return evaluate(page, "getComputedStyle(document.getElementById('layer')).opacity")
            .toDouble();
    };
    EXPECT_NEAR(watermarkOpacity(), 0.35, 1e-6);
    // Every page the window loads again has it, not only the first.
    loaded.clear();
    window->CppWeb->navigate(window->report_path);
    ASSERT_TRUE(loaded.wait(kPatienceMs));
    EXPECT_NEAR(watermarkOpacity(), 0.35, 1e-6);

    const QString pdf = env.sandbox.root() + "/report.pdf";
    QSignalSpy printed(page, &QWebEnginePage::pdfPrintingFinished);
    page->printToPdf(pdf);
    ASSERT_TRUE(printed.count() > 0 || printed.wait(kPatienceMs));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
}
