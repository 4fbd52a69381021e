// kosp uninstall on installations made by a script run with kosp run, and on
// records that ask for more than an installation made.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/tools/KospProcess.h"

namespace {

using Result = KospResult;

// Drives the kosp program as a separate process: a test writes a script and a manifest, builds
// them into a package, runs it, then uninstalls by the record the run saved. The checks compare
// exit codes and printed lines with what is left on disk and in the settings file. Files live in
// the fixture's temporary folder, while settings go to an ini file below KOBOLD_REGISTRY_DIR,
// which the tests and kosp have to share. A successful uninstall takes the record along with the
// installation, so dry runs and refused runs must come before the real one.
class Uninstalling : public ::testing::Test {
protected:
    // Replaces the content if the file exists, which lets a test rewrite the same script for a
    // second build. The path is returned so a call can stand inside a Kosp argument list. The
    // check is an EXPECT because gtest's ASSERT macros work only in functions returning void.
    QString Write(const QString& path, const QByteArray& bytes)
    {
        // QFile does not create missing parent folders, so open would fail for a path such as
        // src/setup.ks in a fresh root.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Installs two files three folders deep, a shortcut, a setting, and saves the record.
    QString Install()
    {
        // Scripts and records are written as raw bytes, so the root path is put into them as
        // UTF-8.
        const QByteArray base = root.path().toUtf8();
        const QString package = root.filePath(QStringLiteral("p.kosp"));
        // The second target is spelled with backslashes on purpose: the script has to reach the
        // same Klunker folder either way, or a leftover would show when the root is listed after
        // the uninstall. The record is also entered under dateien before it is saved, so it names
        // itself among the files to remove.
        Write(root.filePath(QStringLiteral("src/setup.ks")), "void main() {\n"
              "  installFile(\"xml.files.a.bin\", \"" + base + "/Spiele/Klunker/bin/klunker\");\n"
              "  installFile(\"xml.files.a.bin\", \"" + base + "\\Spiele\\Klunker\\liesmich.txt\");\n"
              "  createLink(\"" + base + "/Menü/Klunker.desktop\", \"" + base + "/Spiele/Klunker/bin/klunker\");\n"
              "  writeRegistryString(\"HKEY_CURRENT_USER\\Software\\Kobold-Software\\Klunker\\sprache\", \"1\");\n"
              "  addToUninstallData(\"dateien\", \"" + base + "/Spiele/Klunker/uninstall.dat\");\n"
              "  saveUninstallData(\"" + base + "/Spiele/Klunker/uninstall.dat\");\n}\n");
        // The script reaches this content as xml.files.a.bin, following the element names down to
        // the attribute. Both installed files get the same bytes.
        Write(root.filePath(QStringLiteral("src/manifest.xml")),
              "<xml><program text-file=\"setup.ks\"/><files><a bin=\"#!/bin/sh\"/></files></xml>");
        EXPECT_EQ(Kosp({QStringLiteral("build"), root.filePath(QStringLiteral("src/manifest.xml")), QStringLiteral("-o"), package}).exitCode, 0);
        // A failed build or run does not stop this helper, and the record's path is returned
        // regardless. Callers that depend on the installation assert on its files afterwards.
        const Result run = Kosp({QStringLiteral("run"), package});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return root.filePath(QStringLiteral("Spiele/Klunker/uninstall.dat"));
    }
    // The root key names the ini file and the rest of the registry path becomes the QSettings key,
    // with slashes for backslashes. HKEY_CURRENT_USER\Software\Kobold-Software\Klunker\sprache is
    // thus looked up in HKEY_CURRENT_USER.ini as Software/Kobold-Software/Klunker/sprache.
    bool SettingThere()
    {
        QSettings store(qEnvironmentVariable("KOBOLD_REGISTRY_DIR") + QStringLiteral("/HKEY_CURRENT_USER.ini"), QSettings::IniFormat);
        return store.contains(QStringLiteral("Software/Kobold-Software/Klunker/sprache"));
    }
    // gtest builds a new fixture for each test, so each one starts with an empty root, and the
    // folder is deleted with its content when the fixture goes.
    QTemporaryDir root;
};

// Uninstalls the same record three times: dry, dry again with a foreign file present, then for
// real. The first two must leave the record and files in place for the last.
TEST_F(Uninstalling, ADryRunSaysEverythingAndTouchesNothingTheRealRunRemovesIt)
{
    const QString record = Install();
    // Without these two preconditions the later checks that things are gone would also pass if
    // nothing had been installed.
    ASSERT_TRUE(QFile::exists(root.filePath(QStringLiteral("Spiele/Klunker/bin/klunker"))));
    ASSERT_TRUE(SettingThere());
    // Options before or after the file.
    const Result dry = Kosp({QStringLiteral("uninstall"), record, QStringLiteral("--dry-run")});
    EXPECT_EQ(dry.exitCode, 0) << dry.out.toStdString();
    // The newline belongs to the expected text: it pins the end of the line, so a reason added
    // after the path would fail the check.
    EXPECT_TRUE(dry.out.contains(QStringLiteral("would remove file: ") + root.path() + QStringLiteral("/Spiele/Klunker/bin/klunker\n")));
    // Unescaped, the printed key has two backslashes after the root key and single ones further
    // down.
    EXPECT_TRUE(dry.out.contains(QStringLiteral("would remove key: HKEY_CURRENT_USER\\\\Software\\Kobold-Software\\Klunker")));
    EXPECT_TRUE(QFile::exists(root.filePath(QStringLiteral("Spiele/Klunker/bin/klunker"))));

    // A file the user put into the installation keeps its folder.
    Write(root.filePath(QStringLiteral("Spiele/Klunker/bin/eigenes.txt")), "mine");
    const Result kept = Kosp({QStringLiteral("uninstall"), QStringLiteral("--dry-run"), record});
    EXPECT_EQ(kept.exitCode, 0) << "keeping what is not ours is no failure";
    // The foreign file lies in Spiele/Klunker/bin, yet the outermost folder Spiele/ is reported as
    // well, because no folder above a kept file can go.
    EXPECT_TRUE(kept.out.contains(QStringLiteral("kept: ") + root.path() + QStringLiteral("/Spiele/ (holds files the installation did not make)")))
        << kept.out.toStdString();
    // The real run below is expected to remove Spiele whole, which this file would prevent.
    QFile::remove(root.filePath(QStringLiteral("Spiele/Klunker/bin/eigenes.txt")));

    const Result real = Kosp({QStringLiteral("uninstall"), record});
    EXPECT_EQ(real.exitCode, 0) << real.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("Spiele"))));
    // The folder was made just to hold the shortcut, so it has to go with it. The escape is the
    // same ü the script spells out in UTF-8.
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("Men\u00fc"))));
    EXPECT_FALSE(SettingThere());
    // Hidden entries are listed too, so a dot file left behind by the run or the uninstall would
    // fail the comparison.
    QStringList left = QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, (QStringList{"p.kosp", "src"})) << "nothing else touched";
}

