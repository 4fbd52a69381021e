// The package tool, run as a package author would run it.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

#include "installer/host/tables/HostFunctionTable.h"

#include "tests/tools/KospProcess.h"

namespace {

using Result = KospResult;

// GoogleTest builds a new fixture for each test, so `dir` starts empty and is deleted with its
// contents when the test ends. Files of one test are out of reach of the next, while within one
// test a second Write to the same name replaces the first file.
class KospTool : public ::testing::Test {
protected:
    // Makes the folders on the way first, since QFile creates none, so a name such as
    // files/logo.bin works at once. The file is closed by its destructor on return, which puts the
    // bytes in place before a kosp process opens the returned path. EXPECT is used because ASSERT
    // needs a function that returns void.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // A script run with `kosp run`; its standard output.
    Result RunScript(const QByteArray& script, const QByteArray& input = {})
    {
        // The script is stored as s.ks on each call, so a later call overwrites the earlier
        // script; that works because Kosp waits for its process before it returns. The result
        // holds the exit code and both streams, not standard output alone.
        return Kosp({QStringLiteral("run"), Write(QStringLiteral("s.ks"), script)}, input);
    }
    QTemporaryDir dir;
};

// Goes the whole way from sources to a run: build packs the manifest and the files it names, list
// shows the tree that was stored, and run executes the script in it. The umlauts travel along to
// show that text written as UTF-8 is printed as UTF-8 again.
TEST_F(KospTool, BuildsAndListsAPackage)
{
    Write(QStringLiteral("setup.ks"), "void main() {\n  messageBox(\"Grüße\");\n}\n");
    // The explicit length is needed: the first byte is zero, and a plain C string would end there
    // and give an empty file.
    Write(QStringLiteral("files/logo.bin"), QByteArray("\x00\x01\x02", 3));
    const QString manifest = Write(QStringLiteral("manifest.xml"), R"(<xml version="1">
  <program text-file="setup.ks"/>
  <binfiles>
    <file id="logo" bin-file="files/logo.bin"/>
    <other/>
    <file id="Größe" bin="inline"/>
  </binfiles>
</xml>)");
    const QString package = dir.filePath(QStringLiteral("setup.kosp"));
    // The later steps need the package, so a failed build ends the test here and prints what kosp
    // said.
    const Result build = Kosp({QStringLiteral("build"), manifest, QStringLiteral("-o"), package});
    ASSERT_EQ(build.exitCode, 0) << build.err.toStdString();
    const Result list = Kosp({QStringLiteral("list"), package});
    EXPECT_EQ(list.exitCode, 0);
    // The digest line closes the listing. It is split off and matched by a pattern for its form,
    // so its value need not be kept here, while the tree above it is compared letter by letter.
    const qsizetype digest = list.out.lastIndexOf(QStringLiteral("digest: "));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^digest: xxh128:[0-9a-f]{32} \\(it matches\\)\n$")).match(list.out.mid(digest)).hasMatch())
        << list.out.toStdString();
    // The attributes text-file and bin-file are listed as @text and @bin with the size of the
    // contents, while the plain bin keeps its own 6 letters. Größe takes 5 bytes, one for each
    // character. The script has 39 characters, and one more byte for each of its 3 line ends gives
    // the 42.
    EXPECT_EQ(list.out.left(digest), QStringLiteral("(root)\n"
                                       "  xml\n"
                                       "    @version  1 bytes  \"1\"\n"
                                       "    program\n"
                                       "      @text  42 bytes\n"
                                       "    binfiles\n"
                                       "      file\n"
                                       "        @id  4 bytes  \"logo\"\n"
                                       "        @bin  3 bytes\n"
                                       "      other\n"
                                       "      file\n"
                                       "        @id  5 bytes  \"Größe\"\n"
                                       "        @bin  6 bytes  \"inline\"\n"))
        << list.out.toStdString();
    const Result run = Kosp({QStringLiteral("run"), package});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringLiteral("[Messagebox] Grüße\n"));
}

// Two spaces are printed for each level until 64 are reached; from there the indentation stays and
// the depth is written in brackets before the name. The three lines checked below are the last one
// without a number, the first one with it, and the deepest.
TEST_F(KospTool, DeepPackagesListWithTheIndentationCappedAndTheDepthShown)
{
    QByteArray nested;
    for (int k = 0; k < 40; ++k) nested += "<e>";
    for (int k = 0; k < 40; ++k) nested += "</e>";
    const QString manifest =
        Write(QStringLiteral("manifest.xml"), "<xml><program text=\"void main() { }\"/>" + nested + "</xml>");
    const QString package = dir.filePath(QStringLiteral("deep.kosp"));
    ASSERT_EQ(Kosp({QStringLiteral("build"), manifest, QStringLiteral("-o"), package}).exitCode, 0);
    const QStringList lines = Kosp({QStringLiteral("list"), package}).out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 45);  // the root, xml, program and its text, 40 levels of e, and the digest
    EXPECT_EQ(lines[34], QString(64, QLatin1Char(' ')) + QStringLiteral("e"));
    EXPECT_EQ(lines[35], QString(64, QLatin1Char(' ')) + QStringLiteral("[33] e"));
    EXPECT_EQ(lines[43], QString(64, QLatin1Char(' ')) + QStringLiteral("[41] e"));
}

