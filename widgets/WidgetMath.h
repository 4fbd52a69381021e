#pragma once

#include <cmath>

namespace kobold::widgets {

// Rounds to the nearest integer, halves to the even neighbour.
inline int RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace kobold::widgets
