// The built installer, copied beside a package as a user would ship it, on
// its own X server; message boxes are answered with xdotool.
#include <QDir>
#include <QDirIterator>
#include <QSettings>
#include <QStandardPaths>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/ScreenGrab.h"

using klunker::test::GrabScreen;
using klunker::test::KeysTo;
using klunker::test::RunCommand;
using klunker::test::WaitForWindow;

namespace {

// KLUNKER_BIN_DIR has to be defined by the build as a string literal, since QStringLiteral takes
// nothing else. The folder must hold both the installer and kosp before these tests run.
const QString BinDir = QStringLiteral(KLUNKER_BIN_DIR);

// GoogleTest makes a new fixture object for each test, so each one has its own temporary folder
// and its own process object. The program is copied as app/setup and the package is built as
// app/setup.kosp, the same base name in the same folder; the derived fixtures rely on that layout.
class InstallerProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(AppDir());
        // QFile::copy takes the permissions along, so the copy can be executed, and it refuses to
        // overwrite, which a fresh folder makes no problem. A failed assertion in SetUp keeps the
        // test body from running.
        ASSERT_TRUE(QFile::copy(BinDir + QStringLiteral("/installer"), AppDir() + QStringLiteral("/setup")));
    }
    QString AppDir() const { return folder.filePath(QStringLiteral("app")); }

    // Writes the script and a manifest that names it into one folder, then lets kosp build the
    // package beside the installer. It may be called again in the same test: opening with
    // WriteOnly truncates the earlier script and manifest. The return type is void because the
    // ASSERT macros leave with a plain return.
    void BuildPackage(const QByteArray& script)
    {
        QFile s(folder.filePath(QStringLiteral("setup.ks")));
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(script);
        // Closed before kosp runs, because another process sees the bytes only once the buffer has
        // been written out.
        s.close();
        QFile m(folder.filePath(QStringLiteral("manifest.xml")));
        ASSERT_TRUE(m.open(QIODevice::WriteOnly));
        m.write("<xml><program text-file=\"setup.ks\"/></xml>");
        m.close();
        RunCommand(BinDir + QStringLiteral("/kosp"),
                                          {QStringLiteral("build"), m.fileName(), QStringLiteral("-o"),
                                           AppDir() + QStringLiteral("/setup.kosp")});
        ASSERT_TRUE(QFile::exists(AppDir() + QStringLiteral("/setup.kosp")));
    }

    // Starts the installer from another folder than its own.
    void Start()
    {
        // The program lies in app and the package with it, so a start that looked for the package
        // in the working directory would not find it. The working folder also matters to the
        // folder chooser tests, which expect the new folder directly below it.
        installer.setWorkingDirectory(folder.path());
        installer.start(AppDir() + QStringLiteral("/setup"), {});
        ASSERT_TRUE(installer.waitForStarted());
    }

    static void PressReturn(const QString& window)
    {
        // With --sync xdotool returns only after the focus has changed. The key in the next
        // command names no window and goes to whichever has the focus, so the order of the two
        // commands matters.
        RunCommand(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        RunCommand(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    }

    // The last word of a cancelled run: one line that it was cancelled and undone.
    void ConfirmCancelledAndUndone()
    {
        const QString told = WaitForWindow(QStringLiteral("Messagebox"));
        ASSERT_FALSE(told.isEmpty()) << "the user learns the run was cancelled and undone";
        PressReturn(told);
    }

    // Waits up to 15 seconds and gives the exit code, or -1 if the program crashed or was killed,
    // which no test can mistake for one of the codes it expects. EXPECT is used here because the
    // ASSERT macros cannot return from a function that yields an int.
    int ExitCode()
    {
        // The state is asked first because waitForFinished returns false for a process that has
        // already ended, and a quick exit would then count as a failure.
        EXPECT_TRUE(installer.state() == QProcess::NotRunning || installer.waitForFinished(15000));
        return installer.exitStatus() == QProcess::NormalExit ? installer.exitCode() : -1;
    }

    // Declared before the process on purpose of order: members are destroyed in reverse, so the
    // QProcess destructor ends a program still running before the folder it runs from is removed.
    QTemporaryDir folder;
    QProcess installer;
};

// What stops a start is shown by the start-up's own tests; here, that the
// real program ends with the start-up's code once the message is answered.
TEST_F(InstallerProgram, AFailedStartEndsTheProgramWithCodeThree)
{
    // No package has been built, so nothing but the program lies in the app folder; that is what
    // makes this start fail.
    Start();
    const QString box = WaitForWindow(QStringLiteral("Kritischer Fehler"));
    ASSERT_FALSE(box.isEmpty());
    PressReturn(box);
    EXPECT_EQ(ExitCode(), 3);
}

TEST_F(InstallerProgram, RunsItsPackagesScriptAndEnds)
{
    BuildPackage("void main() {\n  messageBox(\"Hallo\");\n}\n");
    Start();
    ASSERT_FALSE(WaitForWindow(QStringLiteral("Form1")).isEmpty()) << "the preparing box";
    const QString box = WaitForWindow(QStringLiteral("Messagebox"));
    ASSERT_FALSE(box.isEmpty());
    PressReturn(box);
    EXPECT_EQ(ExitCode(), 0);
}

TEST_F(InstallerProgram, WithoutADisplayItSaysSoInOneLineAndUnattendedItRuns)
{
    // The script reaches exitSetup(7) only when isUnattended() holds, so code 7 shows that the
    // script ran and knew its mode. The greeting falls back to "none", so seeing "Hallo" later
    // shows that the value came from the command line.
    BuildPackage("void main() { if (isUnattended()) { messageBox(getOption(\"greeting\", \"none\")); exitSetup(7); } }\n");
    QProcessEnvironment lost = QProcessEnvironment::systemEnvironment();
    lost.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4999"));  // a display that is not there
    // Names the platform outright, so that a value inherited from the test environment cannot lead
    // Qt round the missing display.
    lost.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    installer.setProcessEnvironment(lost);
    Start();
    EXPECT_EQ(ExitCode(), 3);
    EXPECT_TRUE(installer.readAllStandardError().contains("installer: ")) << "one line says why";

    QProcessEnvironment none = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) none.remove(QString::fromLatin1(name));
    // The environment stays with the process object, so the two later starts in this test run
    // without a display as well.
    installer.setProcessEnvironment(none);
    Start();
    EXPECT_EQ(ExitCode(), 3);
    EXPECT_TRUE(installer.readAllStandardError().contains("--unattended")) << "it says how to install without one";

    // Started directly because Start() passes no arguments. The value after --set has the form
    // name=value, and the script reads it with getOption("greeting", ...).
    installer.start(AppDir() + QStringLiteral("/setup"), {QStringLiteral("--unattended"), QStringLiteral("--set"), QStringLiteral("greeting=Hallo")});
    ASSERT_TRUE(installer.waitForStarted());
    EXPECT_EQ(ExitCode(), 7) << "the script's own code";
    EXPECT_TRUE(installer.readAllStandardOutput().contains("[Messagebox] Hallo")) << "messages go to the console";

    // The misspelling is intended. The environment still has no display, yet the expected code is
    // 4 and not the 3 of a failed start, so the command line has to be judged before a display is
    // asked for.
    installer.start(AppDir() + QStringLiteral("/setup"), {QStringLiteral("--unattendet")});
    ASSERT_TRUE(installer.waitForStarted());
    EXPECT_EQ(ExitCode(), 4) << "a wrong command line";
}

