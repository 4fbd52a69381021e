#pragma once

#include <QLabel>
#include <QTableWidget>
#include <functional>

#include "game/core/GameStatistics.h"
#include "game/dialogs/KoboldDialog.h"

namespace klunker {

// The player's statistics of this edition: one column per mode, one row per
// figure, the game of the day's last two scores under them, and the buttons
// to close and to reset (which asks first).
class TformStatistik : public KoboldDialog {
    Q_OBJECT
public:
    explicit TformStatistik(QWidget* parent = nullptr);

    // Asked when the player confirmed the reset: gives the statistics after it.
    std::function<GameStatistics()> onReset;

    // Texts of the current language and the figures of `edition`;
    // `today` and `yesterday` are the daily table's keys of those days.
    void Fill(const GameStatistics& statistics, const std::string& edition, const std::string& today,
              const std::string& yesterday);
    // Fills, then shows the dialog modally, centred.
    void ShowStatistics(const GameStatistics& statistics, const std::string& edition, const std::string& today,
                        const std::string& yesterday);

    QTableWidget* Table() const { return table_; }
    QLabel* DailyLabel() const { return daily_; }
    kobold::widgets::TKoButton* CloseButton() const { return close_; }
    kobold::widgets::TKoButton* ResetButton() const { return reset_; }

private:
    void ResetClick();

    QTableWidget* table_;
    QLabel* daily_;
    kobold::widgets::TKoButton* close_;
    kobold::widgets::TKoButton* reset_;
    std::string edition_, today_, yesterday_;
};

// A number in the form of the game's language: "17.280", "17,280".
QString NumberInLanguage(std::int64_t n);
// A daily score in the player's words: "1.234 Punkte", or `none`.
QString DailyScoreText(const std::optional<int>& score, const QString& none);
// "not played yet" without its explanation.
QString DailyNoneText();

}  // namespace klunker
