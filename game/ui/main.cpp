#include <QApplication>
#include <cstdio>

#include "game/ui/CommandLine.h"
#include "game/ui/TformMain.h"

namespace {
// The build names this program's row of the edition table.
constexpr const klunker::Edition& ThisEdition = klunker::KLUNKER_EDITION;

QStringList Arguments(int argc, char** argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i) list << QString::fromLocal8Bit(argv[i]);
    return list;
}
}  // namespace

int main(int argc, char** argv)
{
    const klunker::CommandLine options = klunker::ParseCommandLine(Arguments(argc, argv), ThisEdition);
    std::fputs(options.output.c_str(), stdout);
    std::fputs(options.error.c_str(), stderr);
    if (options.exit) return options.exitCode;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(ThisEdition.ProgramName));
    klunker::TformMain window(ThisEdition, options.seed.value_or(klunker::GameRandom::SeedFromClock()));
    window.show();
    return QApplication::exec();
}