// The wizard of tests/e2e/wizard, built with kosp: three pages with a picture
// from the package, a check box, an edit field, Back, Next and the folder
// chooser with a new folder made in it; the choices come back in the caption
// of the last window.
class InstallerWizard : public InstallerProgram {
protected:
    // Copies the wizard's sources into the temporary folder and builds there, so the source tree
    // is not written to. The picture is renamed to logo.bmp whatever the file behind SETUP_PICTURE
    // is called.
    void BuildWizard()
    {
        for (const char* file : {"setup.ks", "manifest.xml"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(WIZARD_DIR "/") + QLatin1String(file), folder.filePath(QLatin1String(file))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(SETUP_PICTURE), folder.filePath(QStringLiteral("logo.bmp"))));
        // The output of kosp is kept so that a failed build shows its reason in the assertion
        // below.
        const QByteArray built = RunCommand(BinDir + QStringLiteral("/kosp"),
                                            {QStringLiteral("build"), folder.filePath(QStringLiteral("manifest.xml")),
                                             QStringLiteral("-o"), AppDir() + QStringLiteral("/setup.kosp")});
        ASSERT_TRUE(QFile::exists(AppDir() + QStringLiteral("/setup.kosp"))) << built.toStdString();
    }

    // Reads the lines of the form NAME=value that xdotool prints with --shell. X=490, Y=362,
    // WIDTH=300 and HEIGHT=100 give QRect(490, 362, 300, 100). Lines with other names match no
    // prefix and are passed over, and with no usable line the rectangle stays empty.
    static QRect Geometry(const QString& window)
    {
        const QString shell = QString::fromLatin1(RunCommand(
            QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}));
        QRect r;
        for (const QString& line : shell.split(QLatin1Char('\n'))) {
            const QString value = line.section(QLatin1Char('='), 1);
            // moveLeft and moveTop keep the size, while setWidth and setHeight keep the corner, so
            // the result does not depend on the order of the lines. With setLeft in place of
            // moveLeft, a width read earlier would change.
            if (line.startsWith(QLatin1String("X="))) r.moveLeft(value.toInt());
            if (line.startsWith(QLatin1String("Y="))) r.moveTop(value.toInt());
            if (line.startsWith(QLatin1String("WIDTH="))) r.setWidth(value.toInt());
            if (line.startsWith(QLatin1String("HEIGHT="))) r.setHeight(value.toInt());
        }
        return r;
    }
    static void Render(const QString& window, const char* name)
    {
        // The window belongs to another process, so its painting cannot be waited for directly;
        // the pause gives it time to draw before the screen is read. The picture is saved for
        // people to look at, and no test compares it.
        QTest::qWait(300);
        QDir().mkpath(QStringLiteral(INSTALLER_RENDERS_DIR));
        GrabScreen(Geometry(window)).save(QStringLiteral(INSTALLER_RENDERS_DIR "/") + QLatin1String(name) + QStringLiteral(".png"));
    }
    // The coordinates count from the window's own corner, so the place of the window on the screen
    // does not matter. Moving and clicking are chained in one xdotool call, and the pause
    // afterwards gives the program time to react.
    static void Click(const QString& window, int x, int y)
    {
        RunCommand(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                                               QString::number(x), QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
        QTest::qWait(200);
    }
    // Points inside the two buttons, relative to the window. They serve the wizard pages of both
    // setups, and Next also hits the button when it reads "Installieren"; a page layout that moves
    // the buttons must be followed here.
    static constexpr QPoint Back{242, 312}, Next{337, 312};
};

