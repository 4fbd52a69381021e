// The folder chooser's list on a folder with 10,000 sub-folders: from
// choosing the folder to the list painted.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "installer/host/windows/FolderList.h"

namespace {

const QString& ManyFolders()
{
    // The statics make the folders once per process, however often the benchmark function is
    // entered; QTemporaryDir removes them at exit.
    static QTemporaryDir root;
    static const bool made = [] {
        // Zero-padded to five digits, as in "Ordner 00042".
        for (int i = 0; i < 10000; ++i) QDir(root.path()).mkdir(QStringLiteral("Ordner %1").arg(i, 5, 10, QLatin1Char('0')));
        return true;
    }();
    (void)made;
    static const QString path = root.path();
    return path;
}

void BM_ShowFolderWith10000SubFolders(benchmark::State& state)
{
    const QString folder = ManyFolders();
    kobold::host::FolderList list;
    list.resize(353, 180);
    list.show();
    for (auto _ : state) {
        // Going to the root first makes each round a real change of folder; this switch is timed
        // too.
        list.SetDirectory(QDir::rootPath());
        list.SetDirectory(folder);
        // repaint() paints at once, not through a later event, so painting falls inside the
        // measured time.
        list.repaint();
    }
    state.counters["entries"] = list.count();
}
BENCHMARK(BM_ShowFolderWith10000SubFolders)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
