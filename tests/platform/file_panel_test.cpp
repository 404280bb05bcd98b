/*
 * Checks that the file panel's folder list, file list, filter box and drive box stay in step: the
 * panel opens in the working folder, lists files matching the active filter, enters a subfolder
 * chosen in the folder list, and reports the selected or double-clicked file. Each step runs
 * against a sandboxed tree of four files.
 */
#include "platform/FilePanel.h"
#include "support/Sandbox.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Collects the item texts in row order, so a whole listing can be compared in one assertion.
QStringList texts(const QListWidget* list) {
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->item(i)->text();
    return all;
}

} // namespace

TEST(FilePanel, FoldersFilesAndFilterFollowEachOther) {
    Sandbox sandbox;
    sandbox.write("work/a.KEB");
    sandbox.write("work/b.keb");
    sandbox.write("work/notes");
    sandbox.write("work/cases/c.KEB");
    // The filter string alternates descriptions and patterns, separated by bars, so two pairs give
    // two combo entries; the first pair's pattern is applied at the start.
    platform::FilePanel panel("Velmoran Files (*.KEB)|*.KEB|All files (*.*)|*.*");

    EXPECT_EQ(panel.directory(), sandbox.work());
    // The project mask, as on the system it comes from, ignores letter case.
    EXPECT_EQ(texts(panel.FileListBox1), (QStringList{"a.KEB", "b.keb"}));
    ASSERT_EQ(panel.FilterComboBox1->count(), 2);
    EXPECT_EQ(panel.FilterComboBox1->itemText(1), "All files (*.*)");
    // Emitting the signal directly stands in for a user picking the second filter, whose pattern
    // also matches the file without an extension.
    emit panel.FilterComboBox1->activated(1);
    EXPECT_EQ(texts(panel.FileListBox1), (QStringList{"a.KEB", "b.keb", "notes"}));

    // The folder list shows the path down to the folder, then its subfolders; choosing one enters
    // it.
    const QStringList folders = texts(panel.DirectoryListBox1);
    ASSERT_FALSE(folders.isEmpty());
    // Trimmed, so any padding the list puts before a folder name does not matter.
    EXPECT_EQ(folders.last().trimmed(), "cases");
    emit panel.DirectoryListBox1->itemActivated(
        panel.DirectoryListBox1->item(panel.DirectoryListBox1->count() - 1));
    EXPECT_EQ(panel.directory(), sandbox.work() + "/cases");
    EXPECT_EQ(texts(panel.FileListBox1), QStringList{"c.KEB"});

    // No row is current yet, so nothing is selected.
    EXPECT_EQ(panel.selectedFile(), "");
    panel.FileListBox1->setCurrentRow(0);
    EXPECT_EQ(panel.selectedFile(), sandbox.work() + "/cases/c.KEB");
    QSignalSpy opened(&panel, &platform::FilePanel::fileDoubleClicked);
    emit panel.FileListBox1->itemDoubleClicked(panel.FileListBox1->item(0));
    EXPECT_EQ(opened.count(), 1);
    // Only asks that some drive is listed, since which drives exist differs by machine.
    EXPECT_GT(panel.DriveComboBox1->count(), 0);
}
