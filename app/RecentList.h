#pragma once
// The recent-projects list: up to ten project paths, newest file first, kept between runs in
// "kebfile.ini" in the working folder (only when that file already exists there at start).
//
// The file holds entries "path?" separated by CRLF, the last one closed by "??" instead; it is
// read as white-space separated words, so runs of white space inside a path come back as one
// blank.
#include <QString>
#include <array>
#include <functional>

class QAction;

struct RecentList {
    static constexpr int kSlots = 10;

    // slot[0] is slot 1. An empty text is an empty slot; the filled slots come first, no gaps.
    std::array<QString, kSlots> slot;

    // The number of filled slots.
    int Count() const;

    // Sorts the first n slots newest first by their files' last-write times in whole two-second
    // steps of local time; slots with equal times keep their order. A slot without a time (its
    // file is missing or no plain file) goes after every dated slot, in its old order.
    void SortHistory(int n);

    // Adds a path unless a slot holds exactly that text (letter case included): into the first
    // empty slot, or in place of slot 10 when the list is full; then sorts. True when it was
    // added, and the caller rebuilds the menu with Count().
    bool AddRecentProject(const QString& path);

    bool operator==(const RecentList&) const = default;
};

// Reads the first ten entries of "kebfile.ini" in the working folder into list, in file order,
// and returns the file's full path; without the file the list stays empty and the result is
// empty. Entries with no text take no slot; words after the last "?" of a file that lacks its
// closing "??" are dropped. Paths have no length limit.
QString ReadRecentFile(RecentList& list);

// The Exit command's write: every filled slot. The frame's close write: the slots whose file
// exists. Both write nothing when iniPath is empty or names no existing file, replace the file
// atomically (a failed write leaves the old one whole and is not reported), and leave out paths
// the format cannot hold (a "?" or a character without a code page 950 form).
void WriteRecentFileAtExit(const RecentList& list, const QString& iniPath);
void WriteRecentFileAtClose(const RecentList& list, const QString& iniPath);

// Opens a recent entry: a ".KEB" path goes to open, whose result is returned; any other path
// gets the stop beep and the error box, and false.
bool OpenRecentEntry(const QString& path, const std::function<bool(const QString&)>& open);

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
