#pragma once
// What the help reader hands back for a compiled help file: every object whose path begins with
// "/", each as a path length (4 bytes), the path, a length (8 bytes) and the object's bytes, in
// little-endian order; a path length of 0 ends it. A damaged file can claim objects of any size,
// so the whole answer is bounded by the size of the file.
#include <cstdint>

namespace platform {

// chmlib's longest object path.
constexpr std::uint32_t kMaxHelpPathLength = 512;

// Help pages compress to a fraction of their size; a larger answer comes from damage.
constexpr std::uint64_t helpAnswerLimit(std::uint64_t fileSize) {
    return 16 * fileSize + 1024 * 1024;
}

} // namespace platform
