/*
 * Gives the interface texts in German or English, and the spoken name of a stone. A GameText value
 * is the position of its pair in one constant table, and the language picks the side of the pair.
 * GameTextIn does the lookup for a given language; GameTextOf asks CurrentLanguage at each call,
 * so a text fetched earlier does not change with the language.
 */
#include "game/basics/GameTexts.h"

#include <array>

#include "game/basics/LanguageTable.h"

namespace klunker {

namespace {
struct GameTextPair {
    const char* german;
    const char* english;
};
// The order must match the GameText enumeration, because the position is the only link between a
// text and its value: a pair put in the middle shifts the ones after it. The numbered place
// holders %1, %2 and so on must stand for the same things in both languages.
constexpr std::array<GameTextPair, 29> GameTexts{{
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
}};
}  // namespace

QString GameTextIn(GameText text, int language)
{
    // The value indexes the table unchecked, so it must belong to one of the 29 pairs.
    const GameTextPair& pair = GameTexts[static_cast<std::size_t>(text)];
    // Any language other than LanguageEnglish gets the German text.
    return QString::fromUtf8(language == LanguageEnglish ? pair.english : pair.german);
}

QString GameTextOf(GameText text) { return GameTextIn(text, CurrentLanguage()); }

QString StoneName(int code)
{
    // Codes 5 to 12 are stones highlighted once or twice during a removal, and they keep their
    // colour's name.
    if (code <= 0 || code > 12) return GameTextOf(GameText::Empty);
    static constexpr GameText Colours[4] = {GameText::Gold, GameText::Red, GameText::Blue, GameText::Grey};
    // The colours repeat every four codes: code 7 gives (7 - 1) % 4 = 2, which is blue like code
    // 3.
    return GameTextOf(Colours[(code - 1) % 4]);
}

}  // namespace klunker
