#pragma once
// Points every per-user folder at a fresh temporary folder and makes it the working folder, so that
// a test never touches the real home, cache or runtime folders. Restores everything on exit.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <vector>

class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    QString root() const { return dir_.path(); }
    QString work() const { return dir_.path() + "/work"; }
    QString cache() const { return dir_.path() + "/cache"; }
    QString dataHome() const { return dir_.path() + "/data"; }
    QString runtime() const { return dir_.path() + "/runtime"; }
    QString tempReportFolder() const { return cache() + "/DUVAK Temp/F_temp"; }
    // Creates a file (and its folders) with the given content, path relative to root().
    void write(const QString& relativePath, const QByteArray& content = "x") const;

private:
    QTemporaryDir dir_;
    QString oldCwd_;
    std::vector<std::pair<const char*, QByteArray>> oldEnv_;
};
