/*
 * Works out where a window's top-left corner goes and moves it there. Centring runs through the
 * same clamp as a wanted place.
 */
#include "platform/ScreenPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kobold::platform {

QPoint CentredPlace(QSize size, const QRect& available)
{
    // A width of 200 in an area of 0..1919 gives 959 - 99 = 860.
    const QPoint centred = available.center() - QRect(QPoint(0, 0), size).center();
    return PlaceOnScreen(centred, available);
}

QPoint PlaceOnScreen(QPoint wanted, const QRect& available)
{
    // std::clamp needs its low bound not above its high one; an empty area's right lies left of
    // its left.
    return {std::clamp(wanted.x(), available.left(), std::max(available.left(), available.right())),
            std::clamp(wanted.y(), available.top(), std::max(available.top(), available.bottom()))};
}

void CentreOnScreen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(CentredPlace(window->size(), screen->availableGeometry()));
}

void MoveOnScreen(QWidget* window, QPoint wanted)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    window->move(screen ? PlaceOnScreen(wanted, screen->availableGeometry()) : wanted);
}

}  // namespace kobold::platform
