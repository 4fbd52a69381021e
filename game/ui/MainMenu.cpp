#include "game/ui/MainMenu.h"

#include <QActionGroup>

namespace klunker {

MainMenu::MainMenu(QWidget* window) : MainMenu1(new QMenuBar(window))
{
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* datei = AddMenu(MainMenu1, "Datei1", "&Datei");
    AddItem(datei, "NeuesSpiel1", "&Neues Spiel", Qt::Key_F2);
    AddItem(datei, "NeuesSpielDeathMatch1", "Neues Spiel [DeathMatch]");
    AddItem(datei, "Pause1", "&Pause", Qt::Key_F10);
    AddItem(datei, "Spielabbrechen1", "Spiel &abbrechen");
    datei->addSeparator();
    AddItem(datei, "Replay1", "Replay")->setVisible(false);
    AddItem(datei, "Vorschubaus1", "Vorschub aus")->setCheckable(true);
    AddItem(datei, "Compitimeraus1", "Compitimer aus")->setCheckable(true);
    AddItem(datei, "Feldladen1", "Feld laden");
    AddItem(datei, "Feldspeichern1", "Feld speichern");
    datei->addSeparator();
    AddItem(datei, "BossTaste1", "Boss-Taste (q-w-e zum Reaktivieren)");
    AddItem(datei, "Beenden1", "&Beenden");

    QMenu* ansicht = AddMenu(MainMenu1, "Ansicht1", "&Ansicht");
    AddItem(ansicht, "Highscore1", "&Highscore", Qt::Key_F5);
    QMenu* sprache = AddSubmenu(ansicht, "Sprache1", "Sprache");
    auto* languages = new QActionGroup(window);
    for (const auto& [name, caption] : {std::pair{"Deutsch1", "Deutsch"}, std::pair{"English1", "English"}}) {
        QAction* item = AddItem(sprache, name, caption);
        item->setCheckable(true);
        languages->addAction(item);
    }

    QMenu* extras = AddMenu(MainMenu1, "Extras1", "E&xtras");
    QMenu* hintergrund = AddSubmenu(extras, "Hintergrund1", "&Hintergrund");
    AddItem(hintergrund, "Abdecken1", "&Abdecken")->setCheckable(true);
    AddItem(hintergrund, "Farbe1", "&Farbe 1...");
    AddItem(hintergrund, "Farbe21", "Farbe 2...");
    AddItem(hintergrund, "Farbentauschen1", "Farben &tauschen");
    AddItem(extras, "Soundsabspielen1", "&Sounds abspielen")->setCheckable(true);
    AddItem(extras, "Symbole1", "S&ymbole auf Steinen")->setCheckable(true);

    QMenu* hilfe = AddMenu(MainMenu1, "Hilfe1", "&Hilfe");
    AddItem(hilfe, "Hilfe2", "Hilfe", Qt::Key_F1);
    AddItem(hilfe, "ProduktkataloganzeigenPDF1", "&Produktkatalog anzeigen (PDF)");
    AddItem(hilfe, "Webseiteaufrufen1", "&Webseite aufrufen");
    AddItem(hilfe, "Bestellassistent1", "&Bestellassistent");
    hilfe->addSeparator();
    AddItem(hilfe, "ber1", "\xC3\x9C&" "ber...");
}

QMenu* MainMenu::AddMenu(QMenuBar* bar, const char* name, const char* caption)
{
    QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    menus_[name] = menu;
    return menu;
}

QMenu* MainMenu::AddSubmenu(QMenu* parent, const char* name, const char* caption)
{
    QMenu* menu = parent->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menus_[name] = menu;
    return menu;
}

QAction* MainMenu::AddItem(QMenu* menu, const char* name, const char* caption, QKeySequence key)
{
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) item->setShortcut(key);
    items_[name] = item;
    return item;
}

QAction* MainMenu::Item(const char* name) const { return items_.at(name); }

QMenu* MainMenu::Menu(const char* name) const { return menus_.at(name); }

}  // namespace klunker
