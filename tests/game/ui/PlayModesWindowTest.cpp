// Relaxed games, the game of the day and the statistics in the window: what
// each writes, and that a game counts once.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <cmath>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/settings/GameTexts.h"
#include "game/settings/LangQString.h"
#include "game/halloffame/HighscoreFiles.h"
#include "game/settings/Settings.h"
#include "game/statistics/StatisticsFile.h"
#include "game/core/DailyGame.h"
#include "game/statistics/Statistics.h"
#include "tests/game/ui/RecordingForm.h"

using namespace klunker;
using namespace klunker::test;

namespace {

// Answers every modal window as it comes: Yes to a question, OK to a notice,
// and closes a dialog; `seen` looks at each one first and may keep it open
// (true) for another look. A timer's own slot is never run again while it
// runs, so what opens a window of its own is queued.
struct Answerer {
    explicit Answerer(std::function<bool(QWidget*)> seen = {})
    {
        QObject::connect(&timer, &QTimer::timeout, [seen] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            if (seen && seen(modal)) return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                (yes ? yes : box->button(QMessageBox::Ok))->click();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->accept();
            }
        });
        timer.start(20);
    }
    QTimer timer;
};

StatisticsRead OnDisk(RecordingForm& form)
{
    return ReadStatisticsFile(form.folder.filePath(QString::fromLatin1(StatisticsFileName)), false);
}

// A relaxed game's score goes into its own table and never into the hall
// of fame's; the game counts as relaxed.
TEST(PlayModes, ARelaxedGameWritesOnlyItsOwnTable)
{
    WriteSetting("sprache", "1");
    Answerer answerer;
    RecordingForm form(StandardEdition, 4);
    form.show();
    form.menu().Item("EntspanntesSpiel1")->trigger();
    ASSERT_TRUE(form.game().relaxed());
    form.halls().OfferHighscore(999999, 3, form.game().relaxed());  // as the end of that game does
    form.menu().Item("Spielabbrechen1")->trigger();
    const QString own = form.folder.filePath(QString::fromLatin1(RelaxedHighscoreFileName));
    HighscoreTable table;
    ASSERT_EQ(ReadHighscoreFile(own, table, nullptr, nullptr, false), HighscoreLoad::Loaded);
    EXPECT_EQ(table.Entry(1).Points, 999999);
    EXPECT_FALSE(QFile::exists(form.folder.filePath(QStringLiteral("highscore.dat")))) << "the hall of fame untouched";
    EXPECT_EQ(OnDisk(form).statistics.Of("klunker", PlayMode::Relaxed).games, 1);
    EXPECT_EQ(OnDisk(form).statistics.Of("klunker", PlayMode::Levels).games, 0);
}

// The relaxed table is read before anything is merged into it: a damaged
// file that this run never opened stays as it is at the close, and when the
// table is shown its damage is told and the file kept, as the main table's.
TEST(PlayModes, ADamagedRelaxedTableIsNeverWrittenOverUnread)
{
    WriteSetting("sprache", "1");
    QByteArray damaged(996, 'x');
    QStringList told;
    Answerer answerer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) told << box->windowTitle();
        return false;
    });
    QString path;
    {
        RecordingForm form(StandardEdition, 4);
        path = form.folder.filePath(QString::fromLatin1(RelaxedHighscoreFileName));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        form.show();
        form.close();
        QFile after(path);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), damaged) << "not written over at the close";
        EXPECT_TRUE(told.isEmpty()) << told.join(QLatin1Char(',')).toStdString();

        form.menu().Item("HighscoreEntspannt1")->trigger();
        EXPECT_TRUE(told.contains(QStringLiteral("Schummler!"))) << "its damage is told: " << told.join(QLatin1Char(',')).toStdString();
        QFile kept(path + QStringLiteral(".rejected"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), damaged) << "and the file kept";
    }
}

// Each game counts once: ended by abort, or still running when the window
// closes; the dialog shows the figures, and its reset asks, then empties.
TEST(PlayModes, StatisticsCountEachGameOnceAndResetAfterAsking)
{
    WriteSetting("sprache", "2");
    QStringList said, gamesShown;
    Answerer answerer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) said << box->text();
        auto* stats = qobject_cast<TformStatistik*>(modal);
        if (!stats) return false;
        gamesShown << stats->Table()->item(0, 1)->text();
        if (gamesShown.size() > 1) return false;
        QTimer::singleShot(0, stats, [stats] { emit stats->ResetButton()->OnClick(); });
        return true;
    });
    {
        RecordingForm form(StandardEdition, 4);
        form.show();
        form.menu().Item("NeuesSpiel1")->trigger();
        form.menu().Item("Spielabbrechen1")->trigger();
        form.menu().Item("Spielabbrechen1")->trigger();  // nothing runs: no second count
        form.menu().Item("NeuesSpielDeathMatch1")->trigger();
        form.close();
        const StatisticsRead read = OnDisk(form);
        EXPECT_EQ(read.statistics.Of("klunker", PlayMode::Levels).games, 1);
        EXPECT_EQ(read.statistics.Of("klunker", PlayMode::DeathMatch).games, 1) << "counted at the close";

        form.halls().statistics().ShowStatistics();
        EXPECT_EQ(gamesShown, (QStringList{QStringLiteral("1"), QStringLiteral("0")})) << "the reset empties what is shown";
        EXPECT_TRUE(said.filter(QStringLiteral("Delete this edition's statistics")).size() == 1) << said.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(OnDisk(form).statistics.Of("klunker", PlayMode::Levels).games, 0);
    }
}

