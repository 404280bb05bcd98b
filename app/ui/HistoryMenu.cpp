/*
 * Shows recent project paths on the File menu's items and opens a clicked one. Each item carries
 * its path as data, which File_historyClick reads back and passes through openRecentEntry's
 * extension check to the caller's open function.
 */
#include "app/ui/HistoryMenu.h"

#include "app/core/Edition.h"
#include "app/core/ProjectFile.h"
#include "forms/MessageTexts.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <QAction>

namespace {

void showOnItem(QAction* item, int digit, const QString& path) {
    // Doubled so that an "&" in a path shows as itself, not as an accelerator mark.
    item->setText(QString::number(digit) + QString(path).replace('&', "&&"));
    item->setData(path);
}

} // namespace

bool openRecentEntry(const QString& path, const std::function<bool(const QString&)>& open) {
    if (hasProjectExtension(path))
        return open(path);
    const MessageTexts& texts = forEdition<MessageTexts>();
    platform::messages().beep(platform::Beep::Stop);
    platform::messages().messageBox(texts.recentEntryUnusable, texts.errorCaption,
                                    platform::Icon::Stop, platform::Buttons::Ok);
    return false;
}

void BuildHistoryMenu(const RecentList& list, int n, HistoryItems items, QAction* separator) {
    // An n outside 1 to kSlots leaves every item as it was.
    if (n < 1 || n > RecentList::kSlots)
        return;
    for (int k = 0; k < n; ++k) {
        showOnItem(items[k], k, list.slot[k]);
        items[k]->setVisible(true);
    }
    separator->setVisible(true);
}

void RebuildHistoryMenu(const RecentList& list, int n, HistoryItems items, QAction* separator) {
    for (QAction* item : items) {
        item->setText(QString());
        item->setData(QVariant());
        item->setVisible(false);
    }
    separator->setVisible(false);
    // Out-of-range n ends here with every item blank and hidden.
    if (n < 1 || n > RecentList::kSlots)
        return;
    int next = 0;
    for (const QString& path : list.slot) {
        if (!platform::isExistingFile(path))
            continue;
        // With n of 3 and five existing files, items 0 and 1 take the first two and item 2 is
        // rewritten by each later one, ending with the fifth.
        const int k = std::min(next++, n - 1);
        showOnItem(items[k], k, path);
    }
    separator->setVisible(true);
    for (int k = 0; k < n; ++k)
        items[k]->setVisible(true);
}

void File_historyClick(const QAction* item, const std::function<bool(const QString&)>& open) {
    const QString path = item->data().toString();
    if (!path.isEmpty())
        openRecentEntry(path, open);
}
