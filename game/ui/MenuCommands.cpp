// The main window's menu: its rows and what each entry does.
#include "game/ui/MenuCommands.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QStandardPaths>

#include "game/core/FieldFile.h"
#include "game/dialogs/HelpWindow.h"
#include "game/dialogs/OutsideLaunches.h"
#include "game/dialogs/TformUeber.h"
#include "game/settings/GameTexts.h"
#include "game/settings/LangQString.h"
#include "game/settings/LanguageStart.h"
#include "game/settings/LanguageTable.h"
#include "game/settings/Settings.h"
#include "game/ui/NotStored.h"
#include "game/ui/TformMain.h"
#include "platform/MessageBox.h"
#include "platform/SaveWhole.h"

namespace klunker {

namespace {
namespace platform = kobold::platform;

// The caption of the number's question and notices: "Frage" / "Question".
constexpr int NumberCaption = 42;
constexpr int FieldErrorCaption = 2;

// Saving and loading share this path, so the field loaded is the one last saved. The folder need
// not exist until Feldspeichern1Click creates it.
QString FieldFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/klunker/feld.txt");
}
}  // namespace

// Each row gives its kind, the menu it hangs in (nullptr for the bar), its name, the built-in
// caption, the text for the current language, the shortcut, whether it is hidden, its handler and,
// where needed, a setting and its value. MainMenu adds the rows in this order and looks up a
// parent by name while doing so, so a menu's row must come before the rows inside it.
std::span<const MenuRow> MenuCommands::MenuRows()
{
    using R = MenuRow;
    using T = MenuCommands;
    // Static, because MainMenu keeps only a span over the rows and reads them again for captions,
    // checks and choices. The names are also the keys for Item and Menu, so renaming a row means
    // changing the code that asks for it. A text of 0 keeps the built-in caption whatever the
    // language, as for "Deutsch" and "English".
    static const MenuRow rows[] = {
        {R::Menu, nullptr, "Datei1", "&Datei", 5},
        {R::Item, "Datei1", "NeuesSpiel1", "&Neues Spiel", 6, Qt::Key_F2, false, &T::NeuesSpiel1Click},
        {R::Item, "Datei1", "NeuesSpielDeathMatch1", "Neues Spiel [DeathMatch]", 7, {}, false,
         &T::NeuesSpielDeathMatch1Click},
        {R::Item, "Datei1", "NummeriertesSpiel1", "Neues n&ummeriertes Spiel...", GameText::NumberedGameItem, {}, false,
         &T::NummeriertesSpiel1Click},
        {R::Item, "Datei1", "Spielnummer1", "Spiel&nummer kopieren", GameText::CopyNumberItem, {}, false,
         &T::Spielnummer1Click},
        {R::Item, "Datei1", "SpielDesTages1", "Spiel des &Tages", GameText::DailyGameItem, {}, false,
         &T::SpielDesTages1Click},
        {R::Item, "Datei1", "EntspanntesSpiel1", "&Entspanntes Spiel", GameText::RelaxedGameItem, {}, false,
         &T::EntspanntesSpiel1Click},
        {R::Item, "Datei1", "Pause1", "&Pause", 8, Qt::Key_F10, false, &T::Pause1Click},
        {R::Item, "Datei1", "Spielabbrechen1", "Spiel &abbrechen", 9, {}, false, &T::Spielabbrechen1Click},
        {R::Separator, "Datei1", "", ""},
        // The developers' items, hidden from players.
        {R::Item, "Datei1", "Replay1", "Replay", 0, {}, true, &T::Replay1Click},
        {R::Check, "Datei1", "Vorschubaus1", "Vorschub aus", 0, {}, true, &T::Vorschubaus1Click},
        {R::Check, "Datei1", "Compitimeraus1", "Compitimer aus", 0, {}, true, &T::Compitimeraus1Click},
        {R::Item, "Datei1", "Feldladen1", "Feld laden", 0, {}, true, &T::Feldladen1Click},
        {R::Item, "Datei1", "Feldspeichern1", "Feld speichern", 0, {}, true, &T::Feldspeichern1Click},
        {R::Separator, "Datei1", "", ""},
        {R::Item, "Datei1", "BossTaste1", "Boss-Taste (q-w-e zum Reaktivieren)", 10, Qt::Key_Escape, false,
         &T::BossTaste1Click},
        {R::Item, "Datei1", "Beenden1", "&Beenden", 11, Qt::ALT | Qt::Key_F4, false, &T::Beenden1Click},
        {R::Menu, nullptr, "Ansicht1", "&Ansicht", 12},
        {R::Item, "Ansicht1", "Highscore1", "&Highscore", 13, Qt::Key_F5, false, &T::Highscore1Click},
        {R::Item, "Ansicht1", "HighscoreEntspannt1", "Bestenliste (&entspannt)", GameText::RelaxedHighscoreItem, {}, false,
         &T::HighscoreEntspannt1Click},
        {R::Item, "Ansicht1", "Statistik1", "S&tatistik...", GameText::StatisticsItem, {}, false, &T::Statistik1Click},
        {R::Menu, "Ansicht1", "Sprache1", "Sprache", 70},
        {R::Choice, "Sprache1", "Deutsch1", "Deutsch", 0, {}, false, &T::Deutsch1Click, &LanguageSetting, LanguageGerman},
        {R::Choice, "Sprache1", "English1", "English", 0, {}, false, &T::English1Click, &LanguageSetting, LanguageEnglish},
        {R::Menu, nullptr, "Extras1", "E&xtras", 14},
        {R::Menu, "Extras1", "Hintergrund1", "&Hintergrund", 15},
        {R::Check, "Hintergrund1", "Abdecken1", "&Abdecken", 16, {}, false, &T::Abdecken1Click, &CoverOnSetting},
        {R::Item, "Hintergrund1", "Farbe1", "&Farbe 1...", 17, {}, false, &T::Farbe1Click},
        {R::Item, "Hintergrund1", "Farbe21", "Farbe 2...", 18, {}, false, &T::Farbe21Click},
        {R::Item, "Hintergrund1", "Farbentauschen1", "Farben &tauschen", 19, {}, false, &T::Farbentauschen1Click},
        {R::Check, "Extras1", "Soundsabspielen1", "&Sounds abspielen", 20, {}, false, &T::Soundsabspielen1Click,
         &SoundOnSetting},
        {R::Check, "Extras1", "Symbole1", "S&ymbole auf Steinen", GameText::StoneSymbols, {}, false, &T::Symbole1Click,
         &SymbolsSetting},
        {R::Item, "Extras1", "Tipp1", "&Tipp", GameText::HintItem, Qt::Key_H, false, &T::Tipp1Click},
        {R::Menu, nullptr, "Hilfe1", "&Hilfe", 21},
        {R::Item, "Hilfe1", "Hilfe2", "Hilfe", 22, Qt::Key_F1, false, &T::Hilfe2Click},
        {R::Item, "Hilfe1", "ProduktkataloganzeigenPDF1", "&Produktkatalog anzeigen (PDF)", 23, {}, false,
         &T::ProduktkataloganzeigenPDF1Click},
        {R::Item, "Hilfe1", "Webseiteaufrufen1", "&Webseite aufrufen", 24, {}, false, &T::Webseiteaufrufen1Click},
        {R::Item, "Hilfe1", "Bestellassistent1", "&Bestellassistent", 25, {}, false, &T::Bestellassistent1Click},
        {R::Separator, "Hilfe1", "", ""},
        {R::Item, "Hilfe1", "ber1", "\xC3\x9C" "ber...", 26, {}, false, &T::ber1Click},
    };
    return rows;
}

