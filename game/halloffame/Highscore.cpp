#include "game/halloffame/Highscore.h"

#include <QDir>

#include "game/settings/GameTexts.h"
#include "game/settings/LangQString.h"
#include "game/settings/LanguageTable.h"
#include "platform/MessageBox.h"
#include "platform/Text1252.h"

namespace klunker {

namespace platform = kobold::platform;

namespace {
constexpr int OfferWaitMs = 2000;
constexpr int HighscoreSound = 8;
}  // namespace

Highscore::Highscore(QWidget* owner, HighscoreFiles files, Hooks hooks)
    : owner_(owner),
      files_(std::move(files)),
      hooks_(std::move(hooks))
{
}

// The dialogs are made when first shown: the game's window comes up sooner.
TformName& Highscore::formName()
{
    if (!formName_) formName_ = std::make_unique<TformName>(owner_);
    return *formName_;
}

TformHigh& Highscore::formHigh()
{
    if (!formHigh_) {
        formHigh_ = std::make_unique<TformHigh>(owner_);
        formHigh_->onClear = [this] { ClearHighscore(); };
        formHigh_->title = hooks_.title;
    }
    return *formHigh_;
}

void Highscore::LoadOnce()
{
    if (!loaded_) LoadHighscore();
}

void Highscore::LoadHighscore()
{
    loaded_ = true;
    int dropped = 0;
    QString copy;
    const HighscoreLoad found = ReadHighscoreFile(files_.ReadPath(), table_, &dropped, &copy);
    if (found == HighscoreLoad::Loaded) return;
    if (found == HighscoreLoad::PartlyDamaged) {
        // One damaged record costs that record, not the table.
        const QString said = dropped == 1 ? GameTextOf(GameText::HighscoreRepairedOne).arg(QDir::toNativeSeparators(copy))
                                          : GameTextOf(GameText::HighscoreRepaired).arg(dropped).arg(QDir::toNativeSeparators(copy));
        platform::ShowMessage(owner_, LangQString(2), said,
                              platform::MessageIcon::Warning);
        return;
    }
    if (found == HighscoreLoad::Damaged) {
        QString text = GameTextOf(GameText::CheaterText);
        if (!copy.isEmpty()) text += QLatin1Char('\n') + GameTextOf(GameText::FileKeptAs).arg(QDir::toNativeSeparators(copy));
        platform::ShowMessage(owner_, GameTextOf(GameText::CheaterCaption), text, platform::MessageIcon::Information);
    }
    FillDefaults();
}

void Highscore::FillDefaults()
{
    const HighscoreTable defaults = HighscoreTable::Default(hooks_.today());
    for (int i = 1; i <= HighscoreTable::Ranked; ++i) {
        const std::string digest = table_.Entry(i).Digest;
        table_.Entry(i) = defaults.Entry(i);
        table_.Entry(i).Digest = digest;  // set anew when the table is saved
    }
}

// A table cleared while its file could not be written replaces the file at
// the next save; otherwise the entries not yet saved are merged into it.
void Highscore::SaveHighscore()
{
    // A table never read (the relaxed one, unused this run) has nothing to
    // add, and merging it would write over a file whose damage nobody was told of.
    if (!loaded_ && unsaved_.empty() && !replacePending_) return;
    LoadOnce();
    const QString path = files_.WritePath();
    const auto failed = replacePending_ ? ReplaceHighscoreFile(path, table_) : MergeIntoHighscoreFile(path, table_, unsaved_);
    if (failed) return ShowSaveFailure(*failed);
    unsaved_.clear();
    replacePending_ = false;
}

void Highscore::ShowSaveFailure(const QString& reason)
{
    platform::ShowMessage(owner_, LangQString(2),
                          LangQString(4) + QLatin1Char('\n') + reason + QLatin1Char('\n') + GameTextOf(GameText::SaveRetried),
                          platform::MessageIcon::Error);
}

void Highscore::InsertHighscore(const std::string& name, int points, int level)
{
    unsaved_.push_back(table_.Insert(name, points, level, hooks_.today()));
    LastEntryPoints = points;
    SaveHighscore();
}

void Highscore::OfferHighscore(int points, int level)
{
    if (!table_.Qualifies(points)) return;
    if (hooks_.waitWithEvents) hooks_.waitWithEvents(OfferWaitMs);
    const std::string name = AskPlayerName();
    InsertHighscore(name, points, level);
    ShowHighscore();
}

std::string Highscore::AskPlayerName()
{
    if (hooks_.playSound) hooks_.playSound(HighscoreSound);
    // The field refuses characters without a Windows-1252 code while typing;
    // one put there otherwise becomes "?", as the name is stored in that code.
    const QString typed = formName().AskName();
    QString stored;
    for (const QChar c : typed) stored += platform::ToWindows1252(QString(c)) ? c : QLatin1Char('?');
    return platform::ToWindows1252(stored).value_or(std::string());
}

void Highscore::ShowHighscore() { formHigh().ShowTable(table_, LastEntryPoints); }

void Highscore::ClearHighscore()
{
    table_ = HighscoreTable();
    FillDefaults();
    unsaved_.clear();
    replacePending_ = true;
    SaveHighscore();
}

}  // namespace klunker
