#include "game/ui/TformMain.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include "game/ui/BoardGeometry.h"
#include "game/dialogs/HelpWindow.h"
#include "game/dialogs/KoboldDialog.h"
#include "game/dialogs/TformSplash.h"
#include "game/dialogs/Tformpremium.h"
#include "game/dialogs/TformsprachDialog.h"
#include "game/settings/GameTexts.h"
#include "game/settings/LangQString.h"
#include "game/settings/LanguageStart.h"
#include "game/settings/LanguageTable.h"
#include "game/dialogs/OutsideLaunches.h"
#include "game/sound/SoundModule.h"
#include "game/settings/Settings.h"
#include "platform/MessageBox.h"
#include "platform/ScreenPlace.h"
#include "widgets/DesignFont.h"

namespace klunker {

namespace platform = kobold::platform;

namespace {
constexpr QColor WindowColour(82, 82, 82);
constexpr QPoint PaintBoxPlace(32, 8);
constexpr int QuestionCaption = 42;

std::unique_ptr<SoundOutput> OrRealSound(std::unique_ptr<SoundOutput> output)
{
    return output ? std::move(output) : std::make_unique<ModuleSoundOutput>();
}

constexpr int LevelCompleteText = 33;

// The hardware scan codes of the keys the boss key waits for.
int ScanCodeOf(int key)
{
    switch (key) {
    case Qt::Key_Q: return 0x10;
    case Qt::Key_W: return 0x11;
    case Qt::Key_E: return 0x12;
    default: return 0;
    }
}

constexpr QPoint DesignedBannerPlace(55, 440);
constexpr int BannerTop = 440, BannerNoteTop = 504;
constexpr int PauseText = 57;

// The premium edition greets with its splash window, the standard edition
// with the notice of the premium edition. `gone` is called when the greeting
// has gone (while `context` lives: the splash may outlive the window's parts).
std::function<void(QWidget*)> StartDialogOf(const Edition& edition, QObject* context, std::function<void()> gone)
{
    if (edition.Look.FirstDialog == StartDialog::Splash)
        return [context, gone](QWidget* owner) {
            auto* splash = new TformSplash(owner);
            splash->setAttribute(Qt::WA_DeleteOnClose);
            QObject::connect(splash, &QObject::destroyed, context, gone);
            splash->ShowSplash();
        };
    return [gone](QWidget* owner) {
        {
            Tformpremium notice(owner);
            LinkNotice(notice);
            notice.ShowNotice();
        }
        gone();
    };
}

// A greeting given from outside (the tests') is gone when it returns.
std::function<void(QWidget*)> GreetingThen(std::function<void(QWidget*)> greeting, std::function<void()> gone)
{
    return [greeting = std::move(greeting), gone = std::move(gone)](QWidget* owner) {
        greeting(owner);
        gone();
    };
}

int AskWithDialog(QWidget* owner)
{
    TformsprachDialog dialog(owner);
    return dialog.AskLanguage();
}


// The window goes on: its timers fire and it paints while the time passes.
void WaitWithEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
}  // namespace

TformMain::TformMain(const Edition& edition, std::uint64_t seed, GameServices services)
    : edition_(edition),
      menu_(this, MenuRows()),
      client_(new QWidget(this)),
      renderer_(edition, pictures_),
      effectPainter_(edition),
      soundPlayer_(OrRealSound(std::move(services.soundOutput))),
      gameSound_(soundPlayer_, ProgramFolder().toStdString()),
      highscore_(this, services.highscoreFiles.value_or(HighscoreFiles::ForThisProgram(QString::fromLatin1(edition.ProgramName))),
                 {WaitWithEvents, [this](int number) { gameSound_.PlayGameSound(number); }, ShortDate}),
      relaxedHighscore_(this, highscore_.files().WithFile(QString::fromLatin1(RelaxedHighscoreFileName)),
                        {WaitWithEvents, [this](int number) { gameSound_.PlayGameSound(number); }, ShortDate,
                         [] { return GameTextOf(GameText::RelaxedHighscoreCaption); }}),
      statistics_(this, highscore_.files().WithFile(QString::fromLatin1(StatisticsFileName)).WritePath(), edition.ProgramName),
      askLanguage_(services.askLanguage ? std::move(services.askLanguage) : AskWithDialog),
      startDialog_(services.startDialog ? GreetingThen(std::move(services.startDialog), [this] { GreetingGone(); })
                                        : StartDialogOf(edition, &greetingWatch_, [this] { GreetingGone(); })),
      banners_(client_, {edition.Look.BannerLeft, BannerTop}, DesignedBannerPlace),
      displayBar_(client_, edition),
      game_(edition, GamePorts{*this, displayBar_, *this, *this}, seed),
      keyboard_(edition.BoardColumns, BoardRows)
{
    const EditionLook& look = edition.Look;
    setWindowTitle(QString::fromUtf8(look.Caption));
    menu_.MainMenu1->setGeometry(0, 0, look.ClientWidth, menuHeight());
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setGeometry(0, menuHeight(), look.ClientWidth, look.ClientHeight);
    // The window takes any size; the client area keeps its proportions in
    // it, on the window's own colour where it leaves room.
    setMinimumSize(ClientZoom::WindowSize(designClientSize(), menuHeight(), 0.4));
    resize(ClientZoom::WindowSize(designClientSize(), menuHeight(), 1.0));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, WindowColour);
    client_->setPalette(palette);
    client_->setAutoFillBackground(true);
    setPalette(palette);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);

    label901_ = MakeCaptionBar(client_, look.ClientHeight);
    label901_->setCaption(QStringLiteral(" Klunker"));

    paintBox1_ = new PaintBox(client_, QSize(look.PaintBoxWidth, look.PaintBoxHeight));
    paintBox1_->setObjectName(QStringLiteral("PaintBox1"));
    paintBox1_->move(PaintBoxPlace);
    connect(paintBox1_, &PaintBox::MouseDown, this, &TformMain::PaintBox1MouseDown);
    SetUpAccess();
    animator_ = std::make_unique<BoardAnimator>(*paintBox1_, renderer_, [this](int ms) { Wait(ms); });
    bannerNote_ = new QLabel(client_);
    bannerNote_->setObjectName(QStringLiteral("Label2"));
    bannerNote_->setGeometry(QRect(QPoint(look.BannerNoteLeft, BannerNoteTop), QSize()));  // sized with its text
    bannerNote_->setFont(kobold::widgets::DesignFont(11));
    kobold::platform::CentreOnScreen(this);
    SetUpTimers();
    ConnectMenu();
    menu_.notStored = [this](const std::string& reason) { TellNotStored(reason); };
    SetUpAids();
    // Told from the event loop, not in the middle of the step that asked for the sound.
    gameSound_.reportFailure = [this] { QTimer::singleShot(0, this, [this] { GameSound::Report(this); }); };
    connect(&bossWatch_, &kobold::platform::RawKeyWatch::KeyDown, this, [this](int code) { game_.BossKeyDown(code); });
    zoom_.Record(client_);
}

