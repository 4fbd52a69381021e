#pragma once

#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "game/core/Game.h"
#include "game/core/GameHost.h"
#include "game/core/KeyboardCursor.h"
#include "game/dialogs/Banners.h"
#include "game/halloffame/Highscore.h"
#include "game/statistics/Statistics.h"
#include "game/settings/Settings.h"
#include "game/sound/TKoDirectSound.h"
#include "game/ui/BoardAnimator.h"
#include "game/ui/ClientZoom.h"
#include "game/ui/BoardRenderer.h"
#include "game/ui/CoverForm.h"
#include "game/ui/DisplayBar.h"
#include "game/ui/EffectPainter.h"
#include "game/ui/GameServices.h"
#include "game/ui/MainMenu.h"
#include "game/ui/PaintBox.h"
#include "game/ui/StonePictures.h"
#include "game/ui/TformDebug.h"
#include "platform/RawKeyWatch.h"
#include "widgets/TLabel90.h"

namespace klunker {

// The game's main window. It holds the widgets, the timers, the pictures and
// the play area, forwards clicks, keys and ticks to the game, shows the steps
// the game hands it (pictures, animations with their waits, sounds) and asks
// the questions; its display bar shows the game's numbers.
class TformMain : public QWidget, public GameView, public GameTimers, public GameQuestions {
    Q_OBJECT
public:
    TformMain(const Edition& edition, std::uint64_t seed, GameServices services = {});
    ~TformMain() override;

    Game& game() { return game_; }
    Board& board() { return game_.board(); }
    const QImage& BoardImage() const { return boardImage_; }
    const QImage& PauseImage() const { return pauseImage_; }
    PaintBox* PaintBox1() const { return paintBox1_; }
    const BoardRenderer& renderer() const { return renderer_; }
    GameSound& gameSound() { return gameSound_; }
    Highscore& highscore() { return highscore_; }
    Highscore& relaxedHighscore() { return relaxedHighscore_; }
    Statistics& statistics() { return statistics_; }
    Banners& banners() { return banners_; }
    bool Paused() const { return game_.Paused(); }
    void SetPaused(bool paused) { game_.SetPaused(paused); }

    // The timers of the window, named as the game knows them.
    QTimer Timer1;
    QTimer sequenztimer;
    QTimer abkassiertimer;
    QTimer goldblocktimer;
    QTimer compitimer;  // off until its hidden menu item switches it on
    void StopAllTimers();

    MainMenu& menu() { return menu_; }
    QWidget* client() const { return client_; }
    // The designed client area is shown at the window's size by one factor
    // (letterboxed); the window's size for a factor, and the factor now.
    void ShowAtZoom(qreal factor);
    // The program's first window: the remembered zoom, as far as the screen takes it.
    void FitFirstWindow();
    qreal zoom() const { return zoom_.factor(); }
    QSize designClientSize() const;
    int menuHeight() const;
    CoverForm* cover() const { return cover_; }
    QColor CoverColour1, CoverColour2;

    // The texts of every caption in the current language.
    void ApplyLanguage();

    void PaintBox1MouseDown(int x, int y);

    // The play area: the board's picture from the board as it is, the effects
    // over the picture (nothing while paused), the picture or the pause
    // picture with the effects. Drawing never changes the game.
    void RebuildBoardImage();
    void ComposeFrame();
    void PaintBox1Paint();
    // Blocks for ms milliseconds after what was drawn has reached the screen:
    // an animation runs inside the handler that started it, as it always did.
    virtual void Wait(int ms);

    // GameView
    void Play(const StepList& steps) override;
    void ProcessPendingMessages() override;
    std::string LangText(int n) override;
    char ThousandsSeparator() override;
    void Announce(const std::string& text) override;
    void TellHint(bool found, int column, int row, int size, int points) override;
    void ChooseBanner() override;
    void SetCaption(const std::string& text) override;
    void RunSearch(std::function<MoveChoice()> search, std::function<void(const MoveChoice&)> done) override;
    void ShowReplayPanel() override;
    void HideForBoss() override;
    void RestoreFromBoss() override;
    // GameTimers
    void StartTimer1() override;
    void StopTimer1() override;
    void StartCompiTimer() override;
    void StopCompiTimer() override;
    // GameQuestions
    bool AskQuestion(int text) override;
    void OfferHighscore(int points, int level) override;
    void ClearLastEntry() override;
    void RecordGame(const GameResult& result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FirstShow();
    void AfterFirstShow();
    void GreetingGone();
    void RestoreCover();
    void PaintPauseText();
    void RedrawPlayArea();
    void SetUpTimers();
    // The menu, a row per entry, and its handlers (TformMainMenu.cpp).
    static std::span<const MenuRow> MenuRows();
    void ConnectMenu();
    void NeuesSpiel1Click(bool);
    void NeuesSpielDeathMatch1Click(bool);
    void NummeriertesSpiel1Click(bool);
    void Spielnummer1Click(bool);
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
    void SpielDesTages1Click(bool);
    void EntspanntesSpiel1Click(bool);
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

    void SwitchLanguageTo(int language);
    void ShowCoverForm(bool on);
    void ChooseCoverColour(QColor& colour);
    void ShowCover();
    void StoreCover();
    bool StoreSetting(const Setting& setting, std::uint32_t value);
    void TellNotStored(const std::string& reason);
    void SetUpAids();
    // The developers' log window, made when first wanted.
    TformDebug& formDebug();
    void ReportFieldError(const QString& text);
    // Play without sight of colour or mouse (TformMainAccess.cpp).
    void SetUpAccess();
    bool KeyboardPlayKey(int key);
    void ShowKeyboardCell();
    void ReportFocusStone();
    // One step of the game's list (TformMainSteps.cpp).
    struct StepPlayer;

    const Edition& edition_;
    MainMenu menu_;
    QWidget* client_;
    StonePictures pictures_;
    BoardRenderer renderer_;
    EffectPainter effectPainter_;
    PaintBox* paintBox1_ = nullptr;
    QWidget* panel1_ = nullptr;  // the replay controls
    std::unique_ptr<BoardAnimator> animator_;
    TKoDirectSound soundPlayer_;
    GameSound gameSound_;
    Highscore highscore_;
    Highscore relaxedHighscore_;  // the relaxed games' own table, in a file of its own
    Statistics statistics_;
    std::function<int(QWidget*)> askLanguage_;
    int focusStone_ = -1;  // the stone under the keyboard's cell when it was last told
    ClientZoom zoom_;
    qreal askedZoom_ = 1.0;  // the zoom the window's size was last set for
    QObject greetingWatch_;  // what the splash's end reaches, gone with the window's parts
    std::function<void(QWidget*)> startDialog_;
    Banners banners_;
    DisplayBar displayBar_;
    Game game_;  // after the display bar, one of its ports
    kobold::widgets::TLabel90* label901_ = nullptr;
    QLabel* bannerNote_ = nullptr;
    CoverForm* cover_ = nullptr;
    std::unique_ptr<TformDebug> formDebug_;  // made when first wanted: none of the first frame
    kobold::platform::RawKeyWatch bossWatch_;
    KeyboardCursor keyboard_;
    QImage boardImage_;
    QImage pauseImage_;
    QString pauseText_;  // the pause picture's text, in the language of the start
    bool shown_ = false;
    bool advanceOff_ = false;  // the hidden "Vorschub aus" carries its check
};

}  // namespace klunker