// The game of the day: one number per date for everybody, another the next
// day; the first game of the day to end counts, the player is told so, and
// the next day shows it as yesterday's.
TEST(PlayModes, TheGameOfTheDayCountsOncePerDay)
{
    WriteSetting("sprache", "2");
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(StatisticsFileName));
    QDate day(2026, 12, 17);
    Statistics first(nullptr, path, "klunker", [&] { return day; }), second(nullptr, path, "klunker", [&] { return day; });
    EXPECT_EQ(first.TodayNumber(), DailyNumber(2026, 12, 17));
    EXPECT_EQ(first.TodayNumber(), second.TodayNumber());
    EXPECT_EQ(first.TodayKey(), "2026-12-17");
    EXPECT_TRUE(first.DailyIntro().contains(QStringLiteral("not played yet"))) << first.DailyIntro().toStdString();
    EXPECT_TRUE(first.DailyIntro().contains(QString::number(DailyNumber(2026, 12, 17))));

    first.RecordGame({PlayMode::Levels, 12340, 1, 2, 300, true, first.TodayKey()});
    second.RecordGame({PlayMode::Levels, 99999, 1, 2, 300, true, second.TodayKey()});  // practice
    EXPECT_TRUE(second.DailyIntro().contains(QStringLiteral("12,340 points – counted already"))) << second.DailyIntro().toStdString();

    day = day.addDays(1);
    EXPECT_NE(first.TodayNumber(), DailyNumber(2026, 12, 17));
    EXPECT_TRUE(first.DailyIntro().contains(QStringLiteral("Yesterday: 12,340 points"))) << first.DailyIntro().toStdString();
    EXPECT_EQ(ReadStatisticsFile(path).statistics.Of("klunker", PlayMode::Levels).games, 2) << "both games count for the statistics";
}

// The game of the day from the menu: told first, then that day's board.
TEST(PlayModes, TheMenusGameOfTheDayIsTheDaysNumber)
{
    WriteSetting("sprache", "1");
    QStringList said;
    Answerer answerer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) said << box->windowTitle();
        return false;
    });
    RecordingForm form(PremiumEdition, 4);
    form.show();
    form.menu().Item("SpielDesTages1")->trigger();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(form.game().gameNumber(), DailyNumber(today.year(), today.month(), today.day()));
    EXPECT_TRUE(form.game().daily());
    EXPECT_TRUE(said.contains(QStringLiteral("Spiel des Tages")));
}

// The help of each language names every new menu item as the menu shows it.
TEST(PlayModes, TheHelpPagesDescribeEveryWayToPlay)
{
    const struct {
        const char* folder;
        int language;
    } helps[] = {{"klunker", 1}, {"klunker_en", 2}};
    for (const auto& help : helps) {
        QFile page(QStringLiteral(HELP_DIR "/%1/spielarten.html").arg(QString::fromLatin1(help.folder)));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << help.folder;
        const QString text = QString::fromUtf8(page.readAll());
        for (GameText item : {GameText::DailyGameItem, GameText::RelaxedGameItem, GameText::RelaxedHighscoreItem,
                              GameText::StatisticsItem, GameText::NumberedGameItem, GameText::CopyNumberItem,
                              GameText::HintItem}) {
            const QString shown = GameTextIn(item, help.language).remove(QLatin1Char('&'));
            EXPECT_TRUE(text.contains(shown)) << help.folder << ": " << shown.toStdString();
        }
    }
}

}  // namespace

namespace {

// A running game is never lost by accident: the window's close box asks the
// abort question (No is the default and keeps the game), and Yes ends the
// game as an abort does, its qualifying score offered in the name entry.
TEST(FairGame, ClosingTheWindowDuringAGameAsksAndOffersTheScore)
{
    WriteSetting("sprache", "2");
    QStringList seen;
    bool answerYes = false;
    Answerer answerer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen << box->text();
            if (!answerYes) {
                EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No)) << "No is the default";
                box->button(QMessageBox::No)->click();
                return true;
            }
        } else {
            seen << modal->objectName();
        }
        return false;
    });
    RecordingForm form(StandardEdition, 4);
    form.show();
    form.StartPlaying();
    form.game().ManualAdvanceKey();  // points for the push: 660 would beat the tenth entry; any do in an empty table
    ASSERT_GT(form.game().vars().Score, 0);
    form.close();
    EXPECT_TRUE(form.isVisible()) << "No keeps the window";
    EXPECT_EQ(form.game().State(), gsPlaying) << "and the game";
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0], LangQString(44)) << "the abort question, as F2's";
    answerYes = true;
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(seen.contains(QStringLiteral("formName"))) << "the score is offered: " << seen.join(',').toStdString();
    EXPECT_EQ(OnDisk(form).statistics.Of("klunker", PlayMode::Levels).games, 1) << "counted once";
}