// A package carries the digest of its contents, where the reader reads it
// and no query reaches it: one byte changed in transit is refused by the
// installer (exit 3) and by kosp run, and kosp list says so; a package of
// an older build, without the digest, runs as before.
TEST_F(KospTool, APackageDamagedAfterItsBuildIsRefused)
{
    // One MiB of a single letter gives a long stretch in which a byte can be changed without
    // touching the package's structure.
    QByteArray big(1 << 20, 'a');
    Write(QStringLiteral("files/big.bin"), big);
    // The script takes its target folder from the option `to`, so the three installs below can go
    // to different folders and be told apart by what they leave behind.
    const QString manifest = Write(QStringLiteral("manifest.xml"), R"(<xml>
  <program text="void main() { installFile(&quot;xml.files.big&quot;, getOption(&quot;to&quot;, &quot;&quot;) + &quot;/big.bin&quot;); }"/>
  <files big-file="files/big.bin"/>
</xml>)");
    const QString package = dir.filePath(QStringLiteral("setup.kosp"));
    ASSERT_EQ(Kosp({QStringLiteral("build"), manifest, QStringLiteral("-o"), package}).exitCode, 0);
    const QString installer = dir.filePath(QStringLiteral("setup"));
    // The installer is started without naming a package, so it is copied next to setup.kosp under
    // the same base name. Replacing the contents of setup.kosp then changes what the same copy
    // installs.
    ASSERT_TRUE(QFile::copy(QFileInfo(QStringLiteral(KOSP_PATH)).absolutePath() + QStringLiteral("/installer"), installer));
    // Runs the copied installer once with `to` as its target and gives back the exit code and the
    // error text. DISPLAY is taken out of the environment so that the run does not depend on an X
    // display.
    const auto install = [&](const QString& to) {
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        run.setProcessEnvironment(env);
        run.start(installer, {QStringLiteral("--unattended"), QStringLiteral("--set"), QStringLiteral("to=") + to});
        run.waitForFinished(60000);
        return std::make_pair(run.exitCode(), QString::fromUtf8(run.readAllStandardError()));
    };
    // The undamaged package has to install first; otherwise the refusal below could have some
    // other cause than the changed byte.
    EXPECT_EQ(install(dir.filePath(QStringLiteral("good"))).first, 0) << "as built";

    QFile file(package);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // `whole` keeps the bytes as built. The older package further down is made from it and not
    // from the file, which is damaged by then.
    const QByteArray whole = file.readAll();
    // The first run of 64 letters a marks the start of the stored big.bin, and 1000 bytes further
    // on is still well inside its 1048576 bytes. One a becomes a b there, so neither the length
    // nor the tree around it changes.
    const qsizetype at = whole.indexOf(big.left(64)) + 1000;
    file.seek(at);
    file.write("b", 1);
    // Closing writes out the buffered byte; the installer started next would otherwise still read
    // the undamaged file.
    file.close();
    const auto [code, said] = install(dir.filePath(QStringLiteral("damaged")));
    EXPECT_EQ(code, 3);
    EXPECT_TRUE(said.contains(QStringLiteral("Kritischer Fehler"))) << said.toStdString();
    // Not even the target folder may exist, so the refusal has to come before the script's first
    // action.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("damaged")))) << "nothing installed";
    // A damaged package is still listed, with the mismatch stated on standard output, but the exit
    // code is 1 so that a calling script notices.
    const Result list = Kosp({QStringLiteral("list"), package});
    EXPECT_EQ(list.exitCode, 1);
    EXPECT_TRUE(list.out.contains(QStringLiteral("(does not match"))) << list.out.toStdString();
    EXPECT_EQ(Kosp({QStringLiteral("run"), package}).exitCode, 1);

    // The same package as an older build wrote it: no next sibling of the root, nothing after the tree.
    QByteArray older = whole;
    // The cut falls 50 bytes before the last "kosp-digest" in the file. This offset and the index
    // 29 below follow the package's layout byte by byte, so a change to that layout has to be
    // carried over to these lines.
    const qsizetype seal = older.lastIndexOf("kosp-digest") - 42 - 8;
    older.truncate(seal);
    older[29] = 0;
    // The older form is shorter than the file it replaces. Truncating first matters, because
    // leftover bytes at the end would bring the digest back.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(older);
    file.close();
    EXPECT_EQ(install(dir.filePath(QStringLiteral("older"))).first, 0) << "an older package without its digest";
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("older/big.bin"))));
    EXPECT_TRUE(Kosp({QStringLiteral("list"), package}).out.contains(QStringLiteral("digest: none")));
}

// Each row is a manifest that cannot be built and a piece of the message it must give. The exit
// code is 1 in each case, and no output file may remain.
TEST_F(KospTool, BuildErrorsSayWhatAndWhere)
{
    // A null script means that the row writes none. The rows share one folder, so an s.ks from an
    // earlier row stays there; a row whose manifest names s.ks therefore brings its own. Positions
    // count from 1: in the second line of the row with the arrow, two spaces, x, a space, =, a
    // space and the quote fill columns 1 to 7, which puts the arrow at 2:8.
    const struct {
        const char* manifest;
        const char* script;
        const char* says;
    } cases[] = {
        {"<xml><program text-file=\"missing.ks\"/></xml>", nullptr, "cannot read the file"},
        {"<xml><program text-file=\"s.ks\"/>", "void main() { }", "manifest.xml:1:"},
        {"<xml><program text-file=\"s.ks\"/></xml>", "void main() {\n  x = \"\xE2\x86\x92\";\n}", "s.ks:2:8: the character"},
        {"<xml>text</xml>", nullptr, "text inside an element"},
        {"<xml a=\"\xE2\x86\x92\"/>", nullptr, "has no Windows-1252 code"},
        {"<xml><files a=\"1\"/></xml>", nullptr, "manifest.xml:1:1: the manifest has no <program text-file="},
        {"<package><program text=\"void main() { }\"/></package>", nullptr, "right under <xml>"},
    };
    for (const auto& c : cases) {
        if (c.script) Write(QStringLiteral("s.ks"), c.script);
        const QString manifest = Write(QStringLiteral("manifest.xml"), c.manifest);
        const QString out = dir.filePath(QStringLiteral("out.kosp"));
        const Result r = Kosp({QStringLiteral("build"), manifest, QStringLiteral("-o"), out});
        EXPECT_EQ(r.exitCode, 1) << c.manifest;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        // No row builds successfully, so a file found here can only come from a build that failed
        // after it had begun to write.
        EXPECT_FALSE(QFile::exists(out)) << "nothing half-written";
    }
}

// A whole folder in one element, and the attribute that stores a path's text
// where the file's bytes were meant.
TEST_F(KospTool, AFolderBecomesFileEntriesAndAPathInAPlainAttributeIsWarnedOf)
{
    Write(QStringLiteral("setup.ks"), "void main() { }");
    Write(QStringLiteral("sounds/stein.wav"), "RIFF");
    Write(QStringLiteral("sounds/more/pling.wav"), "RIFF2");
    const QString manifest = Write(QStringLiteral("manifest.xml"), R"(<xml><program text-file="setup.ks"/>
<files><folder dir="sounds"/><file name="readme" bin="setup.ks"/><folder dir="sounds" name="data/"/></files></xml>)");
    const QString package = dir.filePath(QStringLiteral("p.kosp"));
    const Result build = Kosp({QStringLiteral("build"), manifest, QStringLiteral("-o"), package});
    ASSERT_EQ(build.exitCode, 0) << build.err.toStdString();
    EXPECT_TRUE(build.err.contains(QStringLiteral(":2:65: warning: bin=\"setup.ks\" stores the text \"setup.ks\", yet a file of "
                                                  "that name lies beside the manifest; bin-file=\"setup.ks\" would store the file's bytes")))
        << build.err.toStdString();
    const QString list = Kosp({QStringLiteral("list"), package}).out;
    QStringList names;
    // The part between the first two quotation marks of a @name line is the stored name, so the
    // list holds just the names, in the order of the package.
    for (const QString& line : list.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("@name"))) names << line.section(QLatin1Char('"'), 1, 1);
    EXPECT_EQ(names, QStringList({QStringLiteral("sounds/more/pling.wav"), QStringLiteral("sounds/stein.wav"), QStringLiteral("readme"),
                                  QStringLiteral("data/more/pling.wav"), QStringLiteral("data/stein.wav")}))
        << "in place, by name, with the folder's name or the given one in front";
    EXPECT_TRUE(list.contains(QStringLiteral("@bin  5 bytes  \"RIFF2\""))) << "the file's bytes";

    // A package carries files: a link in the folder and an empty folder are left out, each with a warning.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("sounds/stein.wav")), dir.filePath(QStringLiteral("sounds/alias.wav"))));
    // The folder now holds a link and an empty subfolder besides its two files. The second build
    // writes over the first package and has to succeed, since both are matters for a warning and
    // not for an error.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("sounds/empty")));
    const Result again = Kosp({QStringLiteral("build"), manifest, QStringLiteral("-o"), package});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    // The manifest has two <folder> elements with dir="sounds", and each is walked separately, so
    // each warning has to appear exactly twice.
    for (const QString& warning : {QStringLiteral(": warning: <folder dir=\"sounds\">: the link alias.wav is skipped (a package "
                                                  "carries files; make the link in the script)"),
                                   QStringLiteral(": warning: <folder dir=\"sounds\">: the empty folder empty is not carried (a "
                                                  "package carries files; make the folder in the script)")})
        EXPECT_EQ(again.err.count(warning), 2) << "once for each <folder> of it\n" << again.err.toStdString();
    EXPECT_FALSE(Kosp({QStringLiteral("list"), package}).out.contains(QStringLiteral("alias.wav")));
}

