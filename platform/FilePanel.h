#pragma once
// The file panel of the analysis windows: a volume list, a folder list, a file list and a filter
// list, linked so that choosing in one refreshes the ones after it.
#include <QString>
#include <QWidget>

class QComboBox;
class QListWidget;
class QListWidgetItem;

namespace platform {

class FilePanel : public QWidget {
    Q_OBJECT
public:
    // filter: "description|mask|description|mask...", as file dialogs take it.
    FilePanel(const QString& filter, QWidget* parent = nullptr);

    QComboBox* DriveComboBox1;
    QListWidget* DirectoryListBox1;
    QListWidget* FileListBox1;
    QComboBox* FilterComboBox1;

    QString directory() const { return directory_; }
    void setDirectory(const QString& path);
    // Full path of the selected file, empty when none is selected.
    QString selectedFile() const;

signals:
    void fileDoubleClicked();

private:
    void fillVolumes();
    void fillDirectories();
    void fillFiles();
    void directoryActivated(QListWidgetItem* item);

    QString directory_;
    QStringList masks_;
};

} // namespace platform
