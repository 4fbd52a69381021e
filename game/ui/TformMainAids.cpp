// The main window's hidden aids: the computer player, the replay controls
// and the field file. Their menu items and panel stay invisible; they serve
// checking and profiling the game from outside.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPushButton>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include "game/core/FieldFile.h"
#include "game/settings/GameTexts.h"
#include "game/settings/LangQString.h"
#include "game/ui/TformMain.h"
#include "platform/MessageBox.h"
#include "platform/SaveWhole.h"

namespace klunker {

namespace {
namespace platform = kobold::platform;
constexpr int ErrorCaption = 2;
constexpr QPoint ReplayPanelPlace{328, 200};

QString FieldFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/klunker/feld.txt");
}
}  // namespace

TformDebug& TformMain::formDebug()
{
    if (!formDebug_) formDebug_ = std::make_unique<TformDebug>();
    return *formDebug_;
}

void TformMain::SetUpAids()
{
    compitimer.setInterval(30);
    connect(&compitimer, &QTimer::timeout, this, [this] { game_.compitimerTimer(); });

    panel1_ = new QWidget(client_);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->move(ReplayPanelPlace);
    const auto button = [this](const char* name, const char* caption, int left) {
        auto* b = new QPushButton(QString::fromLatin1(caption), panel1_);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, 4, 60, 25);
        return b;
    };
    connect(button("Button1", "Anfang", 4), &QPushButton::clicked, this, [this] { game_.StartReplay(); });
    button("Button2", "<", 68);  // no action
    connect(button("Button3", ">", 132), &QPushButton::pressed, this, [this] { game_.ReplayStep(); });
    panel1_->resize(196, 33);
    panel1_->setVisible(false);
}

void TformMain::SetCaption(const std::string& text) { setWindowTitle(QString::fromStdString(text)); }
void TformMain::StartCompiTimer() { compitimer.start(); }
void TformMain::StopCompiTimer() { compitimer.stop(); }
void TformMain::ShowReplayPanel() { panel1_->setVisible(true); }

// The search runs on a worker; its result comes back through the event loop,
// and not at all once the window is gone.
void TformMain::RunSearch(std::function<MoveChoice()> search, std::function<void(const MoveChoice&)> done)
{
    auto* watcher = new QFutureWatcher<MoveChoice>(this);
    connect(watcher, &QFutureWatcher<MoveChoice>::finished, this, [watcher, done = std::move(done)] {
        done(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(std::move(search)));
}

void TformMain::ReportFieldError(const QString& text)
{
    platform::ShowMessage(this, LangQString(ErrorCaption), text, platform::MessageIcon::Error);
}

// The choice stays in effect for this run; the player learns it is not kept.
void TformMain::TellNotStored(const std::string& reason)
{
    platform::ShowMessage(this, LangQString(ErrorCaption),
                          GameTextOf(GameText::SettingNotSaved) + QLatin1Char('\n') + QString::fromStdString(reason),
                          platform::MessageIcon::Error);
}

void TformMain::Feldspeichern1Click(bool)
{
    const QString path = FieldFilePath();
    QDir().mkpath(QFileInfo(path).path());
    // A failed save leaves the old file whole.
    if (const auto failed = platform::SaveWhole(path, QByteArray::fromStdString(game_.FieldText())))
        ReportFieldError(QStringLiteral("Cannot write %1: %2").arg(path, *failed));
}

void TformMain::Feldladen1Click(bool)
{
    const QString path = FieldFilePath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportFieldError(QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
        return;
    }
    const FieldLoad load = game_.LoadField(file.read(FieldFileLimit).toStdString());
    if (!load.complete) ReportFieldError(QString::fromStdString(load.error));
}

}  // namespace klunker
