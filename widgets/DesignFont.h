#pragma once

#include <QFont>
#include <QString>

namespace kobold::widgets {

// The windows were designed for a small sans-serif screen font given by its
// character height in pixels; Liberation Sans stands in for it.
QFont DesignFont(int pixelHeight, bool bold = false);

// `font`, made smaller a pixel at a time until `text` fits into `width`
// pixels (never below 6 pixels): a text in a fixed place shows whole in
// every language.
QFont FittingFont(QFont font, const QString& text, int width);

}  // namespace kobold::widgets
