#pragma once

#include <QDate>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/statistics/StatisticsFile.h"
#include "game/statistics/TformStatistik.h"

namespace klunker {

// The player's statistics and the game of the day's table for one edition:
// each ended game is counted into the file at once, the dialog shows them.
class Statistics {
public:
    // `today` is the player's calendar day (a test sets its own).
    Statistics(QWidget* owner, QString path, std::string edition, std::function<QDate()> today = &QDate::currentDate);

    // Counts an ended game. A failure to write is said at once; the game
    // stays counted in this run and goes into the file with the next one.
    void RecordGame(const GameResult& result);
    void ShowStatistics();

    // The game of the day: its day's key, its number, and what the player is
    // told before it starts (the number, today's and yesterday's score).
    std::string TodayKey() const;
    std::uint64_t TodayNumber() const;
    QString DailyIntro() const;

    const QString& path() const { return path_; }
    TformStatistik& form();

private:
    StatisticsRead Read() const;
    void TellDropped(const StatisticsRead& read) const;
    void ShowFailure(const QString& reason) const;

    QWidget* owner_;
    QString path_;
    std::string edition_;
    std::function<QDate()> today_;
    std::vector<GameResult> unsaved_;
    std::unique_ptr<TformStatistik> form_;
};

}  // namespace klunker
