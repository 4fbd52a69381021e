#pragma once

#include <QImage>

namespace klunker::assets {

// The stone pictures: four colours (0 gold, 1 red, 2 blue, 3 grey), each full
// size (stage 0) and in the two shrinking stages of a removal (1, 2). A picture
// is 40 x 40 on black at scale 1; at another scale it is drawn anew at
// round(40 * scale) pixels, so a zoomed board shows sharp stones.
constexpr int StoneSide = 40;  // at scale 1
constexpr int StoneKinds = 4;
constexpr int StoneStages = 3;

QImage DrawStonePicture(int kind, int stage, double scale);
// "stGold", "stRot", "stBlau", "stGrau", with the stage's number after it.
const char* StoneKindName(int kind);

}  // namespace klunker::assets