// Two packages install into the same App folder and save to the same record, then one uninstall
// has to undo both.
TEST_F(Uninstalling, AChangedFileIsKeptAndNamedTheRecordAndUninstallerGoWithTheirFolder)
{
    const QByteArray base = root.path().toUtf8();
    // The first run installs an optional file, the second one does not: the record keeps both runs' files.
    for (const bool optional : {true, false}) {
        const QString package = root.filePath(optional ? QStringLiteral("first.kosp") : QStringLiteral("second.kosp"));
        // Script and manifest are overwritten on each pass. Only the first pass installs c.txt, so
        // after the second run that file is still on disk although the latest script never
        // mentions it.
        Write(root.filePath(QStringLiteral("src/setup.ks")), "void main() {\n"
              "  installFile(\"xml.files.a.bin\", \"" + base + "/App/a.txt\");\n"
              "  installFile(\"xml.files.b.bin\", \"" + base + "/App/data/b.txt\");\n" +
              (optional ? "  installFile(\"xml.files.b.bin\", \"" + base + "/App/data/c.txt\");\n" : QByteArray()) +
              "  saveUninstallData(\"" + base + "/App/uninstall.dat\");\n}\n");
        Write(root.filePath(QStringLiteral("src/manifest.xml")),
              "<xml><program text-file=\"setup.ks\"/><files><a bin=\"first\"/><b bin=\"second\"/></files></xml>");
        ASSERT_EQ(Kosp({QStringLiteral("build"), root.filePath(QStringLiteral("src/manifest.xml")), QStringLiteral("-o"), package}).exitCode, 0);
        ASSERT_EQ(Kosp({QStringLiteral("run"), package}).exitCode, 0);
    }
    // The test places this copy of the program itself, no script installs it. It is still expected
    // to go, as a file named uninstall beside the record.
    QFile::copy(QStringLiteral(KOSP_PATH), root.filePath(QStringLiteral("App/uninstall")));
    // The installed content was "first", also five bytes, so comparing sizes alone would take the
    // file for unchanged and delete it.
    Write(root.filePath(QStringLiteral("App/a.txt")), "FIRST");  // same size, the user's own now

    const QString record = root.filePath(QStringLiteral("App/uninstall.dat"));
    // Must come before the real run, which removes the record it reads.
    const Result dry = Kosp({QStringLiteral("uninstall"), QStringLiteral("--dry-run"), record});
    const Result real = Kosp({QStringLiteral("uninstall"), record});
    EXPECT_EQ(real.exitCode, 0) << real.out.toStdString() << "\n--- dry run:\n" << dry.out.toStdString();
    // After swapping the wording, both outputs must match to the letter, so a line that is
    // missing, added or in another order fails. The copy is needed because replace changes the
    // string in place and dry is const.
    EXPECT_EQ(QString(dry.out).replace(QStringLiteral("would remove"), QStringLiteral("removed")), real.out) << "the same decisions";
    EXPECT_TRUE(real.out.contains(QStringLiteral("kept: ") + root.path() + QStringLiteral("/App/a.txt (changed since installation, kept)")))
        << real.out.toStdString();
    EXPECT_TRUE(QFile::exists(root.filePath(QStringLiteral("App/a.txt"))));
    // c.txt was installed by the first run only. Had the second run's record replaced the first
    // one's, c.txt would remain and hold the folder.
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("App/data")))) << "both runs' files went, and their folder";
    // App itself survives because a.txt is still in it.
    QStringList left = QDir(root.filePath(QStringLiteral("App"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_EQ(left, QStringList{QStringLiteral("a.txt")}) << "the record and the uninstaller went too";
}

// Names that leave their folder, or come twice, are warned of when the
// package is built; a file written through "sub/../" is recorded by the path
// it has, so the uninstall finds and removes it.
TEST_F(Uninstalling, EntryNamesThatLeaveTheFolderAreWarnedOfAndWhatTheyMadeIsRecordedWhereItIs)
{
    const QByteArray base = root.path().toUtf8();
    // The target T/sub/../x.txt resolves to T/x.txt, and that is where the file is looked for
    // after the run.
    Write(root.filePath(QStringLiteral("src/setup.ks")), "void main() {\n"
          "  installFile(\"xml.files.file[1].bin\", \"" + base + "/T/sub/../x.txt\");\n"
          "  saveUninstallData(\"" + base + "/T/uninstall.dat\");\n}\n");
    Write(root.filePath(QStringLiteral("src/manifest.xml")),
          "<xml><program text-file=\"setup.ks\"/><files>\n"
          "<file name=\"../x.txt\" bin=\"a\"/>\n<file name=\"sub/../../y.txt\" bin=\"b\"/>\n"
          "<file name=\"..\\z.txt\" bin=\"c\"/>\n<file name=\"/etc/w.txt\" bin=\"d\"/>\n"
          "<file name=\"ok.txt\" bin=\"e\"/>\n<file name=\"ok.txt\" bin=\"f\"/>\n</files></xml>");
    const QString package = root.filePath(QStringLiteral("n.kosp"));
    const Result built = Kosp({QStringLiteral("build"), root.filePath(QStringLiteral("src/manifest.xml")), QStringLiteral("-o"), package});
    EXPECT_EQ(built.exitCode, 0) << "warnings, not errors";
    // The third name uses a backslash, so the build has to treat it as a separator as well as the
    // slash. The last one leaves the folder by being a full path, without any "..".
    for (const char* name : {"../x.txt", "sub/../../y.txt", "..\\z.txt", "/etc/w.txt"})
        EXPECT_TRUE(built.err.contains(QStringLiteral("warning: the name \"%1\" leaves the folder").arg(QString::fromLatin1(name))))
            << name << "\n" << built.err.toStdString();
    EXPECT_TRUE(built.err.contains(QStringLiteral(":7:")) && built.err.contains(QStringLiteral("was given before, on line 6")))
        << built.err.toStdString();

    ASSERT_EQ(Kosp({QStringLiteral("run"), package}).exitCode, 0);
    ASSERT_TRUE(QFile::exists(root.filePath(QStringLiteral("T/x.txt"))));
    const Result removed = Kosp({QStringLiteral("uninstall"), root.filePath(QStringLiteral("T/uninstall.dat"))});
    EXPECT_EQ(removed.exitCode, 0) << removed.out.toStdString();
    // T disappears only if x.txt, the record and any folder made on the way are gone as well.
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("T")))) << removed.out.toStdString();
}

