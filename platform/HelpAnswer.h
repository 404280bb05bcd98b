#pragma once
// What the help reader hands back for a compiled help file: every object whose path begins with
// "/", each as a path length (4 bytes), the path, a length (8 bytes) and the object's bytes, in
// little-endian order; a path length of 0 ends it. A damaged or crafted file can claim objects of
// any size and any number, and a sparse file can claim a size it does not hold, so the answer has
// fixed bounds that no real help file comes near.
#include <cstdint>

namespace platform {

// chmlib's longest object path.
constexpr std::uint32_t kMaxHelpPathLength = 512;

// Real help files hold a few megabytes of pages and some thousands of objects.
constexpr std::uint64_t kHelpAnswerLimit = 128 * 1024 * 1024;
constexpr std::uint32_t kMaxHelpObjects = 65536;

} // namespace platform
