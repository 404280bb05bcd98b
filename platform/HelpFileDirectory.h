#pragma once
// The directory of a compiled help file, checked before chmlib walks it: chmlib follows the
// directory's index blocks as they point, without a bound, and copies names at the lengths they
// claim. Plain C++: the help reader uses it.
#include <string>
#include <vector>

namespace platform {

// The names of the directory's listing blocks that a lookup reaches, in the order of the walk;
// false when a directory block lies outside the file, an entry passes its block or has a name of
// an unsound length, or the index blocks are no tree (a block reached twice from the root). A
// file that is no help file at all has no names and is left for chmlib to refuse.
bool readSoundDirectory(const char* path, std::vector<std::string>& names);

} // namespace platform