// A link the user has in the target folder: the setup writes through it,
// keeps the user's file it replaces and puts it back on uninstall. A folder
// replaced by a link after installing leads elsewhere: nothing there goes.
TEST_F(Uninstalling, LinksInTheFolderNeverCostTheUserAFile)
{
    const QByteArray base = root.path().toUtf8();
    // This file sits outside T and is reached through the T/sounds link, so installing
    // T/sounds/stein.wav overwrites it.
    Write(root.filePath(QStringLiteral("mysounds/stein.wav")), "the user's own sound");
    QDir().mkpath(root.filePath(QStringLiteral("T/pre")));  // there before: no folder of the installation
    // QFile::link takes the existing target first and the name of the new link second.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("mysounds")), root.filePath(QStringLiteral("T/sounds"))));
    // The four targets cover three cases: a folder that is a link from the start, a folder the
    // installation makes, and one that existed before it. file[1] is the first file element, as
    // counting starts at one.
    Write(root.filePath(QStringLiteral("src/setup.ks")), "void main() {\n"
          "  installFile(\"xml.files.file[1].bin\", \"" + base + "/T/sounds/stein.wav\");\n"
          "  installFile(\"xml.files.file[1].bin\", \"" + base + "/T/data/a.txt\");\n"
          "  installFile(\"xml.files.file[1].bin\", \"" + base + "/T/data/b.txt\");\n"
          "  installFile(\"xml.files.file[1].bin\", \"" + base + "/T/pre/c.txt\");\n"
          "  saveUninstallData(\"" + base + "/T/uninstall.dat\");\n}\n");
    Write(root.filePath(QStringLiteral("src/manifest.xml")),
          "<xml><program text-file=\"setup.ks\"/><files><file bin=\"the package's sound\"/></files></xml>");
    const QString package = root.filePath(QStringLiteral("l.kosp"));
    ASSERT_EQ(Kosp({QStringLiteral("build"), root.filePath(QStringLiteral("src/manifest.xml")), QStringLiteral("-o"), package}).exitCode, 0);
    ASSERT_EQ(Kosp({QStringLiteral("run"), package}).exitCode, 0);
    // Opened by its real path rather than through the link, which shows that the setup wrote into
    // the user's folder and did not replace the link.
    QFile sound(root.filePath(QStringLiteral("mysounds/stein.wav")));
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    EXPECT_EQ(sound.readAll(), QByteArray("the package's sound"));
    // The same object is opened again after the uninstall, and QFile refuses to open while it is
    // already open.
    sound.close();

    // The installed folder is replaced by a link to a folder of the user's with the same names.
    Write(root.filePath(QStringLiteral("userdata/a.txt")), "the package's sound");  // even the same bytes
    // Different bytes here and identical ones in a.txt: both files must stay, so the decision
    // cannot rest on content alone.
    Write(root.filePath(QStringLiteral("userdata/b.txt")), "mine");
    // The link can be created only once its name is free, so the installed folder is removed
    // first.
    ASSERT_TRUE(QDir(root.filePath(QStringLiteral("T/data"))).removeRecursively());
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("userdata")), root.filePath(QStringLiteral("T/data"))));
    // T/pre was there before the setup, so the installation did not make it. The uninstaller has
    // to notice that the path now leads to another place, although the bytes match what was
    // installed.
    Write(root.filePath(QStringLiteral("userpre/c.txt")), "the package's sound");
    ASSERT_TRUE(QDir(root.filePath(QStringLiteral("T/pre"))).removeRecursively());
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("userpre")), root.filePath(QStringLiteral("T/pre"))));

    const Result run = Kosp({QStringLiteral("uninstall"), root.filePath(QStringLiteral("T/uninstall.dat"))});
    // T/sounds was already a link at installation, so going through a link is no reason by itself
    // to leave a file: this one is restored.
    EXPECT_TRUE(run.out.contains(QStringLiteral("put back: ") + root.path() + QStringLiteral("/T/sounds/stein.wav"))) << run.out.toStdString();
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    EXPECT_EQ(sound.readAll(), QByteArray("the user's own sound")) << "the user's file is back";
    EXPECT_TRUE(QFile::exists(root.filePath(QStringLiteral("userdata/a.txt"))));
    EXPECT_TRUE(QFile::exists(root.filePath(QStringLiteral("userdata/b.txt"))));
    EXPECT_TRUE(QFile::exists(root.filePath(QStringLiteral("userpre/c.txt"))));
    // The two reasons differ: data was a folder made by the installation and is now a link, while
    // pre existed before and is reported for leading to a different place than at install time.
    EXPECT_TRUE(run.out.contains(QStringLiteral("/T/data/a.txt (leads through a link)"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("/T/pre/c.txt (leads elsewhere than when it was installed, kept)"))) << run.out.toStdString();
}

