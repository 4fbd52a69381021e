/*
 * Turns a table of rows into a menu bar and keeps its captions and check marks in step with the
 * language and the stored settings. The constructor adds the rows in order and files each menu and
 * item under its row's name; later methods walk the same rows and find the widgets by that name.
 * The rows are referred to, not copied, so they must outlive the menu.
 */
#include "game/ui/MainMenu.h"

#include <QApplication>

#include <QActionGroup>

#include "game/settings/LangQString.h"

namespace klunker {

// A row's text is either a GameText or a number for LangQString. The number 0 means there is no
// translation, and the built-in caption is used.
QString CaptionOf(const MenuRow& row)
{
    if (const GameText* text = std::get_if<GameText>(&row.text)) return GameTextOf(*text);
    const int number = std::get<int>(row.text);
    return number ? LangQString(number) : QString::fromUtf8(row.design);
}

MainMenu::MainMenu(QWidget* window, std::span<const MenuRow> rows) : MainMenu1(new QMenuBar(window)), rows_(rows)
{
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    for (const MenuRow& row : rows_) Add(window, row);
}

// The window's dark grey is the board's surround, not a background for
// black menu text (2.7:1): the bar and its menus keep the system's colours.
void MainMenu::TakeStandardColours()
{
    const QPalette standard = QApplication::palette();
    QPalette bar = MainMenu1->palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText,
                                           QPalette::Base, QPalette::Text, QPalette::Highlight, QPalette::HighlightedText})
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            bar.setColor(group, role, standard.color(group, role));
    MainMenu1->setPalette(bar);
    // Lets the bar fill itself with its own Window colour instead of showing the window's grey
    // behind it.
    MainMenu1->setAutoFillBackground(true);
}

// A parent must have been added before its rows, as at() throws for an unknown name. The captions
// put in here are the built-in ones; ApplyLanguage replaces them.
void MainMenu::Add(QWidget* window, const MenuRow& row)
{
    const QString caption = QString::fromUtf8(row.design);
    const QString name = QString::fromLatin1(row.name);
    if (row.kind == MenuRow::Menu) {
        QMenu* menu = row.parent ? menus_.at(row.parent)->addMenu(caption) : MainMenu1->addMenu(caption);
        menu->setObjectName(name);
        if (row.parent) menu->menuAction()->setObjectName(name);
        menus_[row.name] = menu;
        return;
    }
    QMenu* menu = menus_.at(row.parent);
    if (row.kind == MenuRow::Separator) {
        menu->addSeparator();
        return;
    }
    // A hidden item (the developers') is in no menu, so no screen reader meets it.
    QAction* item = row.hidden ? new QAction(caption, window) : menu->addAction(caption);
    item->setObjectName(name);
    if (row.key != QKeyCombination()) item->setShortcut(row.key);
    item->setCheckable(row.kind != MenuRow::Item);
    item->setVisible(!row.hidden);
    if (row.kind == MenuRow::Choice) {
        // A reference into the map, so the group made for a menu's first choice is found again by
        // the others. QActionGroup is exclusive by default: checking one choice unchecks the rest.
        QActionGroup*& group = choices_[row.parent];
        if (!group) group = new QActionGroup(window);
        group->addAction(item);
    }
    items_[row.name] = item;
    // The signal triggered comes from the player's click but not from setChecked, so RestoreChecks
    // does not store again what it has just read. The callback notStored is looked up only when
    // storing fails and may be set after construction.
    if (row.setting && row.kind == MenuRow::Check)  // a choice's handler stores it with what it changes
        QObject::connect(item, &QAction::triggered, item, [this, setting = row.setting](bool checked) {
            std::string reason;
            if (!Store(*setting, checked ? 1 : 0, &reason) && notStored) notStored(reason);
        });
}

void MainMenu::RestoreChecks()
{
    for (const MenuRow& row : rows_)
        if (row.setting && row.kind == MenuRow::Check) items_.at(row.name)->setChecked(Read(*row.setting) != 0);
}

// Settings are compared by address, so pass the object the rows point to, not a copy. A value that
// no row carries leaves the check marks unchanged.
void MainMenu::Choose(const Setting& setting, std::uint32_t value)
{
    for (const MenuRow& row : rows_)
        if (row.setting == &setting && row.kind == MenuRow::Choice && row.value == value) items_.at(row.name)->setChecked(true);
}

// A setting without a check row counts as unchecked.
bool MainMenu::Checked(const Setting& setting) const
{
    for (const MenuRow& row : rows_)
        if (row.setting == &setting && row.kind == MenuRow::Check) return items_.at(row.name)->isChecked();
    return false;
}

void MainMenu::ApplyLanguage()
{
    for (const MenuRow& row : rows_) {
        if (row.kind == MenuRow::Separator) continue;
        const QString caption = CaptionOf(row);
        if (row.kind == MenuRow::Menu) menus_.at(row.name)->setTitle(caption);
        else items_.at(row.name)->setText(caption);
    }
}

QAction* MainMenu::Item(const char* name) const { return items_.at(name); }
QMenu* MainMenu::Menu(const char* name) const { return menus_.at(name); }

}  // namespace klunker
