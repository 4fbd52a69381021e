// A real WAV through a real sound server (a PulseAudio null sink started by
// the test script): the sound starts, ends, and its slot is handed back.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include "game/sound/QtSoundOutput.h"
#include "game/sound/TKoDirectSound.h"

using namespace klunker;

namespace {

const std::string Sounds = SOUNDS_DIR;

template <typename Condition>
bool WaitFor(Condition condition, int ms = 8000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < ms) QTest::qWait(5);
    return condition();
}

TEST(RealSound, AWavPlaysToItsEndAndTheSlotIsFreedAgain)
{
    auto* output = new QtSoundOutput;
    TKoDirectSound player{std::unique_ptr<SoundOutput>(output)};
    ASSERT_TRUE(player.OpenDevice()) << "no sound device: is the test sound server running?";
    player.PlayFile(Sounds + "/stein.wav");
    EXPECT_TRUE(WaitFor([&] { return output->IsPlaying(1); })) << "the sound started";
    EXPECT_TRUE(WaitFor([&] { return player.IsFinished(1); })) << "and ended";
    player.PlayFile(Sounds + "/hihatcl.wav");
    EXPECT_TRUE(WaitFor([&] { return output->IsPlaying(1); })) << "slot 1 was released and used again";
}

TEST(RealSound, MissingOrBrokenFilesPlayNothingAndTheGameGoesOn)
{
    auto* output = new QtSoundOutput;
    TKoDirectSound player{std::unique_ptr<SoundOutput>(output)};
    ASSERT_TRUE(player.OpenDevice());
    player.PlayFile("/nonexistent/sounds/stein.wav");
    EXPECT_EQ(player.FirstFreeSlot(), 1);
    const std::string broken = QDir::temp().filePath(QStringLiteral("klunker-broken.wav")).toStdString();
    {
        QFile file(QString::fromStdString(broken));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF this is no wave file");
    }
    player.PlayFile(broken);
    // The decoder finds out on its own time: the broken sound ends by itself, heard as nothing.
    EXPECT_TRUE(WaitFor([&] { return !output->IsPlaying(1); })) << "a broken file ends by itself";
    player.PlayFile(Sounds + "/stein.wav");
    EXPECT_TRUE(WaitFor([&] { return output->IsPlaying(1) || output->IsPlaying(2); }));
    QFile::remove(QString::fromStdString(broken));
}

}  // namespace