QSize TformMain::designClientSize() const { return QSize(edition_.Look.ClientWidth, edition_.Look.ClientHeight); }

int TformMain::menuHeight() const { return menu_.MainMenu1->sizeHint().height(); }

void TformMain::ShowAtZoom(qreal factor)
{
    askedZoom_ = factor;
    resize(ClientZoom::WindowSize(designClientSize(), menuHeight(), factor));
}

// The zoom the player left, as far as the screen's free area takes the
// window with its frame; then in the middle of the screen.
void TformMain::FitFirstWindow()
{
    constexpr QSize FrameAllowance(16, 48);  // the window manager's borders and caption
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QSize available = screen->availableGeometry().size() - FrameAllowance;
    ShowAtZoom(ClientZoom::InitialFactor(designClientSize(), menuHeight(), available, Read(ZoomSetting) / 100.0));
    kobold::platform::CentreOnScreen(this);
}

// The menu spans the window; the client area is as large as fits, in the middle.
void TformMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    menu_.MainMenu1->setGeometry(0, 0, width(), menuHeight());
    // The size asked for by its zoom keeps that zoom exactly (its pixels were rounded).
    const bool asked = size() == ClientZoom::WindowSize(designClientSize(), menuHeight(), askedZoom_);
    const qreal factor = asked ? askedZoom_ : ClientZoom::FittingFactor(designClientSize(), menuHeight(), size());
    const QSize shown = ClientZoom::WindowSize(designClientSize(), 0, factor);
    const int room = height() - menuHeight();
    client_->setGeometry((width() - shown.width()) / 2, menuHeight() + std::max(0, room - shown.height()) / 2, shown.width(),
                         shown.height());
    if (factor == zoom_.factor()) return;
    zoom_.Apply(factor);
    if (!shown_) return;
    ApplyLanguage();  // the texts fit themselves to their zoomed fonts
    RedrawPlayArea();
}

