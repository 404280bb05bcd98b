#pragma once
// Project files and the recent-list file in the working folder of a sandbox.
#include "app/core/RecentList.h"
#include "support/Sandbox.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>
#include <vector>

class RecentListFiles : public testing::Test {
protected:
    // A project file in the working folder, written at a local time (now when invalid).
    QString project(const QString& name, const QDateTime& written = {}) const {
        const QString path = sandbox_.work() + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        if (written.isValid()) {
            EXPECT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
        }
        return path;
    }
    // A path in the working folder with no file behind it.
    QString missing(const QString& name) const { return sandbox_.work() + "/" + name; }

    QString iniPath() const { return sandbox_.work() + "/kebfile.ini"; }
    void writeIni(const QByteArray& bytes) const { sandbox_.write("work/kebfile.ini", bytes); }
    QByteArray iniBytes() const {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }

    Sandbox sandbox_;
};

inline RecentList listOf(const std::vector<QString>& paths) {
    RecentList list;
    std::copy(paths.begin(), paths.end(), list.slot.begin());
    return list;
}

inline std::vector<QString> pathsOf(const RecentList& list) {
    return {list.slot.begin(), list.slot.begin() + list.count()};
}

inline QDateTime at(int y, int mo, int d, int h, int mi, int s) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}
