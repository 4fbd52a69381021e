// The game as a distribution installs it: into a prefix with cmake's install
// rules, and as a Debian package.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "game/settings/Settings.h"
#include "platform/Registry.h"
#include "tests/support/ScreenGrab.h"

using namespace klunker;
using namespace klunker::test;

namespace {

const QString BuildDir = QStringLiteral(BUILD_DIR);
const QStringList AppIds{QStringLiteral("de.kobold_software.klunker"), QStringLiteral("de.kobold_software.klunker_premium")};
const QString PremiumTitle = QStringLiteral("Klunker 1.22    ||| Premium Edition |||");

// The exit code stays -1 unless the program ended normally, so comparing with an expected code
// also catches crashes and timeouts.
struct Ran {
    int exitCode = -1;
    QString out, err;
};

// Runs a program without a shell and collects both of its streams. Arguments go over as they are,
// so paths need no quoting.
Ran RunProgram(const QString& program, const QStringList& args, int timeoutMs = 120000)
{
    QProcess p;
    p.start(program, args);
    // False after a timeout, but also when the program could not be started at all, for instance
    // because a tool is not installed. Both end as -1 with the message in err.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        // Waits for the killed process to be gone before the QProcess is destroyed.
        p.waitForFinished();
        return {-1, {}, program + QStringLiteral(" did not finish")};
    }
    // After a crash exitCode() means nothing, so -1 takes its place.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

std::string Said(const Ran& ran) { return (ran.out + ran.err).toStdString(); }

// Only the text is handed back; whether the read succeeded is not passed on.
std::string ReadRegistry(const std::string& key, const std::string& name)
{
    std::string value;
    kobold::platform::Registry::ReadString(kobold::platform::RegistryRoot::CurrentUser, key, name, value);
    return value;
}

// One installation into a temporary prefix, shared by the tests of the prefix.
class InstalledPrefix : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The outcome is stored rather than asserted
    // here, and SetUp checks it for each test.
    static void SetUpTestSuite()
    {
        // Held by pointer so that TearDownTestSuite decides when the folder goes: deleting the
        // QTemporaryDir removes the whole installation from the disk.
        root_ = new QTemporaryDir;
        prefix_ = root_->path() + QStringLiteral("/usr");
        installed_ = RunProgram(QStringLiteral(CMAKE_COMMAND), {QStringLiteral("--install"), BuildDir, QStringLiteral("--prefix"), prefix_});
    }
    static void TearDownTestSuite() { delete root_; }
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so a failed install is
    // reported with cmake's output instead of as many missing files.
    void SetUp() override { ASSERT_EQ(installed_.exitCode, 0) << Said(installed_); }

    // Takes a path relative to the prefix, without a leading slash.
    static QString In(const QString& path) { return prefix_ + QLatin1Char('/') + path; }

    // Static because GoogleTest makes a new fixture object for each test, while the installation
    // has to last for the whole suite.
    static inline QTemporaryDir* root_ = nullptr;
    static inline QString prefix_;
    static inline Ran installed_;
};

TEST_F(InstalledPrefix, DesktopEntriesMetainfoIconsAndManuals)
{
    for (const QString& id : AppIds) {
        const QString entry = In(QStringLiteral("share/applications/%1.desktop").arg(id));
        const Ran desktop = RunProgram(QStringLiteral("desktop-file-validate"), {entry});
        EXPECT_EQ(desktop.exitCode, 0) << Said(desktop);
        // The validator also prints warnings and hints while still exiting with 0, so its output
        // has to be empty too.
        EXPECT_TRUE(desktop.out.isEmpty()) << Said(desktop);
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const char* key : {"Name[de]=", "GenericName=", "GenericName[de]=", "Comment=", "Comment[de]=", "Keywords=",
                                "Categories=Game;LogicGame;"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(key))) << id.toStdString() << " lacks " << key;
        // Ties the entry to the icon files checked below, which carry the same id as their name.
        EXPECT_TRUE(text.contains(QStringLiteral("Icon=") + id));

        // With --no-net the validator does not try to reach the addresses named in the metainfo,
        // so the result does not depend on a connection.
        const Ran meta = RunProgram(QStringLiteral("appstreamcli"),
                             {QStringLiteral("validate"), QStringLiteral("--no-net"),
                              In(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id))});
        EXPECT_EQ(meta.exitCode, 0) << Said(meta);

        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            // The first arg() fills both places of %1 and the second fills %2: size 48 gives
            // 48x48/apps/ followed by the id.
            const QImage icon(In(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id)));
            // A missing or unreadable file gives a null image whose size is 0 x 0, so this check
            // also covers the icon's presence.
            EXPECT_EQ(icon.size(), QSize(size, size)) << id.toStdString() << " at " << size;
            EXPECT_TRUE(icon.hasAlphaChannel());
        }
        QFile svg(In(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(id)));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << id.toStdString();
        EXPECT_TRUE(svg.readAll().contains("<svg"));
    }
    for (const char* page : {"man6/klunker.6.gz", "man6/klunker-premium.6.gz", "man1/installer.1.gz", "man1/kosp.1.gz",
                             "man7/kosp-functions.7.gz"}) {
        // -l takes the page as a file instead of searching the manual path, and --warnings sends
        // formatting complaints to the error stream, which must stay empty.
        const Ran man = RunProgram(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"),
                                                    In(QStringLiteral("share/man/") + QString::fromLatin1(page))});
        EXPECT_EQ(man.exitCode, 0) << page << Said(man);
        EXPECT_TRUE(man.out.contains(QStringLiteral("NAME"))) << page;
        EXPECT_TRUE(man.err.isEmpty()) << page << ": " << man.err.toStdString();
    }
}

