#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

namespace kobold::widgets {

// A number display that cuts its digits out of one picture strip of 11
// glyphs: the blank position, then the digits 0 to 9.
class TKoSiebenSeg2 : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxStellen = 20;

    explicit TKoSiebenSeg2(QWidget* parent = nullptr);

    const QImage& ZiffernBitmap() const { return strip_; }
    void setZiffernBitmap(const QImage& strip);
    std::int32_t Wert() const { return wert_; }
    void setWert(std::int32_t value);
    int Stellen() const { return stellen_; }
    void setStellen(int positions);
    int Overlap() const { return overlap_; }
    void setOverlap(int pixels);
    bool Transparent() const { return transparent_; }
    void setTransparent(bool transparent);

    // The display's picture at `scale` device pixels per pixel of its designed size.
    QImage Render(qreal scale = 1.0) const;
    // Shown `zoom` times its designed size (the window's zoom), drawn at that size.
    void setZoom(qreal zoom);
    // The size the strip and the number of digits make, before any zoom.
    QSize DesignSize() const { return designSize_; }

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Recompute();

    QImage strip_;
    std::int32_t wert_ = 0;
    int stellen_ = 4;
    int overlap_ = 0;
    bool transparent_ = false;
    QSize designSize_{120, 22};
    qreal zoom_ = 1.0;
};

}  // namespace kobold::widgets
