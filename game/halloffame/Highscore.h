#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/halloffame/TformHigh.h"
#include "game/halloffame/TformName.h"
#include "game/halloffame/HighscoreFiles.h"
#include "game/halloffame/HighscoreTable.h"

namespace klunker {

// The game's hall of fame: the table, its file and its two dialogs.
class Highscore {
public:
    struct Hooks {
        // Waits while the window goes on handling its messages.
        std::function<void(int ms)> waitWithEvents;
        std::function<void(int number)> playSound;
        std::function<std::string()> today = ShortDate;
        // The table's caption; the hall of fame's own when empty.
        std::function<QString()> title = {};
    };

    Highscore(QWidget* owner, HighscoreFiles files, Hooks hooks);

    // From the file, or the default table (after a message when the file was damaged).
    void LoadHighscore();
    // Sorts this run's new entries into the file as it is now (another copy
    // of the game may have saved since) and writes it; the table shows the
    // result. A failure is shown at once (text 4, the file and the system's
    // reason); the entries stay for the next save.
    void SaveHighscore();
    // The entry is sorted in and saved at once: a crash or a logout later
    // does not lose it.
    void InsertHighscore(const std::string& name, int points, int level);
    // At the end of a game: a score that beats the tenth entry is entered
    // under the player's name and the table is shown.
    void OfferHighscore(int points, int level);
    std::string AskPlayerName();
    void ShowHighscore();
    // Starts again from the default table, which replaces the file at once.
    void ClearHighscore();

    const HighscoreTable& table() const { return table_; }
    const HighscoreFiles& files() const { return files_; }
    // The table is read on first use (LoadHighscore once, when it was not yet).
    void LoadOnce();
    int LastEntryPoints = 0;
    TformName& formName();
    TformHigh& formHigh();

private:
    QWidget* owner_;
    HighscoreFiles files_;
    Hooks hooks_;
    void ShowSaveFailure(const QString& reason);
    void FillDefaults();
    HighscoreTable table_;
    std::vector<HighscoreEntry> unsaved_;  // entries of this run not yet in the file
    bool replacePending_ = false;          // cleared, but the file not yet written
    bool loaded_ = false;
    std::unique_ptr<TformName> formName_;
    std::unique_ptr<TformHigh> formHigh_;
};

}  // namespace klunker