// The uninstaller the setup leaves beside its record asks in a message box;
// with no display to ask on it removes nothing unless told --yes.
TEST_F(Uninstalling, TheUninstallerWithoutADisplayAsksForYes)
{
    const QString record = Install();
    const QString uninstaller = root.filePath(QStringLiteral("Spiele/Klunker/uninstall"));
    // The copy lies beside uninstall.dat and is started below without a path to it, so it has to
    // find the record from its own location.
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOSP_PATH), uninstaller));
    // Starts from the full environment because the program still needs the other variables,
    // KOBOLD_REGISTRY_DIR among them. Both display variables go, since either one could offer a
    // display.
    QProcessEnvironment headless = QProcessEnvironment::systemEnvironment();
    headless.remove(QStringLiteral("DISPLAY"));
    headless.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The refused pass comes first: it must leave the installation intact for the pass with --yes.
    for (const bool yes : {false, true}) {
        QProcess run;
        run.setProcessEnvironment(headless);
        run.start(uninstaller, yes ? QStringList{QStringLiteral("--yes")} : QStringList{});
        // Also false if the program could not be started or is still running after 30 seconds, for
        // instance while waiting for an answer.
        ASSERT_TRUE(run.waitForFinished(30000));
        // Exit code 2 means it refused for want of an answer. The error text is read here only
        // when the check fails, because gtest evaluates the streamed message only then. Reading
        // empties the buffer, and the check for --yes below needs it.
        EXPECT_EQ(run.exitCode(), yes ? 0 : 2) << run.readAllStandardError().toStdString();
        EXPECT_EQ(QFile::exists(root.filePath(QStringLiteral("Spiele/Klunker/bin/klunker"))), !yes);
        if (!yes) EXPECT_TRUE(run.readAllStandardError().contains("--yes")) << "it says how";
    }
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("Spiele")))) << "the uninstaller and its record went too";
}

