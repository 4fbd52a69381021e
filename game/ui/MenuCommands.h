#pragma once

#include <span>

#include "game/ui/MainMenu.h"
#include "game/ui/MenuRow.h"

namespace klunker {

class TformMain;

// The main window's menu in one place: a row per entry (MenuRows) and the
// handler each row names. The handlers reach the window's parts through the
// window, which composes them.
class MenuCommands {
public:
    explicit MenuCommands(TformMain& window) : window_(window) {}

    static std::span<const MenuRow> MenuRows();
    // Each row's handler to its item's click.
    void Connect(const MainMenu& menu);

    void NeuesSpiel1Click(bool);
    void NeuesSpielDeathMatch1Click(bool);
    void NummeriertesSpiel1Click(bool);
    void Spielnummer1Click(bool);
    void SpielDesTages1Click(bool);
    void EntspanntesSpiel1Click(bool);
    void Pause1Click(bool);
    void Spielabbrechen1Click(bool);
    void Replay1Click(bool);
    void Vorschubaus1Click(bool off);
    void Compitimeraus1Click(bool off);
    void Feldladen1Click(bool);
    void Feldspeichern1Click(bool);
    void BossTaste1Click(bool);
    void Beenden1Click(bool);
    void Highscore1Click(bool);
    void HighscoreEntspannt1Click(bool);
    void Statistik1Click(bool);
    void Deutsch1Click(bool);
    void English1Click(bool);
    void Abdecken1Click(bool on);
    void Farbe1Click(bool);
    void Farbe21Click(bool);
    void Farbentauschen1Click(bool);
    void Soundsabspielen1Click(bool on);
    void Symbole1Click(bool on);
    void Tipp1Click(bool);
    void Hilfe2Click(bool);
    void ProduktkataloganzeigenPDF1Click(bool);
    void Webseiteaufrufen1Click(bool);
    void Bestellassistent1Click(bool);
    void ber1Click(bool);

private:
    void SwitchLanguageTo(int language);
    void ReportFieldError(const QString& text);

    TformMain& window_;
};

}  // namespace klunker
