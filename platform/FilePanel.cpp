/*
 * Builds a file browser in one column and keeps the current folder in directory_ and the active
 * masks in masks_. Choosing a volume or a folder entry calls setDirectory, which refills volumes,
 * folders and files in that order. Choosing a filter refills only the files. A double click in the
 * file list is passed on as fileDoubleClicked, and selectedFile joins the chosen name to the
 * current folder.
 */
#include "platform/FilePanel.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace platform {
namespace {

// Folder entries keep their full target path under this role, since the shown text is indented and
// holds only the last name.
constexpr int kPathRole = Qt::UserRole;

// "*.*" means every file, also one without an extension.
QString linuxMask(const QString& mask) {
    return mask == "*.*" ? QString("*") : mask;
}

} // namespace

FilePanel::FilePanel(const QString& filter, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName("DriveComboBox1");
    DirectoryListBox1 = new QListWidget(this);
    DirectoryListBox1->setObjectName("DirectoryListBox1");
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName("FileListBox1");
    FilterComboBox1 = new QComboBox(this);
    FilterComboBox1->setObjectName("FilterComboBox1");
    layout->addWidget(DriveComboBox1);
    layout->addWidget(DirectoryListBox1, 1);
    layout->addWidget(FileListBox1, 1);
    layout->addWidget(FilterComboBox1);

    // Each filter pair becomes a combo item whose data is its mask. Without any pair, the panel
    // falls back on "*", every file.
    const QStringList parts = filter.split('|');
    for (int i = 0; i + 1 < parts.size(); i += 2)
        FilterComboBox1->addItem(parts[i], linuxMask(parts[i + 1]));
    masks_ = {FilterComboBox1->count() ? FilterComboBox1->itemData(0).toString() : "*"};

    connect(DriveComboBox1, &QComboBox::activated, this,
            [this](int index) { setDirectory(DriveComboBox1->itemData(index).toString()); });
    connect(DirectoryListBox1, &QListWidget::itemActivated, this, &FilePanel::directoryActivated);
    connect(FilterComboBox1, &QComboBox::activated, this, [this](int index) {
        // A mask such as "*.txt;*.log" splits into two name filters, and a file matching either
        // one is listed.
        masks_ = FilterComboBox1->itemData(index).toString().split(';');
        fillFiles();
    });
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, &FilePanel::fileDoubleClicked);
    setDirectory(QDir::currentPath());
}

void FilePanel::setDirectory(const QString& path) {
    directory_ = QDir(path).absolutePath();
    fillVolumes();
    fillDirectories();
    fillFiles();
}

void FilePanel::fillVolumes() {
    DriveComboBox1->clear();
    // The root of the current folder's volume decides which combo entry becomes current. Volumes
    // that are not valid or not ready are left out.
    const QString root = QStorageInfo(directory_).rootPath();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString name = volume.name().isEmpty()
                                 ? volume.rootPath()
                                 : volume.rootPath() + " [" + volume.name() + "]";
        DriveComboBox1->addItem(name, volume.rootPath());
        if (volume.rootPath() == root)
            DriveComboBox1->setCurrentIndex(DriveComboBox1->count() - 1);
    }
}

void FilePanel::fillDirectories() {
    DirectoryListBox1->clear();
    // The path from the root down to the folder, then its subfolders one step further in.
    QStringList parts = directory_.split('/', Qt::SkipEmptyParts);
    QString path = "/";
    auto add = [this](const QString& text, const QString& target, int depth) {
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + text, DirectoryListBox1);
        item->setData(kPathRole, target);
    };
    add("/", path, 0);
    // For "/usr/share" the list holds "/", "  usr" (/usr) and "    share" (/usr/share), each level
    // indented two more spaces. Depth is then 3, so the subfolders show with six spaces.
    int depth = 1;
    for (const QString& part : parts) {
        path = QDir(path).filePath(part);
        add(part, path, depth++);
    }
    // The current row is set to the folder itself before its subfolders are appended below it.
    DirectoryListBox1->setCurrentRow(DirectoryListBox1->count() - 1);
    const QStringList subfolders =
        QDir(directory_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& sub : subfolders)
        add(sub, QDir(directory_).filePath(sub), depth);
}

void FilePanel::fillFiles() {
    FileListBox1->clear();
    // Only files matching any mask are listed, sorted by name; folders never appear here.
    const QStringList files = QDir(directory_).entryList(masks_, QDir::Files, QDir::Name);
    FileListBox1->addItems(files);
}

void FilePanel::directoryActivated(QListWidgetItem* item) {
    setDirectory(item->data(kPathRole).toString());
}

QString FilePanel::selectedFile() const {
    const QListWidgetItem* item = FileListBox1->currentItem();
    // An item that is current but not selected counts as no choice.
    return item && item->isSelected() ? QDir(directory_).filePath(item->text()) : QString();
}

} // namespace platform
