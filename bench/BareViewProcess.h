#pragma once
// A bare browser view in a process of its own, set up as Qt sets one up by default (a
// QWebEngineView with Big5 as its default encoding, nothing of the programs' engine set-up),
// loading a saved page when told. A benchmark starts its own executable so, with kBareViewSwitch
// first.
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>

inline constexpr char kBareViewSwitch[] = "--bare-view";

// The child's side: argv is {program, kBareViewSwitch, page, width, height}. Reads "load" lines
// on its input and answers each with the milliseconds to the page loaded, negative when it failed.
int runBareView(int argc, char** argv);

class BareViewProcess {
public:
    // Starts the view in the given environment (the benchmark's own folders, taken before it
    // set up the engine as the programs do) and loads the page once, untimed.
    BareViewProcess(const QProcessEnvironment& environment, const QString& page, QSize size);
    ~BareViewProcess();
    BareViewProcess(const BareViewProcess&) = delete;
    BareViewProcess& operator=(const BareViewProcess&) = delete;

    bool started() const { return started_; }
    // The milliseconds of one load; negative when none came.
    double load(int waitMs = 10000);

private:
    QProcess process_;
    bool started_ = false;
};
