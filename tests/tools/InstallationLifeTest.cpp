// The life of an installation beyond one run: an upgrade and its uninstall,
// the uninstaller's command line, runs at the same time, and links planted
// where the installer keeps its own files.
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <csignal>
#include <cstdio>
#include <set>

#include "tests/tools/KospProcess.h"

// A namespace of its own: the test files are compiled in batches.
namespace installation_life_test {

// A file that cannot be opened gives "<missing>" rather than an empty array, so it is not taken
// for an empty file and shows up readably in a failed comparison.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Makes the folders on the way and replaces what the file held. The file is closed on return, so a
// process started afterwards sees all the bytes. A failed open leaves only this helper; the test
// itself goes on.
void Put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every path below `folder` with its bytes (a link as its target), sorted.
QStringList Listing(const QString& folder)
{
    QStringList lines;
    // Hidden brings in dot files and System brings in broken links, so leftovers of either kind
    // are not overlooked. Linked folders are listed but not entered.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // A folder cannot be read as a file, so its line ends with the digest of "<missing>". It
        // still counts as an entry, and a folder that is added or lost changes the listing.
        lines << info.filePath() + QLatin1Char(' ') +
                     (info.isSymLink() ? QStringLiteral("-> ") + info.symLinkTarget()
                                       : QString::fromLatin1(QCryptographicHash::hash(Bytes(info.filePath()), QCryptographicHash::Md5).toHex()));
    }
    // The iterator promises no order, and two listings are compared element by element.
    lines.sort();
    return lines;
}

// The root key of the registry is the name of the ini file and the rest is the path inside it:
// HKEY_CURRENT_USER\Software\Kobold\App\version is looked up as Software/Kobold/App/version.
QString RegistryFile() { return qEnvironmentVariable("KOBOLD_REGISTRY_DIR") + QStringLiteral("/HKEY_CURRENT_USER.ini"); }

// Each test gets a temporary folder of its own, which goes with the fixture. The registry file and
// the journals lie outside it, in places the environment names, so what a test leaves there
// outlives it.
struct InstallationLife : ::testing::Test {
    // Builds `name`.kosp of a script and files given as manifest elements.
    QString Package(const QString& name, const QByteArray& script, const QByteArray& files)
    {
        // Sources and package are named after `name` alone. Building again under the same name
        // replaces the package at the same path, which ChangesTheUserKeepsAreAccountedFor relies
        // on to run a different script as the same package.
        const QString src = root.filePath(QStringLiteral("src-") + name);
        Put(src + QStringLiteral("/setup.ks"), script);
        Put(src + QStringLiteral("/manifest.xml"), "<xml><program text-file=\"setup.ks\"/><files>" + files + "</files></xml>");
        const QString package = root.filePath(name + QStringLiteral(".kosp"));
        const KospResult built = Kosp({QStringLiteral("build"), src + QStringLiteral("/manifest.xml"), QStringLiteral("-o"), package});
        // A failed build is reported here, but the path is still returned, so the run that follows
        // may fail as well; this first message is the one to read.
        EXPECT_EQ(built.exitCode, 0) << built.err.toStdString();
        return package;
    }
    QByteArray Base() const { return QFile::encodeName(root.path()); }
    QTemporaryDir root;
};

