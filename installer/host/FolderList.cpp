/*
 * Fills a list widget from one path and refills it when an entry is activated. Each row carries
 * its absolute path as item data, so the indented text is for show and is not parsed back.
 * Activation goes through SetDirectory, which checks and stores the path, has Fill rebuild the
 * rows, and emits DirectoryChanged last, when the list and Directory() already agree.
 */
#include "installer/host/FolderList.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace kobold::host {

namespace {
constexpr int IndentStep = 2;  // spaces per level, as the tree's indentation
constexpr int PathRole = Qt::UserRole;
}  // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    setUniformItemSizes(true);  // ten thousand sub-folders stay quick
    // The path is handed on as a string of its own, since Fill deletes the activated item.
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { SetDirectory(item->data(PathRole).toString()); });
    SetDirectory(QDir::currentPath());
}

bool FolderList::SetDirectory(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir()) return false;
    directory_ = QDir::cleanPath(info.absoluteFilePath());
    Fill();
    emit DirectoryChanged(directory_);
    return true;
}

// For /home/ann the rows are "/", "home" behind 2 spaces, "ann" behind 4, and the sub-folders of
// ann behind 6.
void FolderList::Fill()
{
    setUpdatesEnabled(false);
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The way down from the root.
    QStringList parts = directory_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path = QStringLiteral("/");
    auto* root = new QListWidgetItem(open, QStringLiteral("/"), this);
    root->setData(PathRole, path);
    int depth = 0;
    for (const QString& part : parts) {
        path = QDir(path).filePath(part);
        auto* item = new QListWidgetItem(open, QString(++depth * IndentStep, QLatin1Char(' ')) + part, this);
        item->setData(PathRole, path);
    }
    // The last row is the current folder only until the sub-folders are appended, so it is
    // selected here.
    setCurrentRow(count() - 1);
    // What lies below.
    const QString indent(++depth * IndentStep, QLatin1Char(' '));
    const QStringList below = QDir(directory_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : below) {
        auto* item = new QListWidgetItem(closed, indent + name, this);
        item->setData(PathRole, QDir(directory_).filePath(name));
    }
    setUpdatesEnabled(true);
}

}  // namespace kobold::host
