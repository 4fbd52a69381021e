/*
 * Counts ended games into the statistics file and supplies the dialog and the daily game's texts
 * from it. Results wait in a list until a write succeeds, and Read() adds that list to what the
 * file holds, so games not yet written still count. Changes go through one read-change-write step,
 * whose result also says whether damaged lines were dropped.
 */
#include "game/statistics/Statistics.h"

#include <QDir>

#include "game/settings/GameTexts.h"
#include "game/settings/LangQString.h"
#include "game/settings/LanguageStart.h"
#include "game/core/DailyGame.h"
#include "platform/MessageBox.h"

namespace klunker {

namespace platform = kobold::platform;

namespace {
constexpr int StatErrorCaption = 2;

std::string DayKeyOf(const QDate& day) { return DailyKey(day.year(), day.month(), day.day()); }
}  // namespace

Statistics::Statistics(QWidget* owner, QString path, std::string edition, std::function<QDate()> today)
    : owner_(owner), path_(std::move(path)), edition_(std::move(edition)), today_(std::move(today))
{
}

TformStatistik& Statistics::form()
{
    if (!form_) {
        form_ = std::make_unique<TformStatistik>(owner_);
        form_->onReset = [this] {
            StatisticsRead after;
            // The reset works on the file as it is now, not on the figures on show; when the write
            // fails, the dialog gets the current figures from Read() instead.
            if (auto failed = UpdateStatisticsFile(path_, [this](GameStatistics& s) { s.Reset(edition_); }, &after)) {
                ShowFailure(*failed);
                return Read().statistics;
            }
            return after.statistics;
        };
    }
    return *form_;
}

void Statistics::RecordGame(const GameResult& result)
{
    // Listed before the write, so a failure leaves it here for the next try: after two failed
    // writes the third call adds three results at once. Only a success empties the list.
    unsaved_.push_back(result);
    StatisticsRead after;
    const auto failed = UpdateStatisticsFile(
        path_, [this](GameStatistics& s) { for (const GameResult& r : unsaved_) s.Add(edition_, r); }, &after);
    if (failed) return ShowFailure(*failed);
    unsaved_.clear();
    TellDropped(after);
}

void Statistics::ShowStatistics()
{
    StatisticsRead read = Read();
    if (read.dropped > 0 || read.tooLarge) {
        // Said once: the file is written again without the damaged lines, a copy kept.
        StatisticsRead after;
        // The empty change still writes the file again from the lines that could be parsed. The
        // message uses `after`, because Read() keeps no copy and so has no name for one.
        if (!UpdateStatisticsFile(path_, [](GameStatistics&) {}, &after)) TellDropped(after);
        read = Read();
    }
    // Asked once, so both keys belong together even if midnight passes in between.
    const QDate today = today_();
    form().ShowStatistics(read.statistics, edition_, DayKeyOf(today), DayKeyOf(today.addDays(-1)));
}

std::string Statistics::TodayKey() const { return DayKeyOf(today_()); }

std::uint64_t Statistics::TodayNumber() const
{
    const QDate today = today_();
    return DailyNumber(today.year(), today.month(), today.day());
}

QString Statistics::DailyIntro() const
{
    const GameStatistics s = Read().statistics;
    const QDate today = today_();
    const std::optional<int> counted = s.DailyScore(edition_, DayKeyOf(today));
    const QString todayText = counted ? GameTextOf(GameText::DailyPractice).arg(NumberInLanguage(*counted))
                                      : GameTextOf(GameText::DailyNotPlayed);
    // All four texts go in with one call, so a percent sign inside one of them is not taken for a
    // place marker.
    return GameTextOf(GameText::DailyIntro)
        .arg(PlayersLocale().toString(today, QLocale::LongFormat), QString::number(TodayNumber()), todayText,
             DailyScoreText(s.DailyScore(edition_, DayKeyOf(today.addDays(-1))), DailyNoneText()));
}

StatisticsRead Statistics::Read() const
{
    StatisticsRead read = ReadStatisticsFile(path_, false);
    // What this run could not write yet counts all the same.
    for (const GameResult& r : unsaved_) read.statistics.Add(edition_, r);
    return read;
}

void Statistics::TellDropped(const StatisticsRead& read) const
{
    if (read.dropped == 0 && !read.tooLarge) return;
    // The shift turns bytes into MiB: 4 * 1024 * 1024 becomes 4. The number goes in first and the
    // path last, so nothing in the path can be replaced.
    const QString text = read.tooLarge ? GameTextOf(GameText::StatTooLarge).arg(LargestStatisticsFile >> 20)
                                       : GameTextOf(GameText::StatDamaged).arg(read.dropped);
    platform::ShowMessage(owner_, LangQString(StatErrorCaption), text.arg(QDir::toNativeSeparators(read.keptAt)),
                          platform::MessageIcon::Warning);
}

void Statistics::ShowFailure(const QString& reason) const
{
    platform::ShowMessage(owner_, LangQString(StatErrorCaption), GameTextOf(GameText::StatNotSaved).arg(reason),
                          platform::MessageIcon::Error);
}

}  // namespace klunker
