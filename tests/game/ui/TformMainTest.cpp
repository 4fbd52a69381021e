/*
 * Drives the main window with clicks, keys, menu actions and direct handler calls, then compares
 * pixels, cells and recorded values. In a RecordingForm, waits[i] and frames[i] belong to the same
 * pause of an animation, so a test can check the length of a pause and the picture shown in it by
 * one index. Boards are mostly laid out in a BoardFixture and copied into the form; expected
 * pictures come from the form's own renderer. Settings outlive a window and a test, so the tests
 * about them write the values they need before they create the form.
 */
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/settings/LanguageStart.h"
#include "game/settings/LanguageTable.h"
#include "game/settings/Settings.h"
#include "tests/game/ui/RecordingForm.h"
#include "tests/support/ScreenGrab.h"

using namespace klunker;
using namespace klunker::test;

namespace {

// Draws a board with the form's own renderer, in the size of its current board image, without the
// board having to be the form's. The format matters: QImage compares images of different formats
// as unequal even when their pixels agree.
QImage Render(TformMain& form, const Board& board)
{
    QImage image(form.presenter().BoardImage().size(), QImage::Format_RGB32);
    form.presenter().renderer().RebuildBoardImage(image, board);
    return image;
}

TEST(TformMain, StartScreenIsAFullBoardReproducibleBySeed)
{
    for (const Edition* edition : {&PremiumEdition, &StandardEdition}) {
        RecordingForm a(*edition, 5), b(*edition, 5), c(*edition, 6);
        a.show();
        b.show();
        c.show();
        EXPECT_EQ(a.PaintBox1()->size(), edition == &PremiumEdition ? QSize(979, 361) : QSize(523, 361));
        // QRect::right() is the last column inside the rectangle, not the one after it, hence the
        // further - 1: a box of width 523 at x = 0 has right() 522.
        EXPECT_EQ(a.width() - a.PaintBox1()->geometry().right() - 1, 7) << "the play area ends inside the window";
        // Read together with the next line: the overflow column is empty on a full board and is
        // not counted as a free one.
        EXPECT_EQ(a.board().FreeColumnCount(), 0);
        EXPECT_TRUE(a.board().IsColumnEmpty(edition->OverflowColumn()));
        EXPECT_EQ(a.presenter().BoardImage(), b.presenter().BoardImage()) << "same seed, same board";
        EXPECT_NE(a.presenter().BoardImage(), c.presenter().BoardImage());
        EXPECT_EQ(a.PaintBox1()->Surface(), a.presenter().BoardImage());
        EXPECT_EQ(a.presenter().BoardImage(), Render(a, a.board()));
    }
}

// A whole board as a fixture: `left` at the bottom of the first columns, the
// other playable columns a checker of red and blue (no groups there), the
// overflow column empty.
void LoadWhole(BoardFixture& fixture, const Edition& edition, const std::vector<std::string>& left)
{
    // Each row has a character for every column up to and including the overflow column. The
    // checker starts right of `left` and stops at BoardColumns, so the last character stays a dot.
    std::vector<std::string> rows(BoardRows, std::string(static_cast<std::size_t>(edition.OverflowColumn()), '.'));
    for (int r = 0; r < BoardRows; ++r)
        for (int c = static_cast<int>(left.front().size()); c < edition.BoardColumns; ++c)
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = (r + c) % 2 ? 'r' : 'b';
    // Sets `left` on the bottom row: with 10 rows and 4 given, top is 6 and left[1] becomes row 8
    // counted from 1. `left` must not have more than BoardRows rows, as the subtraction is
    // unsigned, and its rows need one common width, since the checker starts at the width of the
    // first.
    const std::size_t top = BoardRows - left.size();
    for (std::size_t i = 0; i < left.size(); ++i) rows[top + i].replace(0, left[i].size(), left[i]);
    fixture.Load(rows);
}

QImage RenderWhole(TformMain& form, const Edition& edition, const std::vector<std::string>& left)
{
    BoardFixture fixture(edition);
    LoadWhole(fixture, edition, left);
    return Render(form, fixture.board);
}

TEST(TformMain, ClickOnAGroupShowsTwoHighlightStagesThenTheSettledBoard)
{
    // The group is the five reds in columns 1 and 2, joined through row 9 of column 2. Column 3
    // holds no red, so the group cannot run on into the reds of the checker that starts in column
    // 4.
    const std::vector<std::string> start = {"b..", "rr.", "gr.", "rrb"};
    const std::vector<std::vector<std::string>> stages = {
        {"b..", "66.", "g6.", "66b"},  // the red group lit
        {"b..", "AA.", "gA.", "AAb"},  // brighter
        {"b..", "...", "g..", "..b"},  // gone
    };
    // In column 1 the blue stone falls from row 7 to row 9 and the grey one from row 9 to row 10.
    // Column 2 is left empty and stays where it is; a removal does not close the gap.
    const std::vector<std::string> settled = {"...", "...", "b..", "g.b"};
    for (const Edition* edition : {&PremiumEdition, &StandardEdition}) {
        RecordingForm form(*edition, 11);
        form.show();
        form.StartPlaying();
        BoardFixture fixture(*edition);
        LoadWhole(fixture, *edition, start);
        // The board image is not rebuilt after this copy, so the first frame can match the whole
        // expected board only if the removal draws the copied stones itself.
        CopyStones(fixture.board, form.board());

        form.ClickCell(1, 8);
        // One pause for each highlight stage and one for the gap. The settled board is drawn after
        // the last pause and has no frame of its own, so it is read from the surface below.
        ASSERT_THAT(form.waits, ::testing::ElementsAre(70, 70, 70));
        for (std::size_t i = 0; i < stages.size(); ++i) {
            const QImage expected = RenderWhole(form, *edition, stages[i]);
            EXPECT_EQ(form.frames[i], expected) << "stage " << i + 1 << ": "
                                                << FirstDifference(form.frames[i], expected).toStdString();
        }
        const QImage end = RenderWhole(form, *edition, settled);
        EXPECT_EQ(form.PaintBox1()->Surface(), end) << FirstDifference(form.PaintBox1()->Surface(), end).toStdString();
        EXPECT_EQ(form.presenter().BoardImage(), end);
    }
}

// Input that comes in while stones fall waits until the animation is over:
// a click, the key w and the column timer during a removal are taken after
// it, in order; during a push the window's messages are taken once after the
// push, where a click is ignored and w runs a nested advance.
void PostClick(RecordingForm& form, int column, int row)
{
    // A point inside the cell, in the play area's own coordinates. The event is posted, not sent:
    // it stays in the queue until an event loop runs, which is what lets it arrive in the middle
    // of an animation. The queue takes ownership, so the event has to be created with new.
    const QPointF at(CellLeft(form.board().edition(), column) + 15, CellTop(row) + 14);
    QCoreApplication::postEvent(form.PaintBox1(), new QMouseEvent(QEvent::MouseButtonPress, at, form.PaintBox1()->mapToGlobal(at),
                                                                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
}

// Goes to the form and not to the play area, and like the click it waits in the queue until events
// are processed.
void PostKeyW(RecordingForm& form)
{
    QCoreApplication::postEvent(&form, new QKeyEvent(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier, QStringLiteral("w")));
}

TEST(TformMain, InputDuringAnAnimationWaitsForItsEndAsThePushTakesItOnce)
{
    RecordingForm form(StandardEdition, 11);
    form.show();
    form.StartPlaying();
    BoardFixture fixture(StandardEdition);
    LoadWhole(fixture, StandardEdition, {"x..", "rr.", "bb."});
    CopyStones(fixture.board, form.board());
    const int columns = form.game().vars().ColumnCount;

    std::vector<std::pair<int, int>> duringWaits;  // column count and score at each wait
    form.onWait = [&] {
        // The wait is recorded before this hook runs, so size 1 means the first pause of the red
        // pair's removal. Later pauses skip the posting and just record the counters.
        if (form.waits.size() == 1) {
            PostClick(form, 1, 10);  // the blue pair, below where the reds were
            PostKeyW(form);
            form.timers().Timer1.start(0);
        }
        duringWaits.emplace_back(form.game().vars().ColumnCount, form.game().vars().Score);
    };
    form.ClickCell(1, 9);  // the red pair
    // Three pauses are one removal. More of them would mean that the posted click or one of the
    // pushes had run inside it.
    ASSERT_EQ(form.waits.size(), 3u) << "the removal alone";
    for (const auto& [count, score] : duringWaits) EXPECT_EQ(count, columns) << "nothing pushed in the middle of it";
    QCoreApplication::processEvents();
    // With an interval of 0 the timer would be due again at the next round of the event loop and
    // push further columns, so it is stopped before the count is checked.
    form.timers().Timer1.stop();
    EXPECT_GE(form.waits.size(), 6u) << "then the click's removal";
    EXPECT_EQ(form.game().vars().ColumnCount, columns + 2) << "then the key's push and the timer's push";
    // The grey stone shows the order. It falls from row 8 to 9 after the reds and to 10 after the
    // blues, then two pushes move it from column 1 to 3 through the emptied columns. Had the
    // pushes come first, the blue pair would have been in columns 3 and 4 of this row.
    EXPECT_EQ(form.board().Stone(3, 10), StoneGrey) << "the blue pair went before the pushes moved the grey stone";

    // A push takes what came in during it once: the click is ignored, w pushes again.
    RecordingForm push(StandardEdition, 11);
    push.show();
    push.StartPlaying();
    CopyStones(fixture.board, push.board());
    // Makes room for two pushes. The first fills the empty column 3; the second finds columns 1 to
    // 4 taken and needs column 5 to slide into.
    for (int c = 5; c <= StandardEdition.BoardColumns; ++c)
        for (int r = 1; r <= BoardRows; ++r) push.board().SetStone(c, r, StoneEmpty);
    const int before = push.game().vars().ColumnCount;
    bool posted = false;
    push.onWait = [&] {
        // The nested push waits as well and calls this hook again. Without the flag each pause
        // would post another w, and the advances would nest further and further.
        if (posted) return;
        posted = true;
        PostClick(push, 2, 9);  // where the red pair is after the push
        PostKeyW(push);
    };
    // keyClick() delivers the key at once, so the push and the one nested in it are both over when
    // it returns.
    QTest::keyClick(&push, Qt::Key_W);
    EXPECT_EQ(push.game().vars().ColumnCount, before + 2) << "the nested advance ran inside the first";
    // Column 2 after the first push, column 3 after the second. A click that had counted would
    // have removed the pair.
    EXPECT_EQ(push.board().Stone(3, 9), StoneRed) << "the click during the push was ignored";
    EXPECT_EQ(push.board().Stone(4, 9), StoneRed);
    // Nothing may be left in the queue that pushes a third time.
    QCoreApplication::processEvents();
    EXPECT_EQ(push.game().vars().ColumnCount, before + 2);
}

TEST(TformMain, ClicksOnSingleStonesOutsideTheBoardOrWhilePausedDoNothing)
{
    RecordingForm form(StandardEdition, 3);
    form.show();
    form.StartPlaying();
    BoardFixture f(StandardEdition);
    // A lone stone: a red one surrounded by blue.
    f.Load({".b.", "brb", "bbb"});
    CopyStones(f.board, form.board());
    // Copying stones changes the board but not its picture; without a rebuild `before` would still
    // show the start board.
    form.presenter().RebuildBoardImage();
    const QImage before = form.presenter().BoardImage();

    form.ClickCell(2, 9);
    QTest::mouseClick(form.PaintBox1(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 300));
    QTest::mouseClick(form.PaintBox1(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 330));
    form.ClickCell(5, 10);  // empty cell
    // Every animation pauses at least once, so an empty list of waits shows that none of the four
    // clicks started a removal.
    EXPECT_TRUE(form.waits.empty());

    form.game().SetPaused(true);
    EXPECT_EQ(form.PaintBox1()->Surface(), form.presenter().PauseImage());
    form.ClickCell(1, 10);  // a group of blue, but paused
    EXPECT_TRUE(form.waits.empty());
    EXPECT_EQ(form.presenter().BoardImage(), before);
    // The handler is called directly, as if its timer had fired during the pause; the pause
    // picture has to survive that.
    form.game().sequenztimerTimer();
    EXPECT_EQ(form.PaintBox1()->Surface(), form.presenter().PauseImage()) << "no frames while paused";
    form.game().SetPaused(false);
    EXPECT_EQ(form.PaintBox1()->Surface(), before);
}

TEST(TformMain, KeyWPushesWithSlideAndDropInFrames)
{
    for (const Edition* edition : {&PremiumEdition, &StandardEdition}) {
        RecordingForm form(*edition, 21);
        form.show();
        form.StartPlaying();
        for (int c = 1; c <= edition->BoardColumns; ++c) form.board().GenerateColumn(c);
        // Column 4 empty: columns 1..3 slide.
        for (int r = 1; r <= BoardRows; ++r) form.board().SetStone(4, r, StoneEmpty);
        form.presenter().RebuildBoardImage();
        form.presenter().PaintBox1Paint();
        // QImage shares its pixels until one side is written to, so this copy keeps the board as
        // it was while the push draws the new one.
        const QImage old = form.presenter().BoardImage();

        QTest::keyClick(&form, Qt::Key_W);
        // A random stone may drop after the push, but never into column 1, so
        // the strip of column 1 in the board image is the one the drop-in showed.
        ASSERT_GE(form.waits.size(), 43u);
        // The first 30 pauses are the slide, one pixel each, which adds up to the width of one
        // column. The 13 after them are the drop-in: ten positions and three extra pauses.
        const std::vector<int> slideWaits(form.waits.begin(), form.waits.begin() + 30);
        EXPECT_EQ(slideWaits, std::vector<int>(30, 10));
        const std::vector<int> dropWaits(form.waits.begin() + 30, form.waits.begin() + 43);
        EXPECT_EQ(dropWaits, std::vector<int>(13, 25));

        const int stripLeft = CellLeft(*edition, 1) - 1;
        for (const int j : {1, 15, 30}) {
            // The strip starts one pixel left of column 1 and spans the three sliding columns. In
            // frame j it has to be found j pixels to the right of its old place, unchanged.
            const QRect strip(stripLeft, 0, 3 * 30, old.height());
            EXPECT_EQ(form.frames[j - 1].copy(strip.translated(j, 0)), old.copy(strip)) << "slide frame " << j;
        }
        EXPECT_EQ(form.frames[0].copy(0, 0, stripLeft + 1, old.height()), old.copy(0, 0, stripLeft + 1, old.height()))
            << "the area left of the strip is not cleared";

        // The drop-in strip of the new board comes down 25 pixels a frame.
        BoardFixture pushed(*edition);
        CopyStones(form.board(), pushed.board);
        const int width = CellLeft(*edition, 1) + 30;
        // Copy 8 is frame 37 with its extra pause at 38, copy 9 is 39 with 40, and copy 10 is 41
        // with 42. Frames 38, 40 and 42 are therefore left out.
        const int dropFrames[] = {30, 31, 32, 33, 34, 35, 36, 37, 39, 41};  // extra waits after copies 8, 9, 10
        for (int j = 1; j <= 10; ++j) {
            const QImage frame = form.frames[dropFrames[j - 1]];
            // Runs from -225 at j = 1 to 0 at j = 10. The first frame has row 225 of the new board
            // image at its upper edge, the last has the strip in place. QImage::copy() fills rows
            // beyond the image with 0, so the frame must be black where the strip has not reached.
            const int top = j * 25 - 250;
            const QImage shown = frame.copy(0, std::max(0, top), width, old.height() - std::max(0, top));
            const QImage wanted = form.presenter().BoardImage().copy(0, std::max(0, -top), width, old.height() - std::max(0, top));
            EXPECT_EQ(shown, wanted) << "drop-in frame " << j;
        }
        for (int c = 2; c <= 4; ++c) EXPECT_FALSE(form.board().IsColumnEmpty(c));
    }
}

TEST(TformMain, DroppedStoneFallsThroughEveryRowThenTheColumnBounces)
{
    RecordingForm form(PremiumEdition, 1);
    form.show();
    form.board().ClearBoard();
    form.board().SetStone(7, 10, StoneGrey);
    form.presenter().RebuildBoardImage();
    form.presenter().PaintBox1Paint();
    const StonePictures& pictures = form.presenter().renderer().pictures();

    StepList steps;
    ASSERT_TRUE(form.board().DropStone(7, StoneRed, steps));
    form.Play(steps);
    // The grey stone in row 10 leaves row 9 as the landing place: nine pauses for rows 1 to 9,
    // then ten for the bounce.
    ASSERT_EQ(form.waits.size(), 9u + 10u);
    const int left = CellLeft(PremiumEdition, 7);
    for (int j = 1; j <= 9; ++j) {
        EXPECT_EQ(form.waits[j - 1], 40);
        // While it falls, the whole 40 by 40 picture lies with its corner on the cell's corner,
        // black margin included. A settled stone is placed differently, see the bounce below.
        EXPECT_EQ(form.frames[j - 1].copy(left, CellTop(j), 40, 40), pictures.Picture(StoneRed)) << "fall row " << j;
    }
    // Bounce: the part from row 9 down dips 3, 6, ... 15 pixels and comes back.
    const int dips[] = {3, 6, 9, 12, 15, 12, 9, 6, 3, 0};
    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(form.waits[9 + j], 10);
        const QImage frame = form.frames[9 + j];
        // In the settled column the drawn part of the picture starts at the cell's corner. The
        // picture's margin is 5 pixels at the left and 3 at the top, so point (15, 16) of the cell
        // is point (20, 19) of the picture. The dip moves the stone down by that many pixels.
        const QRgb shown = frame.pixel(left + 15, CellTop(9) + dips[j] + 16);
        EXPECT_EQ(shown, pictures.Picture(StoneRed).pixel(20, 19)) << "bounce frame " << j + 1;
        if (dips[j] > 0) {
            EXPECT_EQ(frame.pixel(left + 15, CellTop(9)) & 0xFFFFFF, 0u) << "opened gap above, frame " << j + 1;
        }
    }
    EXPECT_EQ(form.board().Stone(7, 9), StoneRed);
}

}  // namespace

namespace {

TEST(TformMain, FirstShowAsksTheLanguageOnlyWhileNoneIsStoredAndSoundFollowsTheSetting)
{
    WriteSetting("sprache", "");
    WriteSetting("sound", "0");
    {
        RecordingForm form(StandardEdition, 1);
        form.show();
        // show() itself must not ask; the question waits in the event loop and comes with
        // processEvents() below.
        EXPECT_EQ(form.languageQuestions, 0) << "asked once the window is on the screen";
        // Until the answer comes, menus and displays speak one language.
        const int shown = ProvisionalLanguage();
        EXPECT_EQ(form.findChild<QMenu*>(QStringLiteral("Datei1"))->title().toStdString(), LangText(5, shown));
        EXPECT_TRUE(form.findChild<QLabel*>(QStringLiteral("levellabel"))->text().startsWith(
            QString::fromStdString(std::string(LangText(27, shown)))));
        QCoreApplication::processEvents();
        EXPECT_EQ(form.languageQuestions, 1);
        // The answer was stored at once. The second form further down relies on it and is not
        // asked again.
        EXPECT_EQ(ReadSetting("sprache"), "1");
        form.Play({step::Sound{5}});
        EXPECT_TRUE(form.sounds.empty()) << "sound is switched off";
    }
    WriteSetting("sound", "1");
    // A new window, because the changed sound setting is to be picked up at a start.
    RecordingForm form(StandardEdition, 1);
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.languageQuestions, 0);
    form.Play({step::Sound{5}});
    ASSERT_EQ(form.sounds.size(), 1u);
    EXPECT_TRUE(QString::fromStdString(form.sounds[0]).endsWith(QStringLiteral("/sounds/nextlevel.wav")))
        << form.sounds[0];
}

// Counts the playable columns; each comparison adds 0 or 1.
int StoneCount(const Board& board)
{
    int stones = 0;
    for (int c = 1; c <= board.BoardColumns(); ++c)
        for (int r = 1; r <= BoardRows; ++r) stones += board.Stone(c, r) != StoneEmpty;
    return stones;
}

// A check of the menu kept between runs comes from its setting and is stored
// as soon as the player changes it; a store that fails says so.
TEST(TformMain, MenuChecksComeFromTheirSettingsAndAreStoredWhenChanged)
{
    WriteSetting("sprache", "1");
    WriteSetting("sound", "0");
    WriteSetting("symbole", "1");
    RecordingForm form(StandardEdition, 1);
    form.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.menu().Item("Soundsabspielen1")->isChecked());
    EXPECT_FALSE(form.gameSound().soundOn);
    EXPECT_TRUE(form.menu().Item("Symbole1")->isChecked());
    EXPECT_TRUE(form.presenter().renderer().pictures().symbols());

