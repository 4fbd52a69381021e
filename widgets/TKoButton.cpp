#include "widgets/TKoButton.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QThread>

#include "widgets/WidgetAccessibility.h"

namespace kobold::widgets {

namespace {

constexpr QColor Silver(192, 192, 192);
constexpr int DialogKeyPauseMs = 20;

// The capsule: straight top and bottom edges, bulging ends; `inset` moves it
// inwards for the focus outline.
QPainterPath Capsule(int w, int h, int inset)
{
    const int l = 8 + (inset ? 4 : 0), r = w - 8 - (inset ? 4 : 0);
    const int a = h / 5 * 1, b = h / 5 * 4;
    const int top = inset, bottom = h - inset, left = inset, right = w - inset;
    QPainterPath path(QPointF(l, top));
    path.cubicTo(l, top, l, top, r, top);
    path.cubicTo(right, a, right, b, r, bottom);
    path.cubicTo(r, bottom, r, bottom, l, bottom);
    path.cubicTo(left, b, left, a, l, top);
    return path;
}

// `picture` inside `shape` with smooth edges: the shape's antialiased
// coverage becomes the picture's alpha (a clip path would cut stair steps).
QImage CutOut(const QImage& picture, const QPainterPath& shape)
{
    QImage cut = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage coverage(cut.size(), QImage::Format_ARGB32_Premultiplied);
    coverage.setDevicePixelRatio(picture.devicePixelRatio());
    coverage.fill(Qt::transparent);
    {
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(shape, Qt::black);
    }
    QPainter p(&cut);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(0, 0, coverage);
    return cut;
}

// One pass of the 3 x 3 box blur from `a` into `b`; rows beyond the edges
// repeat the edge rows, columns 0 and W-1 of `b` are left as they are.
void BlurPass(const QImage& a, QImage& b)
{
    const int w = a.width(), h = a.height();
    for (int y = 0; y < h; ++y) {
        const QRgb* rows[3] = {reinterpret_cast<const QRgb*>(a.constScanLine(std::max(0, y - 1))),
                               reinterpret_cast<const QRgb*>(a.constScanLine(y)),
                               reinterpret_cast<const QRgb*>(a.constScanLine(std::min(h - 1, y + 1)))};
        auto* out = reinterpret_cast<QRgb*>(b.scanLine(y));
        for (int x = 1; x < w - 1; ++x) {
            int r = 0, g = 0, bl = 0;
            for (const QRgb* row : rows)
                for (int dx = -1; dx <= 1; ++dx) {
                    r += qRed(row[x + dx]);
                    g += qGreen(row[x + dx]);
                    bl += qBlue(row[x + dx]);
                }
            out[x] = qRgb(r / 9, g / 9, bl / 9);
        }
    }
}

// A dotted 1-pixel line of every other pixel, inverting what lies below.
void InvertDotted(QImage& image, const QRect& rect)
{
    auto invert = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
        const QRgb p = image.pixel(x, y);
        image.setPixel(x, y, qRgba(255 - qRed(p), 255 - qGreen(p), 255 - qBlue(p), qAlpha(p)));
    };
    for (int x = rect.left(); x <= rect.right(); x += 2) {
        invert(x, rect.top());
        invert(x, rect.bottom());
    }
    for (int y = rect.top() + 2; y < rect.bottom(); y += 2) {
        invert(rect.left(), y);
        invert(rect.right(), y);
    }
}

QChar Accelerator(const QString& caption)
{
    const int amp = caption.indexOf(QLatin1Char('&'));
    return amp >= 0 && amp + 1 < caption.size() ? caption[amp + 1].toUpper() : QChar();
}

}  // namespace

TKoButton::TKoButton(QWidget* parent) : QWidget(parent), font_(QStringLiteral("Arial"))
{
    InstallWidgetAccessibility();
    font_.setPointSize(9);
    resize(120, 22);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
}

void TKoButton::setCaption(const QString& caption)
{
    if (caption == caption_) return;
    caption_ = caption;
    UpdateShortcuts();
    Redraw();
}

void TKoButton::setNewStyle(bool on)
{
    newStyle_ = on;
    Redraw();
}

void TKoButton::setDefault(bool on)
{
    default_ = on;
    UpdateShortcuts();
}

void TKoButton::setCancel(bool on)
{
    cancel_ = on;
    UpdateShortcuts();
}

void TKoButton::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    Redraw();
}

