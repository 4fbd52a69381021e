#include "game/ui/TformMain.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include "game/services/LanguageStart.h"
#include "game/services/LanguageTable.h"
#include "game/services/QtSoundOutput.h"
#include "game/services/Settings.h"
#include "game/services/TformsprachDialog.h"
#include "game/ui/BoardGeometry.h"
#include "platform/MessageBox.h"

namespace klunker {

namespace platform = kobold::platform;

namespace {
constexpr QColor WindowColour(82, 82, 82);
constexpr QPoint PaintBoxPlace(32, 8);
constexpr int QuestionCaption = 42;

std::unique_ptr<SoundOutput> OrQtSound(std::unique_ptr<SoundOutput> output)
{
    return output ? std::move(output) : std::make_unique<QtSoundOutput>();
}

int AskWithDialog(QWidget* owner)
{
    TformsprachDialog dialog(owner);
    return dialog.AskLanguage();
}

QString Text(int number) { return QString::fromUtf8(LangText(number)); }
}  // namespace

TformMain::TformMain(const Edition& edition, std::uint64_t seed, GameServices services)
    : edition_(edition),
      game_(edition, *this, seed),
      renderer_(edition, pictures_),
      soundPlayer_(OrQtSound(std::move(services.soundOutput))),
      gameSound_(soundPlayer_, QCoreApplication::applicationDirPath().toStdString()),
      askLanguage_(services.askLanguage ? std::move(services.askLanguage) : AskWithDialog)
{
    const EditionLook& look = edition.Look;
    setWindowTitle(QString::fromUtf8(look.Caption));
    setFixedSize(look.ClientWidth, look.ClientHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, WindowColour);
    setPalette(palette);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);

    paintBox1_ = new PaintBox(this, QSize(look.PaintBoxWidth, look.PaintBoxHeight));
    paintBox1_->setObjectName(QStringLiteral("PaintBox1"));
    paintBox1_->move(PaintBoxPlace);
    connect(paintBox1_, &PaintBox::MouseDown, this, &TformMain::PaintBox1MouseDown);
    animator_ = std::make_unique<BoardAnimator>(*paintBox1_, renderer_, [this](int ms) { Wait(ms); });
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    gameSound_.OpenAndReport(this);
}

TformMain::~TformMain() = default;

void TformMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FirstShow();
}

// Settings first, then the start screen, then the language of the first
// start, asked once the window is on the screen behind the question.
void TformMain::FirstShow()
{
    gameSound_.soundOn = SoundSetting(ReadSetting("sound"));
    boardImage_ = QImage(paintBox1_->size(), QImage::Format_RGB32);
    pauseImage_ = QImage(paintBox1_->size(), QImage::Format_RGB32);
    pauseImage_.fill(Qt::black);
    game_.ShowStartScreen();
    QTimer::singleShot(0, this, [this] { StartLanguage([this] { return askLanguage_(this); }); });
}

void TformMain::DrawEffects(QImage& /*frame*/, bool /*advanceAges*/)
{
    // The on-board effects are drawn here over the board picture.
}

void TformMain::ComposeFrame(bool advanceAges)
{
    if (game_.Paused()) return;
    QImage frame = boardImage_;  // shares the pixels until an effect draws
    DrawEffects(frame, advanceAges);
    paintBox1_->Show(frame);
}

void TformMain::PaintBox1Paint()
{
    if (game_.Paused()) paintBox1_->Show(pauseImage_);
    ComposeFrame(false);
}

void TformMain::PaintBox1MouseDown(int x, int y)
{
    const BoardHit hit = HitTest(edition_, x, y);
    game_.PaintBox1MouseDown(hit.valid ? hit.column : 0, hit.valid ? hit.row : 0);
}

void TformMain::keyPressEvent(QKeyEvent* event)
{
    if (event->text().compare(QStringLiteral("w"), Qt::CaseInsensitive) == 0) {
        game_.Advance();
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

void TformMain::RebuildBoardImage() { renderer_.RebuildBoardImage(boardImage_, game_.board()); }

void TformMain::PushSlideAnimation(int firstEmpty) { animator_->PushSlide(boardImage_, firstEmpty); }

void TformMain::PushDropInAnimation()
{
    QImage newBoard(boardImage_.size(), QImage::Format_RGB32);
    renderer_.RebuildBoardImage(newBoard, game_.board());
    animator_->PushDropIn(newBoard);
    boardImage_ = newBoard;
}

void TformMain::FallAnimation(int column, int row, int colour) { animator_->Fall(boardImage_, column, row, colour); }

void TformMain::BounceAnimation(int column, int row) { animator_->Bounce(game_.board(), column, row); }

void TformMain::StoneLanded(int /*column*/, int /*row*/)
{
    // The landing frame joins the on-board effects.
}

void TformMain::PlayGameSound(int number) { gameSound_.PlayGameSound(number); }

void TformMain::ColumnGenerated(const std::array<int, BoardRows>& /*stones*/)
{
    // The replay recording keeps every generated column.
}

void TformMain::ProcessPendingMessages() { QCoreApplication::processEvents(); }

bool TformMain::AskQuestion(int text)
{
    return platform::ShowMessage(this, Text(QuestionCaption), Text(text), platform::MessageIcon::Question,
                                 platform::MessageButtons::YesNo);
}

// The display bar joins the window with the complete main window; until then
// the numbers have nowhere to show.
void TformMain::ShowScore(int /*score*/) {}
void TformMain::ShowColumnCount(int /*columns*/) {}
void TformMain::ShowTargetColumns(int /*columns*/) {}
void TformMain::ShowLevelLabel(const std::string& /*text*/) {}

}  // namespace klunker