// The play area at a new zoom: its pictures are drawn again with the new
// number of pixels, the stones among them, so nothing is a stretched copy.
void TformMain::RedrawPlayArea()
{
    if (boardImage_.isNull()) return;
    pictures_.setScale(paintBox1_->pixelRatio());
    boardImage_ = paintBox1_->NewSurface();
    RebuildBoardImage();
    if (!pauseImage_.isNull()) PaintPauseText();
    PaintBox1Paint();
}

void TformMain::SetUpTimers()
{
    const struct {
        QTimer& timer;
        int interval;
        void (Game::*tick)();
    } timers[] = {
        {Timer1, AdvanceInterval, &Game::Timer1Timer},
        {sequenztimer, 30, &Game::sequenztimerTimer},
        {abkassiertimer, 300, &Game::abkassiertimerTimer},
        {goldblocktimer, 100, &Game::goldblocktimerTimer},
    };
    for (const auto& t : timers) {
        t.timer.setInterval(t.interval);
        t.timer.setTimerType(Qt::PreciseTimer);
        connect(&t.timer, &QTimer::timeout, this, [this, tick = t.tick] { (game_.*tick)(); });
    }
}

void TformMain::StopAllTimers()
{
    for (QTimer* timer : {&Timer1, &sequenztimer, &abkassiertimer, &goldblocktimer, &compitimer}) timer->stop();
}

TformMain::~TformMain() = default;

void TformMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FirstShow();
}

// The first showing, in the order the game was designed with: settings, the
// hall of fame, the start screen, the displays, the cover; then, once the
// window is on the screen, the language, the texts, the banner and the greeting.
void TformMain::FirstShow()
{
    // Menus and displays in one language until the player has chosen one.
    SetCurrentLanguage(ProvisionalLanguage());
    menu_.RestoreChecks();
    gameSound_.soundOn = menu_.Checked(SoundOnSetting);
    pictures_.setSymbols(menu_.Checked(SymbolsSetting));
    pictures_.setScale(paintBox1_->pixelRatio());
    highscore_.LoadHighscore();
    boardImage_ = paintBox1_->NewBoardSurface();
    game_.ShowStartScreen();  // draws the board's picture whole before anything shows it
    displayBar_.ShowTargetColumns(game_.vars().TargetColumns);
    displayBar_.ShowColumnCount(game_.vars().ColumnCount);
    RestoreCover();
    ApplyLanguage();
    for (QTimer* timer : {&Timer1, &sequenztimer, &abkassiertimer, &goldblocktimer}) timer->start();
    QTimer::singleShot(0, this, &TformMain::AfterFirstShow);
}

void TformMain::AfterFirstShow()
{
    std::string notStored;
    StartLanguage([this] { return askLanguage_(this); }, &notStored);
    ApplyLanguage();
    if (!notStored.empty()) TellNotStored(notStored);
    if (pauseText_.isEmpty()) pauseText_ = LangQString(PauseText);  // its picture is painted at the first pause
    ChooseBanner();
    startDialog_(this);
}

// The sound device is opened when the greeting has gone, as play can begin:
// the window and its greeting come without the sound libraries (a few
// megabytes), and a failure is still told before the first sound. A sound
// asked for sooner opens it itself. With sounds off it waits until they are wanted.
void TformMain::GreetingGone()
{
    if (gameSound_.soundOn) gameSound_.OpenAndReport(this);
}

// In the language of the start: it is not painted again on a switch. Made
// at the first pause, so a game never paused keeps no window-sized picture.
void TformMain::PaintPauseText()
{
    if (pauseText_.isEmpty()) pauseText_ = LangQString(PauseText);
    pauseImage_ = paintBox1_->NewSurface();
    QPainter p(&pauseImage_);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(100, 100 + p.fontMetrics().ascent(), pauseText_);
}