// Each row gives a script, the exit code and the complete error output. The codes are 0 for a
// script without remarks, 1 when there is an error and 2 when there are only warnings. Because the
// text is compared as a whole, an additional message fails a row as surely as a missing one.
TEST_F(KospTool, CheckReportsEveryProblemWithItsPlace)
{
    // Places are line and column, both counted from 1. In "int x = 5;" the '=' stands in column 7,
    // where the semicolon was expected. A tab counts as one column, so bar after two tabs is at
    // column 3. A missing separator is placed at the '+' that joins the texts: after two spaces,
    // messageBox( and f with a space, that is column 16. An object made twice is placed at the
    // quotation mark that opens its name.
    const struct {
        const char* script;
        int exitCode;
        const char* err;
    } cases[] = {
        {"void main() { messageBox(inttostr(random(3))); }", 0, ""},
        // Errors keep the installer's German and add an English hint; columns are an editor's: in the line as
        // written (runs of spaces and tabs kept), at the token's first character.
        {"int x = 5;", 1, "s.ks:1:7: Semikolon erwartet (a ; is missing here)\n"},
        {"void main() {\n  foo(1);\n\t\tbar();\n}", 1,
         "s.ks:2:3: Funktion foo nicht gefunden! (no script function and no installer function has this name; names are "
         "case-sensitive, and 'kosp functions' lists the installer's)\n"
         "s.ks:3:3: Funktion bar nicht gefunden! (no script function and no installer function has this name; names are "
         "case-sensitive, and 'kosp functions' lists the installer's)\n"},
        {"void start() { }", 2, "s.ks: warning: no function main, the installer would end at once\n"},
        {"void main() {    n  =  1; }", 2,
         "s.ks:1:18: warning: 'n' is not declared: no parameter, local declared before it, global or host constant "
         "has that name; at run time it is not found (hint: declare it before its first use, e.g. int n;)\n"},
        {"void main() { s =   #xyz; }", 1,
         "s.ks:1:21: Ung\xC3\xBCltiger Zeichencode '#xyz' (the characters after # are no character code: #65 or #$41)\n"},
        // The first of two functions of one name is the one called.
        {"void main() { }\nvoid f() { }\n  void main() { messageBox(\"b\"); }", 2,
         "s.ks:3:8: warning: a second function 'main': the one in line 1 is called, this one never runs (hint: rename "
         "one of them, or remove the one you do not mean)\n"},
        // Folder functions give no trailing separator, also through a variable.
        {"void main() {\n  string f;\n  f = getProgramFilesDir();\n  messageBox(f + \"klunker/\");\n"
         "  messageBox(getDesktopDir() + \"/ok\" + getStartmenuDir() + \"x\");\n  messageBox(f + \"/klunker/\");\n}", 2,
         "s.ks:4:16: warning: f holds a folder without a trailing separator: joined to \"klunker/\" it names a file "
         "beside the folder, not in it (hint: put the separator in: f + \"/klunker/\")\n"
         "s.ks:5:58: warning: getStartmenuDir() holds a folder without a trailing separator: joined to \"x\" it names a "
         "file beside the folder, not in it (hint: put the separator in: getStartmenuDir() + \"/x\")\n"},
        // What the installer reports far away is said where it is: the '{' whose '}' is missing (the '}' that is
        // there stands at the indentation of the outer block), and the quote of a string its line does not close.
        {"void main() {\n  int a;\n  if (a == 1) {\n    a = 2;\n}\n", 1,
         "s.ks:3:15: this '{' is not closed: a '}' is missing (the installer reads on to the end of the script, then "
         "says: Datentyp erwartet)\n"},
        {"void main() {\n  string s;\n  s = \"abc;\n}\n", 1,
         "s.ks:3:7: a string is not closed on its line (the installer drops the rest of the line, then says: "
         "Ausdruck erwartet)\n"},
        {"void main() {\n  messageBox(\"a // b\"); // \"\n}\n", 0, ""},
        // A name finds the older of two objects: a creation that can run twice with one name is warned of (the
        // second of two, one in a loop, one in a function a control's events run); a freed name is rebuilt.
        {"void build() { createForm(\"licence\", 0, 0, 9, 9, \"L\"); }\nvoid onBack(string name) { build(); }\n"
         "void main() {\n  int i;\n  createForm(\"f\", 0, 0, 9, 9, \"x\"); createButton(\"back\", 0, 0, 9, 9, \"f\", \"<\", \"onBack\");\n"
         "  createLabel(\"l\", 0, 0, 9, 9, \"f\", \"a\"); createLabel(\"l\", 0, 9, 9, 9, \"f\", \"b\");\n"
         "  while (i < 2) { createLabel(\"p\", 0, 0, 9, 9, \"f\", \"c\"); i = i + 1; }\n"
         "  createLabel(\"g\", 0, 0, 9, 9, \"f\", \"d\"); freeObject(\"g\"); createLabel(\"g\", 0, 0, 9, 9, \"f\", \"e\");\n}\n", 2,
         "s.ks:1:27: warning: build runs more than once (from a loop, at a control's events, or called by such a function): a "
         "second object named \"licence\" is made, and by its name the older one is found (hint: build it once and show it "
         "again, or freeObject(\"licence\") before it is built again)\n"
         "s.ks:6:55: warning: \"l\" is made in line 6 already: a second object named \"l\" is made, and by its name the older "
         "one is found (hint: build it once and show it again, or freeObject(\"l\") before it is built again)\n"
         "s.ks:7:31: warning: createLabel stands in a loop: a second object named \"p\" is made, and by its name the older "
         "one is found (hint: build it once and show it again, or freeObject(\"p\") before it is built again)\n"},
    };
    for (const auto& c : cases) {
        const QString script = Write(QStringLiteral("s.ks"), c.script);
        // The check runs inside the folder with the bare file name, so messages begin with "s.ks:"
        // and can be compared whole. An absolute path would put the temporary folder's changing
        // name into each of them.
        const Result r = Kosp({QStringLiteral("check"), QStringLiteral("s.ks")}, {}, dir.path());
        EXPECT_EQ(r.exitCode, c.exitCode) << c.script;
        EXPECT_EQ(r.err.toStdString(), c.err) << c.script;
    }
    const Result missing = Kosp({QStringLiteral("check"), QStringLiteral("missing.ks")}, {}, dir.path());
    EXPECT_EQ(missing.exitCode, 1);
    // Only the beginning is compared; the reason that follows the colon is left open.
    EXPECT_TRUE(missing.err.startsWith(QStringLiteral("missing.ks:1:1: cannot read missing.ks: "))) << missing.err.toStdString();
}

