#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <QListView>
#include <vector>

namespace kobold::host {

// The entries of a FolderList, made in one go: a folder with ten thousand
// sub-folders is one model reset, not ten thousand insertions.
class FolderModel : public QAbstractListModel {
public:
    struct Entry {
        QString text;  // indented by depth
        QString path;
        bool open;     // on the way down to the current folder
    };
    void Reset(std::vector<Entry> entries);
    const Entry& At(int row) const { return entries_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    QIcon openIcon, closedIcon;

private:
    std::vector<Entry> entries_;
};

// A folder and its surroundings as one list: the folders from the root down
// to the current one, then the current folder's sub-folders. Choosing an
// entry (double click or Enter) makes it the current folder. Folders that
// cannot be read show no sub-folders and still can be chosen.
class FolderList : public QListView {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    QString Directory() const { return directory_; }
    // False (and nothing changes) when `path` is no folder.
    bool SetDirectory(const QString& path);

    int count() const { return model_.rowCount(); }
    QString Text(int row) const { return model_.At(row).text; }
    // Chooses the entry as a double click would.
    void Choose(int row);

signals:
    void DirectoryChanged(const QString& directory);

private:
    void Fill();

    FolderModel model_;
    QString directory_;
};

}  // namespace kobold::host
