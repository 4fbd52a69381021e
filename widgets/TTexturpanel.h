#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace kobold::widgets {

// A panel tiled with a picture, with an optional frame and a centred caption;
// child controls are drawn over it.
class TTexturpanel : public QWidget {
    Q_OBJECT
public:
    explicit TTexturpanel(QWidget* parent = nullptr);

    // The tile is taken once: later changes of the source are not seen.
    void setTexturbild(const QImage& picture);
    const QImage& Texturbild() const { return tile_; }
    bool Rand() const { return rand_; }
    void setRand(bool on);
    int Randdicke() const { return randdicke_; }
    void setRanddicke(int pixels);  // below 1 or above 30 becomes 1
    QColor RandFarbe() const { return randFarbe_; }
    void setRandFarbe(const QColor& colour);
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);

    QImage Render(qreal scale = 1.0) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage tile_;
    bool rand_ = false;
    int randdicke_ = 1;
    QColor randFarbe_{0, 0, 0};
    QString caption_;
};

}  // namespace kobold::widgets
