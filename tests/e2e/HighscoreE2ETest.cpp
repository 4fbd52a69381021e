// The name dialog and the hall of fame as a player meets them: typed into on
// a real X server, looked at, and found again by the next run.
#include <QDir>
#include <algorithm>
#include <memory>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "game/halloffame/HighscoreFiles.h"
#include "game/statistics/StatisticsFile.h"
#include "tests/support/ScreenGrab.h"

using klunker::test::GrabScreen;
using klunker::test::RunCommand;
using klunker::test::WaitForWindow;

namespace {

// Reads the NAME=value lines that xdotool prints with --shell; "WIDTH=400" sets the width to 400,
// and other lines are passed over.
QRect Geometry(const QString& window)
{
    const QString shell = QString::fromLatin1(
        RunCommand(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}));
    // Moving keeps the size and setting a size keeps the corner, so the order of the lines does
    // not matter. Without such lines the rectangle stays null.
    QRect r;
    for (const QString& line : shell.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("X="))) r.moveLeft(line.mid(2).toInt());
        if (line.startsWith(QLatin1String("Y="))) r.moveTop(line.mid(2).toInt());
        if (line.startsWith(QLatin1String("WIDTH="))) r.setWidth(line.mid(6).toInt());
        if (line.startsWith(QLatin1String("HEIGHT="))) r.setHeight(line.mid(7).toInt());
    }
    return r;
}

