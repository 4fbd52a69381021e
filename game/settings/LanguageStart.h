#pragma once

#include <QLocale>
#include <functional>
#include <string>

namespace klunker {

// The start of the language: the stored "sprache"; when it is empty (or holds
// anything but 1 or 2) the player is asked and the answer is stored; `reason`
// gets why it could not be stored. No answer (`askLanguage` gives 0) is the
// provisional language, not stored.
int StartLanguage(const std::function<int()>& askLanguage, std::string* reason = nullptr);

// The language the first window shows until the player has answered: the
// stored one, else the system's when it is German or English, else German.
int ProvisionalLanguage(const QLocale& system = QLocale::system());

// A click on "Deutsch" or "English" in the menu: the language is used and
// stored; false, with the reason, when it could not be stored.
bool SwitchLanguage(int language, std::string* reason = nullptr);

// The forms of the game's language: British English or German, whose numbers
// are "17,280" and "17.280" as the game's displays show them.
QLocale LanguageLocale();
// The same, but the system's own where it speaks that language: dates in the
// form the player is used to.
QLocale PlayersLocale();

}  // namespace klunker
