#include "game/ui/EffectPainter.h"

#include <QFontMetrics>
#include <QPainter>

#include "game/ui/BoardGeometry.h"

namespace klunker {

namespace {
const QString EffectFamily = QStringLiteral("Verdana");  // fontconfig finds the stand-in
const QString LabelFamily = QStringLiteral("Arial");
constexpr int LabelPointSize = 12;
constexpr QColor Shadow(255, 0, 0);

QFont EffectFont(int pointSize)
{
    QFont font(EffectFamily);
    font.setPointSize(std::max(1, pointSize));
    return font;
}

// Red one pixel right and down, then white: a shadowed text with its top-left at `at`.
void DrawShadowed(QPainter& p, QPoint at, const QString& text)
{
    const int ascent = p.fontMetrics().ascent();
    p.setPen(Shadow);
    p.drawText(at + QPoint(1, 1 + ascent), text);
    p.setPen(Qt::white);
    p.drawText(at + QPoint(0, ascent), text);
}
}  // namespace

void EffectPainter::DrawEffects(QImage& frame, const std::vector<Effect>& effects, const QString& levelComplete) const
{
    if (effects.empty()) return;
    QPainter p(&frame);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Effect& e : effects) {
        switch (e.kind) {
        case ekScorePopup: DrawScorePopup(p, e); break;
        case ekLandingFrame: DrawLandingFrame(p, e); break;
        case ekLevelComplete: DrawMessage(p, levelComplete, EffectFontSize(e), 0); break;
        case ekStaticMessage:
        case ekFadingMessage: DrawMessage(p, QString::fromStdString(e.text), EffectFontSize(e), e.y); break;
        default: break;
        }
    }
}

void EffectPainter::DrawScorePopup(QPainter& p, const Effect& e) const
{
    p.setFont(EffectFont(EffectFontSize(e)));
    const QString text = QString::number(e.points);
    const QFontMetrics metrics = p.fontMetrics();
    p.setPen(Qt::white);
    p.drawText(e.x - metrics.horizontalAdvance(text) / 2, e.y - metrics.height() / 2 + metrics.ascent(), text);
}

// An inner and an outer outline around the cell, growing with the age, and
// the four lines that join their corners. An outline from (l, t) to (r, b)
// covers the pixels l..r-1 and t..b-1.
void EffectPainter::DrawLandingFrame(QPainter& p, const Effect& e) const
{
    const int l = CellLeft(edition_, e.x), t = CellTop(e.y), a = e.age;
    const auto outline = [&](int d) { return QRect(l - d, t - d, 29 + 2 * d, 28 + 2 * d); };
    p.setPen(Qt::white);
    p.setBrush(Qt::NoBrush);
    p.drawRect(outline(a));
    p.drawRect(outline(3 * a));
    p.drawLine(l - a, t - a, l - 3 * a, t - 3 * a);
    p.drawLine(l + 30 + a, t - a, l + 30 + 3 * a, t - 3 * a);
    p.drawLine(l + 30 + a, t + 29 + a, l + 30 + 3 * a, t + 29 + 3 * a);
    p.drawLine(l - a, t + 29 + a, l - 3 * a, t + 29 + 3 * a);
}

void EffectPainter::DrawMessage(QPainter& p, const QString& text, int pointSize, int offset) const
{
    p.setFont(EffectFont(pointSize));
    const QFontMetrics metrics = p.fontMetrics();
    const int w = p.device()->width(), h = p.device()->height();
    const QPoint at((w - metrics.horizontalAdvance(text)) / 2, (h - metrics.height()) / 2 + offset);
    DrawShadowed(p, at, text);
}

void EffectPainter::LabelGroup(QImage& boardImage, const std::vector<std::pair<int, int>>& cells, int size) const
{
    if (cells.empty()) return;
    QPainter p(&boardImage);
    QFont font(LabelFamily);
    font.setPointSize(LabelPointSize);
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
        const int cx = CellLeft(edition_, column) + 15, cy = CellTop(row) + 18;
        p.drawText(cx - w / 2, cy - h / 2 + metrics.ascent(), text);
    }
}

}  // namespace klunker
