#pragma once

#include <QImage>

class QPainter;

namespace klunker {

// A shape for each colour, so that no two stones differ by hue alone: gold a
// star, red a disc, blue a triangle, grey a square. Black with a white edge,
// seen on every colour; drawn by paths, smooth at any size.
void DrawStoneSymbol(QPainter& painter, int colour, QPointF centre, qreal size);

// The picture of stone `code` (1..12) with its colour's symbol in the middle,
// smaller as the stone shrinks while its group is removed.
QImage WithSymbol(const QImage& picture, int code);

}  // namespace klunker
