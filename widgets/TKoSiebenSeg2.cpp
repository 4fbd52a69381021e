/*
 * Draws an integer as a row of glyphs cut from a picture strip. Changes to the strip, the number
 * of positions, the overlap or the zoom go through Recompute, which derives the design size,
 * resizes the widget and repaints at once; a new value only repaints. Painting goes through
 * Render, which builds the whole picture from the current fields, so nothing drawn is kept between
 * paints.
 */
#include "widgets/TKoSiebenSeg2.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <string>

#include "widgets/WidgetAccessibility.h"
#include "widgets/WidgetMath.h"

namespace kobold::widgets {

namespace {
constexpr int Glyphs = 11;
constexpr QColor Background(0, 0, 160);
constexpr char BlankMark = ' ';
}  // namespace

TKoSiebenSeg2::TKoSiebenSeg2(QWidget* parent) : QWidget(parent)
{
    InstallWidgetAccessibility();
    resize(designSize_);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TKoSiebenSeg2::setZiffernBitmap(const QImage& strip)
{
    // Dropping alpha here means that Render can tell background from digit by colour alone.
    strip_ = strip.convertToFormat(QImage::Format_RGB32);
    Recompute();
}

void TKoSiebenSeg2::setWert(std::int32_t value)
{
    // Compared before the assignment; assistive tools hear only of real changes, while the repaint
    // happens either way.
    const bool changed = value != wert_;
    wert_ = value;
    repaint();  // the game sets values while it animates: show them now
    if (changed && QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, value);
        QAccessible::updateAccessibility(&event);
        QAccessibleEvent named(this, QAccessible::NameChanged);  // the name carries the number too
        QAccessible::updateAccessibility(&named);
    }
}

void TKoSiebenSeg2::setStellen(int positions)
{
    stellen_ = std::clamp(positions, 1, MaxStellen);
    Recompute();
}

void TKoSiebenSeg2::setOverlap(int pixels)
{
    overlap_ = pixels;
    Recompute();
}

void TKoSiebenSeg2::setTransparent(bool transparent)
{
    transparent_ = transparent;
    repaint();
}

void TKoSiebenSeg2::Recompute()
{
    const double glyph = strip_.width() / static_cast<double>(Glyphs);
    // A 110 pixel strip has 10 pixel glyphs; four positions with overlap 1 need 40 - 3 = 37
    // pixels.
    const int width = RoundEven(glyph * stellen_) - (stellen_ - 1) * overlap_;
    const int height = strip_.height() + 1;
    // An empty strip would give almost no size, so neither side falls below 20.
    designSize_ = QSize(std::max(20, width), std::max(20, height));
    resize((QSizeF(designSize_) * zoom_).toSize());
    repaint();
}

void TKoSiebenSeg2::setZoom(qreal zoom)
{
    zoom_ = zoom;
    Recompute();
}

QImage TKoSiebenSeg2::Render(qreal scale) const
{
    QImage work(designSize_ * scale, QImage::Format_RGB32);
    work.setDevicePixelRatio(scale);
    work.fill(Background);
    QPainter p(&work);
    const double glyphWidth = strip_.width() / static_cast<double>(Glyphs);
    const int g = RoundEven(glyphWidth);
    const int sh = strip_.height();
    std::string text = std::to_string(wert_);
    // Padding on the left right-aligns the number and guarantees at least stellen_ characters, so
    // the index in the loop stays in range.
    if (static_cast<int>(text.size()) < stellen_) text.insert(0, static_cast<std::size_t>(stellen_) - text.size(), BlankMark);
    for (int i = 1; i <= stellen_ && g > 0 && sh > 0; ++i) {
        const char c = text[static_cast<std::size_t>(i - 1)];
        int k = 0;
        if (c == BlankMark) k = 0;
        else if (c >= '0' && c <= '9') k = c - '0' + 1;
        else break;  // a minus sign ends the drawing
        // Rounded from the exact width so that errors don't add up: in a 114 pixel strip the 9 (k
        // = 10) starts at 104, not at 10 * 10 = 100.
        const int x = k == 0 ? 0 : RoundEven(glyphWidth * k);
        QImage glyph = strip_.copy(x, 0, g, sh).convertToFormat(QImage::Format_ARGB32);
        // The glyph's lower-left pixel is the colour that lets the background through.
        const QRgb key = glyph.pixel(0, sh - 1);
        for (int y = 0; y < sh; ++y) {
            auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
            for (int gx = 0; gx < g; ++gx)
                if ((line[gx] & 0xFFFFFF) == (key & 0xFFFFFF)) line[gx] = 0;
        }
        // Later glyphs are drawn over earlier ones; in the overlap, their cleared pixels keep the
        // neighbour visible.
        p.drawImage(QPointF((i - 1) * (g - overlap_), 0), glyph);
    }
    return work;
}

void TKoSiebenSeg2::paintEvent(QPaintEvent*)
{
    // Cut from the strip at the size shown, so the digits stay sharp when
    // the window is larger; smaller than its design, the display is drawn
    // at its design size and shrunk smoothly.
    const qreal scale = devicePixelRatioF() * zoom_;
    QPainter p(this);
    if (scale >= 1.0) {
        QImage picture = Render(scale);
        // Render's ratio includes the zoom, which would shrink the picture back to design size;
        // with the screen's ratio alone it fills the zoomed widget.
        picture.setDevicePixelRatio(devicePixelRatioF());
        p.drawImage(0, 0, picture);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(rect()), Render(1.0));
}

void TKoSiebenSeg2::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit OnClick();
}

void TKoSiebenSeg2::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) repaint();
    QWidget::changeEvent(event);
}

}  // namespace kobold::widgets
