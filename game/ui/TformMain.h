#pragma once

#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "game/core/Game.h"
#include "game/core/GameHost.h"
#include "game/dialogs/Banners.h"
#include "game/sound/TKoDirectSound.h"
#include "game/ui/BoardPresenter.h"
#include "game/ui/ClientZoom.h"
#include "game/ui/DisplayBar.h"
#include "game/ui/GameServices.h"
#include "game/ui/HallOfFamePort.h"
#include "game/ui/KeyboardPlay.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MenuCommands.h"
#include "game/ui/PaintBox.h"
#include "game/ui/WindowCover.h"
#include "game/ui/WindowTimers.h"
#include "platform/RawKeyWatch.h"
#include "widgets/TLabel90.h"

namespace klunker {

// The game's main window, the root of its parts: it lays out the menu, the
// play area, the display bar and the banners, keeps the zoom, forwards
// clicks and keys to the game and closes. What the game shows goes to the
// board presenter, its timers are the timer set, its questions and tables
// the hall-of-fame port, its menu the menu commands.
class TformMain : public QWidget, public GameView {
    Q_OBJECT
public:
    TformMain(const Edition& edition, std::uint64_t seed, GameServices services = {});
    ~TformMain() override;

    const Edition& edition() const { return edition_; }
    Game& game() { return game_; }
    Board& board() { return game_.board(); }
    PaintBox* PaintBox1() const { return paintBox1_; }
    BoardPresenter& presenter() { return presenter_; }
    WindowTimers& timers() { return timers_; }
    HallOfFamePort& halls() { return halls_; }
    GameSound& gameSound() { return gameSound_; }
    Banners& banners() { return banners_; }
    WindowCover& windowCover() { return cover_; }
    MainMenu& menu() { return menu_; }
    QWidget* client() const { return client_; }

    // The designed client area is shown at the window's size by one factor
    // (letterboxed); the window's size for a factor, and the factor now.
    void ShowAtZoom(qreal factor);
    // The program's first window: the remembered zoom, as far as the screen takes it.
    void FitFirstWindow();
    qreal zoom() const { return zoom_.factor(); }

    // The texts of every caption in the current language.
    void ApplyLanguage();

    // GameView
    void Play(const StepList& steps) override;
    void ChooseBanner() override;
    void SetCaption(const std::string& text) override;
    void RunSearch(std::function<MoveChoice()> search, SearchDone done) override;
    void ShowReplayPanel() override;
    void HideForBoss() override;
    void RestoreFromBoss() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FirstShow();
    void AfterFirstShow();
    void GreetingGone();
    void PaintBox1MouseDown(int x, int y);
    QSize designClientSize() const;
    int menuHeight() const;

    const Edition& edition_;
    MainMenu menu_;
    MenuCommands commands_;
    QWidget* client_;
    PaintBox* paintBox1_;
    TKoDirectSound soundPlayer_;
    GameSound gameSound_;
    HallOfFamePort halls_;
    std::function<int(QWidget*)> askLanguage_;
    QObject greetingWatch_;  // what the splash's end reaches, gone with the window's parts
    std::function<void(QWidget*)> startDialog_;
    Banners banners_;
    DisplayBar displayBar_;
    WindowTimers timers_;
    BoardPresenter presenter_;
    Game game_;  // after the presenter, the timers and the halls: its ports
    KeyboardPlay keyboardPlay_;
    WindowCover cover_;
    ClientZoom zoom_;
    qreal askedZoom_ = 1.0;  // the zoom the window's size was last set for
    kobold::widgets::TLabel90* label901_ = nullptr;
    QLabel* bannerNote_ = nullptr;
    QWidget* panel1_ = nullptr;  // the replay controls
    kobold::platform::RawKeyWatch bossWatch_;
    bool shown_ = false;
};

}  // namespace klunker
