/*
 * Paints a vertical colour gradient in a frameless window as large as the primary screen, and
 * converts between QColor and packed colour values. The window takes no focus or input and asks to
 * stay at the bottom. SetColours repaints at once through paintEvent, which hands the work to
 * PaintCover.
 */
#include "game/ui/CoverForm.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace klunker {

CoverForm::CoverForm(QWidget* owner, QColor colour1, QColor colour2)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                         Qt::WindowStaysOnBottomHint),
      colour1_(colour1),
      colour2_(colour2)
{
    setObjectName(QStringLiteral("CoverForm"));
    // PaintCover fills the whole area, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setEnabled(false);  // it takes no input
    if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
}

void CoverForm::SetColours(QColor colour1, QColor colour2)
{
    colour1_ = colour1;
    colour2_ = colour2;
    repaint();
}

void CoverForm::PaintCover(QPainter& p, QSize size, QColor c1, QColor c2)
{
    const int w = size.width(), h = size.height();
    for (int i = 0; i < 256; ++i) {
        // The last band stops just short of the second colour: from 0 to 255, band 255 gives 254.
        const auto channel = [i](int a, int b) { return static_cast<int>(std::trunc(a + (b - a) * i / 256.0)); };
        const QColor band(channel(c1.red(), c2.red()), channel(c1.green(), c2.green()), channel(c1.blue(), c2.blue()));
        const int top = static_cast<int>(std::trunc(h * i / 256.0));
        // A band ends where the next begins, so no gaps appear. At height 100, band 0 is empty and
        // band 2 is one pixel high.
        const int bottom = static_cast<int>(std::trunc(h * (i + 1) / 256.0));
        p.fillRect(QRect(0, top, w, bottom - top), band);
    }
}

void CoverForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintCover(p, size(), colour1_, colour2_);
}

QColor FromColourValue(std::uint32_t value)
{
    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF), static_cast<int>((value >> 16) & 0xFF));
}

std::uint32_t ToColourValue(const QColor& colour)
{
    return static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8) |
           (static_cast<std::uint32_t>(colour.blue()) << 16);
}

}  // namespace klunker
