#pragma once

#include <QKeyCombination>
#include <cstdint>
#include <span>
#include <variant>

#include "game/settings/GameTexts.h"
#include "game/settings/Settings.h"

namespace klunker {

class MenuCommands;

// One entry of the main window's menu: where it sits, its name, its texts,
// its key, what a click does and, for a check kept between runs, its
// setting. The menu is built from the rows, the language switch walks them,
// the menu restores and stores the checks of their settings, and the window
// connects each row's handler.
struct MenuRow {
    enum Kind { Menu, Item, Check, Choice, Separator };
    Kind kind;
    const char* parent;  // object name of the menu it sits in; nullptr: the menu bar
    const char* name;    // object name
    const char* design;  // caption until a language is applied, UTF-8
    // Its text in the language table (0: the design caption in every
    // language), or one of the game's own texts.
    std::variant<int, GameText> text = 0;
    QKeyCombination key = {};
    bool hidden = false;
    void (MenuCommands::*click)(bool checked) = nullptr;
    // A check kept in a setting; a choice among several rows of one setting,
    // with the value it stands for.
    const Setting* setting = nullptr;
    std::uint32_t value = 1;
};

// The caption of a row in the current language.
QString CaptionOf(const MenuRow& row);

}  // namespace klunker
