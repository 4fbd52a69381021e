#include "game/ui/HallOfFamePort.h"

#include <QEventLoop>
#include <QTimer>

#include "game/settings/GameTexts.h"
#include "game/settings/LangQString.h"
#include "platform/MessageBox.h"

namespace klunker {

namespace {
constexpr int QuestionCaption = 42;

// The window goes on: its timers fire and it paints while the time passes.
void WaitWithEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

Highscore::Hooks HooksOf(GameSound& sound, std::function<QString()> title = {})
{
    return {WaitWithEvents, [&sound](int number) { sound.PlayGameSound(number); }, ShortDate, std::move(title)};
}
}  // namespace

HallOfFamePort::HallOfFamePort(QWidget* owner, const Edition& edition, HighscoreFiles files, GameSound& sound)
    : owner_(owner),
      highscore_(owner, files, HooksOf(sound)),
      relaxedHighscore_(owner, files.WithFile(QString::fromLatin1(RelaxedHighscoreFileName)),
                        HooksOf(sound, [] { return GameTextOf(GameText::RelaxedHighscoreCaption); })),
      statistics_(owner, files.WithFile(QString::fromLatin1(StatisticsFileName)).WritePath(), edition.ProgramName)
{
}

void HallOfFamePort::ShowRelaxedHighscore()
{
    relaxedHighscore_.LoadOnce();
    relaxedHighscore_.ShowHighscore();
}

void HallOfFamePort::SaveAll()
{
    highscore_.SaveHighscore();
    relaxedHighscore_.SaveHighscore();
}

// Whether to abort a running game: a hasty Return keeps it (No is the default).
bool HallOfFamePort::AskQuestion(int text)
{
    namespace platform = kobold::platform;
    constexpr int AbortQuestion = 44;
    return platform::ShowMessage(owner_, LangQString(QuestionCaption), LangQString(text), platform::MessageIcon::Question,
                                 text == AbortQuestion ? platform::MessageButtons::YesNoDefaultNo : platform::MessageButtons::YesNo);
}

// A relaxed game goes into its own table, never into the hall of fame's.
void HallOfFamePort::OfferHighscore(int points, int level, bool relaxed)
{
    if (!relaxed) return highscore_.OfferHighscore(points, level);
    relaxedHighscore_.LoadOnce();
    relaxedHighscore_.OfferHighscore(points, level);
}

void HallOfFamePort::ClearLastEntry() { highscore_.LastEntryPoints = relaxedHighscore_.LastEntryPoints = 0; }

void HallOfFamePort::RecordGame(const GameResult& result) { statistics_.RecordGame(result); }

}  // namespace klunker