// Needs the finished menu, as Item throws for a name that was not added. Rows without a handler,
// the menus and separators, are passed over. MainMenu connected its storing of checks in its
// constructor, and Qt calls slots in the order they were connected, so a bound check is stored
// before its handler here runs. The lambda holds this, so the MenuCommands object must last as
// long as the menu can be used.
void MenuCommands::Connect(const MainMenu& menu)
{
    for (const MenuRow& row : menu.rows())
        if (row.click)
            QObject::connect(menu.Item(row.name), &QAction::triggered, &window_,
                             [this, click = row.click](bool checked) { (this->*click)(checked); });
}

// The flag picks the DeathMatch game. Neither entry passes a number, unlike the numbered game
// below.
void MenuCommands::NeuesSpiel1Click(bool) { window_.game().StartGame(false); }
void MenuCommands::NeuesSpielDeathMatch1Click(bool) { window_.game().StartGame(true); }

// A game by its number: the same number is the same board and the same columns.
void MenuCommands::NummeriertesSpiel1Click(bool)
{
    Game& game = window_.game();
    bool given = false;
    // The box opens with the current game's number filled in, so confirming it unchanged starts
    // that number again. Cancelling clears given, and the game under way is left alone.
    const QString text = QInputDialog::getText(&window_, LangQString(NumberCaption), GameTextOf(GameText::NumberPrompt),
                                               QLineEdit::Normal, QString::number(game.gameNumber()), &given);
    if (!given) return;
    bool number = false;
    // The whole trimmed text must be a decimal number that fits 64 bits: " 42 " gives 42, while an
    // empty text, "12a" or 18446744073709551616 clears the flag and brings the warning instead of
    // a game.
    const std::uint64_t value = text.trimmed().toULongLong(&number);
    if (!number) {
        platform::ShowMessage(&window_, GameTextOf(GameText::NoticeCaption), GameTextOf(GameText::NumberInvalid),
                              platform::MessageIcon::Warning);
        return;
    }
    game.StartGame(false, value);
}

