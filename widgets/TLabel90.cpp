#include "widgets/TLabel90.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "widgets/WidgetAccessibility.h"
#include "widgets/WidgetMath.h"

namespace kobold::widgets {

namespace {
constexpr int MaxBands = 64;
}

TLabel90::TLabel90(QWidget* parent) : QWidget(parent), font_(QStringLiteral("Arial"))
{
    InstallWidgetAccessibility();
    font_.setPointSize(24);
    setAttribute(Qt::WA_OpaquePaintEvent);  // it paints every pixel itself
}

void TLabel90::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void TLabel90::setFont(const QFont& font)
{
    font_ = font;
    update();
}

void TLabel90::setFontColor(const QColor& colour)
{
    fontColor_ = colour;
    update();
}

void TLabel90::setBgColor(const QColor& colour)
{
    bgColor_ = colour;
    update();
}

void TLabel90::setStyle(tstil style)
{
    style_ = style;
    update();
}

void TLabel90::setAniniation(bool on)
{
    aniniation_ = on;
    update();
}

// The turned text's cell height in pixels (ascent plus descent) is the font's
// size in points, at 96 dots per inch for a font given in pixels (32 pixels: 24).
int TLabel90::CellHeight() const
{
    const int points = font_.pointSize() > 0 ? font_.pointSize() : RoundEven(font_.pixelSize() * 72.0 / 96.0);
    return std::max(1, points);
}

// A font of the cell height, weight 800 when bold, else 200. Its pixel size
// is rounded, so its own metrics may fall a pixel short of the cell.
QFont TLabel90::TurnedFont() const
{
    QFont turned(font_.family());
    const int cell = CellHeight();
    QFont probe(font_.family());
    probe.setPixelSize(100);
    const double cellPerPixel = QFontMetricsF(probe).height() / 100.0;
    turned.setPixelSize(std::max(1, RoundEven(cell / cellPerPixel)));
    turned.setWeight(font_.bold() ? QFont::ExtraBold : QFont::ExtraLight);
    turned.setStyleStrategy(QFont::PreferOutline);
    return turned;
}

void TLabel90::Gradient(QImage& work) const
{
    const int h = height();
    const int n = std::min(h / 3, MaxBands);
    QPainter p(&work);
    for (int i = 0; i < n; ++i) {
        auto channel = [&](int c1) { return RoundEven(c1 + (0 - c1) / static_cast<double>(n) * i); };
        const QColor band(channel(bgColor_.red()), channel(bgColor_.green()), channel(bgColor_.blue()));
        const int top = RoundEven(h / static_cast<double>(n) * i);
        const int bottom = RoundEven(h / static_cast<double>(n) * (i + 1));
        p.fillRect(QRect(0, top, width(), bottom - top), band);
    }
}

QImage TLabel90::Render(int screenDepth, qreal scale)
{
    const QString caption = caption_.isEmpty() ? objectName() : caption_;
    const QFont turned = TurnedFont();
    const QFontMetricsF metrics(turned);
    if (width() != BarWidth()) resize(BarWidth(), height());

    QImage work(size() * scale, QImage::Format_RGB32);
    work.setDevicePixelRatio(scale);
    work.fill(Qt::black);
    if (aniniation_ && screenDepth > 8)
        Gradient(work);
    else
        work.fill(bgColor_);

    const int tw = static_cast<int>(metrics.horizontalAdvance(caption));
    int anchorY = height();  // Bottom
    if (style_ == tstil::Center) anchorY = tw / 2 + height() / 2;
    if (style_ == tstil::sTop) anchorY = tw;
    QPainter p(&work);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(turned);
    p.setPen(fontColor_);
    p.translate(0, anchorY);
    p.rotate(-90);  // running upwards, the text's top towards x = 0
    p.drawText(QPointF(0, metrics.ascent()), caption);
    return work;
}

int TLabel90::BarWidth() const { return CellHeight(); }

void TLabel90::paintEvent(QPaintEvent*)
{
    // The text height makes the width; the bar is painted at once in its new size.
    if (width() != BarWidth()) resize(BarWidth(), height());
    const int depth = screen() ? screen()->depth() : 32;
    const QImage work = Render(depth, devicePixelRatioF());
    QPainter(this).drawImage(0, 0, work);
}

void TLabel90::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit OnClick();
}

}  // namespace kobold::widgets
