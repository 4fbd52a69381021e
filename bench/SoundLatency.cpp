// Time from a sound request to the sound playing, over repeated requests.
// Needs a sound server: bench/sound_latency.sh starts one.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/sound/QtSoundOutput.h"
#include "game/sound/TKoDirectSound.h"

using namespace klunker;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_latency SOUNDS_FOLDER\n");
        return 2;
    }
    // The player owns the output; this plain pointer is kept to ask it about playback and is valid
    // only while the player lives.
    auto* output = new QtSoundOutput;
    TKoDirectSound player{std::unique_ptr<SoundOutput>(output)};
    if (!player.OpenDevice()) {
        std::fprintf(stderr, "no sound device\n");
        return 1;
    }
    const std::string file = std::string(argv[1]) + "/hihatcl.wav";
    std::vector<double> ms;
    // One first request, reported apart, and 20 later ones.
    for (int i = 0; i < 21; ++i) {
        QElapsedTimer clock;
        clock.start();
        player.PlayFile(file);
        // The slot in use is the one neither free nor finished, which relies on the previous sound
        // having ended; 1 is the fallback.
        const int slot = [&] {
            for (int s = 1; s <= TKoDirectSound::SlotCount; ++s)
                if (!player.IsFree(s) && !player.IsFinished(s)) return s;
            return 1;
        }();
        while (!output->IsPlaying(slot) && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        // The wait gives up after 2 seconds, so a sound never seen playing is recorded as about
        // 2000 ms.
        ms.push_back(clock.nsecsElapsed() / 1e6);
        QTest::qWait(150);  // the hi-hat has ended
    }
    std::printf("first request: %.1f ms\n", ms.front());
    // Removed before sorting, so the first request cannot become the maximum below.
    ms.erase(ms.begin());
    std::sort(ms.begin(), ms.end());
    std::printf("later requests (20): min %.1f ms, median %.1f ms, max %.1f ms\n", ms.front(), ms[ms.size() / 2], ms.back());
    return 0;
}
