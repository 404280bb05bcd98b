// Memory of ten analysis windows, five of each kind, each showing its report: the proportional set
// size (PSS) of the program and of every process it started (the browser engine's), summed as the
// kernel counts them in /proc/<pid>/smaps_rollup. The kernel splits a shared page among every
// process that maps it, so the figure falls while other programs run on the same libraries (as
// other copies of the engine do); the second figure counts each physical page the tree maps once,
// as on a machine where nothing else runs, and needs root to read the page frames. The program is
// set up as the editions start it and the windows come from File -> New. Run under a display
// (xvfb-run -a bin/tessaro_memory_bench, "en" for the English edition); prints megabytes.
#include "ProcessTree.h"
#include "WindowBench.h"
#include "app/ui/Entry.h"
#include "app/ui/Main.h"
#include "app/ui/StartupWindows.h"
#include "offramp/ui/ChildForm1.h"
#include "onramp/ui/ChildForm.h"
#include "platform/Application.h"
#include "platform/Browser.h"

#include <QSignalSpy>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kWindows = 10;

long pssKb(int pid) {
    for (const QByteArray& line : readProc(pid, "smaps_rollup").split('\n'))
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').front().toLong();
    return 0;
}

// The physical pages a process maps now, from its mapped areas that hold any (smaps) and the
// page-frame numbers that pagemap gives root.
std::vector<quint64> physicalPages(int pid) {
    std::vector<quint64> pages;
    const int pagemap =
        open(QString("/proc/%1/pagemap").arg(pid).toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    if (pagemap < 0)
        return pages;
    const long pageSize = sysconf(_SC_PAGESIZE);
    quint64 start = 0;
    quint64 end = 0;
    for (const QByteArray& line : readProc(pid, "smaps").split('\n')) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        // An area's line begins with its address range; the lines of its fields with a name.
        if (dash > 0 && space > dash) {
            start = line.left(dash).toULongLong(nullptr, 16);
            end = line.mid(dash + 1, space - dash - 1).toULongLong(nullptr, 16);
        } else if (line.startsWith("Rss:") && line.mid(4).trimmed().split(' ').front() != "0") {
            const quint64 count = (end - start) / pageSize;
            std::vector<quint64> entries(count);
            const auto bytes = static_cast<ssize_t>(count * 8);
            if (pread(pagemap, entries.data(), bytes, start / pageSize * 8) != bytes)
                continue;
            for (quint64 entry : entries)
                if (entry >> 63 && (entry & ((1ULL << 55) - 1)))
                    pages.push_back(entry & ((1ULL << 55) - 1));
        }
    }
    close(pagemap);
    return pages;
}

void report(const char* label) {
    struct Role {
        int processes = 0;
        long pssKb = 0;
        double alonePages = 0;
    };
    std::map<std::string, Role> roles;
    std::map<int, std::vector<quint64>> pagesOf;
    std::unordered_map<quint64, int> mappers;
    for (int pid : processTree(getpid())) {
        Role& role = roles[roleOf(pid)];
        ++role.processes;
        role.pssKb += pssKb(pid);
        pagesOf[pid] = physicalPages(pid);
        for (quint64 page : pagesOf[pid])
            ++mappers[page];
    }
    for (const auto& [pid, pages] : pagesOf)
        for (quint64 page : pages)
            roles[roleOf(pid)].alonePages += 1.0 / mappers[page];
    const double pageMb = sysconf(_SC_PAGESIZE) / 1048576.0;
    long pss = 0;
    for (const auto& [name, role] : roles)
        pss += role.pssKb;
    std::printf("%s: %.1f MB PSS over the process tree; %.1f MB as if alone on the machine\n",
                label, pss / 1024.0, mappers.size() * pageMb);
    for (const auto& [name, role] : roles)
        std::printf("  %-9s %2d process(es) %7.1f MB PSS %7.1f MB alone\n", name.c_str(),
                    role.processes, role.pssKb / 1024.0, role.alonePages * pageMb);
}

// Waits until the window's browser has finished a load of its report.
bool waitForReport(AnalysisWindow& window, QSignalSpy& loaded) {
    const auto shown = [&] {
        for (const QList<QVariant>& args : loaded)
            if (args.at(0).toBool())
                return true;
        return false;
    };
    return QTest::qWaitFor(shown, 60000) && !window.report_path.isEmpty();
}

} // namespace

int main(int argc, char** argv) {
    BenchEnvironment environment;

    const bool english = argc > 1 && std::strcmp(argv[1], "en") == 0;
    prepareProgram(english ? Edition::English : Edition::Chinese);
    platform::Application app(argc, argv);
    setUpProgram();
    registerOnRampWindow();
    registerOffRampWindow();

    TMainForm frame;
    StartupWindows windows(frame);
    frame.showStartDialog = [] {};
    showFrameOnScreen(frame);
    QTest::qWait(2000);
    report("frame alone");
    // File -> New, then OK in the analysis-type dialog, alternating the kinds.
    for (int i = 0; i < kWindows; ++i) {
        const QList<AnalysisWindow*> before = frame.findChildren<AnalysisWindow*>();
        frame.is_opening = 0;
        frame.ana_type = static_cast<unsigned char>(i % 2);
        windows.choice.btn_okClick();
        AnalysisWindow* window = nullptr;
        for (AnalysisWindow* child : frame.findChildren<AnalysisWindow*>())
            if (!before.contains(child))
                window = child;
        QSignalSpy loaded(window->CppWeb, &platform::Browser::loadFinished);
        if (!waitForReport(*window, loaded)) {
            std::fprintf(stderr, "window %d: report not shown\n", i + 1);
            return 1;
        }
    }
    // What the engine frees after its pages have loaded is given back within a few seconds.
    QTest::qWait(5000);
    report("ten windows, five of each kind");
    return 0;
}