// Version 2.0, then 2.1 into the same folder: 2.1 changes one file, drops
// one and brings one more. The uninstall removes what both made, also the
// file only 2.0 wrote, and keeps only what the user changed.
TEST_F(InstallationLife, AnUpgradedInstallationUninstallsWhole)
{
    // Both rounds use the same folder and the same registry entry, so each has to end with nothing
    // left: the first checks that the uninstall did it, the second clears the files that were
    // kept.
    for (const bool userChanged : {false, true}) {
        SCOPED_TRACE(userChanged ? "a file changed by the user" : "untouched");
        const QByteArray app = Base() + "/Programme/App", menu = Base() + "/Menue/App.desktop";
        // The version goes into the contents of a, so a.txt differs between the two packages while
        // b.txt has the same bytes in both. Both manifests hold all four files; the list in
        // `files` alone decides which of them the script installs.
        const auto setup = [&](const QByteArray& version, const QList<QByteArray>& files) {
            QByteArray script = "void main() {\n";
            for (const QByteArray& file : files) script += "  installFile(\"xml.files." + file + ".bin\", \"" + app + "/" + file + ".txt\");\n";
            script += "  createLink(\"" + menu + "\", \"" + app + "/a.txt\");\n"
                      "  writeRegistryString(\"HKEY_CURRENT_USER\\\\Software\\\\Kobold\\\\App\\\\version\", \"" + version + "\");\n"
                      "  saveUninstallData(\"" + app + "/uninstall.dat\");\n}\n";
            return Package(QString::fromLatin1(version), script,
                           "<a bin=\"a of " + version + "\"/><b bin=\"b, the same\"/><c bin=\"c, only 2.0\"/><d bin=\"d, new in 2.1\"/>");
        };
        ASSERT_EQ(Kosp({QStringLiteral("run"), setup("2.0", {"a", "b", "c"})}).exitCode, 0);
        // The change falls between the two runs, so the digest from the first installation has to
        // survive the upgrade for the uninstall to see that c.txt is no longer what was installed.
        if (userChanged) Put(QString::fromUtf8(app + "/c.txt"), "c, the user's");  // a file 2.1 does not write
        ASSERT_EQ(Kosp({QStringLiteral("run"), setup("2.1", {"a", "b", "d"})}).exitCode, 0);
        ASSERT_EQ(Bytes(QString::fromUtf8(app + "/a.txt")), "a of 2.1");
        // This change comes after the upgrade. b.txt was written by both versions with the same
        // bytes, and it still has to be recognised as the user's.
        if (userChanged) Put(QString::fromUtf8(app + "/b.txt"), "b, the user's");

        const KospResult removed = Kosp({QStringLiteral("uninstall"), QString::fromUtf8(app + "/uninstall.dat")});
        EXPECT_EQ(removed.exitCode, 0) << removed.out.toStdString();
        EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(menu)));
        EXPECT_FALSE(QSettings(RegistryFile(), QSettings::IniFormat).contains(QStringLiteral("Software/Kobold/App/version")));
        if (userChanged) {
            // Writes a line the way Listing does, path, space and MD5 of the bytes, so the
            // expected folder can be given by the contents of its files.
            const auto line = [&](const char* name, const QByteArray& bytes) {
                return QString::fromUtf8(app) + QLatin1Char('/') + QLatin1String(name) + QLatin1Char(' ') +
                       QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
            };
            // Listing covers everything, so this also shows that a.txt, d.txt and the record
            // uninstall.dat are gone.
            EXPECT_EQ(Listing(QString::fromUtf8(app)), (QStringList{line("b.txt", "b, the user's"), line("c.txt", "c, the user's")}));
            for (const char* name : {"b.txt", "c.txt"})
                EXPECT_TRUE(removed.out.contains(QStringLiteral("kept: %1/%2 (changed since installation, kept)").arg(QString::fromUtf8(app), QLatin1String(name))))
                    << removed.out.toStdString();
            // Two files, b.txt and c.txt, and the two folders that cannot go while they hold them,
            // App and Programme, make 4.
            EXPECT_EQ(removed.out.count(QStringLiteral("kept: ")), 4) << "the files and their folders, nothing else: " << removed.out.toStdString();
            QDir(root.filePath(QStringLiteral("Programme"))).removeRecursively();
        } else {
            // Programme did not exist before the run either, so removing App alone would not be
            // enough.
            EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("Programme")))) << removed.out.toStdString();
            EXPECT_FALSE(removed.out.contains(QStringLiteral("kept: "))) << removed.out.toStdString();
        }
    }
}