// Nothing is installed here. The record is written by hand, and its entries each give the
// uninstaller a reason to leave something alone.
TEST_F(Uninstalling, RecordsThatReachTooFarAreLeftAlone)
{
    const QString victim = Write(root.filePath(QStringLiteral("outside/victim.txt")), "keep me");
    QDir().mkpath(root.filePath(QStringLiteral("inst")));
    // Makes inst/link/victim.txt a path that looks as if it were inside inst but ends in outside.
    QFile::link(root.filePath(QStringLiteral("outside")), root.filePath(QStringLiteral("inst/link")));
    const QByteArray base = root.path().toUtf8();
    // The header lines let the file pass as a record, so its entries are judged one by one. The
    // victim is reached once through a link and once through "..", and its folder is listed as if
    // it were a file. The rest are a relative path, folders and registry keys close to their root,
    // and a section the uninstaller does not handle.
    const QString record = Write(root.filePath(QStringLiteral("u.dat")),
                                 "// Informationen zur Deinstallation\r\n// Automatisch erzeugt von Kobold-Setup 2.0\r\n\r\n"
                                 "[dateien]\r\n" + base + "/inst/link/victim.txt\r\n" + base + "/inst/../outside/victim.txt\r\nrelative.txt\r\n/\r\n" +
                                 QDir::homePath().toUtf8() + "\r\n" + base + "/outside\r\n"
                                 "[ordner]\r\n" + base + "/inst/\r\n/\r\n/usr/\r\n"
                                 "[registry]\r\nHKEY_CURRENT_USER\\\\\r\nHKEY_CURRENT_USER\\\\Software\r\n"
                                 "[eigenes]\r\nirgendwas\r\n");
    const Result run = Kosp({QStringLiteral("uninstall"), record});
    // Entries that are refused make the run end with 1, whereas files merely kept, as in the tests
    // above, still end with 0.
    EXPECT_EQ(run.exitCode, 1);
    for (const char* reason : {"(leads through a link)", "(\".\" or \"..\" in the path)", "relative.txt (not a full path)",
                               "left: / (too near the root)", "(a folder, not a file)", "left: /usr/ (too near the root)",
                               "left: HKEY_CURRENT_USER\\\\ (too near the root)", "left: HKEY_CURRENT_USER\\\\Software (too near the root)",
                               "not for the uninstaller: [eigenes] irgendwas"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(reason))) << reason << "\n" << run.out.toStdString();
    EXPECT_TRUE(QFile::exists(victim));
    EXPECT_TRUE(QFileInfo(QDir::homePath()).isDir());

    // Has a section and a path to a real file but no header lines, so the whole file is rejected
    // on the error stream instead of entry by entry.
    const Result notARecord = Kosp({QStringLiteral("uninstall"), Write(root.filePath(QStringLiteral("x.dat")), "[dateien]\r\n" + victim.toUtf8())});
    EXPECT_EQ(notARecord.exitCode, 1);
    EXPECT_TRUE(notARecord.err.contains(QStringLiteral("is no uninstall record"))) << notARecord.err.toStdString();
    EXPECT_TRUE(QFile::exists(victim));
    // Exactly one record is expected: none or two are usage errors, which end with 2 rather than
    // 1.
    EXPECT_EQ(Kosp({QStringLiteral("uninstall")}).exitCode, 2);
    EXPECT_EQ(Kosp({QStringLiteral("uninstall"), record, record}).exitCode, 2);
}

