#pragma once
// The recent-projects list: up to ten project paths, newest file first, kept between runs in
// "kebfile.ini" in the working folder (only when that file already exists there at start).
//
// The file holds entries "path?" separated by CRLF, the last one closed by "??" instead; it is
// read as white-space separated words, so runs of white space inside a path come back as one
// blank.
#include <QString>
#include <array>

struct RecentList {
    static constexpr int kSlots = 10;

    // slot[0] is slot 1. An empty text is an empty slot; the filled slots come first, no gaps.
    std::array<QString, kSlots> slot;

    // The number of filled slots.
    int count() const;

    // Sorts the first n slots newest first by their files' last-write times in whole two-second
    // steps of local time; slots with equal times keep their order. A slot without a time (its
    // file is missing or no plain file) goes after every dated slot, in its old order.
    void SortHistory(int n);

    // Adds a path unless a slot holds exactly that text (letter case included): into the first
    // empty slot, or in place of slot 10 when the list is full; then sorts. True when it was
    // added, and the caller rebuilds the menu with count().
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
// atomically and leave out paths the format cannot hold (a "?" or a character without a code page
// 950 form). True when the file was replaced; a failed write leaves the old one whole.
bool writeRecentFileAtExit(const RecentList& list, const QString& iniPath);
bool writeRecentFileAtClose(const RecentList& list, const QString& iniPath);