// Version 2.1 drops a file of 2.0 with deleteFile, found out from the
// version the settings hold (read as a number with strToInt). A run that
// fails after the delete puts the file back; one that completes leaves a
// record that no longer names it, and the uninstall is whole.
TEST_F(InstallationLife, AnUpgradeDeletesWhatItNoLongerShips)
{
    const QByteArray app = Base() + "/Programme/App";
    const QByteArray key = "HKEY_CURRENT_USER\\\\Software\\\\Kobold\\\\App\\\\version";
    // `body` is put between reading the old version and writing the new one. The order matters:
    // read after the write, `before` would hold the number of the running version and the
    // condition for the delete could not hold.
    const auto setup = [&](const QByteArray& name, const QByteArray& version, const QByteArray& body) {
        return Package(QString::fromLatin1(name),
                       "void main() {\n  int before;\n  before = strToInt(readRegistryString(\"" + key + "\"), 0);\n" + body +
                           "  installFile(\"xml.files.a.bin\", \"" + app + "/a.txt\");\n"
                           "  writeRegistryString(\"" + key + "\", \"" + version + "\");\n"
                           "  saveUninstallData(\"" + app + "/uninstall.dat\");\n}\n",
                       "<a bin=\"a of " + version + "\"/><b bin=\"b\"/>");
    };
    // With 20 stored, 20 > 0 and 20 < 21 hold and b.txt is deleted. Where no version is stored
    // strToInt gives its default 0, and the delete is skipped.
    const QByteArray drop = "  if (before > 0 && before < 21) deleteFile(\"" + app + "/b.txt\");\n";
    ASSERT_EQ(Kosp({QStringLiteral("run"), setup("v20", "20", "  installFile(\"xml.files.b.bin\", \"" + app + "/b.txt\");\n")}).exitCode, 0);
    ASSERT_TRUE(QFile::exists(QString::fromUtf8(app + "/b.txt")));

    // The manifest has no element `none`, so the script fails after b.txt has been deleted and
    // before the version is written. The stored version is still 20, and the complete run below
    // takes the same branch again.
    const KospResult failed = Kosp({QStringLiteral("run"), setup("v21-broken", "21", drop + "  installFile(\"xml.files.none\", \"" + app + "/x\");\n")});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(Bytes(QString::fromUtf8(app + "/b.txt")), "b") << "the undo put the deleted file back";

    ASSERT_EQ(Kosp({QStringLiteral("run"), setup("v21", "21", drop)}).exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(app + "/b.txt")));
    // The record is searched as raw bytes, so b.txt may not turn up in it in any role.
    EXPECT_FALSE(Bytes(QString::fromUtf8(app + "/uninstall.dat")).contains("b.txt")) << "the record no longer names it";
    const KospResult removed = Kosp({QStringLiteral("uninstall"), QString::fromUtf8(app + "/uninstall.dat")});
    EXPECT_EQ(removed.exitCode, 0) << removed.out.toStdString();
    // Not even a line about a file already missing is wanted, as the record should not know of it.
    EXPECT_FALSE(removed.out.contains(QStringLiteral("b.txt"))) << removed.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("Programme")))) << removed.out.toStdString();

    // The root, a folder and a relative path must each be turned down. deleteFile is the first
    // installer call that changes anything in this script, so the run ends before it installs a
    // file.
    for (const char* refused : {"/", "/etc", "relative.txt"}) {
        const KospResult run = Kosp({QStringLiteral("run"), setup("refused", "22", "  deleteFile(\"" + QByteArray(refused) + "\");\n")});
        EXPECT_EQ(run.exitCode, 1) << refused;
        EXPECT_TRUE((run.out + run.err).contains(QStringLiteral("kann nicht gel"))) << refused << run.out.toStdString();
    }
}

