/*
 * Drives the real main window through RecordingForm, which stops the window's own timers once it
 * is shown and answers the language question and the greeting itself. A test that depends on the
 * language writes the setting first, then makes the form, shows it and lets the event loop run,
 * because part of the first showing is queued. Menu items are triggered by name, and the results
 * are read from widgets, stored settings and files. Settings outlive a form, so tests that change
 * them put some back at the end. The last test saves pictures of the window for viewing.
 */
#include <QDir>
#include <QFile>
#include <QMenu>
#include <gtest/gtest.h>

#include "game/settings/LanguageTable.h"
#include "game/settings/Settings.h"
#include "tests/game/ui/RecordingForm.h"

using namespace klunker;
using namespace klunker::test;

namespace {

// Takes the expected caption from the language table itself, so rewording an entry does not break
// the tests.
QString Text(int n, int language) { return QString::fromUtf8(LangText(n, language)); }

template <typename T>
T* Child(TformMain& form, const char* name)
{
    // Searches the whole widget tree by object name; the result is null unless both the name and
    // the type T match.
    return form.findChild<T*>(QString::fromLatin1(name));
}

// x() counts from the parent widget, so only centres within the same parent compare. The halving
// drops a remainder, 23 / 2 giving 11, which is why the checks allow a difference of 1.
int CentreX(const QWidget* w) { return w->x() + w->width() / 2; }

TEST(MainWindow, EveryComponentSitsWhereItsEditionPutsIt)
{
    // Holds only what differs between the editions; positions common to both stand as literals in
    // the checks. In both, the score ends 5 pixels before the right edge of Shape1: 424 + 128 =
    // 552 against 32 + 525 = 557, and 878 + 128 = 1006 against 32 + 979 = 1011.
    struct Expected {
        const Edition* edition;
        int paintBoxWidth, shapeWidth, scoreLeft, bannerLeft, noteLeft;
    };
    for (const Expected& e : {Expected{&StandardEdition, 523, 525, 424, 55, 74}, Expected{&PremiumEdition, 979, 979, 878, 265, 265}}) {
        RecordingForm form(*e.edition, 1);
        form.show();
        QCoreApplication::processEvents();
        const char* edition = e.edition->ProgramName;
        EXPECT_EQ(form.client()->size(), QSize(e.edition->Look.ClientWidth, e.edition->Look.ClientHeight)) << edition;
        EXPECT_EQ(form.PaintBox1()->geometry(), QRect(32, 8, e.paintBoxWidth, 361)) << edition;
        EXPECT_EQ(Child<QWidget>(form, "Shape1")->geometry(), QRect(32, 376, e.shapeWidth, 49)) << edition;
        const QWidget* score = Child<QWidget>(form, "KoSiebenSeg21");
        EXPECT_EQ(score->geometry(), QRect(e.scoreLeft, 384, 128, 23)) << edition;
        EXPECT_EQ(Child<QWidget>(form, "KoSiebenSeg22")->geometry(), QRect(40, 384, 48, 23));
        const QWidget* target = Child<QWidget>(form, "KoSiebenSeg23");
        EXPECT_EQ(target->geometry(), QRect(136, 384, 48, 23));
        EXPECT_NEAR(CentreX(Child<QLabel>(form, "Label6")), CentreX(score), 1) << "score label under the score";
        EXPECT_NEAR(CentreX(Child<QLabel>(form, "levellabel")), CentreX(target), 1) << "level under the target";
        EXPECT_EQ(form.banners().Image(1)->pos(), QPoint(e.bannerLeft, 440)) << edition;
        // Unlike the first banner, this one keeps its place in both editions.
        EXPECT_EQ(form.banners().Image(6)->pos(), QPoint(55, 440));
        EXPECT_EQ(Child<QLabel>(form, "Label2")->pos(), QPoint(e.noteLeft, 504)) << edition;
        EXPECT_EQ(Child<QWidget>(form, "Label901")->geometry(), QRect(0, 0, 24, e.edition->Look.ClientHeight));
    }
}

TEST(MainWindow, TheFirstShowingAsksTheLanguageBeforeTheTextsAndGreetsLast)
{
    WriteSetting("sprache", "");
    RecordingForm form(StandardEdition, 1);
    // Setting this after construction is early enough: the callback reads the field only when the
    // question is asked.
    form.answerLanguage = LanguageEnglish;
    QString titleWhenAsked;
    bool bannerBeforeGreeting = false;
    form.show();
    // Checked between show() and processEvents(), which pins down that the question comes from the
    // event loop and not from within show().
    EXPECT_EQ(form.menu().Menu("Datei1")->title(), QStringLiteral("&Datei")) << "the design's caption until asked";
    QCoreApplication::processEvents();
    // Comparing the whole list also proves that each step happened just once.
    EXPECT_EQ(form.steps, (std::vector<std::string>{"language asked", "greeting"}));
    // One visible banner of the six is enough; which one is left open.
    for (int n = 1; n <= 6; ++n) bannerBeforeGreeting |= !form.banners().Image(n)->isHidden();
    EXPECT_TRUE(bannerBeforeGreeting);
    EXPECT_EQ(form.menu().Menu("Datei1")->title(), Text(5, LanguageEnglish));
    EXPECT_EQ(form.menu().Item("NeuesSpiel1")->text(), Text(6, LanguageEnglish));
    EXPECT_EQ(Child<QLabel>(form, "Label6")->text(), QStringLiteral("Score"));
    EXPECT_EQ(Child<QLabel>(form, "levellabel")->text(), QStringLiteral("Level 1"));
    EXPECT_TRUE(form.menu().Item("English1")->isChecked());
    for (const char* hidden : {"Vorschubaus1", "Compitimeraus1", "Feldladen1", "Feldspeichern1", "Replay1"})
        EXPECT_FALSE(form.menu().Item(hidden)->isVisible()) << hidden;
    EXPECT_EQ(form.menu().Item("Highscore1")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(form.menu().Item("Beenden1")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    EXPECT_EQ(form.menu().Item("BossTaste1")->shortcut(), QKeySequence(Qt::Key_Escape));
    // The pause picture carries its text in the language of the start.
    form.game().SetPaused(true);
    EXPECT_NE(form.presenter().PauseImage().copy(100, 100, 200, 30), QImage(200, 30, QImage::Format_RGB32)) << "pause text";
}

TEST(MainWindow, TheLanguageSwitchChangesEveryCaptionAtOnceAndIsStored)
{
    WriteSetting("sprache", "1");
    RecordingForm form(PremiumEdition, 1);
    form.show();
    QCoreApplication::processEvents();
    form.StartPlaying();
    // The checks follow without processEvents(), so the switch must be complete, storage included,
    // when trigger() returns.
    form.menu().Item("English1")->trigger();
    EXPECT_EQ(ReadSetting("sprache"), "2");
    for (const char* menu : {"Datei1", "Ansicht1", "Extras1", "Hilfe1"})
        EXPECT_FALSE(form.menu().Menu(menu)->title().isEmpty()) << menu;
    EXPECT_EQ(form.menu().Menu("Extras1")->title(), Text(14, LanguageEnglish));
    EXPECT_EQ(form.menu().Item("Soundsabspielen1")->text(), Text(20, LanguageEnglish));
    EXPECT_EQ(Child<QLabel>(form, "Label1")->text(), QStringLiteral("of"));
    EXPECT_EQ(Child<QLabel>(form, "levellabel")->text(), QStringLiteral("Level 1")) << "the level stays in the label";
    form.menu().Item("Deutsch1")->trigger();
    EXPECT_EQ(form.menu().Menu("Extras1")->title(), Text(14, LanguageGerman));
    EXPECT_EQ(ReadSetting("sprache"), "1");
}

TEST(MainWindow, TheCloseKeepsTheHallOfFameAndTheCoverAndSoundAreStoredAtOnce)
{
    RecordingForm form(StandardEdition, 1);
    form.show();
    QCoreApplication::processEvents();
    form.menu().Item("Soundsabspielen1")->trigger();  // was on
    EXPECT_EQ(ReadSetting("sound"), "0");
    EXPECT_FALSE(form.gameSound().soundOn);

    form.windowCover().CoverColour1 = QColor(10, 20, 30);
    form.windowCover().CoverColour2 = QColor(200, 100, 0);
    form.menu().Item("Abdecken1")->trigger();
    ASSERT_NE(form.windowCover().form(), nullptr);
    // Painting into an image of fixed size keeps the band checks independent of the screen the
    // cover fills.
    QImage cover(256, 512, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&cover);
        CoverForm::PaintCover(p, cover.size(), form.windowCover().CoverColour1, form.windowCover().CoverColour2);
    }
    EXPECT_EQ(cover.pixelColor(5, 0), QColor(10, 20, 30)) << "first band";
    // The figures fit 256 steps with fractions dropped: red 10 + 190 * 255 / 256 = 199.3 gives
    // 199, green 20 + 80 * 255 / 256 = 99.7 gives 99.
    EXPECT_EQ(cover.pixelColor(5, 511), QColor(199, 99, 0)) << "last band: one step short of the second colour";
    form.menu().Item("Farbentauschen1")->trigger();
    EXPECT_EQ(form.windowCover().CoverColour1, QColor(200, 100, 0));
    // Stored at the change, before any close: a crash keeps the player's colours.
    EXPECT_EQ(ReadSetting("higruabdeck"), "1");
    // A colour is stored as red + green * 256 + blue * 65536, so after the swap the first is 200 +
    // 25600 = 25800 and the second 10 + 5120 + 1966080 = 1971210.
    EXPECT_EQ(ReadSetting("higrufarbe1"), std::to_string(200 + 100 * 256));
    EXPECT_EQ(ReadSetting("higrufarbe2"), std::to_string(10 + 20 * 256 + 30 * 65536));

    // Overwrites the stored colour with a wrong value, so the right one below can only have been
    // written by the close.
    WriteSetting("higrufarbe1", "1");
    form.close();
    EXPECT_EQ(ReadSetting("higrufarbe1"), std::to_string(200 + 100 * 256)) << "and again at the close";
    // The file is written even though no game was played.
    EXPECT_TRUE(QFile::exists(form.folder.filePath(QStringLiteral("highscore.dat"))));
    EXPECT_EQ(form.windowCover().form(), nullptr);
    // Later tests read the same settings, so the cover goes off and the sound on again.
    WriteSetting("higruabdeck", "0");
    WriteSetting("sound", "1");
}

}  // namespace

namespace {

// Pictures of the main window in both editions and languages: the start
// screen, a game with effects, the pause and the end of a game.
TEST(MainWindow, Renders)
{
    const QString folder = QStringLiteral(WINDOW_RENDERS_DIR);
    // Saving an image does not create directories, so the folder must exist first.
    QDir().mkpath(folder);
    for (const Edition* edition : {&StandardEdition, &PremiumEdition})
        for (const int language : {LanguageGerman, LanguageEnglish}) {
            WriteSetting("sprache", std::to_string(language));
            RecordingForm form(*edition, 3);
            form.show();
            QCoreApplication::processEvents();
            const QString stem = folder + QLatin1Char('/') + QString::fromLatin1(edition->ProgramName) +
                                 (language == LanguageGerman ? QStringLiteral("-de-") : QStringLiteral("-en-"));
            // With the timers stopped, the gold tick and the frame must be run by hand before the
            // window is grabbed.
            const auto save = [&](const char* name) {
                form.game().goldblocktimerTimer();
                form.presenter().ComposeFrame();
                EXPECT_TRUE(form.grab().save(stem + QString::fromLatin1(name) + QStringLiteral(".png")));
            };
            save("start");
            form.menu().Item("Symbole1")->trigger();  // the set for players who cannot tell the colours apart
            save("symbols");
            // The item toggles, so this second trigger brings back the usual stones for the
            // remaining pictures.
            form.menu().Item("Symbole1")->trigger();
            form.StartPlaying();
            form.game().AddEffect({ekScorePopup, 300, 200, 1000, {}, 1});
            form.game().AddEffect({ekLandingFrame, 8, 9, 0, {}, 1});
            form.game().AddEffect({ekFadingMessage, 0, -20, 0, GameMessage{32}, 1});
            // Ages the effects twelve steps, so the picture catches them under way and not at
            // their start.
            for (int i = 0; i < 12; ++i) form.game().AgeEffects();
            save("game");
            form.game().SetPaused(true);
            // Grabbed without save(), whose tick and new frame are not wanted here: the picture is
            // what SetPaused left.
            EXPECT_TRUE(form.grab().save(stem + QStringLiteral("pause.png")));
            form.game().SetPaused(false);
            // Columns count from 1; filling every one leaves the next advance no room.
            for (int c = 1; c <= edition->BoardColumns; ++c) form.board().GenerateColumn(c);
            form.game().Timer1Timer();  // no empty column: the game is over
            for (int i = 0; i < 20; ++i) form.game().sequenztimerTimer();  // the message has grown
            save("game-over");
            EXPECT_EQ(form.game().State(), gsIdle);
        }
    // Leaves German stored for whatever test runs next, as the loop ended with English.
    WriteSetting("sprache", "1");
}

}  // namespace