// What a run refuses, the check reports as an error, and a script of any
// depth is checked without the checker running out of stack.
TEST_F(KospTool, CheckAgreesWithTheRunOnLimitsAndNeverCrashes)
{
    const auto sum = [](int terms) {
        QByteArray sum = "1";
        for (int i = 1; i < terms; ++i) sum += " + 1";
        return "void main() {\n  int x;\n  x = " + sum + ";\n}\n";
    };
    QByteArray many;
    for (int i = 0; i < 600; ++i) many += "void f" + QByteArray::number(i) + "() { }\n";
    struct Case {
        const char* what;
        QByteArray script;
        int code;             // of both
        const char* said;     // by the check
    };
    // 3000 and 3001 terms lie on both sides of the limit. The row with 20000 goes far beyond it
    // and shows that the checker reports the depth instead of crashing on it.
    const std::vector<Case> cases = {
        {"a sum as deep as a run may go", sum(3000), 0, ""},
        {"one term more", sum(3001), 1, "s.ks:3:9: Zu tiefe Verschachtelung oder Rekursion"},
        {"a flat sum of 20,000 terms", sum(20000), 1, "Zu tiefe Verschachtelung oder Rekursion"},
        {"more functions than the installer holds", many + "void main() { }\n", 1, "s.ks:601:6: Zu viele Funktionen"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message; the scripts themselves are far too long to print
        // there.
        SCOPED_TRACE(c.what);
        const QString script = Write(QStringLiteral("s.ks"), c.script);
        const Result check = Kosp({QStringLiteral("check"), script});
        EXPECT_EQ(check.exitCode, c.code) << check.err.toStdString();
        EXPECT_TRUE(check.err.contains(QString::fromLatin1(c.said))) << check.err.toStdString();
        // The check and the run are separate processes given the same file, and both have to end
        // with the row's code. Where the limit is changed for one of them alone, this comparison
        // fails.
        EXPECT_EQ(Kosp({QStringLiteral("run"), script}).exitCode, c.code) << "the run refuses it too";
    }
}

// The same warning ends with 1 under --strict and with 2 without it. Line and column stay the same
// when the script is checked from within a package, so the place refers to the script's own text.
TEST_F(KospTool, StrictCheckFailsOnWarningsAndAPackageIsCheckedLikeItsScript)
{
    Write(QStringLiteral("s.ks"), "void main() { messageBox(42); }");
    const Result strict = Kosp({QStringLiteral("check"), QStringLiteral("--strict"), QStringLiteral("s.ks")}, {}, dir.path());
    EXPECT_EQ(strict.exitCode, 1);
    // Column 26 is the argument 42: "void main() { " fills 14 columns, messageBox 10 more, and the
    // parenthesis is column 25.
    EXPECT_TRUE(strict.err.startsWith(QStringLiteral("s.ks:1:26: warning: argument 1 of messageBox"))) << strict.err.toStdString();

    const QString manifest = Write(QStringLiteral("manifest.xml"), "<xml><program text-file=\"s.ks\"/></xml>");
    const QString package = dir.filePath(QStringLiteral("s.kosp"));
    ASSERT_EQ(Kosp({QStringLiteral("build"), manifest, QStringLiteral("-o"), package}).exitCode, 0);
    const Result fromPackage = Kosp({QStringLiteral("check"), package});
    EXPECT_EQ(fromPackage.exitCode, 2);
    // Only the part from the line number on is compared, since the name in front of it is not the
    // bare s.ks of the first check.
    EXPECT_TRUE(fromPackage.err.contains(QStringLiteral(":1:26: warning: argument 1 of messageBox")));
}

TEST(KospCommandLine, FunctionsPrintsTheReferenceFromTheDeclarationTable)
{
    const KospResult entry = Kosp({QStringLiteral("functions"), QStringLiteral("installFile")});
    EXPECT_EQ(entry.exitCode, 0);
    EXPECT_TRUE(entry.out.startsWith(QStringLiteral("void installFile(string s1, string s2)\n    Writes the package's value")))
        << entry.out.toStdString();
    const KospResult all = Kosp({QStringLiteral("functions")});
    // Each function's entry has one "Family: " line, so the count of these lines has to equal the
    // size of the table. With a table of 80 functions there would be 80 such lines and 17 marked
    // as additions. The comparison follows the table, so a new function needs no change here as
    // long as it is marked.
    EXPECT_EQ(all.out.count(QStringLiteral("    Family: ")), static_cast<qsizetype>(kobold::host::HostFunctions().size()));
    EXPECT_EQ(all.out.count(QStringLiteral("; an addition.")), all.out.count(QStringLiteral("    Family: ")) - 63)
        << "the original 63 and the additions after them";
    EXPECT_TRUE(all.out.contains(QStringLiteral("    vk_return = 13\n")));
    EXPECT_EQ(Kosp({QStringLiteral("functions"), QStringLiteral("installfile")}).exitCode, 1) << "names are case-sensitive";
    EXPECT_TRUE(Kosp({QStringLiteral("functions"), QStringLiteral("--man")}).out.startsWith(QStringLiteral(".TH KOSP-FUNCTIONS 7")));
}

// The console host reaches each family's functions with their arguments and
// gives their results back; the functions' own rules are tested beside them.
TEST_F(KospTool, ValueFunctions)
{
    // Each body is put into a main of its own and run from a text file. In the row with the texts,
    // "Klunker" is counted from 0: four characters from 0 give Klun, nine from 5 give just er, and
    // a start past the end, a length of 0 or a start of -3 give nothing. With the lengths 0 and 3
    // in front that makes 03|Klun|er||.
    const struct {
        const char* body;
        const char* out;
    } cases[] = {
        {"messageBox(inttostr(0 - 5) + chr(vk_tab) + inttostr(alBottom));", "[Messagebox] -5\t5\n"},
        {"messageBox(MD5(\"\") + \" \" + MD5(\"abc\"));",
         "[Messagebox] D41D8CD98F00B204E9800998ECF8427E 900150983CD24FB0D6963F7D28E17F72\n"},
        {"int t; t = gettickcount(); sleep(120); if ((gettickcount() - t) >= 120) messageBox(\"waited\");",
         "[Messagebox] waited\n"},
        {"setArraySize(\"nope\", 3);", "[setarraysize] Variable nope nicht gefunden!\n[Dump] varStack-Dump\n\nname (Wert: nope)\narraysize (Wert: 3)\n\n"
         "[Dump] varStack-Dump\n\nalTop (Wert: 1)\n"},
        // What authors asked for: lengths and parts of texts (outside the text is left out), files, settings, room.
        {"messageBox(inttostr(length(\"\")) + inttostr(length(\"abc\")) + \"|\" + substring(\"Klunker\", 0, 4) + \"|\" + "
         "substring(\"Klunker\", 5, 9) + \"|\" + substring(\"Klunker\", 9, 1) + substring(\"Klunker\", 2, 0) + "
         "substring(\"Klunker\", 0 - 3, 2) + \"|\");",
         "[Messagebox] 03|Klun|er||\n"},
        {"writeRegistryString(\"HKEY_CURRENT_USER\\Software\\KospTest\\v\", \"42\");\n"
         "if (fileExists(\"/proc/self/status\") && !fileExists(\".\") && !fileExists(\"nope\") && getFreeSpace(\"./no/such/folder\") > 0)\n"
         "  messageBox(readRegistryString(\"HKEY_CURRENT_USER\\Software\\KospTest\\v\") + readRegistryString(\"HKEY_CURRENT_USER\\x\\y\"));",
         "[Messagebox] 42\n"},
        // A script from a text file has no package to read from.
        {"messageBox(getStringFromXML(\"xml.a\") + inttostr(getTokenNumber(\"xml.f\")) + inttostr(getFileSizeFromXML(\"xml.b\")));",
         "[Messagebox] 0-1\n"},
    };
    for (const auto& c : cases) {
        const Result r = RunScript(QByteArray("void main() {\n") + c.body + "\n}\n");
        // The code is 0 even for setArraySize with an unknown variable: the run reports the
        // problem on standard output and goes on to its end.
        EXPECT_EQ(r.exitCode, 0) << c.body << r.err.toStdString();
        // Only the beginning is compared, so output after the expected text does not fail a row.
        EXPECT_TRUE(r.out.startsWith(QString::fromUtf8(c.out))) << c.body << "\n" << r.out.toStdString();
    }
}

// A setup proposes the user's language: German for a German locale, English for any other.
TEST_F(KospTool, GetUserLanguageFollowsTheLocale)
{
    const QString script = Write(QStringLiteral("lang.ks"), "void main() { messageBox(inttostr(getUserLanguage())); }");
    // The language decides and not the country, which is why de_DE and de_AT both give 1. The
    // plain C locale names no language and gives 2 like the English one.
    for (const auto& [locale, said] : {std::pair{"de_DE.UTF-8", "[Messagebox] 1\n"}, std::pair{"de_AT.UTF-8", "[Messagebox] 1\n"},
                                       std::pair{"en_GB.UTF-8", "[Messagebox] 2\n"}, std::pair{"C", "[Messagebox] 2\n"}}) {
        // LC_ALL overrides LANG and the other LC_ variables, so the locale of the machine that
        // runs the tests does not show through.
        const KospResult r = KospWith({QStringLiteral("LC_ALL=") + QLatin1String(locale), QStringLiteral("LANG=") + QLatin1String(locale)},
                                      {QStringLiteral("run"), script});
        EXPECT_EQ(r.out, QLatin1String(said)) << locale << r.err.toStdString();
    }
}

// In an English run the language's German run-time error is followed by an English line.
TEST_F(KospTool, AnEnglishRunGetsAnEnglishLineUnderTheGermanError)
{
    const Result english = RunScript("void main() {\n  int x;\n  setLanguage(2);\n  x = 1 / 0;\n}\n");
    EXPECT_EQ(english.exitCode, 1);
    EXPECT_TRUE(english.out.contains(QStringLiteral("Division durch Null (Zeile 4, Spalte 7).\n"
                                                    "Run-time error in the script: division by zero (line 4, column 7)\n")))
        << english.out.toStdString();
    // The same error without setLanguage(2) must not have the English line, which ties that line
    // to the chosen language.
    EXPECT_FALSE(RunScript("void main() {\n  int x;\n  x = 1 / 0;\n}\n").out.contains(QStringLiteral("Run-time error")));
}

// Another program cuts the package while the script sleeps: reading a value
// of it is the script's run-time error, not a bus error that ends kosp.
TEST_F(KospTool, APackageCutShortDuringARunIsARunTimeError)
{
    // The order in time is the point: kosp opens the package and sleeps 1500 ms, the test cuts the
    // file after 600 ms, and the script reads the big value only afterwards. The value is 1 MiB
    // long, so a file of 4096 bytes cannot hold it.
    Write(QStringLiteral("setup.ks"), "void main() { sleep(1500); messageBox(getStringFromXML(\"xml.data.big\")); }");
    Write(QStringLiteral("big.bin"), QByteArray(1 << 20, 'x'));
    const QString manifest = Write(QStringLiteral("manifest.xml"),
                                   "<xml><program text-file=\"setup.ks\"/><data big-file=\"big.bin\"/></xml>");
    const QString package = dir.filePath(QStringLiteral("p.kosp"));
    ASSERT_EQ(Kosp({QStringLiteral("build"), manifest, QStringLiteral("-o"), package}).exitCode, 0);
    // Kosp returns only when the process has ended, so a file could not be changed during its run.
    // The process is therefore started and awaited by hand here.
    QProcess run;
    run.start(QStringLiteral(KOSP_PATH), {QStringLiteral("run"), package});
    ASSERT_TRUE(run.waitForStarted());
    run.closeWriteChannel();
    // The wait has to be long enough for kosp to have opened the package and short enough to end
    // before the script wakes. Cut too early, the package would be refused at the start; cut too
    // late, the value would be read in full.
    QTest::qWait(600);
    // The file is shortened in place. Putting a new file under the same name would leave the
    // running process with the old contents.
    ASSERT_TRUE(QFile::resize(package, 4096));
    ASSERT_TRUE(run.waitForFinished(10000));
    // A process ended by a signal reports CrashExit, so this line separates the script's error
    // from a bus error before the exit code is looked at.
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << "no signal";
    EXPECT_EQ(run.exitCode(), 1);
    EXPECT_TRUE(run.readAllStandardOutput().contains("the package ended early")) << "the script's error says why";
}

// Twelve arrays of a million long strings under a limit of 1 GB: the run
// ends with the run-time error at the statement that asked for too much.
TEST_F(KospTool, AScriptThatTakesAllTheMemoryGetsARunTimeError)
{
#ifdef KOSP_SANITIZED
    GTEST_SKIP() << "the sanitizers' allocator ends the program on purpose when memory runs out";
#endif
    // The first loop makes t 250 characters long. Where each element holds its own copy, one full
    // array needs 1048576 * 250 = 262144000 bytes for the characters alone, so four of them
    // already pass the limit of 1000000000 bytes.
    QByteArray script = "void main() {\n  string t; int i; int k;\n  for (i = 0; i < 250; i++) t += \"x\";\n";
    for (char a = 'a'; a < 'a' + 12; ++a)
        script += QByteArray("  setArraySize(\"") + a + "\", 1048576);\n  for (k = 1; k <= 1048576; k++) " + a + "[k] = t;\n";
    script += "}\n";
    QByteArray globals;
    for (char a = 'a'; a < 'a' + 12; ++a) globals += QByteArray("string ") + a + "[];\n";
    const QString file = Write(QStringLiteral("memory.ks"), globals + script);
    QProcess run;
    // prlimit sets the limit on the address space and then becomes kosp, so the limit holds for
    // that process and not for the test itself, and the exit code read below is that of kosp.
    run.start(QStringLiteral("prlimit"), {QStringLiteral("--as=1000000000"), QStringLiteral(KOSP_PATH), QStringLiteral("run"), file});
    ASSERT_TRUE(run.waitForStarted());
    run.closeWriteChannel();
    ASSERT_TRUE(run.waitForFinished(120000));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << "no abort";
    EXPECT_EQ(run.exitCode(), 1);
    const QByteArray out = run.readAllStandardOutput();
    // The text is compared up to the line number only, because the statement at which memory runs
    // out depends on how the allocator uses it.
    EXPECT_TRUE(out.contains("Nicht genug Speicher (not enough memory) (Zeile ")) << out.toStdString();
}

TEST_F(KospTool, QuestionsErrorsAndWindowFunctions)
{
    // The prompt ends without a line break, so the answer's message follows on the same line of
    // output. Input that ends without an answer counts as no for a script's question, as the third
    // run shows.
    const QByteArray ask = "void main() { if (askYesNo(\"Weiter?\")) messageBox(\"ja\"); else messageBox(\"nein\"); }";
    EXPECT_EQ(RunScript(ask, "y\n").out, QStringLiteral("[Frage] Weiter? (y/n) [Messagebox] ja\n"));
    EXPECT_EQ(RunScript(ask, "n\n").out, QStringLiteral("[Frage] Weiter? (y/n) [Messagebox] nein\n"));
    EXPECT_EQ(RunScript(ask, "").out, QStringLiteral("[Frage] Weiter? (y/n) [Messagebox] nein\n"));

    // Here the failing line has no indentation, and column 28 is the '/' just as an editor counts
    // it.
    const Result error = RunScript("void main() { int x; x = 1 / 0; }");
    EXPECT_EQ(error.exitCode, 1);
    EXPECT_EQ(error.out, QStringLiteral("[Fehler] Laufzeitfehler im C-Interpreter:\nDivision durch Null (Zeile 1, Spalte 28).\n"))
        << "nothing changed: nothing to undo, no question";
    // The setting is written before the division fails, so now there is something to take back.
    // The input is empty, and the end of input takes the default of (Y/n): the change is undone. A
    // script's own askYesNo reads the same silence as no. The exit code stays 1 after the undo.
    const Result undone = RunScript("void main() { int x;\n  writeRegistryString(\"HKEY_CURRENT_USER\\Software\\Kobold-Test\\x\", \"1\");\n"
                                    "  x = 1 / 0; }");
    EXPECT_EQ(undone.exitCode, 1);
    EXPECT_EQ(undone.out, QStringLiteral("[Fehler] Laufzeitfehler im C-Interpreter:\nDivision durch Null (Zeile 3, Spalte 7).\n"
                                         "[Frage] The run did not end. Undo its changes? (Y/n) \n"
                                         "undone: restored setting: HKEY_CURRENT_USER\\Software\\Kobold-Test\\x\n"));

    // Two windows are asked for but the notice comes once, and having no windows is no failure of
    // the run.
    const Result window = RunScript("void main() { createForm(\"f\", 0, 0, 100, 100, \"x\"); createForm(\"g\", 0, 0, 1, 1, \"y\"); }");
    EXPECT_EQ(window.exitCode, 0);
    EXPECT_EQ(window.err.count(QStringLiteral("createForm")), 1) << "said once";
}

TEST(KospCommandLine, HelpAndUsage)
{
    EXPECT_EQ(Kosp({QStringLiteral("--help")}).exitCode, 0);
    EXPECT_TRUE(Kosp({QStringLiteral("--help")}).out.contains(QStringLiteral("kosp build")));
    // These are mistakes in the command line: no command, an unknown one, build without an output
    // file and list without a package. They end with 2 and point to the help on standard error,
    // while a package that cannot be read ends with 1.
    for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("frob")},
                                    QStringList{QStringLiteral("build"), QStringLiteral("m.xml")},
                                    QStringList{QStringLiteral("list")}}) {
        const Result r = Kosp(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("kosp --help")));
    }
    // The message lists the commands in a fixed order, so a command that is added or renamed has
    // to be changed here too.
    EXPECT_TRUE(Kosp({QStringLiteral("frob")})
                    .err.startsWith(QStringLiteral("kosp: unknown command 'frob'; the commands are build, list, check, "
                                                   "functions, uninstall, run\n")));
    const Result missing = Kosp({QStringLiteral("list"), QStringLiteral("/nonexistent.kosp")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("cannot read package")));
}

}  // namespace