// No journal is dropped while it holds changes nothing else accounts for:
// "no" to the undo after a run-time error leaves a record that kosp
// uninstall takes; "no" to the undo of a killed run at the next start sets
// its journal aside, the question comes again, and "yes" then undoes it.
TEST_F(InstallationLife, ChangesTheUserKeepsAreAccountedFor)
{
    const QByteArray target = Base() + "/Kept";
    QByteArray files;
    for (int i = 1; i <= 3; ++i) files += "  installFile(\"xml.files.f.bin\", \"" + target + "/sub/f" + QByteArray::number(i) + ".txt\");\n";
    // The three files are in place when the missing element `none` stops the script, so the run
    // has something to undo and the question is asked.
    const QString failing = Package(QStringLiteral("failing"), "void main() {\n" + files + "  installFile(\"xml.files.none\", \"" + target + "/x\");\n}\n",
                                    "<f bin=\"f\"/>");
    // The answer is passed on standard input. "n" declines the undo, and the exit code still tells
    // of the run-time error.
    const KospResult declined = Kosp({QStringLiteral("run"), failing}, "n\n");
    EXPECT_EQ(declined.exitCode, 1);
    // The path of the record is known only from the output. \S+ takes it up to the next white
    // space.
    const QRegularExpressionMatch said = QRegularExpression(QStringLiteral("listed in (\\S+)")).match(declined.out);
    ASSERT_TRUE(said.hasMatch()) << declined.out.toStdString();
    EXPECT_TRUE(QFile::exists(QString::fromUtf8(target + "/sub/f3.txt"))) << "kept, as the user chose";
    const KospResult removed = Kosp({QStringLiteral("uninstall"), said.captured(1)});
    EXPECT_EQ(removed.exitCode, 0) << removed.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(target))) << removed.out.toStdString();

    // The long sleep keeps the run alive with its files written and its journal open until it is
    // killed.
    const QString slow = Package(QStringLiteral("slow"), "void main() {\n" + files + "  sleep(100000);\n}\n", "<f bin=\"f\"/>");
    QProcess killed;
    killed.start(QStringLiteral(KOSP_PATH), {QStringLiteral("run"), slow});
    // f3.txt is the last file before the sleep, so once it exists the script has copied
    // everything. The wait ends after 500 times 10 ms, about 5 seconds, and the check below then
    // fails.
    for (int i = 0; i < 500 && !QFileInfo::exists(QString::fromUtf8(target + "/sub/f3.txt")); ++i) QThread::msleep(10);
    // On Unix this sends SIGKILL, which a process cannot catch, so the run has no chance to undo
    // anything or to remove its journal.
    killed.kill();
    killed.waitForFinished(5000);
    ASSERT_TRUE(QFile::exists(QString::fromUtf8(target + "/sub/f3.txt")));
    const QString state = qEnvironmentVariable("XDG_STATE_HOME", QDir::homePath() + QStringLiteral("/.local/state"));
    const QString journals = state + QStringLiteral("/kobold/journals");
    // The name "slow" is used again on purpose. The name of a journal is made from the name and
    // path of the package, as the test of planted links builds it, so this run finds the journal
    // of the killed one although its script is another.
    const QString quick = Package(QStringLiteral("slow"), "void main() {\n  installFile(\"xml.files.f.bin\", \"" + target + "/g.txt\");\n}\n",
                                  "<f bin=\"f\"/>");
    // "n" answers the question about the killed run. Declining does not stop the new run, which
    // installs g.txt and ends with 0.
    const KospResult no = Kosp({QStringLiteral("run"), quick}, "n\n");
    EXPECT_EQ(no.exitCode, 0) << no.out.toStdString() << no.err.toStdString();
    EXPECT_TRUE(QFile::exists(QString::fromUtf8(target + "/sub/f3.txt"))) << "kept, as the user chose";
    // Counts only names that end in a dash and digits, such as slow-x.journal.declined-1, so a
    // file with a further ending is not counted as a second journal.
    const auto setAside = [&] {
        return QDir(journals).entryList({QStringLiteral("slow-*.journal.declined-*")}, QDir::Files).filter(QRegularExpression(QStringLiteral("-\\d+$")));
    };
    EXPECT_EQ(setAside().size(), 1) << "its journal set aside";
    const KospResult yes = Kosp({QStringLiteral("run"), quick}, "y\n");
    EXPECT_EQ(yes.exitCode, 0);
    EXPECT_TRUE(yes.out.contains(QStringLiteral("Undo its changes?"))) << "asked again: " << yes.out.toStdString();
    // Only the folder `sub` of the killed run is checked, because g.txt of the completed runs
    // stays in the target folder.
    EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(target + "/sub"))) << "the killed run undone: " << yes.out.toStdString();
    EXPECT_TRUE(setAside().isEmpty());
}

