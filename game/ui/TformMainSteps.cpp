// The steps the game hands its window, shown in order. Every frame reaches
// the play area at once (PaintBox repaints synchronously) and the waits
// block, so an animation runs inside the handler that started it and no
// input or timer is taken in the middle of one.
#include "game/ui/TformMain.h"

namespace klunker {

struct TformMain::StepPlayer {
    TformMain& form;

    void operator()(const step::Frame&) const { form.ComposeFrame(); }
    void operator()(const step::Stage& stage) const
    {
        form.ComposeFrame();
        Picture(stage.board);
        form.PaintBox1Paint();
    }
    void operator()(const step::Wait& wait) const { form.Wait(wait.ms); }
    void operator()(const step::Settled& settled) const
    {
        Picture(settled.board);
        form.PaintBox1Paint();
        form.ComposeFrame();
    }
    void operator()(const step::Rebuild& rebuild) const { Picture(rebuild.board); }
    void operator()(const step::Paint&) const { form.PaintBox1Paint(); }
    void operator()(const step::PushSlide& slide) const { form.animator_->PushSlide(form.boardImage_, slide.firstEmpty); }
    void operator()(const step::PushDropIn& dropIn) const
    {
        QImage newBoard = form.paintBox1_->NewBoardSurface();
        form.renderer_.RebuildBoardImage(newBoard, dropIn.board);
        form.animator_->PushDropIn(newBoard);
        form.boardImage_ = newBoard;
    }
    void operator()(const step::Fall& fall) const
    {
        form.animator_->Fall(form.boardImage_, fall.column, fall.row, fall.colour);
    }
    void operator()(const step::Bounce& bounce) const { form.animator_->Bounce(bounce.board, bounce.column, bounce.row); }
    void operator()(const step::LabelGroup& label) const
    {
        form.effectPainter_.LabelGroup(form.boardImage_, label.cells, label.size, form.pictures_.symbols());
    }
    void operator()(const step::Sound& sound) const { form.gameSound_.PlayGameSound(sound.number); }

    void Picture(const BoardGrid& board) const { form.renderer_.RebuildBoardImage(form.boardImage_, board); }
};

void TformMain::Play(const StepList& steps)
{
    const StepPlayer player{*this};
    for (const BoardStep& shown : steps) std::visit(player, shown);
}

}  // namespace klunker
