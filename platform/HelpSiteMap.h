#pragma once
// The site maps of a compiled help file: its contents and its index, lists of named topics nested
// in HTML lists.
#include <QList>
#include <QString>

namespace platform {

struct HelpEntry {
    QString name;
    QString local; // the topic as the map names it; empty for a heading without a page
    int level = 0; // 0 at the outermost list
};

// Real maps nest a few levels. Deeper entries are put at this level, so that neither the panes'
// trees nor the index's indents grow with the depth a file claims.
constexpr int kDeepestHelpLevel = 15;

// The entries in the order of the map. An entry without a name is left out.
QList<HelpEntry> parseSiteMap(const QString& text);

// The object path of a map's topic ("/pages/a.htm#part"): relative names count from the root of
// the file, and a reference into a help file ("ms-its:name.chm::/a.htm") keeps its path only. Empty
// for an empty name.
QString topicPath(const QString& local);

} // namespace platform
