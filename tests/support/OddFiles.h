#pragma once
// Files under a name that are no small regular file: reading them whole would hang or eat memory.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <sys/stat.h>

inline void makeFifo(const QString& path) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

inline void makeLinkToDevZero(const QString& path) {
    ASSERT_TRUE(QFile::link("/dev/zero", path));
}

// The start, then zeros up to a gigabyte without writing them.
inline void makeGigabyteFile(const QString& path, const QByteArray& start = {}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(start), start.size());
    ASSERT_TRUE(file.resize(qint64(1) << 30));
}

// In folder: "huge.ini", a shipped data file followed by a gigabyte of zeros, a "fifo.ini" and a
// "zero.ini" that links to /dev/zero.
inline void makeOddDataFiles(const QString& folder, const QString& shippedName) {
    QFile shipped(QDir(TESSARO_DATA_DIR).filePath(shippedName));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    makeGigabyteFile(folder + "/huge.ini", shipped.readAll() + "\n");
    makeFifo(folder + "/fifo.ini");
    makeLinkToDevZero(folder + "/zero.ini");
}
