#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

namespace klunker {

// The main window's client area is designed at one size; the window shows it
// at any size by one factor, which keeps its proportions. Each control keeps
// its designed rectangle and font; the factor maps them to the screen. The
// play area and the number displays draw themselves at the factor; text
// labels take the factor's font and fit their text to it.
class ClientZoom {
public:
    // Takes what the client area's controls are now as their design.
    void Record(QWidget* client);
    // Shows every recorded control `factor` times its design.
    void Apply(qreal factor);
    qreal factor() const { return factor_; }

    // The window's size for a zoom, and the zoom that fits a size (letterboxed).
    static QSize WindowSize(QSize designClient, int menuHeight, qreal factor);
    static qreal FittingFactor(QSize designClient, int menuHeight, QSize window);
    // The first zoom of a window: the one the player left (`remembered`), but
    // never more than fits on the screen's free area; 1 when nothing is remembered.
    static qreal InitialFactor(QSize designClient, int menuHeight, QSize available, qreal remembered);

private:
    struct Designed {
        QPointer<QWidget> widget;
        QRect rect;
        QFont font;
    };
    std::vector<Designed> designed_;
    qreal factor_ = 1.0;
};

// A font `factor` times as large.
QFont ZoomedFont(QFont font, qreal factor);

}  // namespace klunker
