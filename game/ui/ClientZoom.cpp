/*
 * Scales a window's controls from their recorded design and works out which factor suits a window
 * or screen. Record must run while the controls still have their designed size, since Apply
 * multiplies what it stored. The static functions turn a factor into a window size and back,
 * leaving the menu's height unscaled.
 */
#include "game/ui/ClientZoom.h"

#include <QLabel>
#include <algorithm>

#include "game/ui/PaintBox.h"
#include "widgets/TKoSiebenSeg2.h"
#include "widgets/TLabel90.h"

namespace klunker {

namespace {
// Windows smaller than this share of the design are of no use to anybody.
constexpr qreal SmallestFactor = 0.4;
constexpr qreal LargestFactor = 4.0;

// Rounds the edges and not the size, so controls that touch in the design still touch. At factor
// 1.5, x 5 and width 5 give edges 8 and 15, a width of 7; rounding the width alone would give 8
// and overlap the neighbour at 15.
QRect Zoomed(const QRect& r, qreal f)
{
    const int left = qRound(r.x() * f), top = qRound(r.y() * f);
    return QRect(left, top, qRound((r.x() + r.width()) * f) - left, qRound((r.y() + r.height()) * f) - top);
}

QFont FontOf(QWidget* w)
{
    if (auto* bar = qobject_cast<kobold::widgets::TLabel90*>(w)) return bar->Font();
    return w->font();
}
}  // namespace

QFont ZoomedFont(QFont font, qreal factor)
{
    // A Qt font has its size either in pixels or in points, and the unset one is -1. The lower
    // limit of 1 keeps the size valid at small factors.
    if (font.pixelSize() > 0) font.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
    else if (font.pointSizeF() > 0) font.setPointSizeF(std::max(1.0, font.pointSizeF() * factor));
    return font;
}

void ClientZoom::Record(QWidget* client)
{
    designed_.clear();
    for (QWidget* w : client->findChildren<QWidget*>())
        designed_.push_back({w, w->geometry(), FontOf(w)});
    factor_ = 1.0;
}

void ClientZoom::Apply(qreal factor)
{
    // Every call starts from the design, so rounding does not add up over many zooms.
    factor_ = factor;
    for (const Designed& d : designed_) {
        QWidget* w = d.widget;
        // The QPointer turns null when its widget is deleted after Record.
        if (!w) continue;
        const QRect shown = Zoomed(d.rect, factor);
        if (auto* box = qobject_cast<PaintBox*>(w)) {
            box->move(shown.topLeft());
            box->setZoom(factor);
        } else if (auto* display = qobject_cast<kobold::widgets::TKoSiebenSeg2*>(w)) {
            display->move(shown.topLeft());
            display->setZoom(factor);
        } else if (auto* bar = qobject_cast<kobold::widgets::TLabel90*>(w)) {
            bar->setFont(ZoomedFont(d.font, factor));  // its width follows its font
            bar->setGeometry(shown.x(), shown.y(), bar->width(), shown.height());
        } else {
            w->setFont(ZoomedFont(d.font, factor));
            w->setGeometry(shown);
            // A text fits itself to its zoomed font; a picture (or a label still
            // waiting for its picture or text) fills its zoomed place.
            auto* label = qobject_cast<QLabel*>(w);
            if (label && !label->text().isEmpty()) label->adjustSize();
            else if (label) label->setScaledContents(factor != 1.0);
        }
    }
}

QSize ClientZoom::WindowSize(QSize designClient, int menuHeight, qreal factor)
{
    return QSize(qRound(designClient.width() * factor), qRound(designClient.height() * factor) + menuHeight);
}

qreal ClientZoom::FittingFactor(QSize designClient, int menuHeight, QSize window)
{
    const qreal across = window.width() / static_cast<qreal>(designClient.width());
    // The menu's height comes off first. A design of 800 x 600 with a menu of 20 in a window of
    // 1000 x 920 gives 1.25 across and 1.5 down, so 1.25 fits.
    const qreal down = (window.height() - menuHeight) / static_cast<qreal>(designClient.height());
    return std::clamp(std::min(across, down), SmallestFactor, LargestFactor);
}

qreal ClientZoom::InitialFactor(QSize designClient, int menuHeight, QSize available, qreal remembered)
{
    const qreal wanted = remembered > 0 ? remembered : 1.0;
    return std::min(wanted, FittingFactor(designClient, menuHeight, available));
}

}  // namespace klunker
