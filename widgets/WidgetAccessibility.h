#pragma once

namespace kobold::widgets {

// Screen readers meet the painted controls as what they are: a push button
// with its caption, its press action and its key, a number display with the
// number it shows, the caption bar as a label. Each painted widget calls this
// when it is made; the interfaces are created by Qt when a reader asks.
void InstallWidgetAccessibility();

}  // namespace kobold::widgets