// Enter and Escape reach the button from anywhere in its window while it can
// take the focus; the accelerator works with Alt.
void TKoButton::UpdateShortcuts()
{
    auto make = [this](QShortcut*& shortcut, bool wanted, QKeySequence keys, auto slot) {
        delete shortcut;
        shortcut = nullptr;
        if (!wanted) return;
        shortcut = new QShortcut(keys, this, nullptr, nullptr, Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
        connect(shortcut, &QShortcut::activatedAmbiguously, this, slot);
    };
    make(enterShortcut_, default_, QKeySequence(Qt::Key_Return), &TKoButton::DialogKey);
    make(keypadEnterShortcut_, default_, QKeySequence(Qt::Key_Enter), &TKoButton::DialogKey);
    make(escapeShortcut_, cancel_, QKeySequence(Qt::Key_Escape), &TKoButton::DialogKey);
    const QChar key = Accelerator(caption_);
    make(accelerator_, !key.isNull(), QKeySequence(Qt::ALT | static_cast<Qt::Key>(key.unicode())), [this] {
        if (CanFocus()) Click();
    });
}

bool TKoButton::PressedLook() const { return newStyle_ ? pressed_ : ((pressed_ && hovered_) || spaceHeld_); }

void TKoButton::Click()
{
    if (isEnabled()) emit OnClick();
}

void TKoButton::Redraw()
{
    if (isVisible()) repaint();
}

void TKoButton::ButtonDown(Qt::MouseButton button, QPoint at)
{
    if (button == Qt::LeftButton && isEnabled()) {
        pressed_ = hovered_ = focused_ = true;
        downOnButton_ = true;
        Redraw();
        setFocus(Qt::MouseFocusReason);
    }
    emit OnMouseDown(button, at);
}

void TKoButton::ButtonUp(Qt::MouseButton button, QPoint at)
{
    pressed_ = false;
    Redraw();
    emit OnMouseUp(button, at);
    const bool click = button == Qt::LeftButton && downOnButton_ && rect().contains(at);
    if (button == Qt::LeftButton) downOnButton_ = false;
    if (click) Click();
}

void TKoButton::MouseLeft()
{
    if (pressed_ || spaceHeld_) {
        downOnButton_ = false;  // leaving ends the press: a release outside is no click
        ButtonUp(Qt::LeftButton, QPoint(0, 0));
    }
    pressed_ = spaceHeld_ = false;
    hovered_ = false;
    Redraw();
}

void TKoButton::mousePressEvent(QMouseEvent* event) { ButtonDown(event->button(), event->position().toPoint()); }

void TKoButton::mouseReleaseEvent(QMouseEvent* event) { ButtonUp(event->button(), event->position().toPoint()); }

void TKoButton::mouseMoveEvent(QMouseEvent* event)
{
    const bool inside = rect().contains(event->position().toPoint());
    if (inside && !hovered_) {
        hovered_ = true;
        Redraw();
    } else if (!inside && hovered_) {
        MouseLeft();  // while the button is held, no leave event comes
    }
    emit OnMouseMove(event->position().toPoint());
}

void TKoButton::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    Redraw();
    QWidget::enterEvent(event);
}

void TKoButton::leaveEvent(QEvent* event)
{
    if (hovered_ || pressed_ || spaceHeld_) MouseLeft();
    QWidget::leaveEvent(event);
}

void TKoButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && focused_ && CanFocus()) {
        if (!event->isAutoRepeat()) {
            spaceHeld_ = true;
            Redraw();
        }
        return;
    }
    // A plain letter that is the accelerator of a button in this window.
    if (!event->text().isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar key = event->text().at(0).toUpper();
        for (TKoButton* button : window()->findChildren<TKoButton*>())
            if (button->CanFocus() && Accelerator(button->caption_) == key) {
                button->Click();
                return;
            }
    }
    event->ignore();
}

void TKoButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && focused_ && CanFocus() && spaceHeld_) {
        spaceHeld_ = false;
        if (!pressed_) {
            ButtonUp(Qt::LeftButton, QPoint(0, 0));
            Click();
        } else {
            Redraw();
        }
        return;
    }
    event->ignore();
}

void TKoButton::DialogKey()
{
    if (!CanFocus()) return;
    ButtonDown(Qt::LeftButton, QPoint(0, 0));
    QThread::msleep(DialogKeyPauseMs);  // the short press is seen
    downOnButton_ = false;
    ButtonUp(Qt::LeftButton, QPoint(0, 0));
    Click();
}

void TKoButton::focusInEvent(QFocusEvent* event)
{
    spaceHeld_ = false;
    if (!focused_) {
        focused_ = true;
        Redraw();
    }
    QWidget::focusInEvent(event);
}

void TKoButton::focusOutEvent(QFocusEvent* event)
{
    spaceHeld_ = false;
    if (focused_) {
        focused_ = false;
        Redraw();
    }
    QWidget::focusOutEvent(event);
}

QString TKoButton::ShownCaption()
{
    if (caption_ == CaptionMarker) {
        caption_ = objectName();  // replaced once, at the first drawing
        UpdateShortcuts();
    }
    QString shown = caption_;
    return shown.remove(QLatin1Char('&'));
}

