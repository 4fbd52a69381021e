// Drives the hall of fame as the game does, for the end-to-end test: offers a
// score (the name is typed by the test) and saves the table, or shows it.
// Either way it prints the ten rows when the dialogs are closed.
//
//   highscore_driver FOLDER offer POINTS LEVEL
//   highscore_driver FOLDER show
//   highscore_driver FOLDER insert NAME POINTS COUNT
//   highscore_driver FOLDER count COUNT
//
// "insert" loads the table, waits for a line on its input, then enters COUNT
// entries NAME1, NAME2, ... with POINTS, POINTS + 1, ... points and no dialog:
// copies of the game saving at the same time. "count" waits the same way,
// then counts COUNT games of 10 points each into the statistics file, one
// update each, as the game does at every game's end.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <string>

#include "game/statistics/StatisticsFile.h"
#include "game/halloffame/Highscore.h"
#include "game/settings/LanguageTable.h"
#include "platform/Text1252.h"

using namespace klunker;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return 2;
    SetCurrentLanguage(LanguageGerman);
    if (args[2] == QStringLiteral("count") && args.size() == 4) {
        std::string go;
        std::getline(std::cin, go);
        const QString path = args[1] + QStringLiteral("/") + QString::fromLatin1(StatisticsFileName);
        for (int i = 0; i < args[3].toInt(); ++i)
            if (UpdateStatisticsFile(path, [](GameStatistics& s) { s.Add("klunker", {PlayMode::Levels, 10, 0, 1, 10, false, {}}); }))
                return 1;
        return 0;
    }
    Highscore highscore(nullptr, {args[1], args[1] + QStringLiteral("/user")},
                        {[](int ms) {
                             QEventLoop wait;
                             QTimer::singleShot(ms, &wait, &QEventLoop::quit);
                             wait.exec();
                         },
                         {}});
    highscore.LoadHighscore();
    if (args[2] == QStringLiteral("offer") && args.size() == 5) {
        highscore.OfferHighscore(args[3].toInt(), args[4].toInt());
        highscore.SaveHighscore();
    } else if (args[2] == QStringLiteral("insert") && args.size() == 6) {
        std::string go;
        std::getline(std::cin, go);
        for (int i = 0; i < args[5].toInt(); ++i)
            highscore.InsertHighscore(args[3].toStdString() + std::to_string(i + 1), args[4].toInt() + i, 1);
    } else {
        highscore.ShowHighscore();
    }
    for (int i = 1; i <= HighscoreTable::Ranked; ++i) {
        const HighscoreEntry& e = highscore.table().Entry(i);
        std::printf("%d|%s|%d|%d\n", i, kobold::platform::FromWindows1252(e.Name).toUtf8().constData(), e.Points, e.Level);
    }
    return 0;
}