// Sends the keys to one given window, after giving it the focus and a moment to take note of it.
void Keys(const QString& window, const QStringList& keys)
{
    RunCommand(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    QTest::qWait(200);
    RunCommand(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--window"), window} + keys);
}

// The driver offers `points` reached at `level`; the player types `typed`
// into the name dialog and confirms it. False when the dialog never came.
bool OfferAndName(QProcess& offer, const QString& folder, const char* points, const char* level, const char* typed)
{
    offer.start(QStringLiteral(DRIVER), {folder, QStringLiteral("offer"), QString::fromLatin1(points), QString::fromLatin1(level)});
    if (!offer.waitForStarted()) return false;
    // The dialog is found by its German title, which the driver ensures by setting the language
    // first.
    const QString name = WaitForWindow(QStringLiteral("Spielername"));
    if (name.isEmpty()) return false;
    RunCommand(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), name});
    QTest::qWait(300);  // the dialog takes the focus after it is mapped
    // Sent without a window, so these keys go to whatever has the focus; hence the focus and the
    // wait above. Selecting all first makes the typed name replace any text already in the field.
    RunCommand(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+a")});
    RunCommand(QStringLiteral("xdotool"), {QStringLiteral("type"), QString::fromLatin1(typed)});
    Keys(name, {QStringLiteral("Return")});
    // Says only that the keys were sent; whether the name was taken is for the caller to check.
    return true;
}

TEST(HallOfFame, ANameTypedIsShownInGreenAndKeptForTheNextRun)
{
    // Declared before the process, so destroyed after it: when an assertion ends the test early,
    // the driver is killed before its folder is removed.
    QTemporaryDir folder;
    QProcess offer;
    ASSERT_TRUE(OfferAndName(offer, folder.path(), "4711", "3", "Zoe Klee"));

    const QString table = WaitForWindow(QStringLiteral("Bestenliste"));
    ASSERT_FALSE(table.isEmpty());
    // A window can be found before it has painted itself; the picture is taken from the screen and
    // needs the finished content.
    QTest::qWait(300);
    const QRect area = Geometry(table);
    const QImage shot = GrabScreen(area);
    QDir().mkpath(QStringLiteral(RENDERS_DIR));
    shot.save(QStringLiteral(RENDERS_DIR "/hall-of-fame-on-screen.png"));
    // The first row of the list (list at 8, 16 in the panel, right of the caption bar) is green.
    int green = 0;
    // Scans one line of pixels, 52 below the window's top, over the whole width. Only the exact
    // colour counts, so the smoothed edges of letters do not.
    for (int x = 0; x < shot.width(); ++x)
        if (shot.pixel(x, 16 + 26 + 10) == qRgb(0, 128, 0)) ++green;
    EXPECT_GT(green, 100) << "the new entry's row";
    // The driver prints its rows only once the dialog is closed, so the output is read after it
    // has ended.
    Keys(table, {QStringLiteral("Return")});
    ASSERT_TRUE(offer.waitForFinished(10000));
    const QByteArray offered = offer.readAllStandardOutput();
    EXPECT_TRUE(offered.startsWith("1|Zoe Klee|4711|3\n")) << offered.toStdString();

    QProcess show;
    // A second process on the same folder has nothing but the files to know the entry from.
    show.start(QStringLiteral(DRIVER), {folder.path(), QStringLiteral("show")});
    const QString again = WaitForWindow(QStringLiteral("Bestenliste"));
    ASSERT_FALSE(again.isEmpty());
    Keys(again, {QStringLiteral("Escape")});
    ASSERT_TRUE(show.waitForFinished(10000));
    EXPECT_TRUE(show.readAllStandardOutput().startsWith("1|Zoe Klee|4711|3\n")) << "kept in highscore.dat";
}

// Reads the table with the game's own reader, in rank order: rank 1 comes first. A failed load is
// recorded but does not stop the test, as ASSERT cannot be used in a function that returns a
// value.
std::vector<std::string> NamesOnDisk(const QString& folder)
{
    klunker::HighscoreTable table;
    EXPECT_EQ(klunker::ReadHighscoreFile(folder + QStringLiteral("/highscore.dat"), table), klunker::HighscoreLoad::Loaded);
    std::vector<std::string> names;
    for (int i = 1; i <= klunker::HighscoreTable::Ranked; ++i) names.push_back(table.Entry(i).Name);
    return names;
}

TEST(HallOfFame, AnEntryOutlivesAKillRightAfterTheNameIsGiven)
{
    QTemporaryDir folder;
    QProcess offer;
    ASSERT_TRUE(OfferAndName(offer, folder.path(), "999", "2", "Kim"));
    // The table on the screen shows that the name was accepted; from then on the entry has to be
    // on disk.
    ASSERT_FALSE(WaitForWindow(QStringLiteral("Bestenliste")).isEmpty());
    offer.kill();  // SIGKILL: no close, no save at exit
    ASSERT_TRUE(offer.waitForFinished(10000));
    EXPECT_EQ(NamesOnDisk(folder.path()).front(), "Kim");
}

TEST(HallOfFame, CopiesSavingAtTheSameTimeKeepEveryEntry)
{
    QTemporaryDir folder;
    // Two copies with four entries each fill eight of the ten rows, so no entry can push another
    // off the table.
    constexpr int Each = 4;
    std::vector<std::unique_ptr<QProcess>> copies;
    for (const char* copy : {"A", "B"}) {
        copies.push_back(std::make_unique<QProcess>());
        // The driver's error output appears in the test's own, while its standard output stays
        // apart.
        copies.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copies.back()->start(QStringLiteral(DRIVER), {folder.path(), QStringLiteral("insert"), QString::fromLatin1(copy),
                                                      QStringLiteral("100"), QString::number(Each)});
        ASSERT_TRUE(copies.back()->waitForStarted());
    }
    QTest::qWait(1000);  // both have loaded the table as it was
    for (auto& copy : copies) copy->write("go\n");
    for (auto& copy : copies) {
        // The driver reads a single line and needs no more input.
        copy->closeWriteChannel();
        ASSERT_TRUE(copy->waitForFinished(30000));
        EXPECT_EQ(copy->exitCode(), 0);
    }
    std::vector<std::string> names = NamesOnDisk(folder.path());
    // Both copies enter the same points, 100 to 103, so the order of equal rows depends on who
    // saved first; sorting takes that out. A copy that saved over the other's table would leave
    // names missing here.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4", "Noname", "Noname"}));
}

// Statistics: two copies counting at once both count, and a copy killed
// while it counts leaves a file that reads whole.
QProcess* StartCounting(std::vector<std::unique_ptr<QProcess>>& copies, const QString& folder, int games)
{
    // The vector owns the process from before its start, even if that fails. The returned pointer
    // is only borrowed, but stays valid when the vector grows, since only the unique_ptrs move.
    copies.push_back(std::make_unique<QProcess>());
    copies.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copies.back()->start(QStringLiteral(DRIVER), {folder, QStringLiteral("count"), QString::number(games)});
    return copies.back()->waitForStarted() ? copies.back().get() : nullptr;
}

klunker::StatisticsRead StatisticsOnDisk(const QString& folder)
{
    return klunker::ReadStatisticsFile(folder + QStringLiteral("/") + QString::fromLatin1(klunker::StatisticsFileName));
}

TEST(Statistics, TwoCopiesCountingAtOnceBothCount)
{
    QTemporaryDir folder;
    std::vector<std::unique_ptr<QProcess>> copies;
    // Each copy waits for a line on its input before it counts, so both are running before either
    // is told to go.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(StartCounting(copies, folder.path(), 150));
    for (auto& copy : copies) copy->write("go\n");
    for (auto& copy : copies) {
        copy->closeWriteChannel();
        ASSERT_TRUE(copy->waitForFinished(60000));
        // The driver ends with 1 as soon as one update fails, so a failed write is told apart from
        // a lost one.
        EXPECT_EQ(copy->exitCode(), 0);
    }
    const klunker::StatisticsRead read = StatisticsOnDisk(folder.path());
    EXPECT_EQ(read.dropped, 0);
    // 2 copies of 150 games make 300, and at 10 points each 3000; an update written over another
    // would lower both.
    EXPECT_EQ(read.statistics.Of("klunker", klunker::PlayMode::Levels).games, 300);
    EXPECT_EQ(read.statistics.Of("klunker", klunker::PlayMode::Levels).totalScore, 3000);
}

TEST(Statistics, AKillWhileCountingLeavesAWholeFile)
{
    // Different delays let the kill fall at different points of the work.
    for (const int afterMs : {5, 40, 150}) {
        QTemporaryDir folder;
        std::vector<std::unique_ptr<QProcess>> copies;
        // Far more games than the longest wait leaves time for, so that the kill ends the counting
        // and not the last game.
        QProcess* copy = StartCounting(copies, folder.path(), 1000000);
        ASSERT_TRUE(copy);
        copy->write("go\n");
        copy->closeWriteChannel();
        QTest::qWait(afterMs);
        copy->kill();
        ASSERT_TRUE(copy->waitForFinished(10000));
        const klunker::StatisticsRead read = StatisticsOnDisk(folder.path());
        EXPECT_EQ(read.dropped, 0) << afterMs << " ms";
        const klunker::ModeStatistics& s = read.statistics.Of("klunker", klunker::PlayMode::Levels);
        // How many games were counted depends on timing, so only the ratio is checked: 37 games
        // need 370 points. No games at all pass too, as 0 equals 0 * 10.
        EXPECT_EQ(s.totalScore, s.games * 10) << afterMs << " ms: every game counted whole or not at all";
    }
}

}  // namespace
