#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QPixmap>

namespace klunker {

// A flag to choose a language by: a button that shows its picture, a ring
// when it has the focus, and is named for screen readers by its language.
class FlagButton : public QAbstractButton {
    Q_OBJECT
public:
    FlagButton(const QString& picture, const QString& language, QWidget* parent);
    const QPixmap& pixmap() const { return pixmap_; }
    QSize sizeHint() const override { return pixmap_.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap pixmap_;
};

// The small language dialog of the first start: a flag chooses, by a click,
// or by the keyboard (Tab or the arrows move between the flags, Return or
// Space choose).
class TformsprachDialog : public QDialog {
    Q_OBJECT
public:
    explicit TformsprachDialog(QWidget* parent = nullptr);

    // 1 (German) or 2 (English); 0 when the dialog was closed without a
    // choice (Esc): the caller goes on in a language it does not store.
    int AskLanguage();

    FlagButton* Image1() const { return image1_; }
    FlagButton* Image2() const { return image2_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    FlagButton* image1_;
    FlagButton* image2_;
    int result_ = 0;
};

}  // namespace klunker
