/*
 * Runs the built game programs as separate processes and checks them from outside, by screen grabs
 * and xdotool input or by exit code and output. For the picture test a ShadowGame with the same
 * seed takes the same steps inside the test, and the screen is polled until the program shows the
 * picture drawn from it. Both sides must take their steps in the same order, or their boards no
 * longer match. Settings a start depends on are written before the process starts. The command
 * line tests need no window and go through RunToEnd.
 */
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include "game/halloffame/HighscoreTable.h"
#include "game/settings/Settings.h"
#include "game/ui/BoardGeometry.h"
#include "game/core/Game.h"
#include "game/ui/BoardRenderer.h"
#include "game/ui/EffectPainter.h"
#include "tests/game/core/BoardFixture.h"
#include "tests/game/ui/RecordingForm.h"
#include "tests/support/ScreenGrab.h"

using namespace klunker;
using namespace klunker::test;

namespace {

// Has no slash at its end, so each use adds one before the program's name. The macro must be a
// plain string literal, as QStringLiteral takes nothing else.
const QString BinDir = QStringLiteral(KLUNKER_BIN_DIR);

// Both outputs are decoded with the local 8-bit encoding, so the umlauts that
// ComputerMoveOnAFieldFile expects match only when the program writes them in that encoding.
struct Finished {
    int exitCode;
    QString out, err;
};

// Program and arguments go to the process as they are, with no shell between, so paths and values
// need no quoting.
Finished RunToEnd(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(BinDir + QLatin1Char('/') + program, args);
    p.waitForFinished(10000);
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// Finds the window by its whole title. The title is escaped because xdotool reads the name as a
// regular expression: the bars in PremiumTitle would otherwise separate alternatives, and empty
// ones match any window. With --sync xdotool waits for a match, and the first id is used if there
// are several.
QPoint WindowPosition(const QString& title)
{
    const QByteArray id = RunCommand(QStringLiteral("xdotool"),
                                     {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--name"), QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')})
                              .trimmed()
                              .split('\n')
                              .first();
    // A negative x stands for "no window"; WaitForPlayArea tests for it before it grabs anything.
    if (id.isEmpty()) return {-1, -1};
    const QString shell = QString::fromLatin1(RunCommand(
        QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::fromLatin1(id)}));
    QPoint at;
    // The answer is one NAME=value per line, so "X=412" gives 412 once its first two characters
    // are cut off. The other lines are passed over.
    for (const QString& line : shell.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("X="))) at.setX(line.mid(2).toInt());
        if (line.startsWith(QLatin1String("Y="))) at.setY(line.mid(2).toInt());
    }
    return at;
}

// Matched from first to last character by WindowPosition and WindowVisible, so the four blanks in
// a row count too.
const QString PremiumTitle = QStringLiteral("Klunker 1.22    ||| Premium Edition |||");
// Offset of the play area from the window's top left corner, without the menu bar, whose height is
// added as dy in WaitForPlayArea.
const QPoint PaintBoxPlace(32, 8);

// Polls the screen until the play area shows `wanted`; gives the last
// difference. The window's place is read anew each time: it may still move
// just after it appears. The play area sits below the menu bar, whose height
// belongs to the style, so the rows under the window's top are searched.
std::string WaitForPlayArea(const QImage& wanted, QRect* area = nullptr, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    // Stays the answer if no window is found before the time is up, which tells that failure apart
    // from a wrong picture.
    QString difference = QStringLiteral("no window");
    // The clock is read after a try, so there is at least one try whatever the timeout, and the
    // last one may run past it.
    do {
        const QPoint window = WindowPosition(PremiumTitle);
        if (window.x() >= 0) {
            // One grab is made 60 rows taller than the picture, so that all 61 possible heights
            // are compared within the same moment of the screen.
            constexpr int MenuRoom = 60;
            const QImage shown = GrabScreen(QRect(window + PaintBoxPlace, wanted.size() + QSize(0, MenuRoom)));
            for (int dy = 0; dy <= MenuRoom; ++dy) {
                const QRect playArea(PaintBoxPlace + QPoint(0, dy), wanted.size());
                difference = FirstDifference(shown.copy(QRect(QPoint(0, dy), wanted.size())), wanted);
                // Screen coordinates, set anew for each row tried, so they are the play area's
                // place only when the result is "same". With the window at 100,50 and a menu 25
                // high this is 100+32, 50+8+25 = 132,83.
                if (area) *area = playArea.translated(window);
                if (difference == QStringLiteral("same")) return "same";
            }
        }
        QTest::qWait(100);
    } while (clock.elapsed() < timeoutMs);
    return difference.toStdString();
}

// The game the program plays, worked out beside it with the same seed: its
// play area as the program draws it (stones and the best group's labels).
struct ShadowGame {
    explicit ShadowGame(std::uint64_t seed) : game(PremiumEdition, host.ports(), seed), renderer(PremiumEdition, pictures) {}
    // More than a read: it calls the game's timer handler before drawing, so each call can move
    // the game on. Call it once for each picture wanted.
    QImage PlayArea()
    {
        game.goldblocktimerTimer();
        QImage image(PremiumEdition.Look.PaintBoxWidth, PremiumEdition.Look.PaintBoxHeight, QImage::Format_RGB32);
        renderer.RebuildBoardImage(image, game.board());
        // The labels are taken from the host, not from the board, and go on last because they lie
        // over the stones.
        EffectPainter(PremiumEdition).LabelGroup(image, host.labelledCells, host.labelledSize);
        return image;
    }

