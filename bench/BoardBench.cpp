// Drawing the premium board: rebuilding the board image and composing a frame
// for the play area, beside a plain copy of an image of the same size.
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWindow>
#include <benchmark/benchmark.h>

#include "game/ui/TformMain.h"

using namespace klunker;

namespace {

// No sound device and no language question: the benchmark draws only.
struct NoSound : SoundOutput {
    bool Open() override { return true; }
    bool Start(int, const std::string&) override { return true; }
    void Release(int) override {}
};

TformMain& Form()
{
    static TformMain* form = [] {
        auto* f = new TformMain(PremiumEdition, 77, {std::make_unique<NoSound>(), [](QWidget*) { return 1; }, [](QWidget*) {}, std::nullopt, {}});
        f->show();
        f->timers().StopAll();
        // Frames only reach an exposed window; wait until it is.
        QElapsedTimer clock;
        clock.start();
        while (!(f->windowHandle() && f->windowHandle()->isExposed()) && clock.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return f;
    }();
    return *form;
}

void BM_PlainImageCopy(benchmark::State& state)
{
    const QImage source = Form().presenter().BoardImage();
    QImage target(source.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter(&target).drawImage(0, 0, source);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_RebuildBoardImage(benchmark::State& state)
{
    TformMain& form = Form();
    for (auto _ : state) {
        form.presenter().RebuildBoardImage();
        benchmark::DoNotOptimize(form.presenter().BoardImage().constBits());
    }
}

// One frame as the effect timer makes it: board picture to the play area,
// painted into the window's backing store.
void BM_ComposeFrame(benchmark::State& state)
{
    TformMain& form = Form();
    for (auto _ : state) form.presenter().ComposeFrame();
}

// The same frame with ten effects alive, as in a busy moment of a level:
// four score numbers, three landing frames and three messages.
void BM_ComposeFrameTenEffects(benchmark::State& state)
{
    TformMain& form = Form();
    Game& game = form.game();
    const std::vector<Effect> effects = {
        {ekScorePopup, 200, 150, 1000, {}, 1},   {ekScorePopup, 400, 200, 8000, {}, 1},
        {ekScorePopup, 600, 250, 40, {}, 1},     {ekScorePopup, 800, 100, 27000, {}, 1},
        {ekLandingFrame, 5, 9, 0, {}, 1},        {ekLandingFrame, 17, 10, 0, {}, 1},
        {ekLandingFrame, 28, 8, 0, {}, 1},       {ekLevelComplete, 0, 0, 0, {}, 1},
        {ekStaticMessage, 0, 0, 0, Literal("Spiel beendet!"), 1}, {ekFadingMessage, 0, -20, 0, Literal("Aufpassen!"), 1},
    };
    [[maybe_unused]] static const bool added = [&] {
        for (const Effect& e : effects) game.AddEffect(e);
        for (int i = 0; i < 10; ++i) game.AgeEffects();  // grown, none expired yet
        return true;
    }();
    for (auto _ : state) form.presenter().ComposeFrame();
    state.counters["effects"] = static_cast<double>(game.effects().size());
}

BENCHMARK(BM_PlainImageCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuildBoardImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeFrameTenEffects)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
