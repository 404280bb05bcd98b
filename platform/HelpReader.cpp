// The help reader: reads a compiled help file with chmlib in a process of its own, so that a
// damaged file that makes chmlib divide by zero, run on or allocate without bound ends only this
// process. A directory that would send chmlib round in circles is refused before it walks it.
// Writes every object of the file given as its argument to standard output in the form of
// HelpAnswer.h, and exits with 0 only when the whole answer is written.
#include "platform/HelpAnswer.h"
#include "platform/HelpFileDirectory.h"

#include <chm_lib.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::kHelpAnswerLimit;
using platform::kMaxHelpObjects;

// The program gives up on the reader long before this.
constexpr rlim_t kCpuSeconds = 30;
// The program's code, chmlib's buffers and its decompression window, besides the answer.
constexpr rlim_t kBaseAddressSpace = 256 * 1024 * 1024;

void limit(int resource, rlim_t value) {
    const rlimit bound{value, value};
    setrlimit(resource, &bound);
}

// A crash leaves no core file, a run-away loop ends, and an allocation beyond what a sound file
// needs fails.
void limitSelf() {
    limit(RLIMIT_CORE, 0);
    limit(RLIMIT_CPU, kCpuSeconds);
#ifndef __SANITIZE_ADDRESS__
    // The address sanitizer reserves terabytes for its own use; its runs bound allocations.
    limit(RLIMIT_AS, kBaseAddressSpace + kHelpAnswerLimit);
#endif
}

void putNumber(std::uint64_t value, int bytes) {
    unsigned char little[8];
    for (int i = 0; i < bytes; ++i)
        little[i] = static_cast<unsigned char>(value >> (8 * i));
    std::fwrite(little, 1, size_t(bytes), stdout);
}

// An object that cannot be found or read in full is left out; false when the answer would pass
// its limit.
bool writeObject(chmFile* file, const std::string& path, std::uint64_t& left) {
    chmUnitInfo unit{};
    if (chm_resolve_object(file, path.c_str(), &unit) != CHM_RESOLVE_SUCCESS)
        return true;
    const std::uint64_t recordSize = 4 + path.size() + 8;
    if (unit.length > left || recordSize > left - unit.length)
        return false;
    const auto length = static_cast<size_t>(unit.length);
    std::unique_ptr<unsigned char[]> bytes(new (std::nothrow) unsigned char[length]);
    if (!bytes)
        return false;
    if (length != 0 &&
        chm_retrieve_object(file, &unit, bytes.get(), 0, LONGINT64(length)) != LONGINT64(length))
        return true;
    putNumber(path.size(), 4);
    std::fwrite(path.data(), 1, path.size(), stdout);
    putNumber(length, 8);
    std::fwrite(bytes.get(), 1, length, stdout);
    left -= recordSize + length;
    return true;
}

// Every file object of the directory: its paths begin with "/" and do not end with one. Names
// inside the file ignore case; a name listed twice is written once. False past the limits.
bool writeObjects(chmFile* file, const std::vector<std::string>& names) {
    std::set<std::string> written;
    std::uint64_t left = kHelpAnswerLimit;
    for (const std::string& name : names) {
        if (name.empty() || name.front() != '/' || name.back() == '/')
            continue;
        std::string lower = name;
        for (char& c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (!written.insert(lower).second)
            continue;
        if (written.size() > kMaxHelpObjects || !writeObject(file, name, left))
            return false;
    }
    return true;
}

// The compressed pages of a cut file would decompress from bytes that are not there: the file
// must hold them to the last.
bool holdsAllCompressedData(chmFile* file) {
    chmUnitInfo content{};
    if (chm_resolve_object(file, "::DataSpace/Storage/MSCompressed/Content", &content) !=
            CHM_RESOLVE_SUCCESS ||
        content.length == 0)
        return true;
    unsigned char last = 0;
    return chm_retrieve_object(file, &content, &last, content.length - 1, 1) == 1;
}

} // namespace

int main(int argc, char** argv) {
    struct stat status {};
    if (argc != 2 || stat(argv[1], &status) != 0 || !S_ISREG(status.st_mode))
        return 1;
    limitSelf();
    std::vector<std::string> names;
    if (!platform::readSoundDirectory(argv[1], names))
        return 1;
    chmFile* file = chm_open(argv[1]);
    if (!file)
        return 1;
    const bool whole = holdsAllCompressedData(file) && writeObjects(file, names);
    chm_close(file);
    if (!whole)
        return 1;
    putNumber(0, 4);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
