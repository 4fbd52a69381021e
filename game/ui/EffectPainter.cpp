#include "game/ui/EffectPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>

#include "game/ui/BoardGeometry.h"

namespace klunker {

namespace {
const QString EffectFamily = QStringLiteral("Verdana");  // fontconfig finds the stand-in
const QString LabelFamily = QStringLiteral("Arial");
constexpr int LabelPointSize = 12;

// A frame may draw ten texts at as many sizes; the fonts are made once.
const QFont& EffectFont(int pointSize)
{
    static std::array<QFont, 64> fonts;
    static std::array<bool, 64> made{};
    const std::size_t size = static_cast<std::size_t>(std::clamp(pointSize, 1, 63));
    if (!made[size]) {
        fonts[size] = QFont(EffectFamily);
        fonts[size].setPointSize(static_cast<int>(size));
        made[size] = true;
    }
    return fonts[size];
}
}  // namespace

QRegion EffectPainter::DrawEffects(QPainter& p, const std::vector<Effect>& effects, const MessageWords& words) const
{
    constexpr int LevelCompleteWords = 33;
    QRegion painted;
    for (const Effect& e : effects) {
        // Aged past its life, an effect waits for the next tick to remove it.
        if (e.age > EffectLifetime(e.kind)) continue;
        switch (e.kind) {
        case ekScorePopup: painted += DrawScorePopup(p, e); break;
        case ekLandingFrame: painted += DrawLandingFrame(p, e); break;
        case ekHintFrame: painted += DrawHintFrame(p, e); break;
        case ekLevelComplete: painted += DrawMessage(p, words(GameMessage{LevelCompleteWords}), EffectFontSize(e), 0); break;
        case ekStaticMessage:
        case ekFadingMessage: painted += DrawMessage(p, words(e.message), EffectFontSize(e), e.y); break;
        default: break;
        }
    }
    return painted;
}

QRect EffectPainter::DrawScorePopup(QPainter& p, const Effect& e) const
{
    const QFont& font = EffectFont(EffectFontSize(e));
    const QString text = QString::number(e.points);
    const QFontMetrics metrics(font);
    const QImage& sprite = sprites_.Sprite(text, font, false, p.device()->devicePixelRatio());
    const QPoint centre = e.place == PopupPlace::CashInLine ? QPoint(CashInPopupX(e.x), CashInPopupY) : QPoint(e.x, e.y);
    const QPoint at(centre.x() - metrics.horizontalAdvance(text) / 2, centre.y() - metrics.height() / 2);
    p.drawImage(at, sprite);
    return QRectF(at, sprite.deviceIndependentSize()).toAlignedRect();
}

// An inner and an outer outline around the cell, growing with the age, and
// the four lines that join their corners. The outline from (l, t) to (r, b)
// covers the pixels l..r-1 and t..b-1, so its last column is l + 29 + d.
QRect EffectPainter::DrawLandingFrame(QPainter& p, const Effect& e) const
{
    const int l = CellLeft(edition_, e.x), t = CellTop(e.y), a = e.age;
    const auto outline = [&](int d) { return QRect(QPoint(l - d, t - d), QPoint(l + 29 + d, t + 28 + d)); };
    const QRect inner = outline(a), outer = outline(3 * a);
    // Solid one-pixel edges as filled strips: the cheapest way through the raster engine.
    for (const QRect& r : {inner, outer}) {
        p.fillRect(r.left(), r.top(), r.width(), 1, Qt::white);
        p.fillRect(r.left(), r.bottom(), r.width(), 1, Qt::white);
        p.fillRect(r.left(), r.top(), 1, r.height(), Qt::white);
        p.fillRect(r.right(), r.top(), 1, r.height(), Qt::white);
    }
    p.setPen(QPen(Qt::white, 0));
    const QLine corners[] = {
        {inner.topLeft(), outer.topLeft()},
        {inner.topRight(), outer.topRight()},
        {inner.bottomRight(), outer.bottomRight()},
        {inner.bottomLeft(), outer.bottomLeft()},
    };
    p.drawLines(corners, 4);
    return outer;
}

// A hinted cell: a yellow ring inside a black one, seen on every stone.
QRect EffectPainter::DrawHintFrame(QPainter& p, const Effect& e) const
{
    const QRect cell(CellLeft(edition_, e.x), CellTop(e.y), 30, 29);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 4));
    p.drawRect(cell.adjusted(2, 2, -3, -3));
    p.setPen(QPen(QColor(255, 230, 0), 2));
    p.drawRect(cell.adjusted(2, 2, -3, -3));
    return cell;
}

// Centred, shadowed: red one pixel right and down, then white.
QRect EffectPainter::DrawMessage(QPainter& p, const QString& text, int pointSize, int offset) const
{
    const QFont& font = EffectFont(pointSize);
    const QFontMetrics metrics(font);
    const qreal ratio = p.device()->devicePixelRatio();
    const int w = qRound(p.device()->width() / ratio), h = qRound(p.device()->height() / ratio);
    const QImage& sprite = sprites_.Sprite(text, font, true, ratio);
    const QPoint at((w - metrics.horizontalAdvance(text)) / 2, (h - metrics.height()) / 2 + offset);
    p.drawImage(at, sprite);
    return QRectF(at, sprite.deviceIndependentSize()).toAlignedRect();
}

void EffectPainter::LabelGroup(QImage& boardImage, const std::vector<std::pair<int, int>>& cells, int size, bool besideSymbols) const
{
    if (cells.empty()) return;
    QPainter p(&boardImage);
    QFont font(LabelFamily);
    font.setPointSize(besideSymbols ? LabelPointSize - 3 : LabelPointSize);  // small enough for the corner
    font.setBold(true);
    // The labels are drawn anew ten times a second onto the same picture:
    // solid pixels stay the same, soft edges would thicken with every pass.
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(Qt::white);
    const QString text = QString::number(size);
    const QFontMetrics metrics = p.fontMetrics();
    const int w = metrics.horizontalAdvance(text), h = metrics.height();
    for (const auto& [column, row] : cells) {
        if (besideSymbols) {
            const int x = CellLeft(edition_, column) + 1, y = CellTop(row) + metrics.ascent() - 1;
            p.setPen(Qt::black);
            for (const QPoint off : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) p.drawText(x + off.x(), y + off.y(), text);
            p.setPen(Qt::white);
            p.drawText(x, y, text);
            continue;
        }
        const int cx = CellLeft(edition_, column) + 15, cy = CellTop(row) + 18;
        p.drawText(cx - w / 2, cy - h / 2 + metrics.ascent(), text);
    }
}

}  // namespace klunker
