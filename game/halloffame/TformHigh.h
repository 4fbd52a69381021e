#pragma once

#include <QTableWidget>
#include <functional>

#include "game/dialogs/KoboldDialog.h"
#include "game/halloffame/HighscoreTable.h"

namespace klunker {

// The hall of fame: the ten entries, the latest one's rows in green, and the
// buttons to close and to clear the table.
class TformHigh : public KoboldDialog {
    Q_OBJECT
public:
    explicit TformHigh(QWidget* parent = nullptr);

    // Asked when the player confirmed clearing: empties the table.
    std::function<void()> onClear;
    // The caption of another table than the hall of fame's own.
    std::function<QString()> title;

    // Texts of the current language and the rows of `table`; rows with
    // `lastEntryPoints` are green.
    void Fill(const HighscoreTable& table, int lastEntryPoints);
    // Fills, then shows the dialog modally, centred.
    void ShowTable(const HighscoreTable& table, int lastEntryPoints);

    QTableWidget* ListView1() const { return listView1_; }
    kobold::widgets::TKoButton* KoButton1() const { return koButton1_; }
    kobold::widgets::TKoButton* KoButton2() const { return koButton2_; }

    static constexpr QColor LatestRow{0, 128, 0};

private:
    void KoButton2Click();
    void FitColumns(const QStringList& headers);

    QTableWidget* listView1_;
    kobold::widgets::TKoButton* koButton1_;
    kobold::widgets::TKoButton* koButton2_;
    const HighscoreTable* shown_ = nullptr;
    int lastEntryPoints_ = 0;
};

}  // namespace klunker
