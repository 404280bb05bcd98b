#include "platform/HelpPanes.h"

#include <algorithm>

namespace platform {
namespace {

// Real names are short. A row lays out what it can show of a name, and no more than this however
// little width the characters take; no pane is wide enough to show more.
constexpr qsizetype kLongestShownName = 1000;

QString shown(const QString& name) {
    if (name.size() <= kLongestShownName)
        return name;
    // Not between the halves of a surrogate pair.
    return name.first(kLongestShownName - (name[kLongestShownName - 1].isHighSurrogate() ? 1 : 0));
}

// A topic's path without its fragment, case folded: what the page shown is matched by.
QString topicKey(const QString& local) {
    const QString topic = topicPath(local);
    const qsizetype fragment = topic.indexOf('#');
    return (fragment < 0 ? topic : topic.first(fragment)).toCaseFolded();
}

} // namespace

void addContents(HelpPanes& panes, const QList<HelpEntry>& contents) {
    std::vector<QTreeWidgetItem*> parents;
    for (const HelpEntry& entry : contents) {
        const size_t level = std::min<size_t>(entry.level, parents.size());
        parents.resize(level);
        const QString name = shown(entry.name);
        panes.characters.add(name);
        auto* item = new QTreeWidgetItem(QStringList{name});
        item->setData(0, kHelpLocalRole, entry.local);
        if (level == 0)
            panes.contents.emplace_back(item);
        else
            parents.back()->addChild(item);
        parents.push_back(item);
        const QString key = topicKey(entry.local);
        if (!key.isEmpty() && !panes.contentsByTopic.contains(key))
            panes.contentsByTopic.insert(key, item);
    }
}

void addIndex(HelpPanes& panes, const QList<HelpEntry>& index) {
    for (const HelpEntry& entry : index) {
        const QString name = shown(entry.name);
        panes.characters.add(name);
        panes.indexTexts.append(QString(entry.level * 4, ' ') + name);
        panes.keywords.append(name.trimmed());
        panes.indexLocals.append(entry.local);
    }
}

} // namespace platform
