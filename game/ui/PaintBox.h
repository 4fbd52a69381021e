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
    // over last time and this time are copied and shown again.
    void ShowOver(const QImage& board, const std::function<QRegion(QPainter&)>& drawOver);

    const QImage& Surface() const { return surface_; }

signals:
    void MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Present();

    QImage surface_;
    qint64 composedFrom_ = 0;  // the board picture under the surface, while it is unchanged
    QRegion overDrawn_;        // what was painted over it
};

}  // namespace klunker
