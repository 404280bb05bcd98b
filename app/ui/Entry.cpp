#include "app/ui/Entry.h"

#include "app/core/Edition.h"
#include "app/core/EditionLocale.h"
#include "app/ui/Main.h"
#include "app/ui/PageMenus.h"
#include "app/ui/StartupWindows.h"
#include "forms/HelpWindowTexts.h"
#include "forms/MainFormTexts.h"
#include "platform/Application.h"
#include "platform/BrowserEngine.h"
#include "platform/Errors.h"
#include "platform/Help.h"
#include "platform/HelpScheme.h"

#include <QFont>
#include <QIcon>
#include <QLabel>

void prepareProgram(Edition value) {
    setEdition(value);
    // The report browser shares the widgets' GL context; Qt wants this before the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    platform::registerHelpScheme();
    platform::prepareBrowserEngine();
}

void setUpProgram() {
    useEditionLanguage();
    platform::setApplicationTitle(forEdition<MainFormTexts>().productTitle);
    const HelpWindowTexts& help = forEdition<HelpWindowTexts>();
    platform::setHelpPaneNames({help.contents, help.index, help.keyword, browsingPageMenu()});
    // Chinese texts in the interface use the sans-serif CJK face, not the Kai face of the reports.
    QFont font = QApplication::font();
    font.setFamilies({font.family(), "Noto Sans CJK TC"});
    QApplication::setFont(font);
}

int runProgram(Edition value, int argc, char** argv) {
    prepareProgram(value);
    platform::Application app(argc, argv);
    setUpProgram();
    platform::guarded([&] {
        TMainForm frame;
        if (frame.endsAtOnce())
            return;
        StartupWindows windows(frame);
        frame.showStartDialog = [&windows] { windows.start.exec(); };
        // The about box's mark stands for the program in title bars and task lists.
        QApplication::setWindowIcon(QIcon(windows.about.ProgramIcon->pixmap()));
        frame.show();
        platform::Application::exec();
    });
    return 0;
}
