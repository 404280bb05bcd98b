#include "offramp/ui/ChildForm1.h"
#include "onramp/ui/ChildForm.h"
#include "platform/Browser.h"
#include "platform/BrowserEngine.h"
#include "platform/HelpScheme.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <unistd.h>

// Widget tests need an application object; no test may depend on a screen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The browser engine refuses its sandbox as root, which is how CI runs the tests.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    platform::registerHelpScheme();
    // The real engine runs as the programs run it.
    const bool engine = qEnvironmentVariableIsSet("TESSARO_BROWSER_TESTS");
    if (engine)
        platform::prepareBrowserEngine();
    QApplication app(argc, argv);
    if (!engine)
        platform::Browser::setEngineEnabled(false);
    registerOnRampWindow();
    registerOffRampWindow();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