void TKoButton::DrawBevelled(QImage& work)
{
    const int w = width(), h = height(), p = PressedLook() ? 1 : 0;
    QPainter g(&work);
    g.fillRect(QRect(0, 0, w, h), Qt::black);
    const QColor light = p ? QColor(Qt::black) : QColor(Qt::white);
    g.setPen(light);
    g.setBrush(light);
    g.drawPolygon(QPolygon({QPoint(1, 1), QPoint(w - 2, 1), QPoint(w - 2, 3 + p), QPoint(3, 3 + p)}));
    g.drawPolygon(QPolygon({QPoint(1, 1), QPoint(1, h - 2), QPoint(3, h - 2), QPoint(3, 3)}));
    g.setPen(Qt::black);
    g.setBrush(Qt::black);
    g.drawPolygon(QPolygon({QPoint(1, h - 2), QPoint(w - 2, h - 2), QPoint(w - 4, h - 4), QPoint(3, h - 4)}));
    g.drawPolygon(QPolygon({QPoint(w - 2, 1), QPoint(w - 2, h - 2), QPoint(w - 4, h - 4), QPoint(w - 4, 3)}));
    g.fillRect(QRect(QPoint(3 - p, 3 - p), QPoint(w - 5 + p, h - 5 + p)), isEnabled() ? color_ : Silver);
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, w - 1, h - 1);

    const QString caption = ShownCaption();
    const QFontMetrics metrics(font_);
    const int tx = (w - metrics.horizontalAdvance(caption)) / 2 + p;
    const int ty = (h - metrics.height()) / 2 + p + metrics.ascent();
    g.setFont(font_);
    if (schatten_) {
        g.setPen(isEnabled() ? QColor(200, 0, 0) : QColor(128, 128, 128));
        g.drawText(tx + 1, ty + 1, caption);
    }
    g.setPen(fontColor_);
    g.drawText(tx, ty, caption);
    g.end();
    const qreal s = work.devicePixelRatio();
    if (focused_) InvertDotted(work, QRect(QPoint(3 * s, 3 * s), QPoint((w - 4) * s, (h - 4) * s)));
}

void TKoButton::DrawCapsule(QImage& out)
{
    const int w = width(), h = height();
    const QPainterPath capsule = Capsule(w, h, 0);
    const QString caption = ShownCaption();
    const QFontMetrics metrics(font_);
    const int tx = (w - metrics.horizontalAdvance(caption)) / 2;
    const int ty = (h - metrics.height()) / 2 + metrics.ascent();

    // Blurred in device pixels, so a high-density screen gets a finer glow.
    const qreal s = out.devicePixelRatio();
    QImage a(out.size(), QImage::Format_RGB32);
    a.setDevicePixelRatio(s);
    a.fill(Qt::black);
    QPainter(&a).fillRect(QRect(0, 0, w, h / 2), Qt::white);
    {
        QPainter g(&a);
        g.setRenderHint(QPainter::Antialiasing);
        g.setClipPath(capsule);
        g.fillRect(a.rect(), isEnabled() ? color_ : Silver);
        g.setPen(QPen(Qt::black, 5));
        g.drawPath(capsule);
        g.setPen(QPen(Qt::white, 5));
        g.drawLine(0, PressedLook() ? h : 0, w, PressedLook() ? h : 0);
        if (hovered_) {  // blurred below into a soft glow
            g.setFont(font_);
            g.setPen(fontColor_);
            g.drawText(tx, ty, caption);
        }
    }
    QImage b(out.size(), QImage::Format_RGB32);
    b.setDevicePixelRatio(s);
    b.fill(Qt::black);
    BlurPass(a, b);
    for (int pass = 0; pass < 3; ++pass) {
        a = b.copy();
        BlurPass(a, b);
    }
    b.setDevicePixelRatio(s);
    QPainter g(&out);
    g.setRenderHint(QPainter::Antialiasing);
    g.drawImage(0, 0, CutOut(b, capsule));
    g.setClipPath(capsule);
    const int shift = PressedLook() ? 2 : 0;
    g.setFont(font_);
    g.setPen(fontColor_);
    g.drawText(tx + shift, ty + shift, caption);
    if (focused_) {
        g.setClipping(false);
        QPen dotted(Qt::black, 1, Qt::DotLine);
        g.setPen(dotted);
        g.setBrush(Qt::NoBrush);
        g.drawPath(Capsule(w, h, 2));
    }
}

QImage TKoButton::Render(qreal scale)
{
    QImage work(size() * scale, QImage::Format_ARGB32_Premultiplied);
    work.setDevicePixelRatio(scale);
    work.fill(Qt::transparent);
    if (newStyle_)
        DrawCapsule(work);
    else
        DrawBevelled(work);
    return work;
}

void TKoButton::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, Render(devicePixelRatioF()));
}

}  // namespace kobold::widgets
