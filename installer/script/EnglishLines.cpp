/*
 * Translates the German error texts by matching how they begin, so names or numbers later in a
 * text do not matter. EnglishRuntimeLine first strips the intro, the final period and the place
 * from a run-time error, then looks up what is left through EnglishHint and puts the place back in
 * English.
 */
#include "installer/script/EnglishLines.h"

#include <string_view>

namespace kobold::script {

namespace {
struct Hint {
    std::string_view start;  // the German text begins so (Windows-1252)
    const char* english;
};

// The first match wins, so a longer beginning must stand before a shorter one it contains: "Index
// ist keine Zahl" before "Index ". Some literals are split after a hex escape because the next
// letter, such as the c in "ckgabetyp", would otherwise be read as another hex digit.
constexpr Hint Hints[] = {
    {"Semikolon erwartet", "a ; is missing here"},
    {"Datentyp erwartet", "a type (int, bool, string) was expected"},
    {"R\xFC" "ckgabetyp erwartet", "a function starts with its result type (int, bool, string or void)"},
    {"Funktionsbezeichner erwartet", "a function's name was expected after its type"},
    {"Klammer auf erwartet", "a ( is missing"},
    {"Klammer Auf erwartet", "a ( is missing"},
    {"Klammer zu erwartet", "a ) is missing"},
    {"Eckige Klammer zu erwartet", "a ] is missing"},
    {"Bezeichner erwar", "a name was expected"},
    {"T1 erwartet", "a value was expected"},
    {"Ausdruck erwartet", "a value was expected"},
    {"Zuweisungsoperator erwartet", "=, +=, -=, *=, /= or %= was expected after the name"},
    {"Anweisung(en) erwartet", "a statement or a block { ... } was expected"},
    {"Bedingung erwartet", "a condition in ( ) was expected"},
    {"Verschachtelung zu tief", "blocks or brackets are nested too deeply"},
    {"Funktion ", "no script function and no installer function has this name; names are case-sensitive, and "
                  "'kosp functions' lists the installer's"},
    {"Ung\xFCltiger Zeichencode", "the characters after # are no character code: #65 or #$41"},
    {"Zeichenkette zu lang", "a text in quotes holds at most 253 characters; join longer ones with +"},
    {"Zu viele Funktionen", "the script has more functions than the installer can number"},
    {"Zu tiefe Verschachtelung", "nested deeper than a run may go (3000 levels): split the expression or the blocks"},
    // Run-time errors.
    {"Parameter in Vergleich nicht kompatibel", "the two sides of a comparison have types that do not go together"},
    {"Parameter in arithmetischer Anweisung nicht kompatibel", "the operands of a calculation have types that do not go together"},
    {"Division durch Null", "division by zero"},
    {"Index ist keine Zahl", "an array's index is no number"},
    {"Index ", "an index outside the array"},
    {"Ung\xFCltige Feldgr\xF6\xDF" "e", "an array size that is not allowed"},
    {"Wert passt nicht zum Typ des Feldes", "a value of another type than the array's"},
    {"Die erlaubten Rechenschritte sind aufgebraucht", "the script ran out of the steps it may take"},
    {"Nicht genug Speicher", "not enough memory"},
    {"Datei kann nicht geschrieben werden", "a file cannot be written"},
    {"Datei kann nicht gel\xF6scht werden", "a file cannot be deleted"},
    {"Registrierungswert kann nicht geschrieben werden", "a setting cannot be written"},
    {"Das Paket enth\xE4lt keinen Wert", "the package holds no value at that path"},
    {"Bild kann nicht geladen werden", "a picture cannot be loaded"},
    {"Der Abschnitt ", "that section of the uninstall record belongs to the installer"},
    {"Installation abgebrochen", "the installation was cancelled"},
};
}  // namespace

std::string EnglishHint(const std::string& germanError)
{
    // A text shorter than an entry's beginning yields a shorter piece and does not match.
    for (const Hint& hint : Hints)
        if (std::string_view(germanError).substr(0, hint.start.size()) == hint.start) return hint.english;
    return {};
}

std::string EnglishRuntimeLine(const std::string& runtimeError)
{
    const std::string intro = "Laufzeitfehler im C-Interpreter:\r";
    std::string text = runtimeError.rfind(intro, 0) == 0 ? runtimeError.substr(intro.size()) : runtimeError;
    std::string place;
    // Must go before the place is sought, which counts only if the closing bracket is the last
    // character.
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (const auto at = text.rfind(" (Zeile "); at != std::string::npos && !text.empty() && text.back() == ')') {
        // " (Zeile " has 8 characters; the 9 also takes off the closing bracket, leaving "12,
        // Spalte 5".
        place = text.substr(at + 8, text.size() - at - 9);  // "L, Spalte C"
        // Cut even when the column turns out to be missing; the line then comes without a place.
        text.erase(at);
        // ", Spalte " has 9 characters, so the column starts at column + 9.
        if (const auto column = place.find(", Spalte "); column != std::string::npos)
            place = " (line " + place.substr(0, column) + ", column " + place.substr(column + 9) + ")";
        else
            place.clear();
    }
    const std::string hint = EnglishHint(text);
    if (hint.empty()) return {};
    return "Run-time error in the script: " + hint + place;
}

}  // namespace kobold::script
