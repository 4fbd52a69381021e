#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

namespace kobold::widgets {

// A vertical caption bar: the caption turned 90 degrees counter-clockwise
// (running upwards) on a gradient from BgColor down to black.
class TLabel90 : public QWidget {
    Q_OBJECT
public:
    enum class tstil { Center, Bottom, sTop };

    explicit TLabel90(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    QFont Font() const { return font_; }
    void setFont(const QFont& font);
    QColor FontColor() const { return fontColor_; }
    void setFontColor(const QColor& colour);
    QColor BgColor() const { return bgColor_; }
    void setBgColor(const QColor& colour);
    tstil Style() const { return style_; }
    void setStyle(tstil style);
    bool Aniniation() const { return aniniation_; }
    void setAniniation(bool on);

    // The bar is as wide as its text is high: the turned font's cell height.
    int BarWidth() const;
    // The bar's picture for a screen of `screenDepth` bits per pixel.
    QImage Render(int screenDepth, qreal scale = 1.0);

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFont TurnedFont() const;
    int CellHeight() const;
    void Gradient(QImage& work) const;

    QString caption_;
    QFont font_;
    QColor fontColor_{192, 192, 192};
    QColor bgColor_{128, 128, 128};
    tstil style_ = tstil::Bottom;
    bool aniniation_ = true;
};

}  // namespace kobold::widgets
