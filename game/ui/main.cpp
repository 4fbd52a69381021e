#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>

#include "assets/Assets.h"
#include "game/settings/LanguageTable.h"
#include "game/ui/CommandLine.h"
#include "game/ui/TformMain.h"
#include "platform/FontsAhead.h"
#include "platform/GuardedApplication.h"
#include "platform/MessageBox.h"

namespace {
// The build names this program's row of the edition table.
constexpr const klunker::Edition& ThisEdition = klunker::KLUNKER_EDITION;

QStringList Arguments(int argc, char** argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i) list << QString::fromLocal8Bit(argv[i]);
    return list;
}

// An error that escaped a handler is reported, and the game goes on.
void ReportAndGoOn(const char* what)
{
    kobold::platform::ShowMessage(QApplication::activeWindow(), QString::fromUtf8(klunker::LangText(2)),
                                  QString::fromLocal8Bit(what), kobold::platform::MessageIcon::Error);
}

constexpr int NoDisplay = 4;
}  // namespace

int main(int argc, char** argv)
{
    const klunker::CommandLine options = klunker::ParseCommandLine(Arguments(argc, argv), ThisEdition);
    std::fputs(options.output.c_str(), stdout);
    std::fputs(options.error.c_str(), stderr);
    if (options.exit) return options.exitCode;

    // The fonts are read on the other processor meanwhile; the first window waits for them otherwise.
    const std::jthread fontConfiguration = kobold::platform::ReadFontConfigurationAhead();
    kobold::platform::EndFatalErrorsWith(ThisEdition.ProgramName, NoDisplay);
    kobold::platform::GuardedApplication app(argc, argv, ReportAndGoOn);
    const std::jthread fontList = kobold::platform::ListFontsAhead();
    QApplication::setApplicationName(QString::fromLatin1(ThisEdition.ProgramName));
    QApplication::setDesktopFileName(QString::fromLatin1(ThisEdition.Look.DesktopId));
    klunker::InitAssets();
    klunker::TformMain window(ThisEdition, options.seed.value_or(klunker::GameRandom::SeedFromClock()));
    window.FitFirstWindow();
    window.show();
    // The icon is read once the window is up: the first frame does without it.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/dialogs/icon.png"))); });
    return QApplication::exec();
}
