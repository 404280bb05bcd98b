#include "platform/HelpFileDirectory.h"

#include "platform/HelpAnswer.h"

#include <QFile>
#include <QtEndian>

#include <set>
#include <vector>

namespace platform {
namespace {

// Directories of real files are a few hundred kilobytes at most.
constexpr qint64 kMaxDirectorySize = 16 * 1024 * 1024;
constexpr quint32 kMaxBlockSize = 1024 * 1024;

template <typename T> T at(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// A number of 7-bit groups, the high bit set on every byte but the last.
bool readEncodedInt(const QByteArray& block, qsizetype& pos, qsizetype end, quint64& value) {
    value = 0;
    for (int bytes = 0; pos < end && bytes < 9; ++bytes) {
        const auto byte = static_cast<unsigned char>(block[pos++]);
        value = (value << 7) | (byte & 0x7f);
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

// The entries of a block: a name and, in an index block, the number of the block below; in a
// listing block, three numbers. Each must end inside the block's used part.
bool readEntries(const QByteArray& block, bool isIndex, std::vector<quint64>& children) {
    const quint32 freeSpace = at<quint32>(block, 4);
    if (freeSpace > quint32(block.size()) - 8)
        return false;
    const qsizetype end = block.size() - freeSpace;
    qsizetype pos = isIndex ? 8 : 20;
    while (pos < end) {
        quint64 nameLength = 0;
        if (!readEncodedInt(block, pos, end, nameLength) || nameLength > kMaxHelpPathLength ||
            qsizetype(nameLength) > end - pos)
            return false;
        pos += qsizetype(nameLength);
        quint64 number = 0;
        for (int i = 0; i < (isIndex ? 1 : 3); ++i)
            if (!readEncodedInt(block, pos, end, number))
                return false;
        if (isIndex)
            children.push_back(number);
    }
    return true;
}

} // namespace

bool hasSoundDirectory(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray header = file.read(0x58);
    if (header.size() < 0x58 || !header.startsWith("ITSF"))
        return true;
    const quint64 directoryOffset = at<quint64>(header, 0x48);
    const quint64 directoryLength = at<quint64>(header, 0x50);
    if (directoryLength > quint64(kMaxDirectorySize) || !file.seek(qint64(directoryOffset)))
        return false;
    const QByteArray directory = file.read(qint64(directoryLength));
    if (directory.size() < 0x54 || !directory.startsWith("ITSP"))
        return false;
    const quint32 headerLength = at<quint32>(directory, 8);
    const quint32 blockLength = at<quint32>(directory, 0x10);
    const qint32 root = at<qint32>(directory, 0x1c);
    const qint32 head = at<qint32>(directory, 0x20);
    if (headerLength > quint32(directory.size()) || blockLength < 8 || blockLength > kMaxBlockSize)
        return false;
    const qsizetype blocks = (directory.size() - headerLength) / blockLength;

    // The walk of every lookup: from the root (the first listing block when there is no index)
    // down through index blocks to a listing block.
    std::vector<quint64> pending{quint64(root <= -1 ? head : root)};
    std::set<quint64> reached;
    while (!pending.empty()) {
        const quint64 number = pending.back();
        pending.pop_back();
        if (number >= quint64(blocks) || !reached.insert(number).second)
            return false;
        const QByteArray block =
            directory.mid(headerLength + qsizetype(number) * blockLength, blockLength);
        const bool isIndex = block.startsWith("PMGI");
        if (!isIndex && !block.startsWith("PMGL"))
            return false;
        if (!readEntries(block, isIndex, pending))
            return false;
    }
    return true;
}

} // namespace platform
