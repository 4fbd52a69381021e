/*
 * Tests the folder list, the chooser dialog around it and the script function that opens the
 * dialog. Execute() and the script call block until the dialog closes, so a single-shot timer is
 * started before them; its handler runs in the dialog's own event loop, inspects the window and
 * ends it by a key or a button. A window opened from there needs the next timer in the same way.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "installer/host/windows/FolderList.h"
#include "installer/host/windows/TKoOrdnerDialog.h"
#include "tests/installer/host/HostScript.h"

using namespace kobold::host;
using namespace kobold::host::test;

namespace {

// Compares the whole caption and returns null when no button has it. The callers click the result
// directly, so the text they pass must match exactly.
QPushButton* Button(QWidget* window, const QString& text)
{
    for (auto* button : window->findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

// The folder tree of a test: a, b (unreadable), c with a sub-folder.
struct Folders {
    Folders()
    {
        for (const char* path : {"a", "b", "c/deeper"}) QDir(root.path()).mkpath(QString::fromLatin1(path));
        // An empty set of permissions takes every right away, which makes the folder unreadable
        // for an ordinary user.
        QFile::setPermissions(root.filePath(QStringLiteral("b")), QFileDevice::Permissions());
    }
    // Gives the rights back while the tree still exists: the body runs before the member `root` is
    // destroyed, and that is what removes the folders, b among them.
    ~Folders() { QFile::setPermissions(root.filePath(QStringLiteral("b")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); }
    QTemporaryDir root;
};

TEST(FolderChooser, ShowsTheWayDownAndTheSubFoldersUnreadableOnesIncluded)
{
    Folders folders;
    FolderList list;
    ASSERT_TRUE(list.SetDirectory(folders.root.path()));
    EXPECT_EQ(list.Directory(), QDir::cleanPath(folders.root.path()));
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) texts << list.Text(i).trimmed();
    EXPECT_EQ(texts.first(), QStringLiteral("/"));
    // Direct sub-folders come last, after the way down from the root. The folder inside c is not
    // listed.
    EXPECT_EQ(texts.mid(texts.size() - 3), (QStringList{"a", "b", "c"}));
    EXPECT_FALSE(list.SetDirectory(folders.root.filePath(QStringLiteral("nothing")))) << "no folder, no change";
    ASSERT_TRUE(list.SetDirectory(folders.root.filePath(QStringLiteral("b"))));
    EXPECT_EQ(list.Text(list.count() - 1).trimmed(), QStringLiteral("b")) << "unreadable: no sub-folders, no error";
    // Folder b shows no sub-folders, so it is the last entry itself and the one before it is its
    // parent. The signal is emitted by hand in place of a user's choice.
    emit list.activated(list.model()->index(list.count() - 2, 0));  // the temporary folder again
    EXPECT_EQ(list.Directory(), QDir::cleanPath(folders.root.path()));
}

TEST(FolderChooser, ConfirmedGivesTheFolderWithATrailingSlashCancelledKeepsTheLast)
{
    Folders folders;
    TKoOrdnerDialog dialog;
    dialog.Title = QStringLiteral("Zielordner w\u00e4hlen");
    dialog.InitialDir = folders.root.filePath(QStringLiteral("c"));
    QTimer::singleShot(50, [&] {
        QDialog* window = dialog.window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), dialog.Title);
        EXPECT_EQ(window->size(), QSize(400, 300));
        EXPECT_NE(window->findChild<QToolButton*>(QStringLiteral("NewFolder")), nullptr);
        const QComboBox* drives = window->findChild<QComboBox*>();
        EXPECT_EQ(drives->itemText(0), QStringLiteral("/"));
        EXPECT_EQ(drives->itemText(1), QDir::homePath());
        QTest::keyClick(window, Qt::Key_Return);  // Okay is the default button
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Directory, QDir::cleanPath(folders.root.filePath(QStringLiteral("c"))) + QLatin1Char('/'));

    const QString before = dialog.Directory;
    // A different start folder makes the check below meaningful: had Escape taken over the folder
    // shown, Directory would now be the root.
    dialog.InitialDir = QStringLiteral("/");
    QTimer::singleShot(50, [&] { QTest::keyClick(dialog.window(), Qt::Key_Escape); });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Directory, before);

    dialog.AllowNewDir = false;
    QTimer::singleShot(50, [&] {
        QDialog* window = dialog.window();
        EXPECT_EQ(window->findChild<QToolButton*>(QStringLiteral("NewFolder")), nullptr);
        EXPECT_EQ(window->findChild<QComboBox*>()->width(), window->findChild<FolderList*>()->width());
        Button(window, QStringLiteral("Okay"))->click();
    });
    ASSERT_TRUE(dialog.Execute());
    // InitialDir is still the root from the cancelled run. Other folders get a slash appended;
    // here that would give two.
    EXPECT_EQ(dialog.Directory, QStringLiteral("/")) << "the root with exactly one slash";
}

// The new-folder dialog: a new name makes the folder and goes there; a name
// that exists already says it could not be made.
TEST(FolderChooser, ANewFolderIsMadeAndAnExistingNameIsRefused)
{
    Folders folders;
    TKoOrdnerDialog dialog;
    dialog.InitialDir = folders.root.path();
    bool refused = false;
    // Only sets a timer, so it is called before the click that opens the new-folder dialog; 50 ms
    // later the handler finds that dialog as the active modal window.
    const auto makeFolder = [](const QString& name, std::function<void()> then) {
        QTimer::singleShot(50, [name, then] {
            auto* sub = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(sub, nullptr);
            EXPECT_EQ(sub->windowTitle(), QStringLiteral("Einen neuen Ordner erstellen..."));
            auto* field = sub->findChild<QLineEdit*>(QStringLiteral("FolderName"));
            EXPECT_EQ(field->text(), QStringLiteral("Neuer Ordner"));
            field->setText(name);
            // Started before the click, because an existing name brings up a message box that
            // blocks inside click(). `then` runs while that box is open.
            if (then) QTimer::singleShot(50, then);
            Button(sub, QStringLiteral("Ordner erstellen"))->click();
        });
    };
    QTimer::singleShot(50, [&] {
        QDialog* window = dialog.window();
        // First round: a exists already, so `then` finds the error box, notes its text and title
        // and closes it.
        makeFolder(QStringLiteral("a"), [&, window] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            refused = box->text() == QStringLiteral("Ordner konnte nicht angelegt werden!") &&
                      box->windowTitle() == QStringLiteral("Fehler");
            box->accept();
            // The second round starts from a new timer, so that the box can return to its caller
            // first. `window` is captured by value because the handler that declared it may be
            // over by then.
            QTimer::singleShot(50, [&, window] {
                // Second round: neu does not exist yet, so `then` finds no box and confirms the
                // chooser itself, which ends Execute().
                makeFolder(QStringLiteral("neu"), [window] { Button(window, QStringLiteral("Okay"))->click(); });
                window->findChild<QToolButton*>(QStringLiteral("NewFolder"))->click();
            });
        });
        window->findChild<QToolButton*>(QStringLiteral("NewFolder"))->click();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_TRUE(QFileInfo(folders.root.filePath(QStringLiteral("neu"))).isDir());
    EXPECT_EQ(dialog.Directory, QDir::cleanPath(folders.root.filePath(QStringLiteral("neu"))) + QLatin1Char('/'))
        << "the list went into the new folder";
    EXPECT_TRUE(refused);
}

TEST(FolderChooser, TheScriptGetsTheChosenFolderOrNothing)
{
    // The script runs while the HostScript is being constructed and blocks there in the dialog, so
    // the key has to be scheduled beforehand.
    QTimer::singleShot(100, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    HostScript cancelled(R"(s = "x" + showFolderDialog();)");
    ASSERT_TRUE(cancelled.result.ok()) << cancelled.result.message;
    // The x in front shows what a cancelled dialog adds to a string: nothing, not even a word for
    // a missing value.
    EXPECT_EQ(cancelled.Str("s"), "x");
    QTimer::singleShot(100, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
    HostScript chosen(R"(s = showFolderDialog();)");
    // The script names no start folder; confirming at once gives the current directory, with the
    // slash at its end.
    EXPECT_EQ(chosen.Str("s"), (QDir::currentPath() + QLatin1Char('/')).toStdString());
}

}  // namespace