// The number of the game under way, shown and put on the clipboard to share.
void MenuCommands::Spielnummer1Click(bool)
{
    // Plain decimal digits, the form NummeriertesSpiel1Click reads, so a copied number can be
    // pasted into its box.
    const QString number = QString::number(window_.game().gameNumber());
    QGuiApplication::clipboard()->setText(number);
    // A box that informs is no question: "Hinweis"/"Notice".
    platform::ShowMessage(&window_, GameTextOf(GameText::NoticeCaption), GameTextOf(GameText::NumberCopied).arg(number),
                          platform::MessageIcon::Information);
}

// The day's game: the same number for everybody on this date. The player
// learns first whether it still counts today, and yesterday's score.
void MenuCommands::SpielDesTages1Click(bool)
{
    Statistics& statistics = window_.halls().statistics();
    // Escape (or Cancel) backs out without starting a game.
    if (!platform::ShowMessage(&window_, GameTextOf(GameText::DailyCaption), statistics.DailyIntro(), platform::MessageIcon::Information,
                               platform::MessageButtons::OkCancel))
        return;
    // The number and the date key go in together, and no other entry here sets dailyDate. Both are
    // asked for after the box has closed, not when it opens.
    window_.game().StartGame(GameOptions{.number = statistics.TodayNumber(), .dailyDate = statistics.TodayKey()});
}

// Levels at the player's own pace: a column comes only with w.
void MenuCommands::EntspanntesSpiel1Click(bool) { window_.game().StartGame(GameOptions{.relaxed = true}); }

// These handlers pass the command on without looking at the game's state; whether there is
// anything to pause, abort or replay is left to Game.
void MenuCommands::Pause1Click(bool) { window_.game().TogglePause(); }
void MenuCommands::Spielabbrechen1Click(bool) { window_.game().Abort(); }
void MenuCommands::Replay1Click(bool) { window_.game().StartReplay(); }
// The advance runs only while its hidden item carries no check mark.
void MenuCommands::Vorschubaus1Click(bool off) { window_.timers().SetAdvanceOff(off); }
// The computer player runs only while its hidden item carries no check mark.
void MenuCommands::Compitimeraus1Click(bool off) { window_.timers().SetComputerOff(off); }

// Shared by saving and loading. The caption follows the language, while the text is shown just as
// it is handed in.
void MenuCommands::ReportFieldError(const QString& text)
{
    platform::ShowMessage(&window_, LangQString(FieldErrorCaption), text, platform::MessageIcon::Error);
}

void MenuCommands::Feldspeichern1Click(bool)
{
    const QString path = FieldFilePath();
    // The first save finds no folder; mkpath makes it with its parents and also succeeds when it
    // is already there. Its result is not looked at, because a folder that could not be made shows
    // up as a failed save just below.
    QDir().mkpath(QFileInfo(path).path());
    // A failed save leaves the old file whole.
    if (const auto failed = platform::SaveWhole(path, QByteArray::fromStdString(window_.game().FieldText())))
        ReportFieldError(QStringLiteral("Cannot write %1: %2").arg(path, *failed));
}

