#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "game/core/Board.h"
#include "game/core/BoardHost.h"
#include "game/core/GameRandom.h"
#include "game/ui/BoardAnimator.h"
#include "game/ui/BoardRenderer.h"
#include "game/ui/PaintBox.h"
#include "game/ui/StonePictures.h"

namespace klunker {

// The game's main window. It owns the board, its pictures and the play area,
// and carries out the redraws and animations the board operations ask for.
class TformMain : public QWidget, public BoardHost {
    Q_OBJECT
public:
    TformMain(const Edition& edition, std::uint64_t seed);
    ~TformMain() override;

    Board& board() { return board_; }
    const QImage& BoardImage() const { return boardImage_; }
    const QImage& PauseImage() const { return pauseImage_; }
    PaintBox* PaintBox1() const { return paintBox1_; }
    const BoardRenderer& renderer() const { return renderer_; }
    bool Paused() const { return paused_; }
    void SetPaused(bool paused);

    void ComposeFrame(bool advanceAges);
    void PaintBox1Paint();
    void PaintBox1MouseDown(int x, int y);
    void Advance();

    // BoardHost
    void ShowBoard() override;
    void Wait(int ms) override;
    void BoardSettled() override;
    void RebuildBoardImage() override;
    void PushSlideAnimation(int firstEmpty) override;
    void PushDropInAnimation() override;
    void FallAnimation(int column, int row, int colour) override;
    void BounceAnimation(int column, int row) override;
    void StoneLanded(int column, int row) override;
    void PlayGameSound(int number) override;
    void ColumnGenerated(const std::array<int, BoardRows>& stones) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FirstShow();
    void DrawEffects(QImage& frame, bool advanceAges);

    const Edition& edition_;
    std::uint64_t seed_;
    GameRandom random_;
    Board board_;
    StonePictures pictures_;
    BoardRenderer renderer_;
    PaintBox* paintBox1_ = nullptr;
    std::unique_ptr<BoardAnimator> animator_;
    QImage boardImage_;
    QImage pauseImage_;
    bool shown_ = false;
    bool paused_ = false;
    bool pushBusy_ = false;
};

}  // namespace klunker