TEST_F(InstallerWizard, PagesChoicesAndANewFolderComeBackToTheScript)
{
    BuildWizard();
    Start();
    const QString welcome = WaitForWindow(QStringLiteral("Klunker Setup - Willkommen"));
    ASSERT_FALSE(welcome.isEmpty());
    Render(welcome, "wizard-1-welcome");
    Click(welcome, Next.x(), Next.y());

    QString options = WaitForWindow(QStringLiteral("Klunker Setup - Optionen"));
    ASSERT_FALSE(options.isEmpty());
    Click(options, 145, 70);    // the check box: off
    Click(options, 235, 130);   // the name field
    KeysTo(options, {QStringLiteral("type:Erika")});
    Render(options, "wizard-2-options");
    Click(options, Next.x(), Next.y());

    QString target = WaitForWindow(QStringLiteral("Klunker Setup - Zielordner"));
    ASSERT_FALSE(target.isEmpty());
    // Goes back and forward again without entering anything anew. The last caption still expects
    // the cleared box and the typed name, so both choices have to survive the way back.
    Click(target, Back.x(), Back.y());
    options = WaitForWindow(QStringLiteral("Klunker Setup - Optionen"));
    ASSERT_FALSE(options.isEmpty()) << "Back shows the page before";
    Click(options, Next.x(), Next.y());
    target = WaitForWindow(QStringLiteral("Klunker Setup - Zielordner"));
    ASSERT_FALSE(target.isEmpty());

    Click(target, 437, 60);  // "Ändern..."
    const QString chooser = WaitForWindow(QStringLiteral("Zielordner w\u00e4hlen"));
    ASSERT_FALSE(chooser.isEmpty());
    Render(chooser, "wizard-4-folder-chooser");
    Click(chooser, 362, 17);  // the new-folder button
    const QString newFolder = WaitForWindow(QStringLiteral("Einen neuen Ordner erstellen..."));
    ASSERT_FALSE(newFolder.isEmpty());
    // Ctrl+A selects whatever name the field suggests, so the typed text replaces it instead of
    // being added to it.
    KeysTo(newFolder, {QStringLiteral("ctrl+a"), QStringLiteral("type:Spiele")});
    Render(newFolder, "wizard-5-new-folder");
    KeysTo(newFolder, {QStringLiteral("Return")});
    // Gives the chooser time to take up the new folder before Return accepts the selection.
    // Without the pause the key could confirm the folder shown before.
    QTest::qWait(500);
    Render(chooser, "wizard-6-in-the-new-folder");
    KeysTo(chooser, {QStringLiteral("Return")});
    QTest::qWait(500);
    Render(target, "wizard-3-target");
    Click(target, Next.x(), Next.y());  // "Installieren"

    // The temporary folder may be reached through a symbolic link, so its real path is used to
    // match the path the script reports. Only the parent is resolved, as canonicalPath gives an
    // empty string for something that does not exist.
    const QString spiele = QDir(folder.path()).canonicalPath() + QStringLiteral("/Spiele");
    EXPECT_TRUE(QFileInfo(spiele).isDir()) << "the folder was made";
    // The caption carries three results, split by bars: the cleared check box, the typed name and
    // the chosen folder with a slash at its end. For a folder /tmp/abc it reads "Ergebnis: kein
    // Desktop|Erika|/tmp/abc/Spiele/".
    const QString done = WaitForWindow(QStringLiteral("Ergebnis: kein Desktop|Erika|") + spiele + QLatin1Char('/'));
    ASSERT_FALSE(done.isEmpty()) << "the script read the choices";
    Render(done, "wizard-7-done");
    Click(done, 200, 92);  // "Fertig"
    EXPECT_EQ(ExitCode(), 0);
}

// Everything below the home folder: paths and sizes, to see what a run changed.
QStringList Snapshot(const QString& root)
{
    // An entry is the path plus "/" for a folder, or a blank and the size for a file, as in
    // "/home/a/x.dat 20000". A changed size therefore makes a different entry, while a change of
    // content at the same size does not. KOBOLD_REGISTRY_DIR must be set: an empty prefix fits any
    // path and would leave the list empty.
    QStringList entries;
    // Hidden is needed for the dot folders, where menu entries and journals lie. Links to folders
    // are listed but not entered, since FollowSymlinks is not given.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        if (info.absoluteFilePath().contains(QLatin1String("/.cache/"))) continue;  // the desktop's caches come and go
        // The registry stand-in's store stays, like the registry; its keys are checked one by one.
        if (info.absoluteFilePath().startsWith(qEnvironmentVariable("KOBOLD_REGISTRY_DIR"))) continue;
        entries << info.absoluteFilePath() + (info.isDir() ? QStringLiteral("/") : QStringLiteral(" ") + QString::number(info.size()));
    }
    // The iterator promises no order, and ExpectAsBefore compares two lists entry by entry.
    entries.sort();
    return entries;
}

// What the setup says on its pages, its menu entry and its uninstaller, in the language chosen.
struct SetupLanguage {
    // Also becomes the last part of the test's name and part of the picture names, so it must be
    // unique and made of letters, digits or underscores.
    const char* name;
    // Decides whether the test clicks the second choice on the language page and which title it
    // expects for the uninstaller's last message.
    bool english;
    // Window titles, except removeEntry, which is the file name of the menu entry without its
    // ".desktop" ending.
    QString welcome, notice, target, links, finish, removeEntry, question;
    // The value expected under the key "sprache" in the registry store: "1" after the German run,
    // "2" after the English one.
    const char* sprache;
    // The installer's own texts follow the setup's language, Qt's Yes too.
    QString chooser, newFolder, yesKey;
};

// The values are matched to the fields by position alone, so a field added to the struct needs its
// value at the same place in both rows.
const SetupLanguage SetupLanguages[] = {
    {"German", false, QStringLiteral("Klunker einrichten"), QStringLiteral("Klunker einrichten - Hinweis"),
     QStringLiteral("Klunker einrichten - Zielordner"), QStringLiteral("Klunker einrichten - Verkn\u00fcpfungen"),
     QStringLiteral("Klunker einrichten - Fertig"), QStringLiteral("Klunker entfernen"), QStringLiteral("Frage"), "1",
     QStringLiteral("Zielordner w\u00e4hlen"), QStringLiteral("Einen neuen Ordner erstellen..."), QStringLiteral("alt+j")},
    {"English", true, QStringLiteral("Klunker Setup"), QStringLiteral("Klunker Setup - Notice"),
     QStringLiteral("Klunker Setup - Target folder"), QStringLiteral("Klunker Setup - Shortcuts"),
     QStringLiteral("Klunker Setup - Done"), QStringLiteral("Remove Klunker"), QStringLiteral("Question"), "2",
     QStringLiteral("Choose the target folder"), QStringLiteral("Make a new folder..."), QStringLiteral("alt+y")},
};

