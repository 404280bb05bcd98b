#pragma once
// What the help window's side panes show of a file, made apart from the window and the event loop,
// which a file's thousands of entries would hold.
#include "platform/FontWarmUp.h"
#include "platform/HelpSiteMap.h"

#include <QHash>
#include <QStringList>
#include <QTreeWidgetItem>

#include <memory>
#include <vector>

namespace platform {

struct HelpPanes {
    // The contents' outermost items, their children under them, each holding its topic as the map
    // names it; the tree takes them.
    std::vector<std::unique_ptr<QTreeWidgetItem>> contents;
    // The first contents item of each topic, by its path without a fragment, case folded.
    QHash<QString, QTreeWidgetItem*> contentsByTopic;
    QStringList indexTexts; // indented by level
    QStringList keywords;   // the index's names without blanks around them, for finding
    QStringList indexLocals;
    // Every character the names show, once: the window lays them out before it fills the panes.
    CharacterSet characters;
};

// The item data role that holds an entry's topic as the map names it.
constexpr int kHelpLocalRole = Qt::UserRole;

// Each apart, so that a map's entries go before the other's are read.
void addContents(HelpPanes& panes, const QList<HelpEntry>& contents);
void addIndex(HelpPanes& panes, const QList<HelpEntry>& index);

} // namespace platform