    // Members are built in the order they stand here, whatever the initializer list says. The host
    // must come before the game, which takes its ports, and the pictures before the renderer,
    // which is built from them.
    FakeHost host;
    Game game;
    const StonePictures pictures;
    const BoardRenderer renderer;
};

// Looks for "Premium Edition" anywhere in a title, unlike WindowPosition, which wants the whole
// one.
void Key(const char* key)
{
    const QByteArray id = RunCommand(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--sync"),
                                                                 QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                                 QStringLiteral("Premium Edition")})
                              .trimmed()
                              .split('\n')
                              .first();
    // The key is sent without naming a window and goes to the one with the focus, so the focus
    // must have arrived first; --sync waits for that.
    RunCommand(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(id)});
    RunCommand(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key)});
}

// Searches without --sync, as xdotool would otherwise wait for a match and absence could not be
// reported. A false result means the window was not found in any try during the whole timeout.
bool WindowVisible(const QString& title, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    do {
        const QByteArray found = RunCommand(QStringLiteral("xdotool"),
                                            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                             QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')});
        if (!found.trimmed().isEmpty()) return true;
        QTest::qWait(100);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

TEST(KlunkerPremium, NewGameThenAClickedGroupDisappearsAndTheStonesAboveFall)
{
    constexpr std::uint64_t seed = 1234;
    ShadowGame shadow(seed);
    // The shadow is moved on before the program at each stage, so the wanted picture is ready when
    // the polling begins.
    shadow.game.ShowStartScreen();
    const QImage start = shadow.PlayArea();

    WriteSetting("sprache", "1");  // no language question over the board
    QProcess game;
    game.start(BinDir + QStringLiteral("/klunker-premium"), {QStringLiteral("--seed"), QString::number(seed)});
    ASSERT_TRUE(game.waitForStarted());
    QRect playArea;
    // Also waits until the program is ready for keys, and finds the play area's place that the
    // click needs later.
    ASSERT_EQ(WaitForPlayArea(start, &playArea), "same") << "start screen";

    shadow.game.StartGame(false);
    const QImage newGame = shadow.PlayArea();
    Key("F2");
    ASSERT_EQ(WaitForPlayArea(newGame), "same") << "F2 starts a game";

    const auto [column, row] = FindGroupWithStonesAbove(shadow.game.board());
    // Column 0 means that no fitting group was found; the playable columns count from 1.
    ASSERT_NE(column, 0);
    // A point inside the cell, 15 right of and 14 below its corner, measured from the play area's
    // own corner.
    const QPoint at(CellLeft(PremiumEdition, column) + 15, CellTop(row) + 14);
    // The shadow is told the cell and the point. The program gets only a click on the screen, so
    // it has to work out the cell itself.
    shadow.game.Click(column, row, at.x(), at.y());
    const QImage after = shadow.PlayArea();
    // With the play area at 132,83 and a point at 47,100 inside it, the click goes to 179,183.
    const QPoint click = playArea.topLeft() + at;
    RunCommand(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(click.x()),
                                           QString::number(click.y()), QStringLiteral("click"), QStringLiteral("1")});
    // An EXPECT, so that a wrong picture still lets the program be ended in the ordinary way
    // below.
    EXPECT_EQ(WaitForPlayArea(after), "same") << "after the click on " << column << "," << row;

    game.terminate();
    game.waitForFinished(5000);
}

TEST(KlunkerPremium, BossKeyHidesTheGameUntilQWEIsTyped)
{
    WriteSetting("sprache", "1");
    QProcess game;
    game.start(BinDir + QStringLiteral("/klunker-premium"), {QStringLiteral("--seed"), QStringLiteral("5")});
    ASSERT_TRUE(game.waitForStarted());
    ASSERT_TRUE(WindowVisible(PremiumTitle, 10000));
    Key("F2");
    Key("Escape");
    EXPECT_TRUE(WaitForWindowGone(PremiumTitle, 5000)) << "gone from the screen";
    // Sent without Key, which would wait for a visible window, and there is none now. The x breaks
    // the sequence, so these four keys must not bring the game back.
    RunCommand(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("q"), QStringLiteral("x"),
                                           QStringLiteral("w"), QStringLiteral("e")});
    EXPECT_FALSE(WindowVisible(PremiumTitle, 500)) << "another key between them";
    // The broken try before must leave nothing behind that spoils a proper q, w, e.
    RunCommand(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("q"), QStringLiteral("w"), QStringLiteral("e")});
    EXPECT_TRUE(WindowVisible(PremiumTitle, 5000)) << "back after q, w, e";

    game.terminate();
    game.waitForFinished(5000);
}

