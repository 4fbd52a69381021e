#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "game/core/GameStatistics.h"

namespace klunker {

// "statistik.dat": the player's statistics and daily table, kept where the
// hall of fame is (no uninstaller touches it).
inline constexpr char StatisticsFileName[] = "statistik.dat";

// What a read found: the statistics, and how many damaged lines were
// dropped (a copy of the file is kept beside it then, named in `keptAt`).
struct StatisticsRead {
    GameStatistics statistics;
    int dropped = 0;
    QString keptAt;
    // Larger than any file of ours (LargestStatisticsFile): not read at all,
    // rather than cut at the limit; a copy is kept as for damage.
    bool tooLarge = false;
};

inline constexpr qint64 LargestStatisticsFile = 4 * 1024 * 1024;

// The file as it is; a missing or unreadable file is empty statistics. A
// copy of a damaged file is kept only when `keepCopy` (the next write
// replaces the damaged lines).
StatisticsRead ReadStatisticsFile(const QString& path, bool keepCopy = true);

// Reads the file as it is now (another copy of the game may have written
// since), applies `change` and writes it whole, under the file's lock: two
// copies counting at once both count, and a kill leaves the old file or the
// new one. `after` gets what was written. The file and the system's reason
// when it could not be written (the file then stays as it was).
std::optional<QString> UpdateStatisticsFile(const QString& path, const std::function<void(GameStatistics&)>& change,
                                            StatisticsRead* after = nullptr);

}  // namespace klunker
