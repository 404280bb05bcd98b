#include "platform/HelpFileDirectory.h"

#include "platform/HelpAnswer.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>

namespace platform {
namespace {

// Directories of real files are a few hundred kilobytes at most.
constexpr std::uint64_t kMaxDirectorySize = 16 * 1024 * 1024;
constexpr std::uint32_t kMaxBlockSize = 1024 * 1024;

template <typename T> T at(const std::string& bytes, size_t offset) {
    T value = 0;
    for (size_t i = sizeof(T); i-- > 0;)
        value = T(value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// Up to size bytes at an offset; fewer where the file ends.
std::string readAt(std::FILE* file, std::uint64_t offset, std::uint64_t size) {
    std::string bytes;
    if (offset > std::uint64_t(INT64_MAX) || fseeko(file, off_t(offset), SEEK_SET) != 0)
        return bytes;
    bytes.resize(size);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    return bytes;
}

// A number of 7-bit groups, the high bit set on every byte but the last.
bool readEncodedInt(const std::string& block, size_t& pos, size_t end, std::uint64_t& value) {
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
bool readEntries(const std::string& block, bool isIndex, std::vector<std::uint64_t>& children,
                 std::vector<std::string>& names) {
    const auto freeSpace = at<std::uint32_t>(block, 4);
    if (freeSpace > block.size() - 8)
        return false;
    const size_t end = block.size() - freeSpace;
    size_t pos = isIndex ? 8 : 20;
    while (pos < end) {
        std::uint64_t nameLength = 0;
        if (!readEncodedInt(block, pos, end, nameLength) || nameLength > kMaxHelpPathLength ||
            nameLength > end - pos)
            return false;
        const std::string name = block.substr(pos, size_t(nameLength));
        pos += size_t(nameLength);
        std::uint64_t number = 0;
        for (int i = 0; i < (isIndex ? 1 : 3); ++i)
            if (!readEncodedInt(block, pos, end, number))
                return false;
        if (isIndex)
            children.push_back(number);
        else
            names.push_back(name);
    }
    return true;
}

} // namespace

bool readSoundDirectory(const char* path, std::vector<std::string>& names) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"),
                                                               &std::fclose);
    if (!file)
        return true;
    const std::string header = readAt(file.get(), 0, 0x58);
    if (header.size() < 0x58 || header.compare(0, 4, "ITSF") != 0)
        return true;
    const auto directoryOffset = at<std::uint64_t>(header, 0x48);
    const auto directoryLength = at<std::uint64_t>(header, 0x50);
    if (directoryLength > kMaxDirectorySize)
        return false;
    const std::string directory = readAt(file.get(), directoryOffset, directoryLength);
    if (directory.size() < 0x54 || directory.compare(0, 4, "ITSP") != 0)
        return false;
    const auto headerLength = at<std::uint32_t>(directory, 8);
    const auto blockLength = at<std::uint32_t>(directory, 0x10);
    const auto root = at<std::int32_t>(directory, 0x1c);
    const auto head = at<std::int32_t>(directory, 0x20);
    if (headerLength > directory.size() || blockLength < 8 || blockLength > kMaxBlockSize)
        return false;
    const std::uint64_t blocks = (directory.size() - headerLength) / blockLength;

    // The walk of every lookup: from the root (the first listing block when there is no index)
    // down through index blocks to a listing block.
    std::vector<std::uint64_t> pending{std::uint64_t(root <= -1 ? head : root)};
    std::set<std::uint64_t> reached;
    while (!pending.empty()) {
        const std::uint64_t number = pending.back();
        pending.pop_back();
        if (number >= blocks || !reached.insert(number).second)
            return false;
        const std::string block =
            directory.substr(headerLength + number * blockLength, blockLength);
        const bool isIndex = block.compare(0, 4, "PMGI") == 0;
        if (!isIndex && block.compare(0, 4, "PMGL") != 0)
            return false;
        if (!readEntries(block, isIndex, pending, names))
            return false;
    }
    return true;
}

} // namespace platform
