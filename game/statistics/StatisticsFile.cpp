/*
 * Reads the statistics file into figures and writes changed figures back whole. An update holds
 * the file's lock from the read to the save, so another update cannot slip in between and be
 * overwritten. Trouble while reading is noted in the result, while a failed save comes back as
 * text.
 */
#include "game/statistics/StatisticsFile.h"

#include <QFile>

#include "platform/LockedFile.h"
#include "platform/SaveWhole.h"

namespace klunker {

StatisticsRead ReadStatisticsFile(const QString& path, bool keepCopy)
{
    StatisticsRead read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return read;
    // Far above what the lines of two editions and years of days take.
    if (file.size() > LargestStatisticsFile) {
        file.close();
        read.tooLarge = true;
        if (keepCopy) read.keptAt = kobold::platform::KeepRejectedCopy(path);
        return read;
    }
    const QByteArray bytes = file.read(LargestStatisticsFile);
    file.close();
    read.statistics = GameStatistics::Parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                            &read.dropped);
    if (read.dropped > 0 && keepCopy) read.keptAt = kobold::platform::KeepRejectedCopy(path);
    return read;
}

std::optional<QString> UpdateStatisticsFile(const QString& path, const std::function<void(GameStatistics&)>& change,
                                            StatisticsRead* after)
{
    return kobold::platform::UnderFileLock(path, [&]() -> std::optional<QString> {
        StatisticsRead read = ReadStatisticsFile(path);
        change(read.statistics);
        if (auto failed = kobold::platform::SaveWhole(path, QByteArray::fromStdString(read.statistics.Text())))
            return kobold::platform::FailureAt(path, *failed);
        // Reached only after a successful save, so `after` is untouched on failure. Its `dropped`
        // and `keptAt` stem from the read before the save and tell what the new file no longer
        // holds.
        if (after) *after = read;
        return std::nullopt;
    });
}

}  // namespace klunker
