/*
 * Holds the game's German and English texts outside the numbered table and hands them out as
 * QString. A GameText value is the index of its row, so enum and table must keep the same order.
 * GameTextIn does the lookup for a given language; GameTextOf calls it with the current language,
 * and StoneName chooses a colour's text and goes through GameTextOf. Placeholders such as %1 are
 * returned unfilled, for the caller to replace.
 */
#include "game/settings/GameTexts.h"

#include <array>

#include "game/settings/LanguageTable.h"

namespace klunker {

namespace {
// One text in both languages, as UTF-8. Both members should use the same placeholders, since the
// caller fills them without knowing which language it got.
struct GameTextPair {
    const char* german;
    const char* english;
};
// Rows are matched to GameText by position alone: a new text needs its enum value before Count and
// its row at the same place here. Swapping two rows still compiles and shows the wrong texts.
// Placeholder numbers belong to the single row: HighscoreRepaired takes the number of entries as
// %1 and the file as %2, while HighscoreRepairedOne has its number written out and takes the file
// as %1. An "&" in a menu text marks the letter that serves as its access key.
constexpr std::array<GameTextPair, static_cast<std::size_t>(GameText::Count)> GameTexts{{
    {"Spalten", "Columns"},
    {"Ziel", "Target"},
    {"Spielfeld", "Board"},
    {"leer", "empty"},
    {"Gold", "gold"},
    {"Rot", "red"},
    {"Blau", "blue"},
    {"Grau", "grey"},
    {"%1, Spalte %2, Zeile %3", "%1, column %2, row %3"},
    {"S&ymbole auf Steinen", "S&ymbols on stones"},
    {"Die Bestenliste bleibt im Spiel erhalten und wird beim nächsten Speichern erneut geschrieben.",
     "The high scores are kept in the game and written again at the next save."},
    {"Die Einstellung konnte nicht gespeichert werden.", "The setting could not be saved."},
    {"%1 von 10 Eintr\u00e4gen der Bestenliste waren besch\u00e4digt und wurden entfernt, die anderen bleiben.\n"
     "Die Datei ist aufbewahrt als %2",
     "%1 of the 10 high score entries were damaged and have been removed; the others are kept.\n"
     "The file is kept as %2"},
    {"Spieler", "Player"},
    {"„%1“ kann in der Bestenliste nicht gespeichert werden und wurde weggelassen.",
     "\"%1\" cannot be stored in the hall of fame and was left out."},
    {"Schummler!", "Cheater!"},
    {"Der Highscore wurde manipuliert und wird deshalb gelöscht!", "The high scores were tampered with and are therefore deleted!"},
    {"Fehler!", "Error!"},
    {"Konnte keinen Internet-Browser finden!", "Could not find a web browser!"},
    {"Zurück", "Back"},
    {"Vorwärts", "Forward"},
    {"&Tipp", "&Hint"},
    {"Tipp: %1 Steine, Spalte %2, Zeile %3, %4 Punkte (der Tipp kostet %5 Punkte)",
     "Hint: %1 stones, column %2, row %3, %4 points (the hint costs %5 points)"},
    {"Kein Tipp: keine Gruppe lässt sich spielen", "No hint: no group can be played"},
    {"Neues n&ummeriertes Spiel...", "New n&umbered game..."},
    {"Nummer des Spiels (0 bis 18446744073709551615):", "Number of the game (0 to 18446744073709551615):"},
    {"Bitte eine ganze Zahl von 0 bis 18446744073709551615 eingeben.", "Please enter a whole number from 0 to 18446744073709551615."},
    {"Spiel&nummer kopieren", "Copy game &number"},
    {"Spiel Nr. %1 – in die Zwischenablage kopiert. Dieselbe Nummer gibt dasselbe Spiel.",
     "Game no. %1 – copied to the clipboard. The same number gives the same game."},
    {"Spiel des &Tages", "Game of the &day"},
    {"&Entspanntes Spiel", "&Relaxed game"},
    {"Bestenliste (&entspannt)", "Highscore (&relaxed)"},
    {"Bestenliste (entspannt)", "Hall of Fame (relaxed)"},
    {"S&tatistik...", "&Statistics..."},
    {"Spiel des Tages", "Game of the day"},
    {"Spiel des Tages vom %1 (Nr. %2)\n\nHeute: %3\nGestern: %4",
     "Game of the day, %1 (no. %2)\n\nToday: %3\nYesterday: %4"},
    {"noch nicht gespielt – das erste Spiel, das heute zu Ende geht, zählt", "not played yet – the first game to end today counts"},
    {"%1 Punkte", "%1 points"},
    {"%1 Punkte – heute schon gezählt, dieses Spiel ist Übung", "%1 points – counted already, this game is practice"},
    {"Statistik", "Statistics"},
    {"Spielstufen", "Levels"},
    {"DeathMatch", "Death match"},
    {"Entspannt", "Relaxed"},
    {"Spiele", "Games"},
    {"Beendete Spielstufen", "Levels finished"},
    {"Bester Punktestand", "Best score"},
    {"Durchschnitt", "Average score"},
    {"Höchste Spielstufe", "Highest level"},
    {"Bester Zug", "Best pick"},
    {"Spiel des Tages – heute: %1, gestern: %2", "Game of the day – today: %1, yesterday: %2"},
    {"Zurücksetzen...", "Reset..."},
    {"Schließen", "Close"},
    {"Die Statistik dieser Ausgabe löschen? Das lässt sich nicht rückgängig machen. (Die Tabelle der Tagesspiele bleibt.)",
     "Delete this edition's statistics? This cannot be undone. (The table of daily games stays.)"},
    {"Die Statistik konnte nicht gespeichert werden:\n%1", "The statistics could not be saved:\n%1"},
    {"%1 beschädigte Zeilen der Statistik wurden entfernt, die anderen bleiben.\nDie Datei ist aufbewahrt als %2",
     "%1 damaged lines of the statistics were removed; the others are kept.\nThe file is kept as %2"},
    {"Die Datei der Statistik ist größer als %1 MiB und wurde nicht gelesen; die Statistik beginnt neu.\n"
     "Die Datei ist aufbewahrt als %2",
     "The statistics file is larger than %1 MiB and was not read; the statistics start anew.\nThe file is kept as %2"},
    {"Die Datei ist aufbewahrt als %1", "The file is kept as %1"},
    {"Tipp: zuerst %1 Steine, Spalte %2, Zeile %3 (1 Punkt): so wächst das Gold zu einer Gruppe von %4 (der Tipp kostet %5 Punkte)",
     "Hint: first %1 stones, column %2, row %3 (1 point): it keeps the gold for a group of %4 (the hint costs %5 points)"},
    {"Pause", "Paused"},
    {"Es geht weiter", "Playing again"},
    {"Hinweis", "Notice"},
    {"1 von 10 Eintr\u00e4gen der Bestenliste war besch\u00e4digt und wurde entfernt, die anderen bleiben.\n"
     "Die Datei ist aufbewahrt als %1",
     "1 of the 10 high score entries was damaged and has been removed; the others are kept.\n"
     "The file is kept as %1"},
}};
// The array's size comes from Count, so surplus rows do not compile, but missing ones would be
// filled with null pointers at the end. Looking at the last row is therefore enough to notice a
// missing row; it does not notice a wrong order.
static_assert(GameTexts.back().german != nullptr, "a text for every GameText");
}  // namespace

// Count is not a text: its index lies one past the last row, and nothing here checks for it. Any
// language other than LanguageEnglish gives German, unlike LangText, where anything but German
// gives English.
QString GameTextIn(GameText text, int language)
{
    const GameTextPair& pair = GameTexts[static_cast<std::size_t>(text)];
    return QString::fromUtf8(language == LanguageEnglish ? pair.english : pair.german);
}

// The language is looked up at the call. A text already handed to a window does not follow a later
// switch and has to be fetched again.
QString GameTextOf(GameText text) { return GameTextIn(text, CurrentLanguage()); }

// Codes 1 to 12 are three runs of the four colours, so the remainder by four finds the colour:
// code 3 gives (3 - 1) % 4 = 2, blue, and so does code 7 with 6 % 4 = 2. Code 12 gives 11 % 4 = 3,
// grey. Zero, negative codes and those from 13 up read as empty.
QString StoneName(int code)
{
    if (code <= 0 || code > 12) return GameTextOf(GameText::Empty);
    // The order is that of codes 1 to 4, independent of the enum's own order.
    static constexpr GameText Colours[4] = {GameText::Gold, GameText::Red, GameText::Blue, GameText::Grey};
    return GameTextOf(Colours[(code - 1) % 4]);
}

}  // namespace klunker
