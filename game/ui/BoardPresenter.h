#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "game/core/BoardStep.h"
#include "game/core/Game.h"
#include "game/sound/TKoDirectSound.h"
#include "game/ui/BoardAnimator.h"
#include "game/ui/BoardRenderer.h"
#include "game/ui/EffectPainter.h"
#include "game/ui/FrameClock.h"
#include "game/ui/PaintBox.h"
#include "game/ui/StonePictures.h"

namespace klunker {

// The play area's side of the game: it plays the step lists the game hands
// the window (pictures, animations with their waits, sounds), keeps the
// board's and the pause's pictures and composes a frame from the picture
// and the effects over it. Drawing never changes the game.
class BoardPresenter {
public:
    BoardPresenter(const Edition& edition, PaintBox& paintBox, const Game& game, GameSound& sound, FrameClock clock);

    // Shows the steps in order, with their waits; returns when they are shown.
    void Play(const StepList& steps);
    // The board's first picture, drawn whole before anything shows it.
    void Start();
    // The board's picture from the board as it is.
    void RebuildBoardImage();
    // The effects over the picture; nothing while paused.
    void ComposeFrame();
    // The picture, or the pause picture, with the effects.
    void PaintBox1Paint();
    // The pictures drawn again for the play area's zoom, with as many pixels.
    void Redraw();
    // The pause picture's text, in the language of the start: it is not
    // painted again on a switch.
    void KeepPauseText(const QString& text);
    void setSymbols(bool on);
    bool symbols() const { return pictures_.symbols(); }

    const QImage& BoardImage() const { return boardImage_; }
    const QImage& PauseImage() const { return pauseImage_; }
    const BoardRenderer& renderer() const { return renderer_; }
    // Told when the board's picture was drawn from the board again.
    std::function<void()> boardRebuilt;

private:
    struct StepPlayer;
    void Picture(const BoardGrid& board);
    void PaintPauseText();

    PaintBox& paintBox_;
    const Game& game_;
    GameSound& sound_;
    FrameClock clock_;
    StonePictures pictures_;
    BoardRenderer renderer_;
    EffectPainter effectPainter_;
    BoardAnimator animator_;
    QImage boardImage_;
    QImage pauseImage_;
    QString pauseText_;
};

}  // namespace klunker
