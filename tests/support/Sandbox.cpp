/*
 * Saves the working folder and the four per-user variables, creates four folders under a temporary
 * root, points the variables at them and enters work. The destructor restores both.
 */
#include "support/Sandbox.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sys/stat.h>

namespace {
const char* const kVariables[] = {"HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"};
}

Sandbox::Sandbox() : oldCwd_(QDir::currentPath()) {
    for (const char* name : kVariables)
        oldEnv_.emplace_back(name, qgetenv(name));
    QDir(root()).mkpath("work");
    QDir(root()).mkpath("cache");
    QDir(root()).mkpath("data");
    QDir(root()).mkpath("runtime");
    ::chmod(runtime().toLocal8Bit().constData(), 0700);
    qputenv("HOME", root().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", cache().toLocal8Bit());
    qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime().toLocal8Bit());
    QDir::setCurrent(work());
}

Sandbox::~Sandbox() {
    // Leaves work before dir_ is destroyed, which removes the folder.
    QDir::setCurrent(oldCwd_);
    for (const auto& [name, value] : oldEnv_) {
        // Null means the variable was unset before.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}

void Sandbox::write(const QString& relativePath, const QByteArray& content) const {
    const QString path = root() + "/" + relativePath;
    // Makes the parent folders, e.g. root/a for "a/b.txt".
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
}