// While a modal window of the game is open no column is pushed: the advance
// holds and resumes with the time it had left.
TEST(FairGame, NoPushWhileAModalWindowIsOpen)
{
    WriteSetting("sprache", "1");
    int columnsWhileOpen = -1;
    bool heldWhileOpen = false;
    RecordingForm* shown = nullptr;
    Answerer answerer([&](QWidget* modal) {
        if (modal->objectName() != QStringLiteral("formHigh") || columnsWhileOpen != -1) return false;
        const int before = shown->game().vars().ColumnCount;
        heldWhileOpen = shown->timers().held() && !shown->timers().Timer1.isActive();
        QTest::qWait(AdvanceInterval + 600);  // longer than a push interval, the hall of fame open
        columnsWhileOpen = shown->game().vars().ColumnCount - before;
        return false;
    });
    RecordingForm form(StandardEdition, 4);
    shown = &form;
    form.show();
    form.timers().SetAdvanceOff(false);
    form.StartPlaying();
    QTest::qWait(1000);
    const int left = form.timers().Timer1.remainingTime();
    form.menu().Item("Highscore1")->trigger();
    EXPECT_TRUE(heldWhileOpen);
    EXPECT_EQ(columnsWhileOpen, 0) << "no column pushed behind the hall of fame";
    ASSERT_TRUE(form.timers().Timer1.isActive()) << "the advance runs again";
    EXPECT_NEAR(form.timers().Timer1.remainingTime(), left, 400) << "with the time it had left";
    EXPECT_FALSE(form.timers().held());
}

}  // namespace

namespace {

// "Best pick" names a group a click takes: a single gold stone is none.
TEST(FairGame, BestPickIsNotShownForASingleStone)
{
    WriteSetting("sprache", "2");
    RecordingForm form(StandardEdition, 4);
    form.show();
    form.StartPlaying();
    auto* label = form.findChild<QLabel*>(QStringLiteral("Label3"));
    ASSERT_NE(label, nullptr);
    const auto only = [&](int golds) {
        for (int c = 1; c <= form.board().BoardColumns(); ++c)
            for (int r = 1; r <= BoardRows; ++r) form.board().SetStone(c, r, c == 1 && r > BoardRows - golds ? StoneGold : StoneRed);
        form.game().goldblocktimerTimer();
        return label->text();
    };
    EXPECT_EQ(only(1), QString()) << "one gold stone";
    EXPECT_FALSE(only(2).isEmpty()) << "a pair is a pick";
}

}  // namespace

namespace {

// Escape on the day's box backs out: no game starts, none is counted.
TEST(FairGame, EscapeOnTheDaysBoxStartsNoGame)
{
    WriteSetting("sprache", "1");
    Answerer answerer([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box || !box->button(QMessageBox::Cancel)) return false;
        QTest::keyClick(box, Qt::Key_Escape);
        return true;
    });
    RecordingForm form(StandardEdition, 4);
    form.show();
    form.menu().Item("SpielDesTages1")->trigger();
    EXPECT_EQ(form.game().State(), gsIdle);
    EXPECT_FALSE(form.game().daily());
}

}  // namespace

namespace {

double Luminance(QColor c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The menu bar's text against its background, measured from its pixels:
// at least 4.5:1, the contrast text needs to be read.
TEST(FairGame, TheMenuBarIsLegible)
{
    WriteSetting("sprache", "1");
    RecordingForm form(PremiumEdition, 4);
    form.show();
    const QImage bar = form.menu().MainMenu1->grab().toImage();
    ASSERT_FALSE(bar.isNull());
    const QColor background = bar.pixelColor(bar.width() - 3, bar.height() / 2);  // beyond the last title
    double strongest = 1;
    for (int y = 0; y < bar.height(); ++y)
        for (int x = 0; x < std::min(bar.width(), 200); ++x) {  // the first titles' letters
            const double a = Luminance(bar.pixelColor(x, y)), b = Luminance(background);
            strongest = std::max(strongest, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
        }
    EXPECT_GE(strongest, 4.5) << "background " << background.name().toStdString();
}

}  // namespace

namespace {

// A box that informs is captioned as a notice, not as a question.
TEST(FairGame, TheGameNumbersBoxIsANotice)
{
    WriteSetting("sprache", "2");
    QStringList captions;
    Answerer answerer([&](QWidget* modal) {
        captions << modal->windowTitle();
        return false;
    });
    RecordingForm form(StandardEdition, 4);
    form.show();
    form.StartPlaying();
    form.menu().Item("Spielnummer1")->trigger();
    EXPECT_EQ(captions, QStringList{QStringLiteral("Notice")});
}

}  // namespace
