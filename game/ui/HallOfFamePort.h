#pragma once

#include <QWidget>

#include "game/core/Edition.h"
#include "game/core/GameHost.h"
#include "game/halloffame/Highscore.h"
#include "game/sound/TKoDirectSound.h"
#include "game/statistics/Statistics.h"

namespace klunker {

// The game's questions and the tables it ends in: a question box over the
// window, the hall of fame, the relaxed games' own table (a file of its
// own, read when first wanted) and the statistics.
class HallOfFamePort : public GameQuestions {
public:
    HallOfFamePort(QWidget* owner, const Edition& edition, HighscoreFiles files, GameSound& sound);

    Highscore& highscore() { return highscore_; }
    Highscore& relaxedHighscore() { return relaxedHighscore_; }
    Statistics& statistics() { return statistics_; }
    // The relaxed table, read when first shown.
    void ShowRelaxedHighscore();
    // Both tables, at every close.
    void SaveAll();

    // GameQuestions
    bool AskQuestion(int text) override;
    void OfferHighscore(int points, int level, bool relaxed) override;
    void ClearLastEntry() override;
    void RecordGame(const GameResult& result) override;

private:
    QWidget* owner_;
    Highscore highscore_;
    Highscore relaxedHighscore_;
    Statistics statistics_;
};

}  // namespace klunker
