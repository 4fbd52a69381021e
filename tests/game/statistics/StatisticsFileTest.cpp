// The statistics file: read whole or refused, never cut at a limit.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "game/statistics/StatisticsFile.h"

namespace {

// A file larger than any the game writes is not read cut short (which the
// next write would make the file): a copy is kept and named, and the
// statistics start anew.
TEST(StatisticsFile, AFileLargerThanTheLimitIsKeptNotCut)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("statistik.dat"));
    QByteArray big;
    while (big.size() <= klunker::LargestStatisticsFile) big += "mode klunker levels 1 500 1 2 90\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(big);
    file.close();

    klunker::StatisticsRead after;
    EXPECT_FALSE(klunker::UpdateStatisticsFile(path, [](klunker::GameStatistics&) {}, &after));
    EXPECT_TRUE(after.tooLarge);
    EXPECT_EQ(after.keptAt, path + QStringLiteral(".rejected"));
    QFile kept(after.keptAt);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), big) << "the whole file, kept";
    EXPECT_LT(QFileInfo(path).size(), 1024) << "the statistics start anew";
    EXPECT_FALSE(klunker::ReadStatisticsFile(path).tooLarge);
}

}  // namespace
