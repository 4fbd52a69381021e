#include "game/ui/PaintBox.h"

#include <QMouseEvent>
#include <algorithm>
#include <QPainter>

#include "game/ui/BoardAccessible.h"
#include "game/ui/DevicePixels.h"

namespace klunker {

// The picture is made when something is first drawn: the window's first
// showing draws the board at once, so a picture made here would only be thrown away.
PaintBox::PaintBox(QWidget* parent, QSize size) : QWidget(parent), designSize_(size)
{
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallBoardAccessibility();
}

void PaintBox::Draw(const QImage& source, QPoint to)
{
    Draw(source, to, QRect(QPoint(), source.deviceIndependentSize().toSize()));
}

void PaintBox::Draw(const QImage& source, QPoint to, const QRect& from)
{
    if (from.isEmpty()) return;
    composedFrom_ = 0;
    if (surface_.isNull()) surface_ = NewSurface();
    {
        QPainter p(&surface_);
        p.drawImage(QPointF(to), source, PixelsOf(source, from));
    }
    Present();
}

void PaintBox::Show(const QImage& frame)
{
    composedFrom_ = 0;
    if (surface_.isNull() || (frame.size() == surface_.size() && frame.format() == surface_.format() &&
                              frame.devicePixelRatio() == surface_.devicePixelRatio()))
        surface_ = frame;  // shared, no copy
    else
        QPainter(&surface_).drawImage(0, 0, frame);
    Present();
}

void PaintBox::ShowOver(const QImage& board, const std::function<QRegion(QPainter&)>& drawOver)
{
    const QRect whole(QPoint(), designSize_);
    const bool sameBoard = composedFrom_ == board.cacheKey() && surface_.size() == board.size();
    QRegion changed = sameBoard ? overDrawn_ : QRegion(whole);
    if (!drawOver) {
        surface_ = board;  // nothing on top: the board itself is shown, shared rather than copied
        overDrawn_ = QRegion();
    } else {
        if (!sameBoard || !surface_.isDetached()) {
            surface_ = board.copy();  // a fresh copy has nothing painted over it
        } else {
            QPainter p(&surface_);
            for (const QRect& r : overDrawn_) p.drawImage(QPointF(r.topLeft()), board, PixelsOf(board, r));
        }
        QPainter p(&surface_);
        overDrawn_ = drawOver(p) & whole;
        changed += overDrawn_;
    }
    composedFrom_ = board.cacheKey();
    if (!isVisible() || changed.isEmpty()) return;
    QRegion shown;
    for (const QRect& r : changed) shown += OnScreen(r);
    repaint(shown);
}

void PaintBox::Present()
{
    if (!isVisible()) return;
    // Painted and flushed to the window system now; no events are processed
    // here, so a click cannot slip into the middle of an animation.
    repaint();
}

void PaintBox::setZoom(qreal zoom)
{
    if (zoom == zoom_) return;
    zoom_ = zoom;
    composedFrom_ = 0;
    surface_ = NewSurface();
    setFixedSize((QSizeF(designSize_) * zoom).toSize());
    update();
}

// Painters do not draw below a ratio of 1: a smaller zoom keeps the designed
// pixels and is shown scaled down smoothly.
qreal PaintBox::pixelRatio() const { return std::max<qreal>(zoom_, 1.0); }

QImage PaintBox::NewSurface() const { return NewPicture(designSize_, pixelRatio()); }

QImage PaintBox::NewBoardSurface() const { return NewUnsetPicture(designSize_, pixelRatio()); }

QRect PaintBox::OnScreen(const QRect& designed) const
{
    if (zoom_ == 1.0) return designed;
    return QRectF(designed.x() * zoom_, designed.y() * zoom_, designed.width() * zoom_, designed.height() * zoom_).toAlignedRect();
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (surface_.isNull()) {
        p.fillRect(event->rect(), Qt::black);  // nothing drawn yet
    } else if (surface_.size() == size()) {
        p.drawImage(event->rect(), surface_, event->rect());  // the widget's pixels: copied one to one
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(rect()), surface_, QRectF(surface_.rect()));
    }
    if (focusFrame_.isEmpty()) return;
    p.scale(zoom_, zoom_);  // the frame is placed in the designed coordinates
    // White inside black: seen on every stone and on the black ground.
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(focusFrame_.adjusted(1, 1, -2, -2));
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(focusFrame_.adjusted(1, 1, -2, -2));
}

void PaintBox::ShowFocusCell(int column, int row, const QRect& area)
{
    const QRect before = focusFrame_;
    focusColumn_ = column;
    focusRow_ = row;
    focusFrame_ = column > 0 ? area : QRect();
    if (isVisible()) repaint(QRegion(OnScreen(before)) + QRegion(OnScreen(focusFrame_)));
    if (column > 0) ReportFocusCell(this);
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = (event->position() / zoom_).toPoint();
    emit MouseDown(at.x(), at.y());
}

}  // namespace klunker
