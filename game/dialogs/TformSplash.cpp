/*
 * Shows a picture in a white frame and closes it by timer. The constructor sizes the window from
 * the picture and prepares the timer; ShowSplash places the window, shows it and starts the
 * countdown, returning at once. Closing therefore needs a running event loop.
 */
#include "game/dialogs/TformSplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "assets/Assets.h"
#include "platform/ScreenPlace.h"

namespace klunker {

namespace {
constexpr int Frame = 3;
constexpr int ShownMs = 3000;
}  // namespace

TformSplash::TformSplash(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen)
{
    InitAssets();
    setObjectName(QStringLiteral("formSplash"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    const QPixmap picture(QStringLiteral(":/dialogs/splash.png"));
    image1->setPixmap(picture);
    image1->setGeometry(Frame, Frame, picture.width(), picture.height());
    // The frame counts on both sides: a picture of 300 x 200 gives a window of 306 x 206.
    setFixedSize(picture.width() + 2 * Frame, picture.height() + 2 * Frame);
    closetimer.setInterval(ShownMs);
    closetimer.setSingleShot(true);
    connect(&closetimer, &QTimer::timeout, this, &QWidget::close);
}

void TformSplash::ShowSplash()
{
    kobold::platform::CentreOnScreen(this);
    show();
    // Starting a timer that still runs restarts it, so a repeated call gives the full time again.
    closetimer.start();
}

}  // namespace klunker
