// The steps the game hands its window, shown in order. Every frame reaches
// the play area at once (PaintBox repaints synchronously) and the waits
// block, so an animation runs inside the handler that started it and no
// input or timer is taken in the middle of one.
#include "game/ui/BoardPresenter.h"

#include <QPainter>

#include "game/settings/LangQString.h"
#include "game/ui/MessageWords.h"

namespace klunker {

namespace {
// These three numbers go to LangQString, which gives the text in the language in use.
constexpr int PauseMessage = 57;
constexpr int LevelWord = 27;
constexpr int DeathMatchName = 39;
}  // namespace

// The renderer refers to pictures_, the animator to renderer_, and the animator's wait captures
// this, so the presenter must stay at one address for its whole life. An empty clock is replaced
// by SleepingClock().
BoardPresenter::BoardPresenter(const Edition& edition, PaintBox& paintBox, DisplayBar& displays, GameSound& sound,
                               FrameClock clock)
    : paintBox_(paintBox),
      displays_(displays),
      sound_(sound),
      clock_(clock ? std::move(clock) : SleepingClock()),
      renderer_(edition, pictures_),
      effectPainter_(edition),
      animator_(paintBox, renderer_, [this](int ms) { clock_(ms); }),
      shown_(edition)
{
}

// std::visit needs an overload for each kind of step, so a new kind has to be handled here too.
struct BoardPresenter::StepPlayer {
    BoardPresenter& shown;