// The sound device is opened once the greeting (here the splash) has gone:
// without a sound server the player still learns it, on top of the window,
// in the game's language.
TEST(KlunkerPremium, WithoutASoundServerTheWindowComesAndThenTheMessage)
{
    WriteSetting("sprache", "1");
    QProcess game;
    // Starts from a copy of the whole environment, since the program still needs the rest of it,
    // such as the display.
    QProcessEnvironment silent = QProcessEnvironment::systemEnvironment();
    silent.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/pulse-socket"));
    game.setProcessEnvironment(silent);
    game.start(BinDir + QStringLiteral("/klunker-premium"), {QStringLiteral("--seed"), QStringLiteral("5")});
    ASSERT_TRUE(game.waitForStarted());
    ASSERT_TRUE(WindowVisible(PremiumTitle, 10000));
    // The title is German because "sprache" is 1, the value the German flag stores in the hall of
    // fame test.
    const QString box = WaitForWindow(QStringLiteral("Allgemeiner Fehler"), 10000);
    EXPECT_FALSE(box.isEmpty()) << "the sound system's message";
    // Ends the process without its help, as the message box is still open.
    game.kill();
    game.waitForFinished(5000);
}

// A first start as a new player has it: the language asked, a game played to
// its end, a name typed into the hall of fame; the next start finds it all.
TEST(KlunkerPremium, AFirstGameToItsEndIsKeptInTheHallOfFame)
{
    QTemporaryDir installed;  // a folder of its own, not the build tree: the hall of fame goes to the player's data folder
    const QString program = installed.filePath(QStringLiteral("klunker-premium"));
    ASSERT_TRUE(QFile::copy(BinDir + QStringLiteral("/klunker-premium"), program));
    ASSERT_TRUE(QFile::copy(BinDir + QStringLiteral("/klunker-sound.so"), installed.filePath(QStringLiteral("klunker-sound.so"))))
        << "the sound module goes where the program goes";
    WriteSetting("sprache", "");
    QProcess game;
    game.start(program, {QStringLiteral("--seed"), QStringLiteral("99")});
    ASSERT_TRUE(game.waitForStarted());
    ASSERT_FALSE(WaitForWindow(PremiumTitle, 20000).isEmpty());
    // The language dialog's German flag, a click in its middle (the flag sits at 8, 48, 60 x 37).
    const QString languageTitle = QStringLiteral("Sprache / Language");
    ASSERT_FALSE(WaitForWindow(languageTitle, 20000).isEmpty()) << "the language is asked";
    // The window's place plus 38,66: a dialog at 100,50 is clicked at 138,116.
    const QPoint flag = WindowPosition(languageTitle) + QPoint(8 + 30, 48 + 18);
    RunCommand(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(flag.x()),
                                           QString::number(flag.y()), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(WaitForWindowGone(languageTitle, 10000)) << "one click answers";
    EXPECT_EQ(ReadSetting("sprache"), "1") << "the answer is stored";
    ASSERT_TRUE(WaitForGreetingToPass(QStringLiteral("klunker-premium"))) << "the splash goes by itself";

    const QString window = WaitForWindow(PremiumTitle, 20000);
    KeysTo(window, {QStringLiteral("F2")});
    // Twelve columns are free: the thirteenth push by hand finds none.
    QStringList presses;
    for (int i = 0; i < 13; ++i) presses << QStringLiteral("w");
    KeysTo(window, presses);
    const QString name = WaitForWindow(QStringLiteral("Spielername"));
    ASSERT_FALSE(name.isEmpty()) << "the pushes' points beat the tenth entry";
    // Selects whatever the field holds, so the typed name replaces it; otherwise the entry would
    // not be exactly "Erika".
    KeysTo(name, {QStringLiteral("ctrl+a")});
    RunCommand(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("Erika")});
    KeysTo(name, {QStringLiteral("Return")});
    const QString table = WaitForWindow(QStringLiteral("Bestenliste"));
    ASSERT_FALSE(table.isEmpty());
    // Return is sent again while the table still shows, five times at most, so a single lost key
    // does not fail the test.
    for (int tries = 0; tries < 5 && WindowVisible(QStringLiteral("Bestenliste"), 300); ++tries)
        KeysTo(table, {QStringLiteral("Return")});
    // The game is closed through its window and not with terminate(), because the check of
    // "higruabdeck" below looks at what the close writes. Each try gets two seconds.
    for (int tries = 0; tries < 5 && game.state() == QProcess::Running; ++tries) {
        KeysTo(window, {QStringLiteral("alt+F4")});  // no game runs now: no question
        game.waitForFinished(2000);
    }
    ASSERT_EQ(game.state(), QProcess::NotRunning);

    // Nothing may be written beside the program; the table belongs in the player's data folder,
    // read next.
    EXPECT_FALSE(QFile::exists(installed.filePath(QStringLiteral("highscore.dat"))));
    QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               QStringLiteral("/klunker-premium/highscore.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The size is passed along, so a zero byte in the file does not cut the text short. The view
    // points into bytes, which must live until Parse is done.
    const auto kept = HighscoreTable::Parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->Verify());
    EXPECT_EQ(kept->Entry(1).Name, "Erika");
    EXPECT_GE(kept->Entry(1).Points, 1100) << "100 for each push by hand; the timer may have made one or two";
    EXPECT_EQ(ReadSetting("higruabdeck"), "0") << "the close wrote the cover settings";

    QProcess again;
    // No language is set here: this start has to find the answer stored by the first one.
    again.start(program, {});
    const QString second = WaitForWindow(PremiumTitle, 20000);
    ASSERT_TRUE(WaitForGreetingToPass(QStringLiteral("klunker-premium")));
    KeysTo(second, {QStringLiteral("F5")});
    EXPECT_FALSE(WaitForWindow(QStringLiteral("Bestenliste")).isEmpty()) << "no language question the second time";
    again.terminate();
    again.waitForFinished(5000);
}

