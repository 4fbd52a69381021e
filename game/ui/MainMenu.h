#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <map>
#include <span>
#include <string>

#include "game/ui/MenuRow.h"

namespace klunker {

// The main window's menu, built from its rows. Every menu and item carries
// its row's name as object name.
class MainMenu {
public:
    MainMenu(QWidget* window, std::span<const MenuRow> rows);

    QMenuBar* MainMenu1;
    // The bar and its menus in the system's colours, not the window's dark grey.
    void TakeStandardColours();
    QAction* Item(const char* name) const;
    QMenu* Menu(const char* name) const;
    std::span<const MenuRow> rows() const { return rows_; }
    // Every caption in the current language.
    void ApplyLanguage();

    // The checks of the rows bound to a setting, as stored; each is stored
    // again when the player changes it (told to `notStored` when it cannot be).
    void RestoreChecks();
    bool Checked(const Setting& setting) const;
    // Checks the choice of `setting` that stands for `value` (the others of its menu go out).
    void Choose(const Setting& setting, std::uint32_t value);
    std::function<void(const std::string& reason)> notStored;

private:
    void Add(QWidget* window, const MenuRow& row);

    std::span<const MenuRow> rows_;
    std::map<std::string, QAction*> items_;
    std::map<std::string, QMenu*> menus_;
    std::map<std::string, QActionGroup*> choices_;  // one per menu of choices
};

}  // namespace klunker
