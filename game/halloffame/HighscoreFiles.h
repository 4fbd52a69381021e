#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "game/halloffame/HighscoreTable.h"

namespace klunker {

// The file the build leaves beside the programs it makes. Only a program with
// this file beside it runs from the build tree; nothing installs it.
inline constexpr char BuildTreeMarker[] = ".klunker-build-tree";
// The relaxed games' own table, beside "highscore.dat" and in its format.
inline constexpr char RelaxedHighscoreFileName[] = "highscore-entspannt.dat";

// Where "highscore.dat" lives. A program run from the build tree keeps it
// beside itself while that folder can be written; an installed program (our
// setup, `cmake --install`, the Debian package) always in the player's data
// folder, one per edition ($XDG_DATA_HOME/klunker, .../klunker-premium), which
// no uninstaller touches. Once the player's copy exists it stays in use.
struct HighscoreFiles {
    QString programFolder;  // empty: not beside the program
    QString userFolder;
    QString fileName = QStringLiteral("highscore.dat");

    // Another of the player's files, kept where this one is decided.
    HighscoreFiles WithFile(const QString& name) const;

    // `edition` names the player's folder: the program's name.
    static HighscoreFiles ForThisProgram(const QString& edition);
    // The same decision for a program in `programFolder`.
    static HighscoreFiles For(const QString& programFolder, const QString& dataHome, const QString& edition);
    QString ReadPath() const;
    QString WritePath() const;

private:
    QString InFolder(const QString& folder) const;
};

// What a load found.
enum class HighscoreLoad { Missing, Loaded, PartlyDamaged, Damaged };

// The table of the file at `path`. A file shorter than records 1 to 11 is
// damaged; records whose digest does not fit are dropped and the others kept
// (PartlyDamaged, `dropped` of them gone), all ten failing is damaged. A
// damaged file's bytes are kept beside it as "highscore.dat.rejected" (then
// ".rejected.2", ...: an older copy is never replaced), named in `keptAt`,
// unless `keepCopy` is false. A file that cannot be read, or an empty one,
// counts as missing.
HighscoreLoad ReadHighscoreFile(const QString& path, HighscoreTable& table, int* dropped = nullptr,
                                QString* keptAt = nullptr, bool keepCopy = true);
// Seals and writes the table at once (a crash or a full disk leaves the old
// file whole); false, with the system's reason, when it could not be written.
bool WriteHighscoreFile(const QString& path, HighscoreTable& table, QString* reason = nullptr);

// Both savers hold an advisory lock on "highscore.dat.lock" beside the file
// while they read and write it, so that copies of the game running at once
// never write over each other's entries. They give the file and the system's
// reason when the table could not be saved (the file then stays as it was),
// nothing when it was.
//
// The file as it is now, with `added` sorted in by the insertion rule,
// becomes `table` and is written; a missing or damaged file gives way to
// `table` as it is (which holds `added` already).
std::optional<QString> MergeIntoHighscoreFile(const QString& path, HighscoreTable& table,
                                              const std::vector<HighscoreEntry>& added);
// `table` replaces the file, whatever it holds (the table was cleared).
std::optional<QString> ReplaceHighscoreFile(const QString& path, HighscoreTable& table);

// Today in the short date form of the game's language (the system's when it
// speaks that language) with a four-digit year, at most 10 characters.
std::string ShortDate();

}  // namespace klunker
