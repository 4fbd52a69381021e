#pragma once

#include <QColor>
#include <QWidget>
#include <cstdint>

namespace klunker {

// The background cover: a window over the whole screen behind the game,
// a gradient of 256 bands from the first colour at the top to the second.
class CoverForm : public QWidget {
    Q_OBJECT
public:
    CoverForm(QWidget* owner, QColor colour1, QColor colour2);

    void SetColours(QColor colour1, QColor colour2);
    // The band colours of a cover of height `height`, as drawn.
    static void PaintCover(QPainter& p, QSize size, QColor colour1, QColor colour2);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour1_, colour2_;
};

// A colour of the settings (0x00BBGGRR) and back.
QColor FromColourValue(std::uint32_t value);
std::uint32_t ToColourValue(const QColor& colour);

}  // namespace klunker