// The uninstaller a setup leaves beside its record reads its command line as
// kosp uninstall does. Its display is one nobody answers on: a window it
// showed would end it with "the window cannot be shown".
TEST_F(InstallationLife, TheShippedUninstallerTakesTheOptionsOfKospUninstall)
{
    const QByteArray app = Base() + "/App";
    const QString package = Package(QStringLiteral("p"),
                                    "void main() {\n  installFile(\"xml.files.a.bin\", \"" + app + "/a.txt\");\n"
                                    "  writeRegistryString(\"HKEY_CURRENT_USER\\\\Software\\\\Kobold\\\\App\\\\da\", \"1\");\n"
                                    "  saveUninstallData(\"" + app + "/uninstall.dat\");\n}\n",
                                    "<a bin=\"a\"/>");
    ASSERT_EQ(Kosp({QStringLiteral("run"), package}).exitCode, 0);
    const QString uninstaller = QString::fromUtf8(app) + QStringLiteral("/uninstall");
    // The copy keeps the permissions and so can be started. Its name and its place beside
    // uninstall.dat make it the uninstaller: the calls below pass it options but no record.
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOSP_PATH), uninstaller));
    const auto run = [&](const QStringList& args) {
        QProcess p;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4711"));
        p.setProcessEnvironment(environment);
        p.start(uninstaller, args);
        // With its input closed, a question on the console meets the end of the input instead of
        // blocking until the time limit.
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(30000)) << "it never waits for an answer";
        return KospResult{p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()), QString::fromLocal8Bit(p.readAllStandardError())};
    };
    // Taken after the uninstaller was copied in, so the listing includes it and can be compared as
    // it is after the dry run.
    const QStringList before = Listing(QString::fromUtf8(app));
    const QByteArray settings = Bytes(RegistryFile());

    const KospResult help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: uninstall [--dry-run] [--yes]"))) << help.out.toStdString();
    // An unknown option alone, one after --yes, and a file name after --yes. The last two show
    // that --yes does not take effect before the whole line has been read.
    for (const QStringList& wrong : {QStringList{QStringLiteral("--bogus")}, QStringList{QStringLiteral("--yes"), QStringLiteral("-x")},
                                     QStringList{QStringLiteral("--yes"), QStringLiteral("somefile")}}) {
        const KospResult refused = run(wrong);
        EXPECT_EQ(refused.exitCode, 4) << wrong.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(refused.err.contains(QStringLiteral("Usage: uninstall"))) << refused.err.toStdString();
    }
    const KospResult dry = run({QStringLiteral("--dry-run")});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_TRUE(dry.out.contains(QStringLiteral("would remove file: ") + QString::fromUtf8(app) + QStringLiteral("/a.txt"))) << dry.out.toStdString();
    // Covers the refused calls above too, since they ran after `before` was taken.
    EXPECT_EQ(Listing(QString::fromUtf8(app)), before) << "nothing changed";
    EXPECT_EQ(Bytes(RegistryFile()), settings);

    const KospResult yes = run({QStringLiteral("--yes")});
    EXPECT_EQ(yes.exitCode, 0) << yes.out.toStdString() << yes.err.toStdString();
    // The folder also holds the copied uninstaller, so it can be gone only if the running program
    // removed itself as well.
    EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(app))) << "removed without a window";

    EXPECT_EQ(Kosp({QStringLiteral("uninstall"), QStringLiteral("--help")}).exitCode, 0);
    // The wrong option stands last, after valid ones and a record. For the same mistake kosp
    // uninstall ends with 2 where the uninstaller beside the record ends with 4.
    EXPECT_EQ(Kosp({QStringLiteral("uninstall"), QStringLiteral("--yes"), QStringLiteral("--dry-run"), QStringLiteral("x.dat"),
                    QStringLiteral("--bogus")}).exitCode, 2);
}

