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

TformMain& Form()
{
    static TformMain* form = [] {
        auto* f = new TformMain(PremiumEdition, 77);
        f->show();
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
    const QImage source = Form().BoardImage();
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
        form.RebuildBoardImage();
        benchmark::DoNotOptimize(form.BoardImage().constBits());
    }
}

// One frame as the effect timer makes it: board picture to the play area,
// painted into the window's backing store.
void BM_ComposeFrame(benchmark::State& state)
{
    TformMain& form = Form();
    for (auto _ : state) form.ComposeFrame(true);
}

BENCHMARK(BM_PlainImageCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuildBoardImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeFrame)->Unit(benchmark::kMicrosecond);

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