void TformMain::ComposeFrame()
{
    if (game_.Paused()) return;
    const std::vector<Effect>& effects = game_.effects().effects();
    if (effects.empty()) {
        paintBox1_->ShowOver(boardImage_, nullptr);
        return;
    }
    const QString levelComplete = LangQString(LevelCompleteText);
    paintBox1_->ShowOver(boardImage_, [&](QPainter& p) { return effectPainter_.DrawEffects(p, effects, levelComplete); });
}

void TformMain::PaintBox1Paint()
{
    if (game_.Paused() && pauseImage_.isNull()) PaintPauseText();
    if (game_.Paused()) paintBox1_->Show(pauseImage_);
    ComposeFrame();
}

void TformMain::PaintBox1MouseDown(int x, int y)
{
    const BoardHit hit = HitTest(edition_, x, y);
    game_.Click(hit.valid ? hit.column : 0, hit.valid ? hit.row : 0, x, y);
}

void TformMain::keyPressEvent(QKeyEvent* event)
{
    if (game_.BossMode()) {  // no watch of the whole display: the window itself waits for Q, W, E
        game_.BossKeyDown(ScanCodeOf(event->key()));
        return;
    }
    if (event->text().compare(QStringLiteral("w"), Qt::CaseInsensitive) == 0) {
        game_.ManualAdvanceKey();
        return;
    }
    if (KeyboardPlayKey(event->key())) return;
    QWidget::keyPressEvent(event);
}

void TformMain::Wait(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

void TformMain::RebuildBoardImage()
{
    renderer_.RebuildBoardImage(boardImage_, game_.board());
    ReportFocusStone();
}

void TformMain::ProcessPendingMessages() { QCoreApplication::processEvents(); }

bool TformMain::AskQuestion(int text)
{
    return platform::ShowMessage(this, LangQString(QuestionCaption), LangQString(text), platform::MessageIcon::Question,
                                 platform::MessageButtons::YesNo);
}

std::string TformMain::LangText(int n) { return std::string(klunker::LangText(n)); }

char TformMain::ThousandsSeparator() { return CurrentLanguage() == LanguageEnglish ? ',' : '.'; }

// The hidden "Vorschub aus" keeps the advance off while it carries its check mark.
void TformMain::StartTimer1()
{
    if (!advanceOff_) Timer1.start();
}
void TformMain::StopTimer1() { Timer1.stop(); }

void TformMain::ChooseBanner() { banners_.ChooseBanner(); }

// A relaxed game goes into its own table, never into the hall of fame's.
void TformMain::OfferHighscore(int points, int level)
{
    if (!game_.relaxed()) return highscore_.OfferHighscore(points, level);
    relaxedHighscore_.LoadOnce();
    relaxedHighscore_.OfferHighscore(points, level);
}

void TformMain::ClearLastEntry() { highscore_.LastEntryPoints = relaxedHighscore_.LastEntryPoints = 0; }

void TformMain::RecordGame(const GameResult& result) { statistics_.RecordGame(result); }

// Every close, however it came: the hall of fame and the cover settings are kept.
void TformMain::closeEvent(QCloseEvent* event)
{
    game_.Leave();  // a game under way counts as played
    highscore_.SaveHighscore();
    relaxedHighscore_.SaveHighscore();
    Store(ZoomSetting, static_cast<std::uint32_t>(qRound(zoom_.factor() * 100)));  // the next start's size
    StoreCover();
    delete cover_;
    cover_ = nullptr;
    QWidget::closeEvent(event);
    // The program ends with its main window, as users expect, even while the
    // help is still open beside it.
    HelpWindow::CloseIfOpen();
}

// Gone from the screen and the task bar while the whole display is watched
// for Q, W, E; without such a watch the window only minimises and keeps
// the keys itself.
void TformMain::HideForBoss()
{
    if (bossWatch_.Start())
        hide();
    else
        showMinimized();
}

void TformMain::RestoreFromBoss()
{
    bossWatch_.Stop();
    showNormal();
    raise();
    activateWindow();
}

}  // namespace klunker