    form.menu().Item("Soundsabspielen1")->trigger();
    EXPECT_EQ(ReadSetting("sound"), "1");
    EXPECT_TRUE(form.gameSound().soundOn);

    // Kept so that the settings folder can be put back before the checks read the store again.
    const QByteArray registry = qgetenv("KOBOLD_REGISTRY_DIR");
    QTemporaryDir blocked;
    QFile file(blocked.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The path leads through a regular file, so the folder can be neither found nor made and
    // storing has to fail.
    qputenv("KOBOLD_REGISTRY_DIR", QFile::encodeName(blocked.filePath(QStringLiteral("file/registry"))));
    QString told;
    // Has to be set up before trigger(): the message box blocks inside that call, and this timer,
    // running in the box's own event loop, reads its text and closes it.
    QTimer::singleShot(0, [&told] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
        }
    });
    form.menu().Item("Symbole1")->trigger();
    qputenv("KOBOLD_REGISTRY_DIR", registry);
    EXPECT_FALSE(form.presenter().renderer().pictures().symbols()) << "the choice holds for this run";
    EXPECT_TRUE(told.startsWith(QStringLiteral("Die Einstellung konnte nicht gespeichert werden.\n"))) << told.toStdString();
    EXPECT_EQ(ReadSetting("symbole"), "1") << "the store kept what it had";
    WriteSetting("symbole", "0");  // the windows of later tests start without symbols
}