TEST(KlunkerPrograms, CommandLineOfBothEditions)
{
    for (const QString& program : {QStringLiteral("klunker"), QStringLiteral("klunker-premium")}) {
        const Finished bad = RunToEnd(program, {QStringLiteral("--seed"), QStringLiteral("twelve")});
        // Exit code 2 stands for a wrong command line; a field file that cannot be used gives 1,
        // as the next test shows.
        EXPECT_EQ(bad.exitCode, 2) << program.toStdString();
        EXPECT_TRUE(bad.err.contains(QStringLiteral("whole number"))) << bad.err.toStdString();
        const Finished help = RunToEnd(program, {QStringLiteral("--help")});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.contains(QStringLiteral("--seed"))) << help.out.toStdString();
        const Finished version = RunToEnd(program, {QStringLiteral("--version")});
        EXPECT_EQ(version.out, program + QStringLiteral(" 1.22\n"));
        EXPECT_FALSE(help.out.contains(QStringLiteral("--field"))) << "a developer option";
    }
}

// A field whose bottom row is r r . b b b (and nothing else), for `columns` columns.
QString WriteField(const QString& folder, int columns)
{
    // One stone per line, column after column from the left and each from row 1 down to row 10: 16
    // columns make 160 lines, 32 make 320. Opening for writing empties the file, so a later call
    // replaces the earlier field.
    const QString path = folder + QStringLiteral("/feld.txt");
    QFile file(path);
    // Not an ASSERT, which returns without a value and so cannot stand in a function that gives
    // back a QString.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    const char bottom[] = {'2', '2', '0', '3', '3', '3'};
    for (int c = 1; c <= columns; ++c)
        for (int r = 1; r <= 10; ++r)
            file.write(r == 10 && c <= 6 ? QByteArray(1, bottom[c - 1]) + "\r\n" : QByteArray("0\r\n"));
    return path;
}