// The same setup started twice while the first runs: the second never undoes
// the first (it says so and ends with 3, or runs after it); two setups into
// one folder run one after the other, and the record holds both.
TEST_F(InstallationLife, SetupsStartedAtOnceNeverUndoOrMixEachOther)
{
    const QByteArray target = Base() + "/T";
    // The pause after each file stretches the run so that two of them overlap: 60 files take at
    // least 60 times 15 ms, 900 ms. Each setup writes to its own subfolder but saves to the same
    // uninstall.dat.
    const auto copier = [&](const QString& name, const QByteArray& sub, int files) {
        return Package(name,
                       "void main() {\n  int i;\n  for (i = 1; i <= " + QByteArray::number(files) + "; i++) {\n"
                       "    installFile(\"xml.files.f.bin\", \"" + target + "/" + sub + "/f\" + inttostr(i) + \".txt\");\n    sleep(15);\n  }\n"
                       "  saveUninstallData(\"" + target + "/uninstall.dat\");\n}\n",
                       "<f bin=\"" + sub + "\"/>");
    };
    const QString same = copier(QStringLiteral("same"), "same", 60);
    const QString other = copier(QStringLiteral("other"), "other", 20);
    // All three distances are far below the 900 ms the first run needs, so the second starts while
    // the first is starting up or copying.
    for (const int apartMs : {0, 50, 100}) {
        SCOPED_TRACE(apartMs);
        QProcess first, second;
        first.start(QStringLiteral(KOSP_PATH), {QStringLiteral("run"), QStringLiteral("--unattended"), same});
        QThread::msleep(static_cast<unsigned long>(apartMs));
        second.start(QStringLiteral(KOSP_PATH), {QStringLiteral("run"), QStringLiteral("--unattended"), same});
        first.closeWriteChannel();
        second.closeWriteChannel();
        ASSERT_TRUE(first.waitForFinished(60000) && second.waitForFinished(60000));
        // As a set, two equal codes become one element. {0} means both ran, one after the other,
        // and {0, 3} that one was turned away. {3} fails, since one of the two has to complete.
        const std::set<int> codes{first.exitCode(), second.exitCode()};
        EXPECT_TRUE(codes == std::set<int>{0} || codes == (std::set<int>{0, 3})) << first.exitCode() << " " << second.exitCode();
        const QByteArray said = first.readAllStandardError() + second.readAllStandardError();
        if (codes.contains(3)) EXPECT_TRUE(said.contains("another run of this script")) << said.toStdString();
        // Whichever way it went, all 60 files have to be there: an undo of the other's run would
        // leave fewer.
        EXPECT_EQ(QDir(QString::fromUtf8(target + "/same")).entryList(QDir::Files).size(), 60) << said.toStdString();
        // Uninstalling inside the loop gives the next round an empty target, and shows that the
        // record is usable after either outcome.
        const KospResult removed = Kosp({QStringLiteral("uninstall"), QString::fromUtf8(target + "/uninstall.dat")});
        EXPECT_EQ(removed.exitCode, 0) << removed.out.toStdString();
        EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(target))) << removed.out.toStdString();
    }

    QProcess first, second;
    first.start(QStringLiteral(KOSP_PATH), {QStringLiteral("run"), QStringLiteral("--unattended"), same});
    first.closeWriteChannel();
    // The second starts once the first is changing the system: from then on it holds the changes lock.
    for (int i = 0; i < 1000 && !QFileInfo::exists(QString::fromUtf8(target + "/same/f1.txt")); ++i) QThread::msleep(10);
    second.start(QStringLiteral(KOSP_PATH), {QStringLiteral("run"), QStringLiteral("--unattended"), other});
    second.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(60000) && second.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(second.exitCode(), 0);
    // The notice is in German and says that the run is waiting. Without it, two clean exit codes
    // could also come from runs that merely happened not to meet.
    EXPECT_TRUE(second.readAllStandardError().contains("es wird gewartet")) << "the second waited for the first";
    const QByteArray record = Bytes(QString::fromUtf8(target + "/uninstall.dat"));
    // The last file of each setup stands for the whole of it. The second saves to the file the
    // first has already written, so it must take over the entries found there rather than replace
    // them.
    EXPECT_TRUE(record.contains(target + "/same/f60.txt") && record.contains(target + "/other/f20.txt")) << record.toStdString();
    const KospResult removed = Kosp({QStringLiteral("uninstall"), QString::fromUtf8(target + "/uninstall.dat")});
    EXPECT_EQ(removed.exitCode, 0) << removed.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(target))) << removed.out.toStdString();
}