// No sound server: with sounds off nothing is opened and nothing said; the
// box comes when the player switches sounds on, and at a start with them on
// once the greeting has gone (the device is not opened while it is up).
TEST(TformMain, ASoundDeviceThatIsNotThereIsOnlyReportedWhenSoundsAreWanted)
{
    // Static because a local struct cannot reach the automatic variables of its function. It
    // therefore keeps its value between the two rounds and is set back to 0 in each.
    static int opens = 0;
    struct NoDevice : SoundOutput {
        bool Open() override
        {
            ++opens;
            return false;
        }
        bool Start(int, const std::string&) override { return false; }
        void Release(int) override {}
    };
    QTemporaryDir folder;
    for (const bool soundOn : {false, true}) {
        WriteSetting("sprache", "1");
        WriteSetting("sound", soundOn ? "1" : "0");
        int boxes = 0;
        // Looks every 10 ms for a message box, counts it and closes it. A box blocks its caller,
        // so without this timer the test would stand still at the first one.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&boxes] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++boxes;
                box->accept();
            }
        });
        answer.start(10);
        opens = 0;
        // -1 means that the greeting has not come yet. The greeting hook copies the number of
        // opens at that moment, which tells an attempt before it from one after it.
        int opensInGreeting = -1;
        TformMain form(StandardEdition, 1,
                       {std::make_unique<NoDevice>(), [](QWidget*) { return 1; }, [&](QWidget*) { opensInGreeting = opens; },
                        HighscoreFiles{folder.path(), folder.filePath(QStringLiteral("user"))}});
        form.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return opensInGreeting != -1; })) << "the greeting came";
        EXPECT_EQ(opensInGreeting, 0) << "nothing opened while the greeting is up";
        // The failure is told from the event loop: one round after the greeting.
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes, soundOn ? 1 : 0) << (soundOn ? "sounds on" : "sounds off: nothing said");
        if (!soundOn) {
            // Switches sounds on, which brings the one box. The next two triggers switch them off
            // and on again, and that second switching on has to stay silent.
            form.menu().Item("Soundsabspielen1")->trigger();
            QTRY_COMPARE(boxes, 1);  // said when sounds are switched on
            form.menu().Item("Soundsabspielen1")->trigger();
            form.menu().Item("Soundsabspielen1")->trigger();
            QCoreApplication::processEvents();
            EXPECT_EQ(boxes, 1) << "once";
        }
        form.close();
    }
}

