#include "game/ui/TformMain.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include "game/core/HintGroup.h"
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
#include "game/ui/NotStored.h"
#include "game/ui/ReplayPanel.h"
#include "platform/MessageBox.h"
#include "platform/ScreenPlace.h"
#include "platform/QtLanguage.h"
#include "widgets/DesignFont.h"
#include "widgets/THyperLink.h"

namespace klunker {

namespace platform = kobold::platform;

namespace {
constexpr QColor WindowColour(82, 82, 82);
constexpr QPoint PaintBoxPlace(32, 8);

std::unique_ptr<SoundOutput> OrRealSound(std::unique_ptr<SoundOutput> output)
{
    return output ? std::move(output) : std::make_unique<ModuleSoundOutput>();
}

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
// The language table's texts of the window beside the menu.
constexpr int OfText = 28, ScoreText = 30, NoteText = 66;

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

PaintBox* MakePlayArea(QWidget* client, const EditionLook& look)
{
    auto* paintBox = new PaintBox(client, QSize(look.PaintBoxWidth, look.PaintBoxHeight));
    paintBox->setObjectName(QStringLiteral("PaintBox1"));
    paintBox->move(PaintBoxPlace);
    return paintBox;
}
}  // namespace

TformMain::TformMain(const Edition& edition, std::uint64_t seed, GameServices services)
    : edition_(edition),
      menu_(this, MenuCommands::MenuRows()),
      commands_(*this),
      client_(new QWidget(this)),
      paintBox1_(MakePlayArea(client_, edition.Look)),
      soundPlayer_(OrRealSound(std::move(services.soundOutput))),
      gameSound_(soundPlayer_, ProgramFolder().toStdString()),
      halls_(this, edition,
             services.highscoreFiles.value_or(HighscoreFiles::ForThisProgram(QString::fromLatin1(edition.ProgramName))),
             gameSound_),
      askLanguage_(services.askLanguage ? std::move(services.askLanguage) : AskWithDialog),
      startDialog_(services.startDialog ? GreetingThen(std::move(services.startDialog), [this] { GreetingGone(); })
                                        : StartDialogOf(edition, &greetingWatch_, [this] { GreetingGone(); })),
      banners_(client_, {edition.Look.BannerLeft, BannerTop}, DesignedBannerPlace),
      displayBar_(client_, edition),
      presenter_(edition, *paintBox1_, displayBar_, gameSound_, std::move(services.frameClock)),
      game_(edition, GamePorts{*this, timers_, halls_}, seed),
      keyboardPlay_(edition, *paintBox1_, game_, [this](int x, int y) { PaintBox1MouseDown(x, y); }),
      cover_(this, menu_)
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
    menu_.TakeStandardColours();

    label901_ = MakeCaptionBar(client_, look.ClientHeight);
    label901_->setCaption(QStringLiteral(" Klunker"));

    paintBox1_->raise();  // made before the caption bar, drawn over it as before
    connect(paintBox1_, &PaintBox::MouseDown, this, &TformMain::PaintBox1MouseDown);
    presenter_.boardRebuilt = [this] { keyboardPlay_.ReportFocusStone(); };
    presenter_.announce = [this](const QString& text) { keyboardPlay_.Announce(text.toStdString()); };
    // What came in while the push was shown (clicks, a key w, ticks, paints), once.
    presenter_.takePendingInput = [] { QCoreApplication::processEvents(); };
    bannerNote_ = new QLabel(client_);
    bannerNote_->setObjectName(QStringLiteral("Label2"));
    bannerNote_->setGeometry(QRect(QPoint(look.BannerNoteLeft, BannerNoteTop), QSize()));  // sized with its text
    bannerNote_->setFont(kobold::widgets::DesignFont(11));
    kobold::platform::CentreOnScreen(this);
    timers_.Connect(game_);
    timers_.WatchModalWindows(*this);
    commands_.Connect(menu_);
    menu_.notStored = [this](const std::string& reason) { TellNotStored(this, reason); };
    panel1_ = MakeReplayPanel(client_, game_);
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
    presenter_.Redraw();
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
    presenter_.setSymbols(menu_.Checked(SymbolsSetting));
    halls_.highscore().LoadHighscore();
    presenter_.Start();
    game_.ShowStartScreen();  // draws the board's picture whole before anything shows it
    displayBar_.ShowTargetColumns(game_.vars().TargetColumns);
    displayBar_.ShowColumnCount(game_.vars().ColumnCount);
    cover_.Restore();
    ApplyLanguage();
    timers_.StartAll();
    QTimer::singleShot(0, this, &TformMain::AfterFirstShow);
}

void TformMain::AfterFirstShow()
{
    std::string notStored;
    StartLanguage([this] { return askLanguage_(this); }, &notStored);
    ApplyLanguage();
    if (!notStored.empty()) TellNotStored(this, notStored);
    presenter_.KeepPauseText(LangQString(PauseText));  // its picture is painted at the first pause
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
    if (keyboardPlay_.Key(event->key())) return;
    QWidget::keyPressEvent(event);
}

void TformMain::ChooseBanner() { banners_.ChooseBanner(); }

void TformMain::Play(const StepList& steps) { presenter_.Play(steps); }

void TformMain::SetCaption(const std::string& text) { setWindowTitle(QString::fromStdString(text)); }

void TformMain::ShowReplayPanel() { panel1_->setVisible(true); }

// The search runs on a worker; its result comes back through the event loop,
// and not at all once the window is gone.
void TformMain::RunSearch(std::function<MoveChoice()> search, SearchDone done)
{
    auto* watcher = new QFutureWatcher<MoveChoice>(this);
    connect(watcher, &QFutureWatcher<MoveChoice>::finished, this, [watcher, done = std::move(done)] {
        const MoveChoice choice = watcher->result();
        done(choice, ComputerClickX(choice.column), ComputerClickY(choice.row));
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(std::move(search)));
}

// Every caption in the current language; the level label keeps its level.
void TformMain::ApplyLanguage()
{
    menu_.ApplyLanguage();
    // What is said outside the numbered table, and Qt's own dialogs (the colour chooser, Yes and No).
    kobold::widgets::THyperLink::SetNoBrowserTexts(GameTextOf(GameText::NoBrowserCaption), GameTextOf(GameText::NoBrowserText));
    kobold::platform::UseQtTranslations(CurrentLanguage() == LanguageEnglish ? kobold::platform::QtLanguage::English
                                                                             : kobold::platform::QtLanguage::German);
    // The banner note ends inside the window in either language.
    bannerNote_->setText(LangQString(NoteText));
    bannerNote_->setFont(kobold::widgets::FittingFont(ZoomedFont(kobold::widgets::DesignFont(11), zoom_.factor()),
                                                      bannerNote_->text(), client_->width() - bannerNote_->x() - 4));
    bannerNote_->adjustSize();
    presenter_.ApplyLanguage();
    displayBar_.ApplyTexts(LangQString(OfText), LangQString(ScoreText));
    menu_.Choose(LanguageSetting, static_cast<std::uint32_t>(CurrentLanguage()));
}

// Every close, however it came: the hall of fame and the cover settings are kept.
void TformMain::closeEvent(QCloseEvent* event)
{
    if (!game_.MayClose()) {  // a running game is never lost by accident
        event->ignore();
        return;
    }
    game_.Leave();  // a game under way counts as played
    halls_.SaveAll();
    Store(ZoomSetting, static_cast<std::uint32_t>(qRound(zoom_.factor() * 100)));  // the next start's size
    cover_.Store();
    cover_.Close();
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
