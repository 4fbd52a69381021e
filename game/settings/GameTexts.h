#pragma once

#include <QString>

namespace klunker {

// The game's texts beyond the numbered language table: what a screen reader
// is told about the displays and the board, the symbols' menu item, what
// a failed save tells the player, the name entry's proposal and notice, the
// hint, numbered and daily games, relaxed games and the statistics.
enum class GameText { Columns, Target, Board, Empty, Gold, Red, Blue, Grey, Cell, StoneSymbols, SaveRetried, SettingNotSaved,
                      HighscoreRepaired, NameProposal, CharacterLeftOut, CheaterCaption,
                      CheaterText, NoBrowserCaption, NoBrowserText, HelpBack, HelpForward, HintItem,
                      HintSaid, NoHint, NumberedGameItem, NumberPrompt, NumberInvalid,
                      CopyNumberItem, NumberCopied, DailyGameItem, RelaxedGameItem, RelaxedHighscoreItem,
                      RelaxedHighscoreCaption, StatisticsItem, DailyCaption, DailyIntro, DailyNotPlayed, DailyPoints,
                      DailyPractice, StatisticsCaption, ModeLevels, ModeDeathMatch, ModeRelaxed, StatGames,
                      StatLevelsFinished, StatBestScore, StatAverageScore, StatHighestLevel, StatBestPick, StatDaily,
                      StatReset, StatClose, StatResetQuestion, StatNotSaved, StatDamaged, StatTooLarge, FileKeptAs, HintGrows, Paused, Resumed, NoticeCaption, HighscoreRepairedOne, Count };

// In the current language; a cell's text takes its stone, column and row (%1 %2 %3).
QString GameTextOf(GameText text);
// In the language given (1 German, 2 English).
QString GameTextIn(GameText text, int language);

// The name of a stone code (0 empty, 1 gold, 2 red, 3 blue, 4 grey; codes of a
// group being removed name their colour).
QString StoneName(int code);

}  // namespace klunker
