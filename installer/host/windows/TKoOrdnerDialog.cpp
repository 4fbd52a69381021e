/*
 * Builds a modal folder chooser from fixed pixel positions and runs it to its end inside Execute.
 * The folder list holds the state: its change signal refreshes the path label and the volume box,
 * while picks in the volume box and newly made folders are fed back into the list. The member
 * pointers to the window, list and label are valid only while Execute waits, and the slots rely on
 * that. Title, InitialDir and AllowNewDir are read as the window is built, so they have to be set
 * before the call.
 */
#include "installer/host/windows/TKoOrdnerDialog.h"

#include "installer/host/functions/InstallerTexts.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QToolButton>
#include <memory>

#include "installer/host/windows/FolderList.h"
#include "platform/MessageBox.h"
#include "widgets/DesignFont.h"
#include "widgets/TLabel90.h"

namespace kobold::host {

namespace {
constexpr QSize WindowSize{400, 300};
constexpr int BarWidthAtCreation = 17;  // the caption bar widens when painted; the layout keeps this
constexpr QSize ButtonSize{75, 25};
constexpr int CaptionFontPixels = 32;  // 24 points
constexpr int FolderListHeight = 180;
constexpr int SubDialogWidth = 320;
constexpr int SubDialogHeight = 110;

// A tool window without title bar buttons, placed in the middle of the screen.
std::unique_ptr<QDialog> ToolWindow(const QString& caption, QSize size)
{
    // There is no parent widget, so the returned unique_ptr is the sole owner. CustomizeWindowHint
    // switches off the default title bar hints, leaving just the title asked for here.
    auto window = std::make_unique<QDialog>(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setWindowTitle(caption);
    window->setFixedSize(size);
    window->setFont(widgets::DesignFont(11));
    // primaryScreen() is null when no screen is connected; the window then stays where the window
    // system puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
    return window;
}

// The parent owns the line, so callers may ignore the returned pointer.
QFrame* Separator(QWidget* parent, int left, int top, int width)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(left, top, width, 5);
    return line;
}

// Two folders side by side: the button's normal and greyed look.
QIcon FolderIcon()
{
    QPixmap normal(16, 16);
    normal.fill(Qt::transparent);
    QPainter p(&normal);
    p.setPen(QColor(128, 96, 0));
    p.setBrush(QColor(255, 214, 90));
    p.drawRect(1, 4, 13, 9);
    p.drawRect(1, 2, 5, 2);
    p.setPen(QColor(0, 128, 0));
    p.drawLine(11, 7, 15, 7);  // the "new" mark
    p.drawLine(13, 5, 13, 9);
    // Painting has to end before the pixmap is handed to the icon, which shares its data.
    p.end();
    return QIcon(normal);
}

// The mounted volumes: the root and the home folder first.
QStringList Volumes()
{
    // "/" must stay first: the volume box falls back to index 0 when no longer root holds the
    // folder.
    QStringList roots{QStringLiteral("/"), QDir::homePath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // The contains() test also keeps "/" and a separately mounted home folder from being
        // listed twice.
        if (!volume.isValid() || !volume.isReady() || roots.contains(root)) continue;
        if (root.startsWith(QLatin1String("/proc")) || root.startsWith(QLatin1String("/sys")) ||
            root.startsWith(QLatin1String("/dev")) || root.startsWith(QLatin1String("/run")))
            continue;
        roots << root;
    }
    return roots;
}
}  // namespace

bool TKoOrdnerDialog::Execute()
{
    // Set by the Okay button alone. Closing a QDialog counts as a rejection, so the result of
    // exec() could not tell Okay from Cancel. The lambda may capture this local by reference
    // because exec() returns before the frame ends.
    bool confirmed = false;
    auto window = ToolWindow(Title, WindowSize);
    window_ = window.get();
    const int width = WindowSize.width(), height = WindowSize.height();

    auto* bar = new widgets::TLabel90(window.get());
    bar->setFont(widgets::DesignFont(CaptionFontPixels));
    bar->setCaption(QLatin1Char(' ') + Title);
    bar->setGeometry(0, 0, BarWidthAtCreation, height);
    const int left = BarWidthAtCreation + 15;

    auto* okay = new QPushButton(Said(InstallerText::Okay), window.get());
    okay->setGeometry(left, height - ButtonSize.height() - 5, ButtonSize.width(), ButtonSize.height());
    okay->setDefault(true);
    connect(okay, &QPushButton::clicked, window.get(), [&] {
        confirmed = true;
        window_->close();
    });
    auto* cancel = new QPushButton(Said(InstallerText::Cancel), window.get());
    cancel->setGeometry(okay->x() + okay->width() + 5, okay->y(), ButtonSize.width(), ButtonSize.height());
    connect(cancel, &QPushButton::clicked, window.get(), &QDialog::reject);  // Escape does the same
    Separator(window.get(), left, okay->y() - 10, width - BarWidthAtCreation - 30);

    auto* drives = new QComboBox(window.get());
    // With the button the box is 400 - 17 - 80 = 303 wide and ends at 32 + 303 = 335; the button
    // then runs from 340 to 385. Without it the box is 353 wide and itself ends at 385, the right
    // edge of the folder list.
    drives->setGeometry(left, 5, width - BarWidthAtCreation - (AllowNewDir ? 80 : 30), 25);
    drives->addItems(Volumes());
    if (AllowNewDir) {
        auto* newFolder = new QToolButton(window.get());
        const int x = drives->x() + drives->width() + 5;
        newFolder->setGeometry(x, drives->y(), width - x - 15, drives->height());
        newFolder->setIcon(FolderIcon());
        newFolder->setToolTip(Said(InstallerText::MakeFolderTip));
        newFolder->setObjectName(QStringLiteral("NewFolder"));
        connect(newFolder, &QToolButton::clicked, this, &TKoOrdnerDialog::CreateNewFolder);
    }
    folders_ = new FolderList(window.get());
    folders_->setGeometry(left, drives->y() + drives->height() + 5, width - BarWidthAtCreation - 30, FolderListHeight);
    current_ = new QLabel(Said(InstallerText::CurrentFolder), window.get());
    current_->setGeometry(left, folders_->y() + folders_->height() + 5, width - left - 15, 15);
    connect(folders_, &FolderList::DirectoryChanged, this, &TKoOrdnerDialog::UpdateCurrentFolder);
    // activated fires for the user's choice only, not for setCurrentIndex, so the follower below
    // cannot send the list back to a volume's root.
    connect(drives, &QComboBox::activated, folders_, [this, drives](int i) { folders_->SetDirectory(drives->itemText(i)); });
    // The volume list follows the folder: it names the volume the folder lies on.
    connect(folders_, &FolderList::DirectoryChanged, drives, [drives](const QString& folder) {
        // The longest matching root wins: for "/mnt/data/x" both "/" and "/mnt/data" match, and
        // the latter is taken. The appended "/" keeps "/mnt/data" from claiming "/mnt/data2".
        int best = 0;
        for (int i = 0; i < drives->count(); ++i) {
            const QString root = drives->itemText(i);
            const bool holds = folder == root || folder.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
            if (holds && root.size() > drives->itemText(best).size()) best = i;
        }
        drives->setCurrentIndex(best);
    });
    folders_->SetDirectory(InitialDir);  // one that cannot be shown is ignored
    // Fills the label even when the call above changed nothing and so no signal came.
    UpdateCurrentFolder();

    window->exec();
    // Read while the label still exists; the window and its children are destroyed on return,
    // which is why the pointers are cleared next. After a cancel, Directory keeps its earlier
    // value.
    if (confirmed) Directory = current_->text();
    window_ = nullptr;
    folders_ = nullptr;
    current_ = nullptr;
    return confirmed;
}

void TKoOrdnerDialog::UpdateCurrentFolder()
{
    QString folder = folders_->Directory();
    // "/mnt" becomes "/mnt/", while the root "/" stays as it is. CreateNewFolder and the result of
    // Execute both build on this ending.
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    current_->setText(folder);
}

void TKoOrdnerDialog::CreateNewFolder()
{
    // Works like the flag in Execute: only the make button sets it, so Cancel, Escape and closing
    // the window all leave without a folder.
    bool create = false;
    auto dialog = ToolWindow(Said(InstallerText::MakeFolderCaption), QSize(SubDialogWidth, SubDialogHeight));
    auto* name = new QLineEdit(Said(InstallerText::NewFolderName), dialog.get());
    name->setGeometry(5, 5, 200, 21);
    name->setObjectName(QStringLiteral("FolderName"));
    auto* label = new QLabel(Said(InstallerText::NewFolderLabel), dialog.get());
    label->move(name->x(), name->y() + name->height() + 2);
    auto* make = new QPushButton(Said(InstallerText::MakeFolder), dialog.get());
    make->setGeometry(5, SubDialogHeight - ButtonSize.height() - 5, ButtonSize.width() + 30, ButtonSize.height());
    make->setDefault(true);
    connect(make, &QPushButton::clicked, dialog.get(), [&] {
        create = true;
        dialog->close();
    });
    auto* cancel = new QPushButton(Said(InstallerText::Cancel), dialog.get());
    cancel->setGeometry(make->x() + make->width() + 5, make->y(), ButtonSize.width(), ButtonSize.height());
    connect(cancel, &QPushButton::clicked, dialog.get(), &QDialog::reject);
    Separator(dialog.get(), make->x(), make->y() - 10, SubDialogWidth - 10);
    dialog->exec();
    if (!create) return;

    // One folder, right in the current one: no separators, no "." or "..".
    const QString folder = name->text();
    // The label's text ends in "/", so "/mnt/" and "New" join to "/mnt/New" without a separator.
    const QString path = current_->text() + folder;
    const bool plain = !folder.isEmpty() && !folder.contains(QLatin1Char('/')) && folder != QLatin1String(".") &&
                       folder != QLatin1String("..");
    // mkdir makes a single level and fails for a name that already exists; that case shares the
    // error box with names refused above. On success the list moves into the new folder, making it
    // the current choice.
    if (plain && QDir().mkdir(path)) {
        folders_->SetDirectory(path);
        UpdateCurrentFolder();
    } else {
        platform::ShowMessage(window_, Said(InstallerText::ErrorCaption), Said(InstallerText::FolderNotMade),
                              platform::MessageIcon::Error);
    }
}

}  // namespace kobold::host
