/*
 * Runs short installer scripts through HostScript and checks what they leave behind: files and
 * folders on disk, desktop entries, registry values, error messages and the uninstall record. The
 * script has run by the time the HostScript object exists, so its result, its variables and its
 * record are read straight from that object. Scripts that install files get a package built here,
 * and the record is compared section by section, newest entry first. Script strings are in
 * Windows-1252 while file names on disk are UTF-8, which is why the same umlaut is spelled in two
 * ways.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "installer/host/system/DesktopLink.h"
#include "platform/Registry.h"
#include "tests/installer/host/HostScript.h"
#include "tests/installer/host/PackageBytes.h"

using namespace kobold::host;
using namespace kobold::host::test;
using kobold::platform::Registry;
using kobold::platform::RegistryRoot;

namespace {

// Puts the given elements below xml.files, so a script reaches one named game as
// xml.files.game.bin. Returns the path of the file written, which HostScript takes as its package.
std::string Package(std::vector<RawNode> files)
{
    RawNode root;
    root.hasName = false;
    root.children = {Element("xml", {}, {Element("files", {}, std::move(files))})};
    return WriteTemp("install.kosp", Serialise(root));
}

// A file that cannot be opened gives a marker instead of empty bytes, so a missing file is not
// mistaken for an empty one.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The lines of the uninstall record below the header of `section`, newest first.
std::vector<std::string> Section(HostScript& run, const std::string& section)
{
    const auto& lines = run.host.uninstallData().Lines();
    std::vector<std::string> entries;
    bool in = false;
    // Each line that starts with a bracket is a header and switches collecting on or off; other
    // lines are kept while it is on. A section that is not in the record gives an empty list, the
    // same as one without entries.
    for (const std::string& line : lines) {
        if (!line.empty() && line.front() == '[') in = line == "[" + section + "]";
        else if (in) entries.push_back(line);
    }
    return entries;
}

TEST(SystemFunctions, InstallFileMakesItsFoldersWritesTheBytesAndRecordsBoth)
{
    QTemporaryDir target;
    const std::string base = target.path().toStdString();
    // Seven letters and three more bytes make 10; the length is given because of the zero byte
    // among them. Together with FF it shows that the data is written as bytes, not as text.
    const std::string bytes("Klunker\0\x01\xFF", 10);
    const std::string package = Package({Element("game", {Attribute("bin", bytes)}), Element("tool", {Attribute("bin", "#!/bin/sh\necho hi\n")})});
    // The first path mixes both kinds of slash on purpose: on disk they must all separate folders,
    // while the record must keep them as written. The second file goes into eins, which the first
    // call has already made.
    HostScript run("installFile(\"xml.files.game.bin\", \"" + base + "\\eins/zwei\\drei/Klunker.dat\");\n"
                   "installFile(\"xml.files.tool.bin\", \"" + base + "/eins/run.sh\");",
                   "", package);
    ASSERT_TRUE(run.result.ok()) << run.result.message;
    EXPECT_EQ(Read(target.filePath(QStringLiteral("eins/zwei/drei/Klunker.dat"))), QByteArray(bytes.data(), 10));
    EXPECT_TRUE(QFileInfo(target.filePath(QStringLiteral("eins/run.sh"))).isExecutable()) << "a script may be run";
    EXPECT_FALSE(QFileInfo(target.filePath(QStringLiteral("eins/zwei/drei/Klunker.dat"))).isExecutable());
    // The newest entry comes first, so run.sh, installed second, is on top.
    EXPECT_EQ(Section(run, "dateien"), (std::vector<std::string>{base + "/eins/run.sh", base + "\\eins/zwei\\drei/Klunker.dat"}));
    // The target folder was there before and is not recorded, and eins appears once although both
    // files lie below it. Deepest first is the order in which folders can be removed, since a
    // folder must be empty before it goes.
    EXPECT_EQ(Section(run, "ordner"),
              (std::vector<std::string>{base + "\\eins/zwei\\drei/", base + "\\eins/zwei\\", base + "\\eins/"}))
        << "the deepest new folder first, as the script spelled them";
    // Hidden files are listed too, because a leftover temporary file could have a name that starts
    // with a dot.
    EXPECT_TRUE(QDir(target.path()).entryList(QDir::Hidden | QDir::Files | QDir::NoDotAndDotDot).isEmpty()) << "no temporary files left";
}

TEST(SystemFunctions, InstallFileFailuresAreClearAndLeaveNoHalfFile)
{
    QTemporaryDir target;
    const std::string base = target.path().toStdString();
    const std::string package = Package({Element("game", {Attribute("bin", std::string(100000, 'x'))})});
    // The second path ends in a slash and so names the existing target folder itself. The third
    // lies in /proc, where Linux lets nobody create a file, so the case also fails as it should
    // when the tests run as root.
    const struct {
        const char* name;
        std::string call;
        const char* error;
    } cases[] = {
        {"no such value", "installFile(\"xml.files.nothing.bin\", \"" + base + "/a.dat\");", "keinen Wert 'xml.files.nothing.bin'"},
        {"a folder in the way", "installFile(\"xml.files.game.bin\", \"" + base + "/\");", "Datei kann nicht geschrieben werden"},
        {"no rights", "installFile(\"xml.files.game.bin\", \"/proc/klunker.dat\");", "Datei kann nicht geschrieben werden: /proc/klunker.dat"},
    };
    // A failed call must end the script with a run-time error and leave no entry in the record, or
    // an uninstall would look for a file that was not installed.
    for (const auto& c : cases) {
        HostScript run(c.call, "", package);
        EXPECT_EQ(run.result.outcome, kobold::script::ScriptOutcome::RuntimeError) << c.name;
        EXPECT_NE(run.result.message.find(c.error), std::string::npos) << c.name << ": " << run.result.message;
        EXPECT_TRUE(Section(run, "dateien").empty()) << c.name;
    }
    // Nothing at all may remain in the target after the three failures, neither a partly written
    // file nor a hidden one.
    EXPECT_TRUE(QDir(target.path()).entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(SystemFunctions, LinksAreValidDesktopEntries)
{
    QTemporaryDir folder;
    // The space and the dollar sign are characters that the Exec line must quote or escape.
    const QString program = folder.filePath(QStringLiteral("Mein Spiel $1.sh"));
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    // The execute permission marks the target as a program. The second link points to a folder and
    // is expected to become an entry of Type=Link with a file URL instead.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    const std::string base = folder.path().toStdString();
    HostScript run("createLink(\"" + base + "/Men\xFC/Klunker.desktop\", \"" + program.toStdString() + "\");\n"
                   "createLink(\"" + base + "/Hilfe.desktop\", \"" + base + "\");");
    ASSERT_TRUE(run.result.ok()) << run.result.message;
    for (const char* link : {"Men\u00fc/Klunker.desktop", "Hilfe.desktop"}) {
        const QString path = folder.filePath(QString::fromUtf8(link));
        QProcess validate;
        // This needs the desktop-file-validate tool on the machine; without it the process does
        // not start and waitForFinished returns false.
        validate.start(QStringLiteral("desktop-file-validate"), {path});
        ASSERT_TRUE(validate.waitForFinished());
        EXPECT_EQ(validate.exitCode(), 0) << link << validate.readAllStandardOutput().toStdString();
        EXPECT_TRUE(QFileInfo(path).isExecutable());
    }
    const QByteArray entry = Read(folder.filePath(QStringLiteral("Men\u00fc/Klunker.desktop")));
    EXPECT_TRUE(entry.contains("Type=Application")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("Name=Klunker\n"));
    EXPECT_TRUE(entry.contains("Exec=" + ExecArgument(program).toUtf8())) << entry.toStdString();
    EXPECT_TRUE(entry.contains("Comment=Link by Kobold"));
    EXPECT_TRUE(Read(folder.filePath(QStringLiteral("Hilfe.desktop"))).contains("Type=Link\nURL=file://"));
    // The record keeps the script's own byte FC for the umlaut, although the folder on disk has
    // the UTF-8 name. The base folder existed already and is not listed.
    EXPECT_EQ(Section(run, "ordner"), std::vector<std::string>{base + "/Men\xFC/"});
    // Two layers of escaping meet here: inside the quotes a dollar sign, quote or backslash gets a
    // backslash in front, and then each backslash is doubled for the entry's string value. So $
    // becomes \\$, a quote becomes \\", one backslash becomes four, and % becomes %% because a
    // single one starts a field code.
    EXPECT_EQ(ExecArgument(QStringLiteral("/a b/$x\"y\\z%")), QStringLiteral("\"/a b/\\\\$x\\\\\"y\\\\\\\\z%%\""));
}

TEST(SystemFunctions, AProgramsTemplateDescribesItsLinksAndThePictureBesideItIsTheIcon)
{
    QTemporaryDir folder;
    // An ASSERT inside the lambda leaves just the lambda, not the test, but the failure is still
    // reported.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    };
    write("game", "#!/bin/sh\n");
    write("game.png", "picture");
    // The template holds values that must be carried over and others that must not: its names, its
    // Exec and, because game.png lies beside the program, its icon. The Comment=no belongs to
    // another group and must not be taken for the entry's own.
    write("game.desktop", "[Desktop Entry]\nType=Application\nName=Template name\nName[de]=Vorlage\nExec=other\n"
                          "GenericName=Tile Game\nComment=Clear the board\nComment[de]=Das Feld abr\xC3\xA4umen\n"
                          "Icon=theme-icon\nCategories=Game;LogicGame;\nKeywords=gems;\n[Desktop Action x]\nComment=no\n");
    write("remove", "#!/bin/sh\n");
    // Here there is neither a picture nor a comment, so the template's icon must stay and the
    // default comment must fill the gap.
    write("remove.desktop", "[Desktop Entry]\nIcon=edit-delete\nCategories=System;\n");
    const std::string base = folder.path().toStdString();
    HostScript run("createLink(\"" + base + "/Spiel.desktop\", \"" + base + "/game\");\n"
                   "createLink(\"" + base + "/Entfernen.desktop\", \"" + base + "/remove\");");
    ASSERT_TRUE(run.result.ok()) << run.result.message;
    const QByteArray game = Read(folder.filePath(QStringLiteral("Spiel.desktop")));
    const QByteArray remove = Read(folder.filePath(QStringLiteral("Entfernen.desktop")));
    // The name comes from the link's file name, Spiel.desktop, and the icon is the full path of
    // the picture.
    for (const QByteArray& line : {QByteArray("Name=Spiel\n"), QByteArray("Comment=Clear the board\n"),
                                   QByteArray("Comment[de]=Das Feld abr\xC3\xA4umen\n"), QByteArray("GenericName=Tile Game\n"),
                                   QByteArray("Categories=Game;LogicGame;\n"), QByteArray("Keywords=gems;\n"),
                                   "Icon=" + folder.filePath(QStringLiteral("game.png")).toUtf8() + "\n"})
        EXPECT_TRUE(game.contains(line)) << line.toStdString() << " in\n" << game.toStdString();
    for (const char* absent : {"Template name", "Vorlage", "theme-icon", "Exec=other", "Link by Kobold", "=no"})
        EXPECT_FALSE(game.contains(absent)) << absent;
    EXPECT_TRUE(remove.contains("Icon=edit-delete\nCategories=System;\n")) << remove.toStdString();
    EXPECT_TRUE(remove.contains("Comment=Link by Kobold")) << "a template without a comment";
    for (const char* link : {"Spiel.desktop", "Entfernen.desktop"}) {
        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), {folder.filePath(QString::fromLatin1(link))});
        ASSERT_TRUE(validate.waitForFinished());
        // Stricter than the exit code: any output fails, so mere warnings and hints count as well.
        EXPECT_EQ(validate.readAllStandardOutput(), QByteArray()) << link;
    }
}

TEST(SystemFunctions, RegistryValuesAndTheirRecord)
{
    // The raw string hands the backslashes to the script unchanged. The three calls cover a nested
    // key, a root in small letters and a value directly below the root.
    HostScript run(R"(writeRegistryString("HKEY_CURRENT_USER\Software\Kobold\Klunker\sprache", "2");
writeRegistryString("hkey_current_user\Software\Klein\wert", "x");
writeRegistryString("HKEY_CURRENT_USER\wurzel", "y");)");
    ASSERT_TRUE(run.result.ok()) << run.result.message;
    std::string value;
    ASSERT_TRUE(Registry::ReadString(RegistryRoot::CurrentUser, "\\Software\\Kobold\\Klunker", "sprache", value));
    EXPECT_EQ(value, "2");
    ASSERT_TRUE(Registry::ReadString(RegistryRoot::CurrentUser, "\\Software\\Klein", "wert", value)) << "any other root is the user's";
    // An entry is the root as the script spelled it, two backslashes and the key, without the
    // value's name. For the value directly below the root the key is empty, so nothing follows the
    // two backslashes.
    EXPECT_EQ(Section(run, "registry"), (std::vector<std::string>{"HKEY_CURRENT_USER\\\\", "hkey_current_user\\\\Software\\Klein",
                                                                  "HKEY_CURRENT_USER\\\\Software\\Kobold\\Klunker"}));
    EXPECT_TRUE(run.ui.errors.empty());
}

// A store someone edited by hand (a comment, a cut line) is written on
// without a word, its other values kept.
TEST(SystemFunctions, AHandEditedRegistryStoreIsWrittenOn)
{
    const QString store = QString::fromStdString(Registry::StoreFile(RegistryRoot::CurrentUser));
    // The store is written directly here, perhaps before any registry call has made its folder.
    QDir().mkpath(QFileInfo(store).absolutePath());
    QFile file(store);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("; written by hand\n[Software]\nOther\\value=kept\ncut line without an equals sign\n");
    file.close();
    HostScript run(R"(writeRegistryString("HKEY_CURRENT_USER\Software\Kobold\wert", "neu");)");
    ASSERT_TRUE(run.result.ok()) << run.result.message;
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(run.ui.errors.empty()) << run.ui.errors.front();
    std::string value;
    // The line Other\value=kept in the group Software is the value named value in the key
    // Software\Other.
    ASSERT_TRUE(Registry::ReadString(RegistryRoot::CurrentUser, "\\Software\\Other", "value", value));
    EXPECT_EQ(value, "kept");
}

TEST(SystemFunctions, ARegistryThatCannotBeWrittenSaysSoAndRecordsNothing)
{
    // The variable belongs to the whole process, so it is put back right after the run and before
    // the first ASSERT, which could leave the test early and point later tests at the unusable
    // folder.
    const QByteArray saved = qgetenv("KOBOLD_REGISTRY_DIR");
    qputenv("KOBOLD_REGISTRY_DIR", "/proc/no-registry");
    HostScript run(R"(writeRegistryString("HKEY_LOCAL_MACHINE\Software\Kobold\wert", "x"); r = 1;)");
    qputenv("KOBOLD_REGISTRY_DIR", saved);
    ASSERT_TRUE(run.result.ok()) << run.result.message;
    EXPECT_EQ(run.Int("r"), 1) << "the script goes on";
    ASSERT_EQ(run.ui.errors.size(), 1u);
    EXPECT_EQ(run.ui.errors[0].substr(0, 40), "Unkritischer Fehler: Setup konnte keine ");
    EXPECT_NE(run.ui.errors[0].find("\r/proc/no-registry/HKEY_LOCAL_MACHINE.ini: cannot be made"), std::string::npos)
        << "the file and why" << run.ui.errors[0];
    // Nothing was written, so there is nothing for an uninstall to take back.
    EXPECT_TRUE(Section(run, "registry").empty());
}

TEST(SystemFunctions, StandardFoldersAndTheStartMenusFolders)
{
    const QString menu = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    for (const char* sub : {"Spiele", "B\u00fcro", "Werkzeuge"}) QDir(menu).mkpath(QString::fromUtf8(sub));
    // A plain file among the folders, to show that the list leaves files out and that
    // directoryExists says no to it.
    QFile shortcut(menu + QStringLiteral("/eins.desktop"));
    ASSERT_TRUE(shortcut.open(QIODevice::WriteOnly));
    shortcut.close();
    // Script lists count from 1. The names are joined because their order is not part of the
    // check, and list[4] goes behind the bar to show that there is no fourth entry.
    HostScript items(R"(list = getStartmenuItems(); s = list[1] + list[2] + list[3] + "|" + list[4];
b = directoryExists(getStartmenuDir() + "\Spiele\") && !directoryExists(getStartmenuDir() + "/eins.desktop");
r = 1;)");
    ASSERT_TRUE(items.result.ok()) << items.result.message;
    const std::string names = items.Str("s");
    for (const char* name : {"Spiele", "B\xFCro", "Werkzeuge"}) EXPECT_NE(names.find(name), std::string::npos) << names;
    // From the bar to the end there must be just the bar, so list[4] read as an empty string.
    EXPECT_EQ(names.substr(names.find('|')), "|") << "three folders, no files";
    EXPECT_EQ(items.Int("b"), 1);

    HostScript folders(R"(s = getStartmenuDir() + "|" + getDesktopDir() + "|" + getProgramFilesDir() + "|" +
extractFileDrive("C:\Programme\x") + "|" + extractFileDrive("\\server\share\dir\f") + "|" + extractFileDrive("/home/x");)");
    ASSERT_TRUE(folders.result.ok()) << folders.result.message;
    const std::string data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    // The folder for programs depends on who runs the test: /opt for root, otherwise the user's
    // data folder. The drive is C: for a Windows path, server and share for a network path, and
    // empty for /home/x.
    EXPECT_EQ(folders.Str("s"), menu.toStdString() + "|" + QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString() +
                                    "|" + (::geteuid() == 0 ? std::string("/opt") : data) + "|C:|\\\\server\\share|");
}

// Our own setup's check of the package's file names, run as the setup runs it.
TEST(OurSetup, RefusesFileNamesThatLeaveItsFolder)
{
    QFile source(QStringLiteral(SETUP_SCRIPT));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    std::string functions = source.readAll().toStdString();
    // Keeps the text before main, so the setup's functions are there without its own main. The
    // search is for this exact spelling; if it is not found, the whole source is kept.
    functions = functions.substr(0, functions.find("void main() {"));
    // The loop adds one digit for each name, 1 when leavesFolder says that it leaves the folder,
    // so one string shows all 14 answers in order.
    HostScript run(R"(s = "";
list[1] = "../x.txt"; list[2] = "sub/../../x.txt"; list[3] = "..\x.txt"; list[4] = "/etc/x"; list[5] = "\x";
list[6] = "data/stein.wav"; list[7] = "klunker"; list[8] = "a.b.c";
list[9] = "sub/./x"; list[10] = "./x"; list[11] = "a..b.txt"; list[12] = "sub/..x/y"; list[13] = "sub/.."; list[14] = "sub\..\..\x";
for (n = 1; n <= 14; n++) if (leavesFolder(list[n])) s = s + "1"; else s = s + "0";)", functions);
    ASSERT_TRUE(run.result.ok()) << run.result.message;
    // Names 1 to 5 and 13 to 14 are refused, the rest pass. What counts is .. as a whole step
    // between either kind of slash: a..b.txt and sub/..x/y pass, while sub/.. is refused although
    // it leads back to the folder itself.
    EXPECT_EQ(run.Str("s"), "11111000" "000011");
}

TEST(SystemFunctions, TheUninstallRecordIsSavedWholeInWindows1252WithCrLf)
{
    QTemporaryDir folder;
    const std::string file = folder.filePath(QStringLiteral("uninstall.dat")).toStdString();
    HostScript run("addToUninstallData(\"neu\", \"eins\"); addToUninstallData(\"neu\", \"zw\xF6lf\");\n"
                   "saveUninstallData(\"" + file + "\");");
    ASSERT_TRUE(run.result.ok()) << run.result.message;
    // The later entry stands first within its section, its umlaut is the single byte F6, and each
    // line ends in CR LF, the blank one after the heading included.
    EXPECT_EQ(Read(QString::fromStdString(file)),
              QByteArray("// Informationen zur Deinstallation\r\n// Automatisch erzeugt von Kobold-Setup 2.0\r\n\r\n[neu]\r\nzw\xF6lf\r\neins\r\n"
                         "[angelegt]\r\n"))
        << "the installer's own section of the folders it made is always there";
    // Unlike a registry that cannot be written, a record that cannot be saved stops the script,
    // and the message names the file.
    HostScript bad("saveUninstallData(\"/proc/uninstall.dat\");");
    EXPECT_EQ(bad.result.outcome, kobold::script::ScriptOutcome::RuntimeError);
    EXPECT_NE(bad.result.message.find("/proc/uninstall.dat"), std::string::npos);
}

}  // namespace