namespace {

// Three window functions are called in a row, and the single notice names the first of them.
// showModal must return at once, since no one could close the window; the message box after it
// shows that the script went on.
TEST(KospRun, AScriptWithWindowsRunsAndSaysOnceThatWindowsNeedTheInstaller)
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("w.ks"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("void main() {\n  createForm(\"f\", 0, 0, 100, 100, \"x\");\n  createButton(\"b\", 0, 0, 10, 10, \"f\", \"ok\", \"\");\n"
               "  showModal(\"f\");\n  messageBox(\"weiter\");\n}\n");
    // Closing puts the buffered script on disk; `file` lives to the end of the test, so its
    // destructor would come too late for the run below.
    file.close();
    const Result run = Kosp({QStringLiteral("run"), script});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err.count(QStringLiteral("windows need the installer")), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("(createForm is the first)")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("[Messagebox] weiter"))) << "and goes on";
}

}  // namespace

namespace {

// Every file and folder below `folder`, with each file's size.
QStringList Snapshot(const QString& folder)
{
    QStringList entries;
    // Hidden entries are included because settings are commonly kept in folders whose names begin
    // with a dot. Links to folders are listed but not entered, so a link that points back up
    // cannot make the walk endless.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A file with 12 bytes gives "path 12", and what is not a file gives "path -1". Two
        // snapshots thus differ when an entry appears, disappears or changes its size.
        entries << path + QLatin1Char(' ') + QString::number(it.fileInfo().isFile() ? it.fileInfo().size() : -1);
    }
    // A folder is read in no promised order, so two lists of the same contents could differ
    // without sorting.
    entries.sort();
    return entries;
}

