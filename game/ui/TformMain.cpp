#include "game/ui/TformMain.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QThread>

#include "game/ui/BoardGeometry.h"

namespace klunker {

namespace {
constexpr QColor WindowColour(82, 82, 82);
const QString Caption = QStringLiteral("Klunker 1.22");
const QString PremiumCaptionSuffix = QStringLiteral("    ||| Premium Edition |||");

// Client area as designed, and the premium edition's widened one (its window
// of 1024 x 479 less the frame, caption and menu of the original platform).
constexpr QSize StandardClient(562, 518);
constexpr QSize PremiumClient(1018, 431);
constexpr QPoint PaintBoxPlace(32, 8);
constexpr QSize StandardPaintBox(537, 361);
constexpr int CaptionBarWidth = 25;  // the vertical caption bar left of the play area
constexpr int PaintBoxRightMargin = 14;

QSize PaintBoxSize(const Edition& e)
{
    if (!e.Premium) return StandardPaintBox;
    return {PremiumClient.width() - CaptionBarWidth - PaintBoxRightMargin, StandardPaintBox.height()};
}
}  // namespace

TformMain::TformMain(const Edition& edition, std::uint64_t seed)
    : edition_(edition),
      seed_(seed),
      random_(seed),
      board_(edition, random_, *this),
      renderer_(edition, pictures_)
{
    setWindowTitle(edition.Premium ? Caption + PremiumCaptionSuffix : Caption);
    setFixedSize(edition.Premium ? PremiumClient : StandardClient);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, WindowColour);
    setPalette(palette);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);

    paintBox1_ = new PaintBox(this, PaintBoxSize(edition));
    paintBox1_->setObjectName(QStringLiteral("PaintBox1"));
    paintBox1_->move(PaintBoxPlace);
    connect(paintBox1_, &PaintBox::MouseDown, this, &TformMain::PaintBox1MouseDown);
    animator_ = std::make_unique<BoardAnimator>(*paintBox1_, renderer_, [this](int ms) { Wait(ms); });
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TformMain::~TformMain() = default;

void TformMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FirstShow();
}

// The start screen: a board full of random columns.
void TformMain::FirstShow()
{
    random_.Seed(seed_);
    boardImage_ = QImage(paintBox1_->size(), QImage::Format_RGB32);
    board_.ClearBoard();
    for (int c = 1; c <= edition_.BoardColumns; ++c) board_.GenerateColumn(c);
    RebuildBoardImage();
    pauseImage_ = QImage(paintBox1_->size(), QImage::Format_RGB32);
    pauseImage_.fill(Qt::black);
    pushBusy_ = false;
    PaintBox1Paint();
}

void TformMain::SetPaused(bool paused)
{
    paused_ = paused;
    PaintBox1Paint();
}

void TformMain::DrawEffects(QImage& /*frame*/, bool /*advanceAges*/)
{
    // The on-board effects are drawn here over the board picture.
}

void TformMain::ComposeFrame(bool advanceAges)
{
    if (paused_) return;
    QImage frame = boardImage_;  // shares the pixels until an effect draws
    DrawEffects(frame, advanceAges);
    paintBox1_->Show(frame);
}

void TformMain::PaintBox1Paint()
{
    if (paused_) paintBox1_->Show(pauseImage_);
    ComposeFrame(false);
}

void TformMain::PaintBox1MouseDown(int x, int y)
{
    if (paused_ || pushBusy_) return;
    const BoardHit hit = HitTest(edition_, x, y);
    if (!hit.valid || board_.Stone(hit.column, hit.row) == StoneEmpty) return;
    if (board_.CountGroup(hit.column, hit.row) >= 2) board_.RemoveGroup(hit.column, hit.row);
}

// A new column comes in from the left, then perhaps a stone drops.
void TformMain::Advance()
{
    if (paused_) return;
    pushBusy_ = true;
    board_.PushColumn();
    RebuildBoardImage();
    QCoreApplication::processEvents();
    pushBusy_ = false;
    board_.RandomDrop();
    PaintBox1Paint();
}

void TformMain::keyPressEvent(QKeyEvent* event)
{
    if (event->text().compare(QStringLiteral("w"), Qt::CaseInsensitive) == 0) {
        Advance();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TformMain::ShowBoard()
{
    ComposeFrame(false);
    RebuildBoardImage();
    PaintBox1Paint();
}

void TformMain::Wait(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

void TformMain::BoardSettled()
{
    RebuildBoardImage();
    PaintBox1Paint();
    ComposeFrame(false);
}

void TformMain::RebuildBoardImage() { renderer_.RebuildBoardImage(boardImage_, board_); }

void TformMain::PushSlideAnimation(int firstEmpty) { animator_->PushSlide(boardImage_, firstEmpty); }

void TformMain::PushDropInAnimation()
{
    QImage newBoard(boardImage_.size(), QImage::Format_RGB32);
    renderer_.RebuildBoardImage(newBoard, board_);
    animator_->PushDropIn(newBoard);
    boardImage_ = newBoard;
}

void TformMain::FallAnimation(int column, int row, int colour) { animator_->Fall(boardImage_, column, row, colour); }

void TformMain::BounceAnimation(int column, int row) { animator_->Bounce(board_, column, row); }

void TformMain::StoneLanded(int /*column*/, int /*row*/)
{
    // The landing frame joins the on-board effects.
}

void TformMain::PlayGameSound(int /*number*/)
{
    // Sound output joins the game with the sound player.
}

void TformMain::ColumnGenerated(const std::array<int, BoardRows>& /*stones*/)
{
    // The replay recording keeps every generated column.
}

}  // namespace klunker