TEST(KlunkerPrograms, ComputerMoveOnAFieldFile)
{
    QTemporaryDir folder;
    const struct {
        QString program;
        int columns;
    } editions[] = {{QStringLiteral("klunker"), 16}, {QStringLiteral("klunker-premium"), 32}};
    for (const auto& e : editions) {
        const QString field = WriteField(folder.path(), e.columns);
        const Finished move = RunToEnd(e.program, {QStringLiteral("--field"), field, QStringLiteral("--computer-move")});
        EXPECT_EQ(move.exitCode, 0) << move.err.toStdString();
        // Column 4, row 10 is the leftmost of the three 3s: the bottom row has 2s in columns 1 and
        // 2, a gap in 3, and 3s in 4 to 6.
        EXPECT_EQ(move.out, QStringLiteral("Es gibt Z\u00fcge f\u00fcr Minsteine 2\nmove: 4 10\n"));
    }
    // Sixteen columns give 160 lines where this edition's 32 columns need 320.
    const Finished wrongSize = RunToEnd(QStringLiteral("klunker-premium"),
                                        {QStringLiteral("--computer-move"), QStringLiteral("--field"),
                                         WriteField(folder.path(), 16)});
    EXPECT_EQ(wrongSize.exitCode, 1);
    EXPECT_TRUE(wrongSize.err.contains(QStringLiteral("ends after 160 lines; it needs 320"))) << wrongSize.err.toStdString();
    const Finished missing = RunToEnd(QStringLiteral("klunker"), {QStringLiteral("--field"), folder.path() + QStringLiteral("/none"),
                                                                  QStringLiteral("--computer-move")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("cannot open"))) << missing.err.toStdString();
    // The move without a field is a wrong command line, hence 2 and not 1.
    EXPECT_EQ(RunToEnd(QStringLiteral("klunker"), {QStringLiteral("--computer-move")}).exitCode, 2);
}

}  // namespace