void MenuCommands::Feldladen1Click(bool)
{
    const QString path = FieldFilePath();
    QFile file(path);
    // A field that was never saved ends here too. LoadField is not reached, so the board keeps its
    // stones.
    if (!file.open(QIODevice::ReadOnly)) {
        ReportFieldError(QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
        return;
    }
    // At most FieldFileLimit bytes are read, so a huge file is cut short instead of being taken
    // into memory whole. The load reports for itself whether it was complete, and its own error
    // text is shown if not.
    const FieldLoad load = window_.game().LoadField(file.read(FieldFileLimit).toStdString());
    if (!load.complete) ReportFieldError(QString::fromStdString(load.error));
}

void MenuCommands::BossTaste1Click(bool) { window_.game().BossKey(); }
// "Beenden" asks while a game runs, and so does the close box (closeEvent).
void MenuCommands::Beenden1Click(bool)
{
    // The window closes only when ConfirmExit agrees; otherwise it stays open.
    if (window_.game().ConfirmExit()) window_.close();
}
void MenuCommands::Highscore1Click(bool) { window_.halls().highscore().ShowHighscore(); }
// Goes through the port's own method, which reads the relaxed table from its file before showing
// it. Asking relaxedHighscore() to show itself from here would skip that reading.
void MenuCommands::HighscoreEntspannt1Click(bool) { window_.halls().ShowRelaxedHighscore(); }
void MenuCommands::Statistik1Click(bool) { window_.halls().statistics().ShowStatistics(); }
void MenuCommands::Deutsch1Click(bool) { SwitchLanguageTo(LanguageGerman); }
void MenuCommands::English1Click(bool) { SwitchLanguageTo(LanguageEnglish); }

// The menu stores only its check rows by itself, so a choice such as the language is stored here,
// by SwitchLanguage. The switch comes first because the captions and the banner are then chosen
// for the new language. Both are refreshed even when storing failed, and the player is told of the
// failure last, over a window already up to date.
void MenuCommands::SwitchLanguageTo(int language)
{
    std::string reason;
    const bool stored = SwitchLanguage(language, &reason);
    window_.ApplyLanguage();
    window_.banners().ChooseBanner();
    if (!stored) TellNotStored(&window_, reason);
}

void MenuCommands::Abdecken1Click(bool on) { window_.windowCover().Show(on); }  // the menu stores its check
// Both colour entries use the same method; the argument says which of the cover's two colours is
// being chosen.
void MenuCommands::Farbe1Click(bool) { window_.windowCover().ChooseColour(window_.windowCover().CoverColour1); }
void MenuCommands::Farbe21Click(bool) { window_.windowCover().ChooseColour(window_.windowCover().CoverColour2); }
void MenuCommands::Farbentauschen1Click(bool) { window_.windowCover().SwapColours(); }

// The flag follows the check both ways, but the output is opened only on switching on, so a player
// who leaves sounds off does not open it from here. Switching off only clears the flag and closes
// nothing.
void MenuCommands::Soundsabspielen1Click(bool on)
{
    GameSound& sound = window_.gameSound();
    sound.soundOn = on;  // the menu stores its check
    if (on) sound.OpenAndReport(&window_);  // the first time sounds are wanted
}

// The order matters: the flag is set, the board picture is rebuilt with it, and only then is the
// play area painted. Painting before the rebuild would show the picture from before the change.
void MenuCommands::Symbole1Click(bool on)
{
    BoardPresenter& presenter = window_.presenter();
    presenter.setSymbols(on);  // the menu stores its check
    presenter.RebuildBoardImage();
    presenter.PaintBox1Paint();
}

void MenuCommands::Tipp1Click(bool) { window_.game().RequestHint(); }
void MenuCommands::Hilfe2Click(bool) { ShowHelp(&window_, QStringLiteral("hauptue")); }
void MenuCommands::ProduktkataloganzeigenPDF1Click(bool) { OpenCatalogue(&window_); }
void MenuCommands::Webseiteaufrufen1Click(bool) { OpenWebSite(&window_); }
void MenuCommands::Bestellassistent1Click(bool) { StartOrderAssistant(&window_); }
// The about window is a local, made anew for each call and destroyed on return, so ShowAbout must
// not return while the window is still in use. LinkAbout has to come before it, as afterwards
// there is nothing left to link.
void MenuCommands::ber1Click(bool)
{
    TformUeber about(&window_, window_.edition());
    LinkAbout(about);
    about.ShowAbout();
}

}  // namespace klunker
