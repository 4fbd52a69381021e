// The main window's menu handlers, its language and its background cover.
#include <QColorDialog>
#include <QLineEdit>
#include <QGuiApplication>
#include <QClipboard>
#include <QInputDialog>

#include "game/dialogs/TformUeber.h"
#include "game/settings/GameTexts.h"
#include "game/settings/LangQString.h"
#include "game/settings/LanguageStart.h"
#include "game/settings/LanguageTable.h"
#include "game/dialogs/OutsideLaunches.h"
#include "game/settings/Settings.h"
#include "game/ui/TformMain.h"
#include "platform/MessageBox.h"
#include "platform/QtLanguage.h"
#include "widgets/THyperLink.h"
#include "widgets/DesignFont.h"

namespace klunker {

namespace {
// The language table's texts of the window beside the menu.
constexpr int OfText = 28, ScoreText = 30, NoteText = 66;
}  // namespace


std::span<const MenuRow> TformMain::MenuRows()
{
    using R = MenuRow;
    using T = TformMain;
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

void TformMain::ConnectMenu()
{
    for (const MenuRow& row : menu_.rows())
        if (row.click)
            connect(menu_.Item(row.name), &QAction::triggered, this,
                    [this, click = row.click](bool checked) { (this->*click)(checked); });
}

void TformMain::NeuesSpiel1Click(bool) { game_.StartGame(false); }
void TformMain::NeuesSpielDeathMatch1Click(bool) { game_.StartGame(true); }

// The caption of the number's question and notices: "Frage" / "Question".
constexpr int NumberCaption = 42;

// A game by its number: the same number is the same board and the same columns.
void TformMain::NummeriertesSpiel1Click(bool)
{
    bool given = false;
    const QString text = QInputDialog::getText(this, LangQString(NumberCaption), GameTextOf(GameText::NumberPrompt),
                                               QLineEdit::Normal, QString::number(game_.gameNumber()), &given);
    if (!given) return;
    bool number = false;
    const std::uint64_t value = text.trimmed().toULongLong(&number);
    if (!number) {
        platform::ShowMessage(this, LangQString(NumberCaption), GameTextOf(GameText::NumberInvalid), platform::MessageIcon::Warning);
        return;
    }
    game_.StartGame(false, value);
}

// The number of the game under way, shown and put on the clipboard to share.
void TformMain::Spielnummer1Click(bool)
{
    const QString number = QString::number(game_.gameNumber());
    QGuiApplication::clipboard()->setText(number);
    platform::ShowMessage(this, LangQString(NumberCaption), GameTextOf(GameText::NumberCopied).arg(number), platform::MessageIcon::Information);
}
// The day's game: the same number for everybody on this date. The player
// learns first whether it still counts today, and yesterday's score.
void TformMain::SpielDesTages1Click(bool)
{
    platform::ShowMessage(this, GameTextOf(GameText::DailyCaption), statistics_.DailyIntro(), platform::MessageIcon::Information);
    game_.StartGame(GameOptions{.number = statistics_.TodayNumber(), .dailyDate = statistics_.TodayKey()});
}

// Levels at the player's own pace: a column comes only with w.
void TformMain::EntspanntesSpiel1Click(bool) { game_.StartGame(GameOptions{.relaxed = true}); }

void TformMain::Pause1Click(bool) { game_.TogglePause(); }
void TformMain::Spielabbrechen1Click(bool) { game_.Abort(); }
void TformMain::Replay1Click(bool) { game_.StartReplay(); }
// The advance runs only while its hidden item carries no check mark.
void TformMain::Vorschubaus1Click(bool off)
{
    advanceOff_ = off;
    off ? Timer1.stop() : Timer1.start();
}
// The computer player runs only while its hidden item carries no check mark.
void TformMain::Compitimeraus1Click(bool off) { off ? compitimer.stop() : compitimer.start(); }
void TformMain::BossTaste1Click(bool) { game_.BossKey(); }
// "Beenden" asks while a game runs; the close box does not.
void TformMain::Beenden1Click(bool)
{
    if (game_.ConfirmExit()) close();
}
void TformMain::Highscore1Click(bool) { highscore_.ShowHighscore(); }
void TformMain::HighscoreEntspannt1Click(bool)
{
    relaxedHighscore_.LoadOnce();
    relaxedHighscore_.ShowHighscore();
}
void TformMain::Statistik1Click(bool) { statistics_.ShowStatistics(); }
void TformMain::Deutsch1Click(bool) { SwitchLanguageTo(LanguageGerman); }
void TformMain::English1Click(bool) { SwitchLanguageTo(LanguageEnglish); }
void TformMain::Abdecken1Click(bool on)
{
    ShowCoverForm(on);  // the menu stores its check
}
void TformMain::Farbe1Click(bool) { ChooseCoverColour(CoverColour1); }
void TformMain::Farbe21Click(bool) { ChooseCoverColour(CoverColour2); }
void TformMain::Farbentauschen1Click(bool)
{
    std::swap(CoverColour1, CoverColour2);
    ShowCover();
    StoreCover();
}
void TformMain::Soundsabspielen1Click(bool on)
{
    gameSound_.soundOn = on;  // the menu stores its check
    if (on) gameSound_.OpenAndReport(this);  // the first time sounds are wanted
}
void TformMain::Hilfe2Click(bool) { ShowHelp(this, QStringLiteral("hauptue")); }
void TformMain::ProduktkataloganzeigenPDF1Click(bool) { OpenCatalogue(this); }
void TformMain::Webseiteaufrufen1Click(bool) { OpenWebSite(this); }
void TformMain::Bestellassistent1Click(bool) { StartOrderAssistant(this); }
void TformMain::ber1Click(bool)
{
    TformUeber about(this, edition_);
    LinkAbout(about);
    about.ShowAbout();
}

// Every caption in the current language; the level label keeps its level.
void TformMain::ApplyLanguage()
{
    menu_.ApplyLanguage();
    // What is said outside the numbered table, and Qt's own dialogs (the colour chooser, Yes and No).
    kobold::widgets::THyperLink::SetNoBrowserTexts(GameTextOf(GameText::NoBrowserCaption), GameTextOf(GameText::NoBrowserText));
    kobold::platform::UseQtTranslations(CurrentLanguage() == LanguageEnglish ? kobold::platform::QtLanguage::English
                                                                             : kobold::platform::QtLanguage::German);
    // The banner note ends inside the window in either language.
    bannerNote_->setText(LangQString(NoteText));
    bannerNote_->setFont(kobold::widgets::FittingFont(ZoomedFont(kobold::widgets::DesignFont(11), zoom_.factor()), bannerNote_->text(),
                                                      client_->width() - bannerNote_->x() - 4));
    bannerNote_->adjustSize();
    game_.ShowLevel();
    displayBar_.ApplyTexts(LangQString(OfText), LangQString(ScoreText));
    menu_.Choose(LanguageSetting, static_cast<std::uint32_t>(CurrentLanguage()));
}

void TformMain::SwitchLanguageTo(int language)
{
    std::string reason;
    const bool stored = SwitchLanguage(language, &reason);
    ApplyLanguage();
    ChooseBanner();
    if (!stored) TellNotStored(reason);
}

void TformMain::RestoreCover()
{
    CoverColour1 = FromColourValue(Read(CoverColour1Setting));
    CoverColour2 = FromColourValue(Read(CoverColour2Setting));
    if (menu_.Checked(CoverOnSetting)) ShowCoverForm(true);
}

void TformMain::ShowCoverForm(bool on)
{
    delete cover_;
    cover_ = nullptr;
    if (!on) return;
    cover_ = new CoverForm(this, CoverColour1, CoverColour2);
    cover_->show();
    raise();
    activateWindow();
}

void TformMain::ChooseCoverColour(QColor& colour)
{
    const QColor chosen = QColorDialog::getColor(colour, this);
    if (!chosen.isValid()) return;
    colour = chosen;
    ShowCover();
    StoreCover();
}

void TformMain::ShowCover()
{
    if (cover_) cover_->SetColours(CoverColour1, CoverColour2);
}

// At every change and at every close: a crash does not lose what the player chose.
void TformMain::StoreCover()
{
    // One message for the three: they share the store.
    StoreSetting(CoverOnSetting, menu_.Checked(CoverOnSetting)) &&
        StoreSetting(CoverColour1Setting, ToColourValue(CoverColour1)) &&
        StoreSetting(CoverColour2Setting, ToColourValue(CoverColour2));
}

bool TformMain::StoreSetting(const Setting& setting, std::uint32_t value)
{
    std::string reason;
    if (Store(setting, value, &reason)) return true;
    TellNotStored(reason);
    return false;
}

}  // namespace klunker
