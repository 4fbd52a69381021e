#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QString>
#include <utility>
#include <vector>

#include "game/core/Edition.h"
#include "game/core/EffectList.h"
#include "game/ui/MessageWords.h"
#include "game/ui/TextSprites.h"

namespace klunker {

// Draws the on-board effects over a frame, in list order, and the size labels
// of the best gold group onto the board image.
class EffectPainter {
public:
    explicit EffectPainter(const Edition& edition) : edition_(edition) {}

    // The messages in the words `words` gives them, in the language of this
    // frame. Gives the area painted.
    QRegion DrawEffects(QPainter& p, const std::vector<Effect>& effects, const MessageWords& words) const;
    // `besideSymbols`: the stones carry their symbols, so the number goes to
    // the corner of each stone, outlined, where it leaves the star readable.
    void LabelGroup(QImage& boardImage, const std::vector<std::pair<int, int>>& cells, int size, bool besideSymbols = false) const;

private:
    QRect DrawScorePopup(QPainter& p, const Effect& e) const;
    QRect DrawLandingFrame(QPainter& p, const Effect& e) const;
    QRect DrawHintFrame(QPainter& p, const Effect& e) const;
    QRect DrawMessage(QPainter& p, const QString& text, int pointSize, int offset) const;

    const Edition& edition_;
    mutable TextSprites sprites_;  // a cache: drawing stays logically const
};

}  // namespace klunker