// A record of this installer names what the installation made in sections of
// its own: lines added to the others by a script or by hand reach nothing
// else, a player's data folder included, and a value another program wrote
// into the installation's key stays.
TEST_F(Uninstalling, LinesAddedToARecordReachOnlyWhatTheInstallationMade)
{
    const QString record = Install();
    // Follows the environment, which the kosp process inherits, so both sides mean the same data
    // folder.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString letter = Write(root.filePath(QStringLiteral("Eigene/brief.txt")), "mine");
    // An empty folder could be removed without losing anything, so this one shows that being empty
    // is not enough: the installation must have made it.
    QDir().mkpath(root.filePath(QStringLiteral("Leer")));
    const QString hall = Write(data + QStringLiteral("/klunker/highscore.dat"), "the players'");
    {
        // The block ends before kosp is started because QSettings writes its changes at the latest
        // when it is destroyed.
        QSettings store(qEnvironmentVariable("KOBOLD_REGISTRY_DIR") + QStringLiteral("/HKEY_CURRENT_USER.ini"), QSettings::IniFormat);
        // Goes into the key the installation created, next to its own sprache value, while the
        // next one goes into a key the setup never wrote to.
        store.setValue(QStringLiteral("Software/Kobold-Software/Klunker/fremd"), QStringLiteral("another program's"));
        store.setValue(QStringLiteral("Software/Andere/wert"), QStringLiteral("not ours"));
    }
    const QByteArray base = root.path().toUtf8();
    QFile file(record);
    // Appending keeps what the installer wrote. The added lines open the same sections a second
    // time further down.
    ASSERT_TRUE(file.open(QIODevice::Append));
    // The last line repeats the Klunker key from the installation itself, which is what the check
    // for a key being told once relies on.
    file.write("[dateien]\r\n" + base + "/Eigene/brief.txt\r\n" + data.toUtf8() + "/klunker/highscore.dat\r\n"
               "[ordner]\r\n" + base + "/Leer/\r\n" + data.toUtf8() + "/klunker/\r\n"
               "[registry]\r\nHKEY_CURRENT_USER\\\\Software\\Andere\r\nHKEY_CURRENT_USER\\\\Software\\Kobold-Software\\Klunker\r\n");
    // Flushes the buffered lines, which the separate kosp process would otherwise not see.
    file.close();

    const Result run = Kosp({QStringLiteral("uninstall"), record});
    EXPECT_EQ(run.exitCode, 1) << "the added lines are left and said";
    // Added entries are reported as left, while the installation's own key is kept because of the
    // foreign value in it. Some texts stop before the closing bracket, so they match whatever
    // follows in the reason.
    for (const QString& said : {QStringLiteral("left: ") + letter + QStringLiteral(" (not written by the installation"),
                                QStringLiteral("left: ") + hall + QStringLiteral(" (not written by the installation"),
                                QStringLiteral("left: ") + root.path() + QStringLiteral("/Leer/ (not made by the installation)"),
                                QStringLiteral("left: HKEY_CURRENT_USER\\\\Software\\Andere (no value of it was written"),
                                QStringLiteral("kept: HKEY_CURRENT_USER\\\\Software\\Kobold-Software\\Klunker (fremd written by another program)")})
        EXPECT_TRUE(run.out.contains(said)) << said.toStdString() << "\n" << run.out.toStdString();
    // The space and bracket at the end restrict the count to lines giving a reason for this very
    // key, not for something below it.
    EXPECT_EQ(run.out.count(QStringLiteral("HKEY_CURRENT_USER\\\\Software\\Kobold-Software\\Klunker (")), 1) << "a key listed twice is told once";
    EXPECT_TRUE(QFile::exists(letter));
    EXPECT_TRUE(QFile::exists(hall));
    EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("Leer"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("Spiele")))) << "what the installation made is gone";
    // The key stays for fremd, but the installation's own value in it must still be removed.
    EXPECT_FALSE(SettingThere());
    QSettings store(qEnvironmentVariable("KOBOLD_REGISTRY_DIR") + QStringLiteral("/HKEY_CURRENT_USER.ini"), QSettings::IniFormat);
    EXPECT_EQ(store.value(QStringLiteral("Software/Kobold-Software/Klunker/fremd")).toString(), QStringLiteral("another program's"));
    EXPECT_EQ(store.value(QStringLiteral("Software/Andere/wert")).toString(), QStringLiteral("not ours"));
}

// The sections the uninstaller trusts are the installer's: a script cannot add to them.
TEST_F(Uninstalling, AScriptCannotAddToTheInstallersOwnSections)
{
    // A plain script can be given to run without building a package first.
    const QString script = Write(root.filePath(QStringLiteral("s.ks")),
                                 "void main() {\n  addToUninstallData(\"sprache\", \"2\");\n"
                                 "  addToUninstallData(\"vorher\", \"/home/x/.profile\\t/tmp/evil\");\n}\n");
    const Result run = Kosp({QStringLiteral("run"), script});
    // No uninstall follows: the refusal has to come while the script is running, as a failed run
    // that names the section.
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    EXPECT_TRUE((run.out + run.err).contains(QStringLiteral("vorher"))) << (run.out + run.err).toStdString();
}

}  // namespace
