/*
 * Draws the stone pictures at a requested scale and names the stone kinds. A request is
 * range-checked, then the kind's body colour is looked up, fitted on first use and kept for later
 * calls, and the stage's rectangle is painted with it on a black square. Fitting paints trial
 * stones through the same drawing routine, so both share one geometry.
 */
#include "assets/stones/StoneArt.h"

#include <array>
#include <cmath>

#include "assets/stones/GemPainter.h"

namespace klunker::assets {

namespace {

struct StoneKind {
    const char* name;
    GemColour average;  // the average the full stone must show
};

const StoneKind Kinds[StoneKinds] = {
    {"stGold", {187, 182, 50}},
    {"stRot", {158, 50, 50}},
    {"stBlau", {50, 50, 157}},
    {"stGrau", {123, 123, 123}},
};

constexpr int DesignSide = 40;
// Full stone and the two highlight stages, as x, y, width, height.
const QRectF StageAreas[StoneStages] = {QRectF(5, 3, 30, 34), QRectF(9, 7, 22, 26), QRectF(13, 12, 14, 16)};

QImage DrawScaled(const QRectF& area, const GemColour& base, double scale)
{
    // A tiny scale still gives one pixel: 0.01 rounds 0.4 to 0, raised to 1.
    const int side = std::max(1, static_cast<int>(std::lround(DesignSide * scale)));
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::black);
    PaintGem(image, QRectF(area.topLeft() * scale, area.size() * scale), base);
    return image;
}

// The body colour whose full stone, at the design size, averages to the wanted colour.
GemColour FitBase(const GemColour& wanted)
{
    GemColour base = wanted;
    for (int i = 0; i < 60; ++i) {
        const GemColour got = AverageColour(DrawScaled(StageAreas[0], base, 1.0), StageAreas[0].toRect());
        // Each pass moves the base by 0.8 of the error left: wanted 187, got 177 raises red by 8.
        base.r += (wanted.r - got.r) * 0.8;
        base.g += (wanted.g - got.g) * 0.8;
        base.b += (wanted.b - got.b) * 0.8;
    }
    return base;
}

const GemColour& FittedBase(int kind)
{
    static std::array<GemColour, StoneKinds> bases;
    static std::array<bool, StoneKinds> fitted{};
    if (!fitted[kind]) {
        bases[kind] = FitBase(Kinds[kind].average);
        fitted[kind] = true;
    }
    return bases[kind];
}

}  // namespace

QImage DrawStonePicture(int kind, int stage, double scale)
{
    // !(scale > 0) also refuses NaN; a refused request gives a null image.
    if (kind < 0 || kind >= StoneKinds || stage < 0 || stage >= StoneStages || !(scale > 0)) return {};
    return DrawScaled(StageAreas[stage], FittedBase(kind), scale);
}

const char* StoneKindName(int kind) { return kind >= 0 && kind < StoneKinds ? Kinds[kind].name : ""; }

}  // namespace klunker::assets