// The package is replaced by another while the run copies from it: the run
// reads on from the package it opened, so every file and its digest in the
// record come from one package, and the uninstall finds them all unchanged.
TEST_F(InstallationLife, APackageReplacedDuringTheCopyIsNotMixedIn)
{
    const QByteArray target = Base() + "/T";
    // The packages differ only in the byte that fills the file, so one read from the wrong package
    // shows at once. 40 pauses of 10 ms keep the run going for at least 400 ms.
    const auto package = [&](const QString& name, char fill) {
        return Package(name,
                       "void main() {\n  int i;\n  for (i = 1; i <= 40; i++) {\n"
                       "    installFile(\"xml.files.f.bin\", \"" + target + "/f\" + inttostr(i) + \".bin\");\n    sleep(10);\n  }\n"
                       "  saveUninstallData(\"" + target + "/uninstall.dat\");\n}\n",
                       "<f bin=\"" + QByteArray(3000, fill) + "\"/>");
    };
    const QString first = package(QStringLiteral("first"), 'a'), second = package(QStringLiteral("second"), 'b');
    QProcess run;
    run.start(QStringLiteral(KOSP_PATH), {QStringLiteral("run"), QStringLiteral("--unattended"), first});
    run.closeWriteChannel();
    // Waits for the fifth file, so that some are copied before the exchange and up to 35 come
    // after it.
    for (int i = 0; i < 400 && !QFileInfo::exists(QString::fromUtf8(target + "/f5.bin")); ++i) QThread::msleep(10);
    // rename puts the second package in the place of the first in one step, and a process that has
    // the old file open keeps reading the old one. QFile::rename would not do, as it refuses a
    // target that exists.
    ASSERT_EQ(::rename(QFile::encodeName(second).constData(), QFile::encodeName(first).constData()), 0);
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    for (int i = 1; i <= 40; ++i) EXPECT_EQ(Bytes(QString::fromUtf8(target) + QStringLiteral("/f%1.bin").arg(i)), QByteArray(3000, 'a')) << i;
    // The uninstall keeps files whose bytes do not match the record, so an empty target also
    // proves that the digests were taken from the first package.
    const KospResult removed = Kosp({QStringLiteral("uninstall"), QString::fromUtf8(target + "/uninstall.dat")});
    EXPECT_EQ(removed.exitCode, 0) << removed.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(target))) << removed.out.toStdString();
}

// After a run-time error the undo is offered only when the run changed something.
TEST_F(InstallationLife, TheUndoIsOfferedOnlyWhenThereIsSomethingToUndo)
{
    for (const bool changed : {false, true}) {
        // Both scripts fail at the same division by zero; the one installed file is all that sets
        // them apart.
        const QByteArray change = changed ? "  installFile(\"xml.files.f.bin\", \"" + Base() + "/T/f.bin\");\n" : QByteArray();
        const QString package = Package(changed ? QStringLiteral("changes") : QStringLiteral("nothing"),
                                        "void main() {\n  int x;\n" + change + "  x = 1 / 0;\n}\n", "<f bin=\"f\"/>");
        // No answer is passed to the question. The run counts that as consent, which is why f.bin
        // has to be gone in both rounds.
        const KospResult run = Kosp({QStringLiteral("run"), package});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out.contains(QStringLiteral("Undo its changes?")), changed) << run.out.toStdString();
        EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("T/f.bin")))) << "no answer undoes it";
    }
}

// Ctrl+C stops a run even inside a loop that calls no installer function,
// and what the run made is undone.
TEST_F(InstallationLife, CtrlCStopsAnEndlessLoopAndUndoesTheRun)
{
    const QByteArray target = Base() + "/T";
    const QString package = Package(QStringLiteral("endless"),
                                    "void main() {\n  int i;\n  installFile(\"xml.files.f.bin\", \"" + target + "/f.bin\");\n"
                                    "  while (1 == 1) { i = i + 1; }\n}\n",
                                    "<f bin=\"f\"/>");
    QProcess run;
    run.start(QStringLiteral(KOSP_PATH), {QStringLiteral("run"), package});
    // f.bin is written right before the loop, so its appearance means that the script is under way
    // and has something to undo. A signal sent earlier could meet a program that is still
    // starting.
    for (int i = 0; i < 500 && !QFileInfo::exists(QString::fromUtf8(target + "/f.bin")); ++i) QThread::msleep(10);
    ASSERT_TRUE(QFileInfo::exists(QString::fromUtf8(target + "/f.bin")));
    ::kill(static_cast<pid_t>(run.processId()), SIGINT);
    ASSERT_TRUE(run.waitForFinished(30000)) << "it stops";
    // The program has to end by itself after the signal. Had SIGINT killed it, this would be
    // CrashExit and no undo would have run.
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 2) << run.readAllStandardError().toStdString();
    EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(target))) << "undone";
    // The pattern takes any journal that ends in .journal, not only the one of this package, so
    // one left by another run would fail the check too. Journals set aside after a "no" have a
    // longer ending and are not counted.
    EXPECT_TRUE(QDir(QDir::homePath() + QStringLiteral("/.local/state/kobold/journals")).entryList({QStringLiteral("*.journal")}).isEmpty());
}

