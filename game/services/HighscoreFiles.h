#pragma once

#include <QString>
#include <optional>
#include <string>

#include "game/services/HighscoreTable.h"

namespace klunker {

// Where "highscore.dat" lives: beside the program when that folder can be
// written, else in the player's data folder ($XDG_DATA_HOME/klunker), which
// once used stays in use. Reading looks at the player's place first.
struct HighscoreFiles {
    QString programFolder;
    QString userFolder;

    static HighscoreFiles ForThisProgram();
    QString ReadPath() const;
    QString WritePath() const;
};

// What a load found.
enum class HighscoreLoad { Missing, Loaded, Damaged };

// The table of the file at `path`. A file shorter than records 1 to 11, or
// whose digests do not match, is damaged; a file that cannot be read counts
// as missing.
HighscoreLoad ReadHighscoreFile(const QString& path, HighscoreTable& table);
// Seals and writes the table at once (a crash or a full disk leaves the old
// file whole); false when it could not be written.
bool WriteHighscoreFile(const QString& path, HighscoreTable& table);

// Today in the system's short date format with a four-digit year, at most 10 characters.
std::string ShortDate();

}  // namespace klunker
