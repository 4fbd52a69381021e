#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <map>

namespace klunker {

// The main window's menu. Every item carries its name as object name, so
// the language table can find it; the handlers are connected by the window.
class MainMenu {
public:
    explicit MainMenu(QWidget* window);

    QMenuBar* MainMenu1;
    QAction* Item(const char* name) const;
    QMenu* Menu(const char* name) const;

private:
    QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption);
    QMenu* AddSubmenu(QMenu* menu, const char* name, const char* caption);
    QAction* AddItem(QMenu* menu, const char* name, const char* caption, QKeySequence key = {});

    std::map<std::string, QAction*> items_;
    std::map<std::string, QMenu*> menus_;
};

}  // namespace klunker
