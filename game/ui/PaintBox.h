#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>

namespace klunker {

// The play area. Everything drawn here is copied into the picture on screen
// and shown at once: animations block the thread between their frames, so a
// frame that was only queued would never be seen.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    PaintBox(QWidget* parent, QSize size);

    // Copies `source` (its part `from`, when given) to `to` and shows the result.
    void Draw(const QImage& source, QPoint to);
    void Draw(const QImage& source, QPoint to, const QRect& from);
    // Replaces the whole picture with `frame` (same size) and shows it.
    void Show(const QImage& frame);
    // The picture `board` with what `drawOver` paints on top, which gives the
    // area it painted. While `board` stays the same, only the areas painted
    // over last time and this time are copied and shown again. Without
    // `drawOver` the board itself is shown, shared rather than copied.
    void ShowOver(const QImage& board, const std::function<QRegion(QPainter&)>& drawOver);

    const QImage& Surface() const { return surface_; }

    // What a screen reader is told of the play area: a table of cells,
    // column 1..columns and row 1..rows, each named by `name`.
    struct Cells {
        int columns = 0;
        int rows = 0;
        std::function<QString(int column, int row)> name;
        std::function<QRect(int column, int row)> area;  // in the play area
    };
    void setCells(Cells cells) { cells_ = std::move(cells); }
    const Cells& cells() const { return cells_; }
    // The cell of keyboard play: framed on screen (over the picture, never
    // in it) and reported to a screen reader as the focus; 0 for none.
    void ShowFocusCell(int column, int row, const QRect& area);
    int focusColumn() const { return focusColumn_; }
    int focusRow() const { return focusRow_; }

    // The window's zoom: the picture is drawn in its designed coordinates
    // with `zoom` times the pixels (its device pixel ratio, at least 1), so
    // what is drawn at the zoom stays sharp; clicks come back in the designed
    // coordinates. A new zoom starts with a black picture: the owner draws it
    // again, with pixelRatio() times the pixels.
    void setZoom(qreal zoom);
    qreal zoom() const { return zoom_; }
    qreal pixelRatio() const;
    QSize designSize() const { return designSize_; }
    // A black picture the size of the play area at the zoom.
    QImage NewSurface() const;
    // The same with its pixels not set, for the board's picture, which
    // `BoardRenderer::RebuildBoardImage` draws whole (black first).
    QImage NewBoardSurface() const;
    // A rectangle of the picture where it is on the screen.
    QRect OnScreen(const QRect& designed) const;

signals:
    void MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Present();

    QSize designSize_;
    QImage surface_;
    qint64 composedFrom_ = 0;  // the board picture under the surface, while it is unchanged
    QRegion overDrawn_;        // what was painted over it
    Cells cells_;
    int focusColumn_ = 0, focusRow_ = 0;
    QRect focusFrame_;
    qreal zoom_ = 1.0;
};

}  // namespace klunker
