#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "game/core/BoardStep.h"
#include "game/sound/TKoDirectSound.h"
#include "game/ui/BoardAnimator.h"
#include "game/ui/BoardRenderer.h"
#include "game/ui/DisplayBar.h"
#include "game/ui/EffectPainter.h"
#include "game/ui/FrameClock.h"
#include "game/ui/PaintBox.h"
#include "game/ui/StonePictures.h"

namespace klunker {

// The window's side of the game's steps: it plays the step lists the game
// hands over (pictures, animations with their waits, sounds, the display
// bar's numbers, what a screen reader is told) and keeps what they left: the
// board shown, the effects, the pause, the board's and the pause's pictures
// and the labels. It never asks the game: a frame is composed from the last
// picture and the effects the steps carried.
class BoardPresenter {
public:
    BoardPresenter(const Edition& edition, PaintBox& paintBox, DisplayBar& displays, GameSound& sound, FrameClock clock);

    // Shows the steps in order, with their waits; returns when they are shown.
    void Play(const StepList& steps);
    // The board's first picture, drawn whole before anything shows it.
    void Start();
    // The board's picture again from the board shown last, or from `board`.
    void RebuildBoardImage();
    void RebuildBoardImage(const BoardGrid& board);
    // The effects over the picture; nothing while paused.
    void ComposeFrame();
    // The picture, or the pause picture, with the effects.
    void PaintBox1Paint();
    // The pictures drawn again for the play area's zoom, with as many pixels.
    void Redraw();
    // The labels and the messages on the board in the language of now.
    void ApplyLanguage();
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
    // A message for a screen reader.
    std::function<void(const QString& text)> announce;
    // Lets the input that came in meanwhile run.
    std::function<void()> takePendingInput;

private:
    struct StepPlayer;
    void Picture(const BoardGrid& board);
    void PaintPauseText();
    void ShowLevel();
    void ShowBestPick();
    void ShowFreeColumns();

    PaintBox& paintBox_;
    DisplayBar& displays_;
    GameSound& sound_;
    FrameClock clock_;
    StonePictures pictures_;
    BoardRenderer renderer_;
    EffectPainter effectPainter_;
    BoardAnimator animator_;
    BoardGrid shown_;
    std::vector<Effect> effects_;
    bool paused_ = false;
    std::optional<step::LevelLabel> level_;
    std::optional<step::BestPick> bestPick_;
    std::optional<step::FreeColumns> freeColumns_;
    QImage boardImage_;
    QImage pauseImage_;
    QString pauseText_;
};

}  // namespace klunker
