// The main window's menu handlers, its language and its background cover.
#include <QColorDialog>

#include "game/services/LangQString.h"
#include "game/services/LanguageStart.h"
#include "game/services/LanguageTable.h"
#include "game/services/OutsideLaunches.h"
#include "game/services/Settings.h"
#include "game/services/TformUeber.h"
#include "game/ui/TformMain.h"
#include "widgets/DesignFont.h"
#include "game/services/GameTexts.h"

namespace klunker {

namespace {
constexpr int LevelText = 27, DeathMatchText = 39;
}  // namespace

void TformMain::ConnectMenu()
{
    ConnectGameMenu();
    ConnectOtherMenus();
}

void TformMain::ConnectGameMenu()
{
    const auto on = [this](const char* item, auto handler) {
        connect(menu_.Item(item), &QAction::triggered, this, handler);
    };
    on("NeuesSpiel1", [this] { game_.StartGame(false); });
    on("NeuesSpielDeathMatch1", [this] { game_.StartGame(true); });
    on("Pause1", [this] { game_.TogglePause(); });
    on("Spielabbrechen1", [this] { game_.Abort(); });
    on("BossTaste1", [this] { game_.BossKey(); });
    on("Beenden1", [this] { Beenden1Click(); });
    // The advance runs only while its hidden item carries no check mark.
    on("Vorschubaus1", [this](bool off) { off ? Timer1.stop() : Timer1.start(); });
    menu_.Item("BossTaste1")->setShortcut(Qt::Key_Escape);
    menu_.Item("Beenden1")->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
}

void TformMain::ConnectOtherMenus()
{
    const auto on = [this](const char* item, auto handler) {
        connect(menu_.Item(item), &QAction::triggered, this, handler);
    };
    on("Highscore1", [this] { highscore_.ShowHighscore(); });
    on("Deutsch1", [this] { SwitchLanguageTo(LanguageGerman); });
    on("English1", [this] { SwitchLanguageTo(LanguageEnglish); });
    on("Abdecken1", [this](bool checked) {
        Abdecken1Click(checked);
        StoreCover();
    });
    on("Farbe1", [this] { ChooseCoverColour(CoverColour1); });
    on("Farbe21", [this] { ChooseCoverColour(CoverColour2); });
    on("Farbentauschen1", [this] {
        std::swap(CoverColour1, CoverColour2);
        ShowCover();
        StoreCover();
    });
    on("Soundsabspielen1", [this](bool checked) {
        gameSound_.soundOn = checked;
        StoreSoundSwitch(checked);
    });
    on("Hilfe2", [this] { ShowHelp(this, QStringLiteral("hauptue")); });
    on("ProduktkataloganzeigenPDF1", [this] { OpenCatalogue(this); });
    on("Webseiteaufrufen1", [this] { OpenWebSite(this); });
    on("Bestellassistent1", [this] { StartOrderAssistant(this); });
    on("ber1", [this] { TformUeber(this, edition_).ShowAbout(); });
}

// "Beenden" asks while a game runs; the close box does not.
void TformMain::Beenden1Click()
{
    if (game_.ConfirmExit()) close();
}

// Every caption from the language table; the level label keeps its level.
void TformMain::ApplyLanguage()
{
    for (const LanguageCaption& caption : ApplyLanguageTexts()) {
        const QString name = QString::fromLatin1(caption.control);
        const QString text = LangQString(caption.text);
        if (auto* item = findChild<QAction*>(name)) item->setText(text);
        if (auto* menu = findChild<QMenu*>(name)) menu->setTitle(text);
        if (auto* label = client_->findChild<QLabel*>(name)) {
            label->setText(text);
            label->adjustSize();
        }
    }
    // The banner note ends inside the window in either language.
    bannerNote_->setFont(kobold::widgets::FittingFont(kobold::widgets::DesignFont(11), bannerNote_->text(),
                                                      client_->width() - bannerNote_->x() - 4));
    bannerNote_->adjustSize();
    const GameVariables& v = game_.vars();
    ShowLevelLabel(v.DeathMatch ? LangText(DeathMatchText) : LangText(LevelText) + " " + std::to_string(v.CurrentLevel));
    displayBar_.ApplyTexts(LangQString(28), LangQString(30));
    menu_.Item("Symbole1")->setText(GameTextOf(GameText::StoneSymbols));
    menu_.Item(CurrentLanguage() == LanguageEnglish ? "English1" : "Deutsch1")->setChecked(true);
}

void TformMain::SwitchLanguageTo(int language)
{
    SwitchLanguage(language);
    ApplyLanguage();
    ChooseBanner();
}

void TformMain::RestoreCover()
{
    CoverColour1 = FromColourValue(ColourSetting(ReadSetting("higrufarbe1"), DefaultCoverColour1));
    CoverColour2 = FromColourValue(ColourSetting(ReadSetting("higrufarbe2"), DefaultCoverColour2));
    const bool on = CoverSetting(ReadSetting("higruabdeck"));
    menu_.Item("Abdecken1")->setChecked(on);
    if (on) Abdecken1Click(true);
}

void TformMain::Abdecken1Click(bool on)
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
    WriteSetting("higruabdeck", menu_.Item("Abdecken1")->isChecked() ? "1" : "0");
    WriteSetting("higrufarbe1", std::to_string(ToColourValue(CoverColour1)));
    WriteSetting("higrufarbe2", std::to_string(ToColourValue(CoverColour2)));
}

}  // namespace klunker
