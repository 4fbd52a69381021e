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

// The capsule: straight top and bottom edges 8 pixels short of the sides, and
// ends that bulge out to the sides between a fifth and four fifths of the
// height; `inset` moves it inwards for the focus outline.
QPainterPath Capsule(int width, int height, int inset)
{
    const int straightLeft = 8 + (inset ? 4 : 0), straightRight = width - 8 - (inset ? 4 : 0);
    const int upperBulge = height / 5 * 1, lowerBulge = height / 5 * 4;
    const int top = inset, bottom = height - inset, left = inset, right = width - inset;
    QPainterPath path(QPointF(straightLeft, top));
    path.cubicTo(straightLeft, top, straightLeft, top, straightRight, top);
    path.cubicTo(right, upperBulge, right, lowerBulge, straightRight, bottom);
    path.cubicTo(straightRight, bottom, straightRight, bottom, straightLeft, bottom);
    path.cubicTo(left, lowerBulge, left, upperBulge, straightLeft, top);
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

// One pass of the 3 x 3 box blur from `source` into `target`; rows beyond
// the edges repeat the edge rows, the first and last column of `target` are
// left as they are.
void BlurPass(const QImage& source, QImage& target)
{
    const int width = source.width(), height = source.height();
    for (int y = 0; y < height; ++y) {
        const QRgb* rows[3] = {reinterpret_cast<const QRgb*>(source.constScanLine(std::max(0, y - 1))),
                               reinterpret_cast<const QRgb*>(source.constScanLine(y)),
                               reinterpret_cast<const QRgb*>(source.constScanLine(std::min(height - 1, y + 1)))};
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 1; x < width - 1; ++x) {
            int red = 0, green = 0, blue = 0;
            for (const QRgb* row : rows)
                for (int dx = -1; dx <= 1; ++dx) {
                    red += qRed(row[x + dx]);
                    green += qGreen(row[x + dx]);
                    blue += qBlue(row[x + dx]);
                }
            out[x] = qRgb(red / 9, green / 9, blue / 9);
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

void TKoButton::setCaptionFont(const QFont& font)
{
    font_ = font;
    Redraw();
}

void TKoButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) Redraw();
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

namespace {
bool IsEnter(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}
}  // namespace

// Enter on the button that shows the focus presses that button, whatever
// the window's default is: the key does what the player sees.
bool TKoButton::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && focused_ && IsEnter(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TKoButton::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(event) && focused_ && CanFocus()) {
        DialogKey();
        return;
    }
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

// The old style: a raised slab lit from the top left. Pressed, the light
// edges turn dark and the face and caption move one pixel down and right,
// so the slab seems pushed in.
void TKoButton::DrawBevelled(QImage& work)
{
    const int w = width(), h = height(), sunk = PressedLook() ? 1 : 0;
    QPainter painter(&work);
    painter.fillRect(QRect(0, 0, w, h), Qt::black);
    const QColor light = sunk ? QColor(Qt::black) : QColor(Qt::white);
    painter.setPen(light);
    painter.setBrush(light);
    // Top and left edges, two pixels wide.
    painter.drawPolygon(QPolygon({QPoint(1, 1), QPoint(w - 2, 1), QPoint(w - 2, 3 + sunk), QPoint(3, 3 + sunk)}));
    painter.drawPolygon(QPolygon({QPoint(1, 1), QPoint(1, h - 2), QPoint(3, h - 2), QPoint(3, 3)}));
    // Bottom and right edges in shadow.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygon({QPoint(1, h - 2), QPoint(w - 2, h - 2), QPoint(w - 4, h - 4), QPoint(3, h - 4)}));
    painter.drawPolygon(QPolygon({QPoint(w - 2, 1), QPoint(w - 2, h - 2), QPoint(w - 4, h - 4), QPoint(w - 4, 3)}));
    painter.fillRect(QRect(QPoint(3 - sunk, 3 - sunk), QPoint(w - 5 + sunk, h - 5 + sunk)),
                     isEnabled() ? color_ : Silver);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, w - 1, h - 1);

    const QString caption = ShownCaption();
    const QFontMetrics metrics(font_);
    const int textX = (w - metrics.horizontalAdvance(caption)) / 2 + sunk;
    const int textY = (h - metrics.height()) / 2 + sunk + metrics.ascent();
    painter.setFont(font_);
    if (schatten_) {  // a red shadow one pixel below and right; grey while disabled
        painter.setPen(isEnabled() ? QColor(200, 0, 0) : QColor(128, 128, 128));
        painter.drawText(textX + 1, textY + 1, caption);
    }
    painter.setPen(fontColor_);
    painter.drawText(textX, textY, caption);
    painter.end();
    // The focus outline inverts what lies below it, so it shows on any face colour.
    const qreal scale = work.devicePixelRatio();
    if (focused_)
        InvertDotted(work, QRect(QPoint(3 * scale, 3 * scale), QPoint((w - 4) * scale, (h - 4) * scale)));
}

// The new style: a glassy capsule. The face is drawn sharp (its colour inside
// a black rim 5 pixels wide, a white sheen line along the top edge, at the
// bottom while pressed), then blurred four times so rim and sheen melt into
// a soft shading; the blurred face is cut out along the capsule and the
// caption drawn sharp on top, two pixels lower and righter while pressed.
void TKoButton::DrawCapsule(QImage& out)
{
    const int w = width(), h = height();
    const QPainterPath capsule = Capsule(w, h, 0);
    const QString caption = ShownCaption();
    const QFontMetrics metrics(font_);
    const int textX = (w - metrics.horizontalAdvance(caption)) / 2;
    const int textY = (h - metrics.height()) / 2 + metrics.ascent();

    // Blurred in device pixels, so a high-density screen gets a finer glow.
    const qreal scale = out.devicePixelRatio();
    QImage sharp(out.size(), QImage::Format_RGB32);
    sharp.setDevicePixelRatio(scale);
    sharp.fill(Qt::black);
    QPainter(&sharp).fillRect(QRect(0, 0, w, h / 2), Qt::white);
    {
        QPainter painter(&sharp);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipPath(capsule);
        painter.fillRect(sharp.rect(), isEnabled() ? color_ : Silver);
        painter.setPen(QPen(Qt::black, 5));
        painter.drawPath(capsule);
        painter.setPen(QPen(Qt::white, 5));
        painter.drawLine(0, PressedLook() ? h : 0, w, PressedLook() ? h : 0);
        if (hovered_) {  // blurred below into a soft glow
            painter.setFont(font_);
            painter.setPen(fontColor_);
            painter.drawText(textX, textY, caption);
        }
    }
    QImage blurred(out.size(), QImage::Format_RGB32);
    blurred.setDevicePixelRatio(scale);
    blurred.fill(Qt::black);
    BlurPass(sharp, blurred);
    for (int pass = 0; pass < 3; ++pass) {
        sharp = blurred.copy();
        BlurPass(sharp, blurred);
    }
    blurred.setDevicePixelRatio(scale);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(0, 0, CutOut(blurred, capsule));
    painter.setClipPath(capsule);
    const int shift = PressedLook() ? 2 : 0;
    painter.setFont(font_);
    painter.setPen(fontColor_);
    painter.drawText(textX + shift, textY + shift, caption);
    if (focused_) {  // a dotted capsule just inside the edge
        painter.setClipping(false);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(Capsule(w, h, 2));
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