// What a menu starts: the entry's Exec, found on a PATH that holds the prefix.
TEST_F(InstalledPrefix, TheProgramsAndTheMenuEntriesStart)
{
    for (const QString& id : AppIds) {
        QFile file(In(QStringLiteral("share/applications/%1.desktop").arg(id)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // MultilineOption lets ^ match at the start of any line. The capture ends at the first
        // blank, so arguments after the program name are left out.
        const auto exec = QRegularExpression(QStringLiteral("^Exec=(\\S+)"), QRegularExpression::MultilineOption)
                              .match(QString::fromUtf8(file.readAll()));
        ASSERT_TRUE(exec.hasMatch());
        // Looks in the prefix's bin folder instead of the PATH of the test run, so a copy
        // installed on the system cannot stand in for the one under test.
        const QString program = QStandardPaths::findExecutable(exec.captured(1), {In(QStringLiteral("bin"))});
        ASSERT_FALSE(program.isEmpty()) << exec.captured(1).toStdString();
        const Ran version = RunProgram(program, {QStringLiteral("--version")}, 10000);
        // The program has to announce itself under the very name the menu entry uses, followed by
        // the version and a single line end.
        EXPECT_EQ(version.out, exec.captured(1) + QStringLiteral(" 1.22\n")) << Said(version);
    }
    EXPECT_EQ(RunProgram(In(QStringLiteral("bin/kosp")), {}).exitCode, 2) << "kosp runs and asks for a command";
}

// The programs search only the system's folders for their libraries, built as
// the setup ships them and installed: an empty entry of a search path stands
// for the folder the program was started in, whatever library lies there.
TEST_F(InstalledPrefix, NoProgramCarriesALibrarySearchPath)
{
    const QString built = BuildDir + QStringLiteral("/bin/");
    // Both the installed files and those in the build folder are looked at, because cmake's
    // install step can change a search path that the build has put in.
    QStringList programs{In(QStringLiteral("bin/klunker")), In(QStringLiteral("bin/kosp")), In(QStringLiteral("lib/kobold/installer")),
                         In(QStringLiteral("lib/klunker/klunker-sound.so"))};
    for (const char* name : {"klunker", "klunker-premium", "kosp", "installer", "klunker-sound.so"})
        programs << built + QString::fromLatin1(name);
    for (const QString& program : programs) {
        const Ran dynamic = RunProgram(QStringLiteral("readelf"), {QStringLiteral("--dynamic"), program});
        // Has to stop here on failure: with no output from readelf, the check below for absent
        // entries would pass without having looked at anything.
        ASSERT_EQ(dynamic.exitCode, 0) << Said(dynamic);
        // Both tags need their own search, since RUNPATH does not contain the text RPATH.
        EXPECT_FALSE(dynamic.out.contains(QStringLiteral("RPATH")) || dynamic.out.contains(QStringLiteral("RUNPATH")))
            << program.toStdString() << "\n" << Said(dynamic);
    }
}

// An author with only the installed files makes a setup of a package and it runs.
TEST_F(InstalledPrefix, KospMakesASetupBesideAPackageFromTheInstalledInstaller)
{
    // The installer lies in lib/kobold and not among the commands, so kosp has to find it there by
    // itself.
    EXPECT_FALSE(QFileInfo::exists(In(QStringLiteral("bin/installer"))));
    QTemporaryDir work;
    // Writes a file into the work folder. It is closed when the lambda returns, so its text is on
    // disk before kosp reads it. An ASSERT in here leaves only the lambda.
    const auto write = [&](const char* name, const QByteArray& text) {
        QFile file(work.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // The script's one effect is a registry value, which is read back further down as proof that
    // it ran. The last part of the path, ran, is the value's name and the rest its key.
    write("hello.ks", "void main() {\n  writeRegistryString(\"HKEY_CURRENT_USER\\Software\\Kobold\\Hallo\\ran\", \"yes\");\n}\n");
    write("manifest.xml", "<xml><program text-file=\"hello.ks\"/></xml>\n");
    const QString dist = work.filePath(QStringLiteral("dist"));
    QDir().mkpath(dist);
    const Ran built = RunProgram(In(QStringLiteral("bin/kosp")), {QStringLiteral("build"), work.filePath(QStringLiteral("manifest.xml")),
                                                                 QStringLiteral("-o"), dist + QStringLiteral("/hello.kosp"),
                                                                 QStringLiteral("--setup")});
    ASSERT_EQ(built.exitCode, 0) << Said(built);
    // The setup takes the package's name without .kosp and lies beside it: hello next to
    // hello.kosp.
    ASSERT_TRUE(QFileInfo(dist + QStringLiteral("/hello")).isExecutable());
    const Ran setup = RunProgram(dist + QStringLiteral("/hello"), {}, 30000);
    EXPECT_EQ(setup.exitCode, 0) << Said(setup);
    EXPECT_EQ(ReadRegistry("\\Software\\Kobold\\Hallo", "ran"), "yes") << "the package's script ran";
    // The same manifest as before, so the only difference that can make this build fail is the dot
    // in the output name.
    const Ran dotted = RunProgram(In(QStringLiteral("bin/kosp")), {QStringLiteral("build"), work.filePath(QStringLiteral("manifest.xml")),
                                                                  QStringLiteral("-o"), dist + QStringLiteral("/a.b.kosp"),
                                                                  QStringLiteral("--setup")});
    EXPECT_EQ(dotted.exitCode, 1) << "a setup named a.b would look for a.kosp";
    EXPECT_TRUE(dotted.err.contains(QStringLiteral("NAME.kosp"))) << Said(dotted);
}

// Asks the sound server up to 50 times, with 100 ms between tries, so it waits at least 5 seconds
// before giving up. Any stream on that server counts, not only the game's.
bool SoundPlays()
{
    for (int i = 0; i < 50; ++i) {
        if (!RunCommand(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")})
                 .trimmed()
                 .isEmpty())
            return true;
        QTest::qWait(100);
    }
    return false;
}

// Started from the prefix for real: its sounds and help come from
// share/klunker, and its hall of fame goes to the user's data folder.
TEST_F(InstalledPrefix, TheInstalledGameFindsItsFilesAndKeepsItsHallOfFameWithTheUser)
{
    WriteSetting("sprache", "1");
    // If an ASSERT below ends the test early, the destructor of QProcess kills the game that is
    // still running.
    QProcess game;
    game.start(In(QStringLiteral("bin/klunker-premium")), {QStringLiteral("--seed"), QStringLiteral("5")});
    const QString window = WaitForWindow(PremiumTitle, 20000);
    ASSERT_FALSE(window.isEmpty());
    // Keys are sent only after the greeting has gone, so that they reach the game window.
    ASSERT_TRUE(WaitForGreetingToPass(QStringLiteral("klunker-premium"))) << "the splash goes by itself";
    KeysTo(window, {QStringLiteral("F2"), QStringLiteral("w")});
    // Has to follow the key at once: the stream is listed only while the server knows it, and a
    // short sound is soon over.
    EXPECT_TRUE(SoundPlays()) << "the push sound was found and played";
    KeysTo(window, {QStringLiteral("F1")});
    EXPECT_FALSE(WaitForWindow(QStringLiteral("Klunker \u2013 Hilfe"), 10000).isEmpty()) << "the help pages were found";
    KeysTo(window, {QStringLiteral("alt+F4")});
    const QString question = WaitForWindow(QStringLiteral("Frage"), 10000);
    ASSERT_FALSE(question.isEmpty()) << "a game runs: the close asks";
    KeysTo(question, {QStringLiteral("Return")});
    // Ended as an abort ends it: the push's points are offered to the empty hall of fame.
    const QString name = WaitForWindow(QStringLiteral("Spielername"), 10000);
    ASSERT_FALSE(name.isEmpty()) << "the running game's score is offered";
    // Selects the name already in the field first, so that P replaces it instead of being added to
    // it.
    KeysTo(name, {QStringLiteral("ctrl+a"), QStringLiteral("P"), QStringLiteral("Return")});
    const QString hall = WaitForWindow(QStringLiteral("Bestenliste"), 10000);
    ASSERT_FALSE(hall.isEmpty());
    KeysTo(hall, {QStringLiteral("Escape")});
    // waitForFinished returns false for a process that has already ended, so the state is asked
    // first.
    ASSERT_TRUE(game.state() == QProcess::NotRunning || game.waitForFinished(10000)) << "the game ended";
    EXPECT_EQ(game.exitCode(), 0);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Checked under the user's data folder, and below for absence in the prefix: an installed
    // program folder is normally not writable for the user.
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("/klunker-premium/highscore.dat"))) << "the edition's own";
    EXPECT_FALSE(QFile::exists(In(QStringLiteral("bin/highscore.dat")))) << "the program folder stays untouched";
}

// Needs no installed prefix: cpack builds the package from the build folder, hence a plain TEST
// outside the fixture.
TEST(DebianPackage, HoldsEverythingNamesItsQtLibrariesAndPassesLintian)
{
    QTemporaryDir out;
    // -B sends the package to the temporary folder, so the build folder does not collect packages
    // and exactly one can be found below. Packing gets 300 seconds instead of the usual 120.
    const Ran cpack = RunProgram(QStringLiteral(CPACK_COMMAND), {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                                                          BuildDir + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"), out.path()},
                          300000);
    ASSERT_EQ(cpack.exitCode, 0) << Said(cpack);
    const QStringList debs = QDir(out.path()).entryList({QStringLiteral("klunker_*.deb")});
    ASSERT_EQ(debs.size(), 1);
    const QString deb = out.path() + QLatin1Char('/') + debs.first();

    // The listing has one entry per line with the path at its end. Searching with the line end
    // included keeps ./usr/bin/klunker from being satisfied by ./usr/bin/klunker-premium.
    const QString files = RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb}).out;
    EXPECT_FALSE(files.contains(QStringLiteral("./usr/bin/installer\n"))) << "a stub, not a program of the search path";
    for (const char* path : {"./usr/bin/klunker", "./usr/bin/klunker-premium", "./usr/lib/kobold/installer", "./usr/bin/kosp",
                             "./usr/lib/klunker/klunker-sound.so",
                             "./usr/share/klunker/sounds/stein.wav", "./usr/share/klunker/help/klunker/hauptue.html",
                             "./usr/share/klunker/kobold-produkte.pdf",
                             "./usr/share/applications/de.kobold_software.klunker_premium.desktop",
                             "./usr/share/metainfo/de.kobold_software.klunker.metainfo.xml",
                             "./usr/share/icons/hicolor/48x48/apps/de.kobold_software.klunker.png",
                             "./usr/share/man/man6/klunker.6.gz", "./usr/share/doc/klunker/copyright",
                             "./usr/share/man/man7/kosp-functions.7.gz", "./usr/share/doc/klunker/script-language.md"})
        EXPECT_TRUE(files.contains(QString::fromLatin1(path) + QLatin1Char('\n'))) << path;

    // Only part of each name is looked for, so a package name with a suffix, such as
    // libqt6core6t64, counts as well.
    const QString depends = RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends")}).out;
    for (const char* library : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6multimedia6"})
        EXPECT_TRUE(depends.contains(QString::fromLatin1(library))) << depends.toStdString();

    // Warnings are allowed; only errors make lintian exit with a failure.
    const Ran lintian = RunProgram(QStringLiteral("lintian"), {QStringLiteral("--fail-on"), QStringLiteral("error"), deb}, 300000);
    EXPECT_EQ(lintian.exitCode, 0) << Said(lintian);
    EXPECT_FALSE(lintian.out.contains(QStringLiteral("E: "))) << Said(lintian);
}

}  // namespace
