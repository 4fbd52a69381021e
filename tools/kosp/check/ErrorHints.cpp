/*
 * Turns a German error text into an English hint by comparing the start of the text with a fixed
 * table. The table is read from the top and the first start that fits wins, so whatever follows
 * the start, such as a name, plays no part. The comparison is byte for byte and case-sensitive.
 */
#include "tools/kosp/check/ErrorHints.h"

#include <string_view>

namespace kobold::kosp {

namespace {
struct Hint {
    std::string_view start;  // the German text begins so (Windows-1252)
    const char* english;
};

// If one start were the beginning of another, the longer would have to stand first. The space in
// "Funktion " keeps it from also matching "Funktionsbezeichner". The literal is split after \xFC
// because the c that follows would be read as another hex digit.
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
};
}  // namespace

std::string EnglishHint(const std::string& germanError)
{
    // A text shorter than a start gives a shorter piece, which simply compares unequal.
    for (const Hint& hint : Hints)
        if (std::string_view(germanError).substr(0, hint.start.size()) == hint.start) return hint.english;
    return {};
}

}  // namespace kobold::kosp