// Links planted where the installer keeps its own files: each is refused
// with a message, and what it points at stays as it was.
TEST_F(InstallationLife, LinksPlantedWhereTheInstallerKeepsItsFilesAreRefused)
{
    const QByteArray app = Base() + "/App";
    const QString package = Package(QStringLiteral("links"),
                                    "void main() {\n  installFile(\"xml.files.a.bin\", \"" + app + "/a.txt\");\n"
                                    "  createLink(\"" + app + "/App.desktop\", \"" + app + "/a.txt\");\n"
                                    "  saveUninstallData(\"" + app + "/uninstall.dat\");\n}\n",
                                    "<a bin=\"new\"/>");
    // The link has to lie there before the run, so the test works out the journal's name itself:
    // the name of the package, a dash and the first 16 hex digits of the SHA-256 of its path. A
    // change to how the installer names journals has to be made here too.
    const QString state = QDir::homePath() + QStringLiteral("/.local/state/kobold/journals/links-") +
                          QString::fromLatin1(QCryptographicHash::hash(QFile::encodeName(package), QCryptographicHash::Sha256).toHex().left(16)) +
                          QStringLiteral(".journal");
    const QString dataKept = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/kobold/kept");
    const QString victims = root.filePath(QStringLiteral("victims"));
    struct Case {
        const char* what;
        QString at;
        bool folder;        // the link leads to the folder of victims, else to one victim file
        bool userFile;      // the user had a.txt before (so a copy of it is kept)
        const char* said;   // in the run's output
    };
    // Both cases about folders of copies set userFile, because without an a.txt to replace there
    // would be nothing to copy into them.
    const std::vector<Case> cases = {
        {"the journal", state, false, false, "cannot be undone"},
        {"the journal's kept folder", state + QStringLiteral(".kept"), true, true, "cannot be undone"},
        {"the record", QString::fromUtf8(app + "/uninstall.dat"), false, false, "a link lies where this file belongs"},
        {"the menu entry", QString::fromUtf8(app + "/App.desktop"), false, false, "a link lies where this file belongs"},
        {"the folder of copies kept for the uninstall", dataKept, true, true, "is a link, which is not followed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one package and one target, so each starts by clearing what the one
        // before installed. Otherwise an a.txt left over would look like a file the user had.
        QDir(QString::fromUtf8(app)).removeRecursively();
        QDir(victims).removeRecursively();
        Put(victims + QStringLiteral("/1"), "the user's first");
        Put(victims + QStringLiteral("/victim.txt"), "the user's own");
        if (c.userFile) Put(QString::fromUtf8(app + "/a.txt"), "the user's a");
        QDir(c.at).removeRecursively();  // the folder an earlier case made
        // A link can only be made in a folder that exists, and the App folder has just been
        // removed for the cases that plant one there.
        QDir().mkpath(QFileInfo(c.at).absolutePath());
        ASSERT_TRUE(QFile::link(c.folder ? victims : victims + QStringLiteral("/victim.txt"), c.at));
        const QStringList before = Listing(victims);
        const KospResult run = Kosp({QStringLiteral("run"), QStringLiteral("--unattended"), package});
        EXPECT_TRUE((run.out + run.err).contains(QString::fromLatin1(c.said))) << (run.out + run.err).toStdString();
        // The listing has names and digests, so a file that is changed, added or deleted in the
        // folder of victims shows up.
        EXPECT_EQ(Listing(victims), before) << "nothing written through the link, nothing emptied";
        // Replacing the link by a file of the installer's own would leave the victims alone too,
        // so that is ruled out separately.
        EXPECT_TRUE(QFileInfo(c.at).isSymLink()) << "the link itself stays";
        // Removes the link and not what it points at. Left in place, the journal's link would
        // still be refused in the cases after it and hide what they test.
        QFile::remove(c.at);
    }
}

}  // namespace installation_life_test