    void operator()(const step::Frame&) const { shown.ComposeFrame(); }
    // Only stored: the new effects show with the next step that composes a frame.
    void operator()(const step::Effects& effects) const { shown.effects_ = effects.effects; }
    void operator()(const step::Pause& pause) const { shown.paused_ = pause.paused; }
    void operator()(const step::Stage& stage) const
    {
        // One last frame shows the effects over the old picture before the new board replaces it.
        shown.ComposeFrame();
        shown.Picture(stage.board);
        shown.PaintBox1Paint();
    }
    void operator()(const step::Wait& wait) const { shown.clock_(wait.ms); }
    void operator()(const step::Settled& settled) const
    {
        // Unlike Stage, the picture is replaced before the first frame, so the old board does not
        // appear again.
        shown.Picture(settled.board);
        shown.PaintBox1Paint();
        shown.ComposeFrame();
    }
    void operator()(const step::Rebuild& rebuild) const { shown.Picture(rebuild.board); }
    void operator()(const step::Paint&) const { shown.PaintBox1Paint(); }
    void operator()(const step::PushSlide& slide) const { shown.animator_.PushSlide(shown.boardImage_, slide.firstEmpty); }
    void operator()(const step::PushDropIn& dropIn) const
    {
        // The new board is drawn on its own surface, so boardImage_ keeps the old picture until
        // the drop is over. shown_ must change along with it, or a later RebuildBoardImage() would
        // bring back the board from before the push.
        QImage newBoard = shown.paintBox_.NewBoardSurface();
        shown.renderer_.RebuildBoardImage(newBoard, dropIn.board);
        shown.animator_.PushDropIn(newBoard);
        shown.boardImage_ = newBoard;
        shown.shown_ = dropIn.board;
    }
    void operator()(const step::Fall& fall) const
    {
        // The animation leaves boardImage_ and shown_ as they are; a later step that carries a
        // board puts the landed stone into both.
        shown.animator_.Fall(shown.boardImage_, fall.column, fall.row, fall.colour);
    }
    void operator()(const step::Bounce& bounce) const { shown.animator_.Bounce(bounce.board, bounce.column, bounce.row); }
    void operator()(const step::LabelGroup& label) const
    {
        shown.effectPainter_.LabelGroup(shown.boardImage_, label.cells, label.size, shown.pictures_.symbols());
    }
    void operator()(const step::Sound& sound) const { shown.sound_.PlayGameSound(sound.number); }
    void operator()(const step::Score& score) const { shown.displays_.ShowScore(score.score); }
    void operator()(const step::ColumnCount& count) const { shown.displays_.ShowColumnCount(count.columns); }
    void operator()(const step::TargetColumns& target) const { shown.displays_.ShowTargetColumns(target.columns); }
    void operator()(const step::LevelLabel& level) const
    {
        // Kept so that ApplyLanguage can word the label again without a new step.
        shown.level_ = level;
        shown.ShowLevel();
    }
    void operator()(const step::BestPick& best) const
    {
        shown.bestPick_ = best;
        shown.ShowBestPick();
    }
    void operator()(const step::FreeColumns& free) const
    {
        shown.freeColumns_ = free;
        shown.ShowFreeColumns();
    }
    void operator()(const step::Announce& said) const
    {
        // With nobody listening, the words are not even put together.
        if (!shown.announce) return;
        QStringList parts;
        for (const GameMessage& part : said.parts) parts << WordsOf(part);
        shown.announce(parts.join(QLatin1Char(' ')));
    }
    void operator()(const step::PendingInput&) const
    {
        if (shown.takePendingInput) shown.takePendingInput();
    }
};

void BoardPresenter::Play(const StepList& steps)
{
    // Each handler returns only after its own frames and waits, so the list's order is the order
    // on the screen. A PendingInput step is the place in a list where takePendingInput may run
    // other handlers before the next step.
    const StepPlayer player{*this};
    for (const BoardStep& step : steps) std::visit(player, step);
}

void BoardPresenter::Start()
{
    // The scale comes first, so stones drawn later match the pixels of the surface. Until this
    // call boardImage_ is null, which Redraw and ApplyLanguage test for.
    pictures_.setScale(paintBox_.pixelRatio());
    boardImage_ = paintBox_.NewBoardSurface();
}

// Changes the stored board and its picture together but shows nothing; a ComposeFrame or
// PaintBox1Paint must follow.
void BoardPresenter::Picture(const BoardGrid& board)
{
    shown_ = board;
    renderer_.RebuildBoardImage(boardImage_, board);
}

void BoardPresenter::RebuildBoardImage() { RebuildBoardImage(shown_); }

void BoardPresenter::RebuildBoardImage(const BoardGrid& board)
{
    Picture(board);
    // Told here and not in Picture, so the steps being played do not set it off.
    if (boardRebuilt) boardRebuilt();
}

void BoardPresenter::ComposeFrame()
{
    // Leaves the pause picture standing when steps ask for frames during a pause.
    if (paused_) return;
    if (effects_.empty()) {
        paintBox_.ShowOver(boardImage_, nullptr);
        return;
    }
    // WordsOf is handed over for each frame, so a message on the board follows a change of
    // language at the next frame.
    paintBox_.ShowOver(boardImage_, [&](QPainter& p) { return effectPainter_.DrawEffects(p, effects_, WordsOf); });
}

void BoardPresenter::PaintBox1Paint()
{
    // While paused the pause picture is shown and ComposeFrame returns at once; otherwise only
    // ComposeFrame shows something.
    if (paused_ && pauseImage_.isNull()) PaintPauseText();
    if (paused_) paintBox_.Show(pauseImage_);
    ComposeFrame();
}

void BoardPresenter::ApplyLanguage()
{
    // Each of the three does nothing until its first step has come, so the language may change
    // before any game has started.
    ShowLevel();
    ShowBestPick();
    ShowFreeColumns();
    if (!boardImage_.isNull()) ComposeFrame();  // the messages on the board
}

void BoardPresenter::ShowLevel()
{
    if (!level_) return;
    displays_.ShowLevel(level_->deathMatch ? LangQString(DeathMatchName)
                                           : LangQString(LevelWord) + QLatin1Char(' ') + QString::number(level_->level));
}

// A single gold stone is no pick: a click on it takes nothing.
void BoardPresenter::ShowBestPick()
{
    if (!bestPick_) return;
    // Size 1 clears the display, while size 2 shows the size and its points.
    constexpr int SmallestPick = 2;
    displays_.ShowBestPick(bestPick_->size < SmallestPick
                               ? QString()
                               : WordsOf(GameMessage{BestPickText, {double(bestPick_->size), double(bestPick_->points)}}));
}

void BoardPresenter::ShowFreeColumns()
{
    if (freeColumns_)
        displays_.ShowFreeColumns(WordsOf(GameMessage{FreeColumnsText, {double(freeColumns_->count)}}), freeColumns_->colour);
}

// The play area at a new zoom: its pictures are drawn again with the new
// number of pixels, the stones among them, so nothing is a stretched copy.
void BoardPresenter::Redraw()
{
    // Before Start there is no picture to replace.
    if (boardImage_.isNull()) return;
    pictures_.setScale(paintBox_.pixelRatio());
    boardImage_ = paintBox_.NewSurface();
    // The new surface holds no stones yet, so they are drawn from shown_ before anything is
    // painted.
    RebuildBoardImage();
    if (!pauseImage_.isNull()) PaintPauseText();
    PaintBox1Paint();
}

void BoardPresenter::KeepPauseText(const QString& text)
{
    // The first text stays: later calls change nothing, nor does a call after PaintPauseText has
    // chosen a text itself.
    if (pauseText_.isEmpty()) pauseText_ = text;
}

// The board's picture is not drawn again here; it keeps its stones until the next rebuild.
void BoardPresenter::setSymbols(bool on) { pictures_.setSymbols(on); }

// Made at the first pause, so a game never paused keeps no window-sized picture.
void BoardPresenter::PaintPauseText()
{
    if (pauseText_.isEmpty()) pauseText_ = LangQString(PauseMessage);
    pauseImage_ = paintBox_.NewSurface();
    QPainter p(&pauseImage_);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // drawText takes the baseline, so adding the ascent puts the top of the text at 100.
    p.drawText(100, 100 + p.fontMetrics().ascent(), pauseText_);
}

}  // namespace klunker
