#pragma once

#include <QListWidget>

namespace kobold::host {

// A folder and its surroundings as one list: the folders from the volume's
// root down to the current one, then the current folder's sub-folders.
// Choosing an entry (double click or Enter) makes it the current folder.
// Folders that cannot be read show no sub-folders and still can be chosen.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    QString Directory() const { return directory_; }
    // False (and nothing changes) when `path` is no folder.
    bool SetDirectory(const QString& path);

signals:
    void DirectoryChanged(const QString& directory);

private:
    void Fill();

    QString directory_;
};

}  // namespace kobold::host
