#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace kobold::platform {

// Where a window of `size` is centred on a screen's `available` area; a window
// larger than the area starts at its top-left corner, so that its menu bar
// and its left edge are never off the screen.
QPoint CentredPlace(QSize size, const QRect& available);
// `wanted` moved just enough that the top-left corner lies in `available`.
QPoint PlaceOnScreen(QPoint wanted, const QRect& available);

// The window centred on the primary screen's available area.
void CentreOnScreen(QWidget* window);
// The window at `wanted`, or as near to it as keeps its top-left on the screen.
void MoveOnScreen(QWidget* window, QPoint wanted);

}  // namespace kobold::platform