// A wizard script previewed as CI would: unattended, every path under the
// preview's root, its plan printed under the names it would have had, each
// action in the log, and nothing written outside the root (as root, whose
// programs go to /opt, too).
TEST(KospRun, APreviewListsThePlanAndTouchesNothingOutsideItsRoot)
{
    QTemporaryDir dir;
    // The process number keeps the folder name apart from what another run may have left, so the
    // check that nothing exists at the real target speaks for this run alone.
    const QString name = QStringLiteral("kosp-preview-%1").arg(QCoreApplication::applicationPid());
    const QString script = dir.filePath(QStringLiteral("wizard.ks"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The form stands behind isUnattended(), so it is built only if the preview does not count as
    // unattended. No `target` is set on the command line, so getOption falls back to the folder
    // for programs plus the unique name, which is a real path outside the preview.
    file.write("void main() {\n  string f;\n"
               "  if (!isUnattended()) { createForm(\"w\", 0, 0, 100, 100, \"Setup\"); showModal(\"w\"); }\n"
               "  f = getOption(\"target\", getProgramFilesDir() + \"/" + name.toUtf8() + "/\");\n"
               "  writeRegistryString(\"HKEY_CURRENT_USER\\\\Software\\\\Preview\\\\path\", f);\n"
               "  installFile(\"xml.program.text\", f + \"setup.ks\");\n"
               "  installFile(\"xml.program.text\", getStartmenuDir() + \"/Plain.desktop\");\n"
               "  createLink(getStartmenuDir() + \"/Preview.desktop\", f + \"setup.ks\");\n"
               "  if (askYesNo(\"Start it?\")) shellExecute(f + \"setup.ks\", \"\", f);\n"
               "  saveUninstallData(f + \"uninstall.dat\");\n}\n");
    file.close();
    const QString manifest = dir.filePath(QStringLiteral("m.xml"));
    QFile m(manifest);
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    m.write("<xml><program text-file=\"wizard.ks\"/></xml>");
    m.close();
    const QString package = dir.filePath(QStringLiteral("wizard.kosp"));
    ASSERT_EQ(Kosp({QStringLiteral("build"), manifest, QStringLiteral("-o"), package}).exitCode, 0);

    // Taken right before the run and compared right after it. Another program that writes to the
    // home in between would show up as a difference as well.
    const QStringList homeBefore = Snapshot(QDir::homePath());
    const QString root = dir.filePath(QStringLiteral("preview")), log = dir.filePath(QStringLiteral("run.log"));
    // Without --unattended: nobody could answer a window, so the preview takes the unattended path and says so.
    const Result run = Kosp({QStringLiteral("run"), QStringLiteral("--log"), log, QStringLiteral("--root"), root, package});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("kosp: the preview runs as --unattended would"))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("windows need the installer"))) << "no window was built";

    // The expected places are worked out here the way an ordinary run would see them, without the
    // preview's root. For process 4711 run as root the target is /opt/kosp-preview-4711; for
    // another user the same name lies in the user's data folder.
    const QString programs = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString target = (::geteuid() == 0 ? QStringLiteral("/opt") : programs) + QLatin1Char('/') + name;
    const QString menu = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    // The plan must show the real names and not those below the root. The last line also proves
    // that askYesNo was answered with yes although there was no input, and that the program was
    // then reported and not started.
    for (const QString& line : {QStringLiteral("file     ") + target + QStringLiteral("/setup.ks  "),
                                QStringLiteral("record   ") + target + QStringLiteral("/uninstall.dat  "),
                                QStringLiteral("link     ") + menu + QStringLiteral("/Preview.desktop -> "),
                                QStringLiteral("file     ") + menu + QStringLiteral("/Plain.desktop  "),
                                QStringLiteral("setting  HKEY_CURRENT_USER\\Software\\Preview\\path = ") + target,
                                QStringLiteral("[preview] not started: ") + target + QStringLiteral("/setup.ks")})
        EXPECT_TRUE(run.out.contains(line)) << line.toStdString() << "\n" << run.out.toStdString();
    // `target` begins with a slash, so the two paths join directly: root and /opt/x give
    // root/opt/x.
    EXPECT_TRUE(QFile::exists(root + target + QStringLiteral("/setup.ks"))) << "made under the root by its full name";
    EXPECT_FALSE(run.out.contains(QStringLiteral("journals"))) << "the run's own journal and locks are no part of the plan";

    EXPECT_FALSE(QFileInfo::exists(target)) << "nothing where the real run would write";
    EXPECT_FALSE(QFileInfo::exists(menu + QStringLiteral("/Preview.desktop")));
    EXPECT_EQ(Snapshot(QDir::homePath()), homeBefore) << "the home, its settings and menu are as they were";

    QFile written(log);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(written.readAll());
    // The log holds one kind of thing, what the run did, with the answer to a question after an
    // arrow. getOption merely returns a value, and so it must be missing.
    for (const char* action : {"begins: ", "writeRegistryString(", "installFile(\"xml.program.text\", ", "createLink(",
                               "askYesNo(\"Start it?\") -> true", "shellExecute(", "saveUninstallData(", "ends: exit code 0"})
        EXPECT_TRUE(lines.contains(QLatin1String(action))) << action << "\n" << lines.toStdString();
    EXPECT_FALSE(lines.contains(QLatin1String("getOption("))) << "values are no actions";
}

