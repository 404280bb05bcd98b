#pragma once
// The recent-projects list in the File menu, and the opening of one of its entries.
#include "app/core/RecentList.h"

#include <functional>

class QAction;

// Opens a recent entry: a ".KEB" path goes to open, whose result is returned; any other path
// gets the stop beep and the error box, and false.
bool openRecentEntry(const QString& path, const std::function<bool(const QString&)>& open);

// The ten recent-file items of the File menu and the separator after them. Each item shows the
// digit of its place and a path; the path of the slot it is bound to is its data() (none when
// it is bound to no slot).
using HistoryItems = QAction* const (&)[RecentList::kSlots];

// At start, for n from 1 to 10: item k shows and is bound to slot k; the other items stay.
void BuildHistoryMenu(const RecentList& list, int n, HistoryItems items, QAction* separator);
// After an addition: items 1 to n show the slots whose file exists, in slot order, item n taking
// the last of any surplus; items left without a slot show empty and are bound to none.
void RebuildHistoryMenu(const RecentList& list, int n, HistoryItems items, QAction* separator);
// A click on a recent-file item opens the path it is bound to; an unbound item does nothing.
void File_historyClick(const QAction* item, const std::function<bool(const QString&)>& open);
