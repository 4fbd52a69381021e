/*
 * Shows a folder's path and its sub-folders as a flat, indented list. Activating a row goes
 * through Choose to SetDirectory, which checks the folder, stores its cleaned absolute path, has
 * Fill rebuild the rows and then announces the change. The model keeps display text and full path
 * side by side, so navigation never has to parse the indented text.
 */
#include "installer/host/windows/FolderList.h"

#include <algorithm>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStyle>

namespace kobold::host {

namespace {
constexpr int IndentStep = 2;  // spaces per level, as the tree's indentation
}  // namespace

void FolderModel::Reset(std::vector<Entry> entries)
{
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int FolderModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant FolderModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Entry& entry = At(index.row());
    if (role == Qt::DisplayRole) return entry.text;
    if (role == Qt::DecorationRole) return entry.open ? openIcon : closedIcon;
    return {};
}

FolderList::FolderList(QWidget* parent) : QListView(parent)
{
    model_.openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    model_.closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    setModel(&model_);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QListView::activated, this, [this](const QModelIndex& index) { Choose(index.row()); });
    // The signal sent by this first call comes before an owner can connect to it; the starting
    // folder has to be read from Directory().
    SetDirectory(QDir::currentPath());
}

void FolderList::Choose(int row)
{
    if (row >= 0 && row < count()) SetDirectory(model_.At(row).path);
}

bool FolderList::SetDirectory(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir()) return false;
    // When called from Choose, path refers to a string inside the model, which Fill replaces. It
    // must not be read after Fill; directory_ is the copy to use from there on.
    directory_ = QDir::cleanPath(info.absoluteFilePath());
    Fill();
    emit DirectoryChanged(directory_);
    return true;
}

void FolderList::Fill()
{
    std::vector<FolderModel::Entry> entries;
    // The way down from the root.
    QString path = QStringLiteral("/");
    entries.push_back({path, path, true});
    int depth = 0;
    for (const QString& part : directory_.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path = QDir(path).filePath(part);
        // For "/usr/lib" the rows are "/", "usr" after 2 spaces and "lib" after 4; the sub-folders
        // then get 6.
        entries.push_back({QString(++depth * IndentStep, QLatin1Char(' ')) + part, path, true});
    }
    // Taken before the sub-folders are added, while the current folder is still the last row: 2
    // for "/usr/lib", 0 for the root.
    const int current = static_cast<int>(entries.size()) - 1;
    // What lies below.
    const QString indent(++depth * IndentStep, QLatin1Char(' '));
    const QDir here(directory_);
    // Names only, sorted here: cheaper than a sorted list of file infos.
    QStringList below;
    // Hidden folders are left out, as the filter does not ask for them.
    for (QDirIterator it(directory_, QDir::Dirs | QDir::NoDotAndDotDot); it.hasNext();) below << it.nextFileInfo().fileName();
    std::sort(below.begin(), below.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    entries.reserve(entries.size() + static_cast<std::size_t>(below.size()));
    for (const QString& name : below) entries.push_back({indent + name, here.filePath(name), false});
    model_.Reset(std::move(entries));
    // Has to follow the reset, which clears the view's current index.
    setCurrentIndex(model_.index(current));
}

}  // namespace kobold::host
