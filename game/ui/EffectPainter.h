#pragma once

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

#include "game/core/Edition.h"
#include "game/core/EffectList.h"

namespace klunker {

// Draws the on-board effects over a frame, in list order, and the size labels
// of the best gold group onto the board image.
class EffectPainter {
public:
    explicit EffectPainter(const Edition& edition) : edition_(edition) {}

    // `levelComplete` is the level-complete text in the language of this frame.
    void DrawEffects(QImage& frame, const std::vector<Effect>& effects, const QString& levelComplete) const;
    void LabelGroup(QImage& boardImage, const std::vector<std::pair<int, int>>& cells, int size) const;

private:
    void DrawScorePopup(QPainter& p, const Effect& e) const;
    void DrawLandingFrame(QPainter& p, const Effect& e) const;
    void DrawMessage(QPainter& p, const QString& text, int pointSize, int offset) const;

    const Edition& edition_;
};

}  // namespace klunker
