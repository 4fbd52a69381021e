/*
 * Sends sound requests through GameSound and TKoDirectSound into a fake output that records calls
 * and plays nothing. GameSound turns a number into a file path, the player picks a slot from 1 to
 * 16, and the output is told to start that file there. When the output reports a slot as stopped,
 * the player marks it finished but hands it back only at the next request. Opening the device,
 * failing to open it and files that do not start are played through the same chain.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/sound/TKoDirectSound.h"

using namespace klunker;
using ::testing::ElementsAre;

namespace {

struct FakeOutput : SoundOutput {
    bool device = true;
    std::vector<std::string> started;
    std::vector<int> startedSlots, released;
    bool Open() override { return device; }
    bool Start(int slot, const std::string& file) override
    {
        // Returns before recording, so started and startedSlots hold just the sounds that really
        // began.
        if (file.find("broken") != std::string::npos) return false;
        started.push_back(file);
        startedSlots.push_back(slot);
        return true;
    }
    void Release(int slot) override { released.push_back(slot); }
};

struct Player {
    // The player takes ownership of the output through the unique_ptr, and the raw pointer is kept
    // for looking into it. Members are initialised in the order they are declared, so output has
    // to stay before player, and player before sound. The device flag must be set before Open asks
    // for it.
    explicit Player(bool device = true) : output(new FakeOutput), player(std::unique_ptr<SoundOutput>(output)), sound(player, "/opt/klunker")
    {
        output->device = device;
        sound.Open();
    }
    FakeOutput* output;
    TKoDirectSound player;
    GameSound sound;
};

TEST(SoundSlots, SixteenAtOnceTheSeventeenthIsDropped)
{
    Player p;
    for (int i = 0; i < 17; ++i) p.sound.PlayGameSound(2);
    EXPECT_EQ(p.output->started.size(), 16u);
    // 0 means that no slot is free, which is why slots count from 1.
    EXPECT_EQ(p.player.FirstFreeSlot(), 0);
    EXPECT_EQ(p.output->started[0], "/opt/klunker/sounds/hihatcl.wav");
    EXPECT_EQ(p.output->startedSlots.front(), 1);
    EXPECT_EQ(p.output->startedSlots.back(), 16);
}

TEST(SoundSlots, FinishedSlotsAreReleasedByTheNextRequest)
{
    Player p;
    p.sound.PlayGameSound(3);
    p.sound.PlayGameSound(4);
    // Plays the device's part: the call marks slot 1 as finished and releases nothing yet.
    p.output->stopped(1);  // the first sound ended
    EXPECT_TRUE(p.player.IsFinished(1));
    EXPECT_FALSE(p.player.IsFree(1)) << "a finished slot waits for the next request";
    EXPECT_TRUE(p.output->released.empty());
    p.sound.PlayGameSound(5);
    EXPECT_THAT(p.output->released, ElementsAre(1));
    // Slot 2 is still playing, so the third sound gets slot 1, released just before.
    EXPECT_THAT(p.output->startedSlots, ElementsAre(1, 2, 1));
    EXPECT_EQ(p.output->started[0], "/opt/klunker/sounds/kasseklingelt.wav");
    EXPECT_EQ(p.output->started[1], "/opt/klunker/sounds/stein.wav");
}

TEST(SoundSlots, TheSameSoundTwiceOverlaps)
{
    Player p;
    p.sound.PlayGameSound(2);
    p.sound.PlayGameSound(2);
    EXPECT_THAT(p.output->startedSlots, ElementsAre(1, 2));
}

TEST(SoundSlots, OnlyNumbersOneToElevenAndOnlyWhenOn)
{
    Player p;
    for (const int n : {0, 12, -1, 100}) p.sound.PlayGameSound(n);
    EXPECT_TRUE(p.output->started.empty());
    for (int n = 1; n <= 11; ++n) EXPECT_NE(GameSound::FileOf(n), nullptr) << n;
    EXPECT_STREQ(GameSound::FileOf(11), "schlusssignal.wav");
    p.sound.soundOn = false;
    p.sound.PlayGameSound(8);
    EXPECT_TRUE(p.output->started.empty());
}

TEST(SoundSlots, NoDeviceMeansSilenceForTheRun)
{
    Player p(false);
    EXPECT_TRUE(p.sound.SoundFailed);
    p.sound.PlayGameSound(1);
    EXPECT_TRUE(p.output->started.empty());
}

// A sound asked for before the device was opened opens it; a device that is
// not there is told once, and the run stays silent.
TEST(SoundSlots, TheFirstSoundOpensTheDeviceWhenNothingElseHas)
{
    for (const bool device : {true, false}) {
        auto* output = new FakeOutput;
        output->device = device;
        TKoDirectSound player{std::unique_ptr<SoundOutput>(output)};
        GameSound sound(player, "/opt/klunker");
        int told = 0;
        sound.reportFailure = [&told] { ++told; };
        sound.soundOn = false;
        sound.PlayGameSound(1);
        EXPECT_FALSE(sound.tried()) << "sounds off: nothing opened";
        sound.soundOn = true;
        // The first request with sound on tries the device. The second must not try and report
        // again, hence told is 1 and not 2 without a device.
        sound.PlayGameSound(1);
        sound.PlayGameSound(2);
        EXPECT_TRUE(sound.tried());
        EXPECT_EQ(told, device ? 0 : 1) << device;
        EXPECT_EQ(output->started.size(), device ? 2U : 0U) << device;
    }
}

TEST(SoundSlots, ABrokenFileFreesItsSlotAtOnce)
{
    Player p;
    // Goes to the player directly, as GameSound plays just its own numbered files. Start returns
    // false here, and the slot must come back without any stopped call.
    p.player.PlayFile("/opt/klunker/sounds/broken.wav");
    EXPECT_EQ(p.player.FirstFreeSlot(), 1);
    EXPECT_THAT(p.output->released, ElementsAre(1));
}

}  // namespace