// GoogleTest finds this function by the type of its argument, so it must stay in the same
// namespace as SetupLanguage. It makes messages show "German" in place of the raw bytes of the
// struct.
void PrintTo(const SetupLanguage& language, std::ostream* out) { *out << language.name; }

// Uses WithParamInterface because the fixture already comes from ::testing::Test; TestWithParam
// would bring in that base a second time.
class KlunkersOwnSetup : public InstallerWizard, public ::testing::WithParamInterface<SetupLanguage> {};

// The function at the end names the instances, so a single language can be picked with a filter
// ending in /German or /English.
INSTANTIATE_TEST_SUITE_P(BothLanguages, KlunkersOwnSetup, ::testing::ValuesIn(SetupLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

// The game's own setup as a user runs it: every page, a folder made in the
// chooser, both kinds of shortcut; then the installed game starts from its
// folder and from its menu entry, and the uninstaller takes it all away,
// in either language, the way back to the language included.
TEST_P(KlunkersOwnSetup, InstallsInTheChosenLanguageAndTheUninstallerFromItsMenuEntryRemovesIt)
{
    const SetupLanguage& say = GetParam();
    const std::string shot = std::string("setup-") + say.name + "-";
    const QString home = QDir::homePath();
    const QString registry = qEnvironmentVariable("KOBOLD_REGISTRY_DIR") + QStringLiteral("/HKEY_CURRENT_USER.ini");
    // Taken before the setup starts, as the comparison at the end counts whatever appears or
    // disappears after this point.
    const QStringList before = Snapshot(home);
    installer.setWorkingDirectory(folder.path());
    // Runs the setup from DIST_DIR and not the copy made by SetUp. It still uses the fixture's
    // process object, so ExitCode() works as in the other tests.
    installer.start(QStringLiteral(DIST_DIR "/setup"), {});
    ASSERT_TRUE(installer.waitForStarted());

    const QString language = WaitForWindow(QStringLiteral("Klunker - Sprache / Language"));
    ASSERT_FALSE(language.isEmpty());
    Render(language, (shot + "1-language").c_str());
    Click(language, Next.x(), Next.y());  // German first: the way back leads to the choice again
    const QString german = WaitForWindow(QStringLiteral("Klunker einrichten"));
    ASSERT_FALSE(german.isEmpty());
    Click(german, Back.x(), Back.y());
    const QString again = WaitForWindow(QStringLiteral("Klunker - Sprache / Language"));
    ASSERT_FALSE(again.isEmpty()) << "Back from the welcome page";
    // The German run clicks nothing here: the first pass has shown that Next without a choice
    // leads to the German page.
    if (say.english) Click(again, 145, 105);  // "English"
    Click(again, Next.x(), Next.y());
    const QString welcome = WaitForWindow(say.welcome);
    ASSERT_FALSE(welcome.isEmpty());
    Render(welcome, (shot + "2-welcome").c_str());
    Click(welcome, Next.x(), Next.y());
    const QString notice = WaitForWindow(say.notice);
    ASSERT_FALSE(notice.isEmpty());
    Render(notice, (shot + "3-notice").c_str());
    Click(notice, Next.x(), Next.y());

    const QString target = WaitForWindow(say.target);
    ASSERT_FALSE(target.isEmpty());
    Click(target, 437, 60);  // "Ändern..."
    const QString chooser = WaitForWindow(say.chooser);
    ASSERT_FALSE(chooser.isEmpty());
    Click(chooser, 362, 17);  // a new folder "Spiele" in the working folder
    const QString newFolder = WaitForWindow(say.newFolder);
    ASSERT_FALSE(newFolder.isEmpty());
    KeysTo(newFolder, {QStringLiteral("ctrl+a"), QStringLiteral("type:Spiele"), QStringLiteral("Return")});
    QTest::qWait(500);
    KeysTo(chooser, {QStringLiteral("Return")});
    QTest::qWait(500);
    Render(target, (shot + "4-target").c_str());
    Click(target, Next.x(), Next.y());

    const QString links = WaitForWindow(say.links);
    ASSERT_FALSE(links.isEmpty());
    Click(links, 145, 100);  // the desktop shortcut too
    Render(links, (shot + "5-shortcuts").c_str());
    Click(links, Next.x(), Next.y());  // "Installieren"

    // The files are installed between the click before and this page, hence the minute of
    // patience.
    const QString finish = WaitForWindow(say.finish, 60000);
    ASSERT_FALSE(finish.isEmpty());
    Render(finish, (shot + "6-done").c_str());
    // Clears the box for starting the game; the test starts the game itself further down and must
    // know the only window with that title.
    Click(finish, 145, 110);  // do not start the game now
    Click(finish, 442, 312);  // "Fertig"
    EXPECT_EQ(ExitCode(), 0);

    // The setup adds its own Klunker folder below the chosen one. That is why the uninstaller is
    // later expected to remove Spiele/Klunker but to leave Spiele.
    const QString installed = QDir(folder.path()).canonicalPath() + QStringLiteral("/Spiele/Klunker");
    for (const char* file : {"klunker", "klunker-premium", "uninstall", "uninstall.dat", "kobold-produkte.pdf", "sounds/stein.wav",
                             "help/klunker_en/hauptue.html"})
        EXPECT_TRUE(QFileInfo(installed + QLatin1Char('/') + QLatin1String(file)).isFile()) << file;
    QProcess game;
    game.start(installed + QStringLiteral("/klunker-premium"), {QStringLiteral("--version")});
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.readAllStandardOutput(), QByteArray("klunker-premium 1.22\n"));
    // Played once and closed: its hall of fame is the player's, not the installation's.
    game.start(installed + QStringLiteral("/klunker-premium"), {});
    const QString window = WaitForWindow(QStringLiteral("Klunker 1.22    ||| Premium Edition |||"), 20000);
    ASSERT_FALSE(window.isEmpty());
    QTest::qWait(3500);  // the splash goes by itself
    // The splash may still hold the keyboard when it goes: the close is asked again then.
    for (int attempt = 0; attempt < 3 && game.state() != QProcess::NotRunning; ++attempt) {
        // Each round sends the key and waits up to five seconds for the end, so the game gets at
        // most three requests in about 15 seconds. The loop stops as soon as the process is gone.
        KeysTo(window, {QStringLiteral("alt+F4")});
        game.waitForFinished(5000);
    }
    ASSERT_EQ(game.state(), QProcess::NotRunning);
    // The path is worked out in the test's process. It fits the game's own because the game
    // inherits the same environment, and with it the same home and data folders.
    const QString hallOfFame = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                               QStringLiteral("/klunker-premium/highscore.dat");
    EXPECT_TRUE(QFileInfo(hallOfFame).isFile());
    EXPECT_FALSE(QFileInfo::exists(installed + QStringLiteral("/highscore.dat")));

    const QString menu = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + QStringLiteral("/Klunker");
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString removeEntry = menu + QLatin1Char('/') + say.removeEntry + QStringLiteral(".desktop");
    for (const QString& entry : {menu + QStringLiteral("/Klunker Premium Edition.desktop"), removeEntry,
                                 desktop + QStringLiteral("/Klunker Premium Edition.desktop")}) {
        // desktop-file-validate prints nothing for a valid entry, so an empty output is the pass,
        // and any complaint appears in the failure message.
        EXPECT_EQ(RunCommand(QStringLiteral("desktop-file-validate"), {entry}), QByteArray()) << entry.toStdString();
        EXPECT_TRUE(QFileInfo(entry).isExecutable()) << entry.toStdString();
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray lines = file.readAll();
        EXPECT_TRUE(lines.contains("\nIcon=")) << lines.toStdString();
        // The leading line break ties the match to the start of a line. The entry for removal
        // belongs to System, the entries for the game to Game.
        EXPECT_TRUE(lines.contains(entry == removeEntry ? "\nCategories=System;" : "\nCategories=Game;")) << lines.toStdString();
    }
    // What the menu starts: its Exec line, run as the desktop would.
    QFile entry(menu + QStringLiteral("/Klunker.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    // MultilineOption lets ^ and $ match at each line of the file instead of only at its ends.
    // From Exec="/tmp/abc/Spiele/Klunker/klunker" the group takes the path without its quotes.
    const auto exec = QRegularExpression(QStringLiteral("^Exec=\"(.*)\"$"), QRegularExpression::MultilineOption).match(text);
    ASSERT_TRUE(exec.hasMatch()) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Icon=") + installed + QStringLiteral("/klunker.png")));
    // The quotes are gone from the captured text and the shell splits at blanks, so this needs an
    // installation path without blanks. The added option makes the game print its version and end
    // without a window.
    game.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), exec.captured(1) + QStringLiteral(" --version")});
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.readAllStandardOutput(), QByteArray("klunker 1.22\n"));
    QSettings settings(registry, QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("Software/Kobold-Software/Klunker/Daten/sprache")).toString(),
              QString::fromLatin1(say.sprache));

    // The uninstaller from its menu entry, as the desktop starts it: it asks first.
    QFile removal(removeEntry);
    ASSERT_TRUE(removal.open(QIODevice::ReadOnly));
    const auto removeExec = QRegularExpression(QStringLiteral("^Exec=\"(.*)\"$"), QRegularExpression::MultilineOption)
                                .match(QString::fromUtf8(removal.readAll()));
    ASSERT_TRUE(removeExec.hasMatch());
    QProcess uninstall;
    uninstall.start(removeExec.captured(1), {});
    const QString question = WaitForWindow(say.question);
    ASSERT_FALSE(question.isEmpty()) << "asked in the installation's language";
    // The key is Alt with the underlined letter of the Yes button, J for "Ja" and Y for "Yes", so
    // it also shows that the button follows the language.
    KeysTo(question, {say.yesKey});
    const QString told = WaitForWindow(say.english ? QStringLiteral("Uninstall") : QStringLiteral("Deinstallation"));
    ASSERT_FALSE(told.isEmpty());
    // Return is sent again if the message did not take it, up to five times with three seconds of
    // waiting each.
    for (int attempt = 0; attempt < 5 && uninstall.state() != QProcess::NotRunning; ++attempt) {
        KeysTo(told, {QStringLiteral("Return")});
        uninstall.waitForFinished(3000);
    }
    // Keeps a picture of the screen when the uninstaller hangs. It has to come before the
    // assertion, which leaves the test.
    if (uninstall.state() != QProcess::NotRunning) GrabScreen(QRect(0, 0, 1280, 1024)).save(QStringLiteral("/tmp/uninst.png"));
    ASSERT_EQ(uninstall.state(), QProcess::NotRunning);
    const QString said = QString::fromUtf8(uninstall.readAllStandardOutput());
    EXPECT_EQ(uninstall.exitCode(), 0) << said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(installed)) << said.toStdString();
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("Spiele"))).isDir()) << "made in the chooser, not by the installation";
    const QStringList after = Snapshot(home);
    QStringList changed;
    EXPECT_TRUE(QFileInfo(hallOfFame).isFile()) << "the player's hall of fame stays";
    // The lists are compared in both directions: "+" marks what is new, "-" what has gone, and a
    // file with another size appears under both. The game's data folder is left out of the new
    // entries because the hall of fame stays; the folder's own entry ends in a slash, so the
    // filter catches it too.
    for (const QString& e : after)
        if (!before.contains(e) && !e.contains(QLatin1String("/klunker-premium/"))) changed << QStringLiteral("+ ") + e;
    for (const QString& e : before) if (!after.contains(e)) changed << QStringLiteral("- ") + e;
    EXPECT_TRUE(changed.isEmpty()) << "the home folder is as it was, but:\n" << changed.join(QLatin1Char('\n')).toStdString();
    // Opened after the uninstaller has ended, so the store is read as that other process left it.
    QSettings store(registry, QSettings::IniFormat);
    EXPECT_FALSE(store.contains(QStringLiteral("Software/Kobold-Software/Klunker/Daten/sprache")));
}