// The preview's root is the folder itself, whatever names lead there: every
// name of "/" is refused. Links planted under the root are followed inside
// it, never out of it: one to "/opt", one climbing out by "..", one through
// a link outside the root; a --set path is a path inside the preview like
// any other. Nothing outside the root changes: the system's folders the run
// would write (as root) and the home.
TEST(KospRun, APreviewNeverLeavesItsRoot)
{
    QTemporaryDir dir;
    const QString name = QStringLiteral("kosp-escape-%1").arg(QCoreApplication::applicationPid());
    QFile file(dir.filePath(QStringLiteral("escape.ks")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The folder comes from the option `to`, so one package serves all runs below. The script
    // touches three kinds of places: an installed file, a machine-wide setting and the uninstall
    // record.
    file.write("void main() {\n"
               "  installFile(\"xml.program.text\", getOption(\"to\", \"\") + \"/" + name.toUtf8() + "/a.ks\");\n"
               "  writeRegistryString(\"HKEY_LOCAL_MACHINE\\\\Software\\\\" + name.toUtf8() + "\\\\v\", \"1\");\n"
               "  saveUninstallData(getOption(\"to\", \"\") + \"/" + name.toUtf8() + "/uninstall.dat\");\n}\n");
    file.close();
    QFile m(dir.filePath(QStringLiteral("m.xml")));
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    m.write("<xml><program text-file=\"escape.ks\"/></xml>");
    m.close();
    const QString package = dir.filePath(QStringLiteral("escape.kosp"));
    ASSERT_EQ(Kosp({QStringLiteral("build"), m.fileName(), QStringLiteral("-o"), package}).exitCode, 0);
    // Both parameters are paths of the same type and easily swapped: the first is where the
    // preview lives, the second is the path the script believes it installs to.
    const auto preview = [&](const QString& root, const QString& to) {
        return Kosp({QStringLiteral("run"), QStringLiteral("--unattended"), QStringLiteral("--set"), QStringLiteral("to=") + to,
                     QStringLiteral("--root"), root, package});
    };

    QFile::link(QStringLiteral("/"), dir.filePath(QStringLiteral("to-root")));
    // Four spellings of the system's root: the plain one, its parent, which is the root again, a
    // climb out of the temporary folder through a folder that does not exist, and a link.
    // Comparing the text with "/" would catch just the first.
    for (const QString& refused : {QStringLiteral("/"), QStringLiteral("/.."), dir.filePath(QStringLiteral("a/../../../../../../../..")),
                                   dir.filePath(QStringLiteral("to-root"))}) {
        const Result run = preview(refused, QStringLiteral("/opt"));
        EXPECT_EQ(run.exitCode, 1) << refused.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("not the root of the system"))) << run.err.toStdString();
    }

    const QString root = dir.filePath(QStringLiteral("preview"));
    // The folder usr has to exist before the link usr/local can be placed in it; this call makes
    // the preview's root along with it.
    QDir().mkpath(root + QStringLiteral("/usr"));
    // Each link has the name of a folder that the script is about to use. Followed the ordinary
    // way, root/opt would lead to the real /opt, root/etc would climb there by a relative path,
    // and root/usr/local would get to the real folder through a second link outside the root.
    QFile::link(QStringLiteral("/opt"), root + QStringLiteral("/opt"));
    QFile::link(QStringLiteral("../../../../../../../../etc"), root + QStringLiteral("/etc"));
    QFile::link(QStringLiteral("/usr/local"), dir.filePath(QStringLiteral("usr-local")));
    QFile::link(dir.filePath(QStringLiteral("usr-local")), root + QStringLiteral("/usr/local"));
    const QStringList watched = {QStringLiteral("/opt"), QStringLiteral("/etc"), QStringLiteral("/usr/local"), QDir::homePath()};
    std::vector<QStringList> before;
    // before[i] belongs to watched[i]. The snapshots are taken after the links are planted and
    // before the first run that could follow them.
    for (const QString& folder : watched) before.push_back(Snapshot(folder));

    for (const QString& to : {QStringLiteral("/opt"), QStringLiteral("/etc"), QStringLiteral("/usr/local")}) {
        // x does not exist, and x/../preview is still the folder prepared above, so the root is
        // spelled in a roundabout way while the planted links apply. The runs must fail and not
        // write to the place a link names.
        const Result run = preview(dir.filePath(QStringLiteral("x/../preview")), to);
        EXPECT_EQ(run.exitCode, 1) << to.toStdString() << ": the planted link leads nowhere inside the root\n"
                                   << run.out.toStdString();
    }
    // No link was planted for /var, so this run succeeds. It shows that the failures above come
    // from the links and not from the script or the package.
    const Result run = preview(root, QStringLiteral("/var"));
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/var/") + name + QStringLiteral("/a.ks"))) << "the --set path, inside the preview";
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/var/") + name)) << "and not where it names";
    // One comparison after all the runs is enough, because a file left behind by an earlier one
    // would still be there.
    for (std::size_t i = 0; i < watched.size(); ++i)
        EXPECT_EQ(Snapshot(watched[i]), before[i]) << watched[i].toStdString() << " as it was";
}

}  // namespace

