#pragma once
// The directory of a compiled help file, checked before chmlib walks it: chmlib follows the
// directory's index blocks as they point, without a bound, and copies names at the lengths they
// claim.
#include <QString>

namespace platform {

// True when every directory block lies in the file, its entries stay inside it with names of a
// sound length, and the index blocks form a tree: no block reached twice from the root. A file
// that is no help file at all is left for chmlib to refuse.
bool hasSoundDirectory(const QString& path);

} // namespace platform