// Our setup in a CI job: no display, every choice on the command line; the
// uninstaller it leaves removes it again, told --yes.
TEST_F(InstallerProgram, OurSetupInstallsUnattendedWithoutADisplayAndUninstalls)
{
    // The folder does not exist yet, and its name holds a blank. QProcess hands over each argument
    // whole, so no quoting is needed here, and the name has to survive the option, the script and
    // the uninstall record.
    const QString target = folder.filePath(QStringLiteral("Klunker Unattended"));
    QProcessEnvironment none = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) none.remove(QString::fromLatin1(name));
    installer.setProcessEnvironment(none);
    // Each --set answers one question of the wizard: "2" is English, as in the language table, and
    // shortcuts=0 asks for none. Unlike the path through the chooser, target is the installation
    // folder itself, and no Klunker is added below it.
    installer.start(QStringLiteral(DIST_DIR "/setup"), {QStringLiteral("--unattended"), QStringLiteral("--set"), QStringLiteral("language=2"),
                                                        QStringLiteral("--set"), QStringLiteral("target=") + target,
                                                        QStringLiteral("--set"), QStringLiteral("shortcuts=0"),
                                                        QStringLiteral("--log"), folder.filePath(QStringLiteral("setup.log"))});
    ASSERT_TRUE(installer.waitForStarted());
    EXPECT_EQ(ExitCode(), 0) << installer.readAllStandardError().toStdString();
    QFile log(folder.filePath(QStringLiteral("setup.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    // The fragments that carry the target stop before the closing quote, so any file below the
    // folder matches. The last one ties the exit code to the end of its line.
    for (const QString& action : {QStringLiteral("begins: "), QStringLiteral(" installFile(\"xml.files.file[1].bin\", \"") + target,
                                  QStringLiteral(" writeRegistryString(\"HKEY_CURRENT_USER"), QStringLiteral(" saveUninstallData(\"") + target,
                                  QStringLiteral(" ends: exit code 0\n")})
        EXPECT_TRUE(logged.contains(action)) << action.toStdString() << "\n" << logged.toStdString();
    for (const char* file : {"klunker", "klunker-premium", "uninstall", "uninstall.dat"})
        EXPECT_TRUE(QFile::exists(target + QLatin1Char('/') + QLatin1String(file))) << file;
    QFile record(target + QStringLiteral("/uninstall.dat"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    // The record keeps the value under its section name with CRLF line ends, so the bytes are
    // compared with \r\n even on Linux.
    EXPECT_TRUE(record.readAll().contains("[sprache]\r\n2\r\n")) << "English, as set";
    EXPECT_FALSE(QFileInfo::exists(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + QStringLiteral("/Klunker")))
        << "no shortcuts, as set";

    // The uninstaller gets the same environment without a display. It lies inside the folder it
    // removes, so the check afterwards also covers its own file.
    QProcess uninstall;
    uninstall.setProcessEnvironment(none);
    uninstall.start(target + QStringLiteral("/uninstall"), {QStringLiteral("--yes")});
    ASSERT_TRUE(uninstall.waitForFinished(30000));
    EXPECT_EQ(uninstall.exitCode(), 0) << uninstall.readAllStandardOutput().toStdString();
    EXPECT_FALSE(QFileInfo::exists(target)) << "gone with its record and uninstaller";
}

// A package of a few hundred files, copied by a script with a progress bar
// and a Cancel button, into a folder that holds a file of its own and one the
// setup replaces: whatever ends the run early, the folder is as it was.
class InstallerTransaction : public InstallerWizard {
protected:
    // The script takes its count from the package, which SetUp fills with this many files. The
    // tests stop the run at 20 to 150 files, so the number has to stay well above that.
    static constexpr int Files = 300;

    void SetUp() override
    {
        // The base comes first because it makes the app folder and copies the installer into it.
        InstallerWizard::SetUp();
        target = folder.filePath(QStringLiteral("target"));
        QDir().mkpath(target);
        // file1.dat has the name under which the script installs its first file, so it is replaced
        // in each run; mine.txt is never touched by the script. The old text is 20 bytes and the
        // new file 20000, so a replacement shows in the snapshot's sizes.
        WriteFile(target + QStringLiteral("/file1.dat"), "the user's old file1");
        WriteFile(target + QStringLiteral("/mine.txt"), "not the setup's");
        QDir().mkpath(folder.filePath(QStringLiteral("data")));
        QByteArray manifest = "<xml><program text-file=\"setup.ks\"/><files>";
        for (int i = 1; i <= Files; ++i) {
            // Each file is 20000 times one letter chosen by its number: file 1 holds "b", file 25
            // "z" and file 26 "a" again.
            WriteFile(folder.filePath(QStringLiteral("data/%1.dat").arg(i)), QByteArray(20000, static_cast<char>('a' + i % 26)));
            manifest += "<f bin-file=\"data/" + QByteArray::number(i) + ".dat\"/>";
        }
        manifest_ = manifest + "</files></xml>";
        // Taken last, when both old files are in place; ExpectAsBefore measures against this
        // state.
        before = Snapshot(target);
    }
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The copying script; `each` runs after every file, `sleepMs` slows it down.
    void BuildCopier(int sleepMs, const QByteArray& each = {})
    {
        WriteFile(folder.filePath(QStringLiteral("manifest.xml")), manifest_);
        // The extra statement runs after installFile, so at i == 150 exactly 150 files are there.
        // The bar then stands at 150 * 100 / 300 = 50. With sleepMs at 20 the 300 files take at
        // least six seconds, which leaves time to act in the middle. The uninstall record is
        // written only after the loop, so a run that is stopped early has none.
        WriteFile(folder.filePath(QStringLiteral("setup.ks")),
                  "void main() {\n  int i; int n; int x;\n  n = getTokenNumber(\"xml.files.f\");\n"
                  "  createForm(\"f\", 100, 100, 300, 100, \"Kopieren\");\n"
                  "  createProgressBar(\"pb\", 10, 10, 280, 20, \"f\");\n"
                  "  createButton(\"c\", 10, 50, 90, 25, \"f\", \"Abbrechen\", \"onCancel\");\n"
                  "  setCancelButton(\"c\");\n  showUnmodal(\"f\");\n"
                  "  for (i = 1; i <= n; i++) {\n"
                  "    installFile(\"xml.files.f[\" + inttostr(i) + \"].bin\", \"" + target.toUtf8() + "/file\" + inttostr(i) + \".dat\");\n"
                  "    setProgress(\"pb\", i * 100 / n);\n    sleep(" + QByteArray::number(sleepMs) + ");\n    " + each + "\n  }\n"
                  "  saveUninstallData(\"" + target.toUtf8() + "/uninstall.dat\");\n}\n"
                  "void onCancel(string name) { }\n");
        const QByteArray built = RunCommand(BinDir + QStringLiteral("/kosp"),
                                            {QStringLiteral("build"), folder.filePath(QStringLiteral("manifest.xml")),
                                             QStringLiteral("-o"), AppDir() + QStringLiteral("/setup.kosp")});
        ASSERT_TRUE(QFile::exists(AppDir() + QStringLiteral("/setup.kosp"))) << built.toStdString();
    }
    // file1.dat is there from the start, so the count is 1 before anything is copied and k once
    // files 1 to k are installed. mine.txt and uninstall.dat do not match the pattern.
    int Copied() const { return QDir(target).entryList({QStringLiteral("file*.dat")}, QDir::Files).size(); }
    void WaitUntilCopied(int files)
    {
        // Looks every 50 ms and gives up after 300 looks, about 15 seconds. It watches the folder
        // and not a window, so it works for unattended runs too.
        for (int i = 0; i < 300 && Copied() < files; ++i) QTest::qWait(50);
        ASSERT_GE(Copied(), files);
    }
    // The journals lie in the home folder and not in the test's own, so one left by an earlier run
    // would be counted here. A missing folder gives an empty list.
    QStringList Journals() const
    {
        return QDir(QDir::homePath() + QStringLiteral("/.local/state/kobold/journals")).entryList({QStringLiteral("*.journal")});
    }
    void ExpectAsBefore()
    {
        // The snapshot covers names and sizes. The bytes of the replaced file are read as well,
        // since a file of the same size with other content would pass the first check.
        EXPECT_EQ(Snapshot(target), before);
        QFile old(target + QStringLiteral("/file1.dat"));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("the user's old file1")) << "the replaced file is back";
    }

    QString target;
    QStringList before;
    QByteArray manifest_;
};

TEST_F(InstallerTransaction, ProgressIsPaintedWhileCopyingAndCancelLeavesTheFolderAsItWas)
{
    BuildCopier(20);
    Start();
    const QString window = WaitForWindow(QStringLiteral("Kopieren"));
    ASSERT_FALSE(window.isEmpty());
    WaitUntilCopied(20);
    // The two pictures are taken at about 20 and 60 of 300 files, when the bar stands near 6 and
    // 20 percent, far enough apart to differ on the screen.
    const QImage early = GrabScreen(Geometry(window));
    WaitUntilCopied(60);
    const QImage later = GrabScreen(Geometry(window));
    EXPECT_NE(early, later) << "the progress bar moved on the screen while the files were copied";
    // The middle of the button from the script: it starts at 10, 50 and measures 90 by 25, which
    // gives 55, 62.
    Click(window, 55, 62);  // Abbrechen
    const QString question = WaitForWindow(QStringLiteral("Frage"));
    ASSERT_FALSE(question.isEmpty()) << "Cancel asks first";
    KeysTo(question, {QStringLiteral("alt+j")});  // "&Ja": Qt's buttons speak the installer's German too
    ConfirmCancelledAndUndone();
    EXPECT_EQ(ExitCode(), 2) << "cancelled";
    ExpectAsBefore();
    // An undo that has finished leaves no journal behind, so the next start has nothing to offer.
    EXPECT_TRUE(Journals().isEmpty());
}

TEST_F(InstallerTransaction, ARunTimeErrorInTheMiddleIsUndoneWhenTheUserAgrees)
{
    BuildCopier(0, "if (i == 150) x = 1 / 0;");
    Start();
    const QString error = WaitForWindow(QStringLiteral("Fehler"));
    ASSERT_FALSE(error.isEmpty());
    // Counted while the message is still open: nothing may be undone before the user has agreed.
    EXPECT_EQ(Copied(), 150);
    PressReturn(error);
    const QString undo = WaitForWindow(QStringLiteral("Frage"));
    ASSERT_FALSE(undo.isEmpty()) << "the undo is offered";
    PressReturn(undo);  // Yes is the default
    EXPECT_EQ(ExitCode(), 1) << "a run-time error";
    ExpectAsBefore();
}

TEST_F(InstallerTransaction, AKilledRunIsUndoneByTheNextStartOrByKospUninstall)
{
    for (const bool nextStart : {true, false}) {
        // Built anew in each round, because the first round replaces script, manifest and package
        // with an empty setup. The second round also needs the folder restored by the first.
        BuildCopier(20);
        Start();
        WaitUntilCopied(30);
        // kill sends SIGKILL, which a program cannot catch, so the installer has no chance to undo
        // anything itself. The wait makes sure that it is gone before the journal is counted.
        installer.kill();
        installer.waitForFinished();
        ASSERT_EQ(Journals().size(), 1) << "the killed run left its journal";
        if (nextStart) {
            // The new script is empty, so what the next start undoes can come only from the
            // journal of the killed run. Code 0 shows that this start then ran its own script to
            // the end.
            BuildPackage("void main() { }\n");  // the same setup, started again
            Start();
            const QString undo = WaitForWindow(QStringLiteral("Frage"));
            ASSERT_FALSE(undo.isEmpty()) << "the next start offers to undo the interrupted run";
            PressReturn(undo);
            EXPECT_EQ(ExitCode(), 0);
        } else {
            const QString journal = QDir::homePath() + QStringLiteral("/.local/state/kobold/journals/") + Journals().front();
            // kosp takes the journal in the place of an uninstall record and undoes the run
            // without the installer.
            const QByteArray said = RunCommand(BinDir + QStringLiteral("/kosp"), {QStringLiteral("uninstall"), journal});
            EXPECT_TRUE(said.contains("undone: restored: ")) << said.toStdString();
        }
        ExpectAsBefore();
        EXPECT_TRUE(Journals().isEmpty());
    }
}

// SIGTERM (as a session's end sends it) means Cancel: the run is undone and
// ends with 2. Cancel in the script's window is heard inside a loop that
// calls no installer function.
TEST_F(InstallerTransaction, ASignalOrCancelInAnEndlessLoopUndoesTheRun)
{
    BuildCopier(20);
    installer.setWorkingDirectory(folder.path());
    // Unattended, so no question waits for an answer after the signal.
    installer.start(AppDir() + QStringLiteral("/setup"), {QStringLiteral("--unattended")});
    ASSERT_TRUE(installer.waitForStarted());
    WaitUntilCopied(30);
    installer.terminate();
    EXPECT_EQ(ExitCode(), 2) << installer.readAllStandardError().toStdString();
    ExpectAsBefore();
    EXPECT_TRUE(Journals().isEmpty());

    // The loop begins once file 20 is installed, so the count reaches 20 and stays there. Cancel
    // is clicked only then, when the script no longer comes back to installFile or sleep.
    BuildCopier(0, "if (i == 20) { while (1 == 1) { x = x + 1; } }");
    Start();
    const QString window = WaitForWindow(QStringLiteral("Kopieren"));
    ASSERT_FALSE(window.isEmpty());
    WaitUntilCopied(20);
    Click(window, 55, 62);  // Abbrechen
    const QString question = WaitForWindow(QStringLiteral("Frage"));
    ASSERT_FALSE(question.isEmpty()) << "Cancel is heard inside the loop";
    KeysTo(question, {QStringLiteral("alt+j")});
    ConfirmCancelledAndUndone();
    EXPECT_EQ(ExitCode(), 2);
    ExpectAsBefore();
    EXPECT_TRUE(Journals().isEmpty());
}

// Two unattended starts of one setup, 0 to 100 ms apart: the second never
// takes the first's live journal for an unfinished one and undoes it; it
// says another installation is running and ends with 3, or runs after it.
// Either way all files are there, and the uninstall leaves the folder as it was.
TEST_F(InstallerTransaction, TwoStartsOfOneSetupNeverUndoEachOther)
{
    // One package serves all three rounds. The script sleeps 5 ms for each of 300 files, so a run
    // lasts at least 1.5 seconds and the second start falls well inside it.
    BuildCopier(5);
    for (const int apartMs : {0, 50, 100}) {
        // Adds the delay to the failure messages of its round.
        SCOPED_TRACE(apartMs);
        QProcess first, second;
        for (QProcess* run : {&first, &second}) {
            run->setWorkingDirectory(folder.path());
            run->start(AppDir() + QStringLiteral("/setup"), {QStringLiteral("--unattended")});
            ASSERT_TRUE(run->waitForStarted());
            if (run == &first) QThread::msleep(static_cast<unsigned long>(apartMs));
        }
        ASSERT_TRUE(first.waitForFinished(120000) && second.waitForFinished(120000));
        const QByteArray said = first.readAllStandardError() + second.readAllStandardError();
        const int codes[] = {first.exitCode(), second.exitCode()};
        // The codes 0 and 0, 0 and 3, or 3 and 0 pass. The product keeps out pairs such as 1 and
        // 2, which also add up to 3, and two refusals add up to 6.
        EXPECT_TRUE((codes[0] == 0 && codes[1] == 0) || (codes[0] + codes[1] == 3 && codes[0] * codes[1] == 0))
            << codes[0] << " " << codes[1] << "\n" << said.toStdString();
        if (codes[0] + codes[1] == 3) {
            // Either process may be the one turned away, so the message is looked for in the error
            // output of both together.
            EXPECT_TRUE(said.contains("Eine andere Installation dieses Pakets")) << said.toStdString();
        }
        EXPECT_EQ(Copied(), Files) << said.toStdString();
        // Uninstalls in each round, so the next delay starts from the untouched folder with the
        // user's old file1.dat back in place.
        RunCommand(BinDir + QStringLiteral("/kosp"), {QStringLiteral("uninstall"), target + QStringLiteral("/uninstall.dat")});
        ExpectAsBefore();
        EXPECT_TRUE(Journals().isEmpty());
    }
}

}  // namespace