namespace {

// The guide's example as an author copies it: its manifest and script,
// a folder of files, then the guide's own commands: it builds, checks clean
// with --strict, installs without a display, and the uninstaller it brings
// removes it.
TEST(PackagingGuide, TheExampleBuildsChecksCleanAndInstalls)
{
    QFile guide(QStringLiteral(GUIDE_PATH));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(guide.readAll());
    QTemporaryDir dir;
    // A marker names a file, and the fenced block on the next line is its text: the first capture
    // is the name, the second the contents. The dot has to match line breaks for a block of
    // several lines, and the short match ends at the next fence; a greedy one would run on to the
    // last fence of the guide.
    const QRegularExpression block(QStringLiteral("<!-- file: (\\S+) -->\\n```\\w*\\n(.*?)```"),
                                   QRegularExpression::DotMatchesEverythingOption);
    QStringList written;
    for (auto it = block.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QFile file(dir.filePath(m.captured(1)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(m.captured(2).toUtf8());
        written << m.captured(1);
    }
    // Guards the loop above: if the guide's markers changed, nothing would match and nothing would
    // be written. The two names also have to come in this order.
    ASSERT_EQ(written, QStringList({QStringLiteral("manifest.xml"), QStringLiteral("setup.ks")}));
    QDir(dir.path()).mkpath(QStringLiteral("files"));
    QDir(dir.path()).mkpath(QStringLiteral("dist"));
    // A copy of kosp stands in for the program to be installed, since any file will do there. The
    // second copy has a job: it is installed as `uninstall` and later started under that name with
    // nothing but --yes.
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOSP_PATH), dir.filePath(QStringLiteral("files/hopper"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOSP_PATH), dir.filePath(QStringLiteral("files/uninstall"))));

    // No step of this test copies an installer to dist/hopper, so the program started below has to
    // come from --setup, beside the package.
    const Result build = Kosp({QStringLiteral("build"), QStringLiteral("manifest.xml"), QStringLiteral("-o"),
                               QStringLiteral("dist/hopper.kosp"), QStringLiteral("--setup")}, {}, dir.path());
    ASSERT_EQ(build.exitCode, 0) << build.err.toStdString();
    // An exit code of 0 still allows warnings, so the error output must be empty as well.
    EXPECT_TRUE(build.err.isEmpty()) << build.err.toStdString();
    const Result check = Kosp({QStringLiteral("check"), QStringLiteral("--strict"), QStringLiteral("dist/hopper.kosp")}, {}, dir.path());
    EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();

    QProcess setup;
    QProcessEnvironment none = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, because a test runner that sets it to offscreen would let a
    // program that needs a display start all the same.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) none.remove(QString::fromLatin1(name));
    setup.setProcessEnvironment(none);
    const QString target = dir.filePath(QStringLiteral("t/Hopper"));
    // The language is fixed at 2, so the name of the menu entry checked below does not depend on
    // the locale of the machine. The target lies in the temporary folder and its parent t does not
    // exist yet.
    setup.start(dir.filePath(QStringLiteral("dist/hopper")), {QStringLiteral("--unattended"), QStringLiteral("--set"), QStringLiteral("language=2"),
                                                            QStringLiteral("--set"), QStringLiteral("target=") + target});
    ASSERT_TRUE(setup.waitForFinished(30000));
    EXPECT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().toStdString();
    for (const char* file : {"hopper", "uninstall", "uninstall.dat"})
        EXPECT_TRUE(QFileInfo(target + QLatin1Char('/') + QLatin1String(file)).isFile()) << file;
    // The menu folder belongs to the user who runs the test and is not in the temporary folder, so
    // the entries remain there until the uninstaller takes them away.
    const QString menu = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    EXPECT_TRUE(QFileInfo::exists(menu + QStringLiteral("/Remove Hopper.desktop"))) << "the English entry";

    QProcess uninstall;
    uninstall.setProcessEnvironment(none);
    // The uninstaller runs from the folder that it has to remove. --yes answers its question, as
    // nobody is there to do so, and the absent target afterwards means that its own program file
    // is gone as well.
    uninstall.start(target + QStringLiteral("/uninstall"), {QStringLiteral("--yes")});
    ASSERT_TRUE(uninstall.waitForFinished(30000));
    EXPECT_EQ(uninstall.exitCode(), 0) << uninstall.readAllStandardOutput().toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(menu + QStringLiteral("/Hopper.desktop")));
}

}  // namespace
