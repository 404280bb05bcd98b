// The help reader: reads a compiled help file with chmlib in a process of its own, so that a
// damaged file that makes chmlib divide by zero, run on or allocate without bound ends only this
// process. Writes every object of the file given as its argument to standard output in the form
// of HelpAnswer.h, and exits with 0 only when the whole answer is written.
#include "platform/HelpAnswer.h"

#include <chm_lib.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using platform::helpAnswerLimit;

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
void limitSelf(std::uint64_t answerLimit) {
    limit(RLIMIT_CORE, 0);
    limit(RLIMIT_CPU, kCpuSeconds);
#ifndef __SANITIZE_ADDRESS__
    // The address sanitizer reserves terabytes for its own use; its runs bound allocations.
    limit(RLIMIT_AS, kBaseAddressSpace + answerLimit);
#else
    (void)answerLimit;
#endif
}

void putNumber(std::uint64_t value, int bytes) {
    unsigned char little[8];
    for (int i = 0; i < bytes; ++i)
        little[i] = static_cast<unsigned char>(value >> (8 * i));
    std::fwrite(little, 1, size_t(bytes), stdout);
}

struct Answer {
    std::uint64_t left; // of the limit
};

// An object that cannot be read in full is left out; an answer that would pass its limit ends
// the reading.
int writeObject(chmFile* file, chmUnitInfo* unit, void* context) {
    auto& answer = *static_cast<Answer*>(context);
    const size_t pathLength = std::strlen(unit->path);
    const std::uint64_t recordSize = 4 + pathLength + 8;
    if (unit->length > answer.left || recordSize > answer.left - unit->length)
        return CHM_ENUMERATOR_FAILURE;
    const auto length = static_cast<size_t>(unit->length);
    std::unique_ptr<unsigned char[]> bytes(new (std::nothrow) unsigned char[length]);
    if (!bytes)
        return CHM_ENUMERATOR_FAILURE;
    if (length != 0 &&
        chm_retrieve_object(file, unit, bytes.get(), 0, LONGINT64(length)) != LONGINT64(length))
        return CHM_ENUMERATOR_CONTINUE;
    putNumber(pathLength, 4);
    std::fwrite(unit->path, 1, pathLength, stdout);
    putNumber(length, 8);
    std::fwrite(bytes.get(), 1, length, stdout);
    answer.left -= recordSize + length;
    return CHM_ENUMERATOR_CONTINUE;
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
    Answer answer{helpAnswerLimit(std::uint64_t(status.st_size))};
    limitSelf(answer.left);
    chmFile* file = chm_open(argv[1]);
    if (!file)
        return 1;
    const bool whole =
        holdsAllCompressedData(file) &&
        chm_enumerate(file, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_SPECIAL | CHM_ENUMERATE_FILES,
                      writeObject, &answer) != 0;
    chm_close(file);
    if (!whole)
        return 1;
    putNumber(0, 4);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