TEST(TformMain, TheHiddenAidsComputerMoveReplayAndFieldFile)
{
    RecordingForm form(PremiumEdition, 21);
    form.show();
    form.StartPlaying();
    const int before = StoneCount(form.board());
    QAction* computer = form.menu().Item("Compitimeraus1");
    EXPECT_FALSE(computer->isVisible());
    EXPECT_FALSE(form.timers().compitimer.isActive()) << "off at start";
    // The check works the other way round: checked is off. The item starts unchecked with the
    // timer not running, so it takes two triggers to switch the computer on.
    computer->trigger();  // checked: off
    computer->trigger();  // unchecked: on, for one move
    EXPECT_TRUE(form.timers().compitimer.isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.windowTitle().startsWith(QStringLiteral("Es gibt Z")); }, 10000))
        << form.windowTitle().toStdString();
    EXPECT_LT(StoneCount(form.board()), before) << "the chosen move was played";
    EXPECT_FALSE(form.timers().compitimer.isActive()) << "one switching on, one move";

    // The field file lives in the data folder of the test's own home.
    const QString field = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/klunker/feld.txt");
    // A file left by an earlier run would let the existence check pass without anything having
    // been saved.
    QFile::remove(field);
    const auto rows = RowsOf(form.board());
    form.menu().Item("Feldspeichern1")->trigger();
    ASSERT_TRUE(QFile::exists(field));
    // With the board emptied, the rows compared below can come back only from the file.
    form.board().ClearBoard();
    form.menu().Item("Feldladen1")->trigger();
    EXPECT_EQ(RowsOf(form.board()), rows);

    form.menu().Item("Replay1")->trigger();
    EXPECT_TRUE(form.findChild<QWidget*>(QStringLiteral("Panel1"))->isVisible());
    EXPECT_TRUE(form.game().ReplayMode());
    // The start board has its columns filled from top to bottom, so the count is columns times
    // rows; the stones played and loaded above no longer matter.
    EXPECT_EQ(StoneCount(form.board()), PremiumEdition.StartColumns * BoardRows) << "the recorded start board";
}

}  // namespace
