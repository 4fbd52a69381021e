#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

class QShortcut;

namespace kobold::widgets {

// The maker's push button: a bevelled rectangle, or (NewStyle) a capsule with
// a soft glow. It takes the focus and answers the mouse, Space, Enter as
// default button, Escape as cancel button and its accelerator key.
class TKoButton : public QWidget {
    Q_OBJECT
public:
    static inline const QString CaptionMarker = QStringLiteral("/*-/");

    explicit TKoButton(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The caption's font, the button's own: named apart from QWidget's
    // setFont, which is not virtual and which this must not hide.
    QFont CaptionFont() const { return font_; }
    void setCaptionFont(const QFont& font);
    QColor FontColor() const { return fontColor_; }
    void setFontColor(const QColor& colour) { fontColor_ = colour; }
    QColor Color() const { return color_; }
    void setColor(const QColor& colour) { color_ = colour; }
    bool NewStyle() const { return newStyle_; }
    void setNewStyle(bool on);
    bool Schatten() const { return schatten_; }
    void setSchatten(bool on) { schatten_ = on; }
    bool Default() const { return default_; }
    void setDefault(bool on);
    bool Cancel() const { return cancel_; }
    void setCancel(bool on);

    bool Pressed() const { return pressed_; }
    bool SpaceHeld() const { return spaceHeld_; }
    bool Hovered() const { return hovered_; }
    bool Focused() const { return focused_; }
    bool PressedLook() const;
    // Pressed as by its key: the short press is shown, then it clicks.
    void Press() { DialogKey(); }

    // The button's picture as it would be drawn now (corners outside the
    // capsule are transparent).
    QImage Render(qreal scale = 1.0);

signals:
    void OnClick();
    void OnMouseDown(Qt::MouseButton button, QPoint at);
    void OnMouseUp(Qt::MouseButton button, QPoint at);
    void OnMouseMove(QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Enabled or disabled, however (itself or with its window): drawn anew.
    void changeEvent(QEvent* event) override;

private:
    void ButtonDown(Qt::MouseButton button, QPoint at);
    void ButtonUp(Qt::MouseButton button, QPoint at);
    void MouseLeft();
    void DialogKey();
    void Click();
    void Redraw();
    bool CanFocus() const { return isEnabled() && isVisible(); }
    void UpdateShortcuts();
    QString ShownCaption();

    void DrawBevelled(QImage& work);
    void DrawCapsule(QImage& work);

    QString caption_ = CaptionMarker;
    QFont font_;
    QColor fontColor_{0, 0, 0};
    QColor color_{255, 0, 0};
    bool newStyle_ = false;
    bool schatten_ = false;
    bool default_ = false;
    bool cancel_ = false;

    bool pressed_ = false;
    bool spaceHeld_ = false;
    bool hovered_ = false;
    bool focused_ = false;
    bool downOnButton_ = false;  // the left button went down here and is still down

    QShortcut* enterShortcut_ = nullptr;
    QShortcut* keypadEnterShortcut_ = nullptr;
    QShortcut* escapeShortcut_ = nullptr;
    QShortcut* accelerator_ = nullptr;
};

}  // namespace kobold::widgets
