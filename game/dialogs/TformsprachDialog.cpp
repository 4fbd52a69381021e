/*
 * Asks for the language with two flag buttons in a small frameless dialog. A flag's pressed signal
 * stores the language in result_ and accepts the dialog, and AskLanguage returns that value once
 * exec ends. Return and Enter are turned into a click by the flag, so mouse and keyboard take the
 * same path.
 */
#include "game/dialogs/TformsprachDialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "assets/Assets.h"
#include "game/settings/LanguageTable.h"
#include "platform/ScreenPlace.h"
#include "widgets/DesignFont.h"

namespace klunker {

namespace {
constexpr int LabelLeft = 16;
constexpr int TextPixels = 11;

// A fixed text that ends inside the dialog, whatever the font stands in for.
QLabel* FixedLabel(QWidget* parent, const QString& text, int y)
{
    auto* label = new QLabel(text, parent);
    // The parent needs its final width before this is called: 154 - 16 - 2 leaves 136 pixels for
    // the text.
    const int room = parent->width() - LabelLeft - 2;
    label->setFont(kobold::widgets::FittingFont(kobold::widgets::DesignFont(TextPixels), text, room));
    label->move(LabelLeft, y);
    label->adjustSize();
    return label;
}

}  // namespace

FlagButton::FlagButton(const QString& picture, const QString& language, QWidget* parent)
    : QAbstractButton(parent), pixmap_(picture)
{
    // The text is not painted, since paintEvent draws just the picture and the ring.
    setText(language);
    setAccessibleName(language);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void FlagButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Scales the picture to the button, whatever its own size.
    painter.drawPixmap(rect(), pixmap_);
    if (!hasFocus()) return;
    // A ring in the highlight colour, inside the flag so nothing is cut.
    painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
    painter.setBrush(Qt::NoBrush);
    // The 3 pixel pen reaches one pixel to either side of its line. On a flag of 60 x 37 the
    // rectangle starts at (1, 1) and is 57 x 34, so the ring just touches the flag's edges.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void FlagButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() also emits pressed, the signal the dialog listens to. The return keeps the key
        // from being handled a second time by the base class.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

TformsprachDialog::TformsprachDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    InitAssets();
    setObjectName(QStringLiteral("formsprachDialog"));
    setFixedSize(154, 93);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    FixedLabel(this, QStringLiteral("Wählen Sie Ihre Sprache"), 8);
    FixedLabel(this, QStringLiteral("Choose your language"), 24);
    setWindowTitle(QStringLiteral("Sprache / Language"));
    setAccessibleName(QStringLiteral("Wählen Sie Ihre Sprache / Choose your language"));
    image1_ = new FlagButton(QStringLiteral(":/flags/flag_de.png"), QStringLiteral("Deutsch"), this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(8, 48, 60, 37);
    image2_ = new FlagButton(QStringLiteral(":/flags/flag_en.png"), QStringLiteral("English"), this);
    image2_->setObjectName(QStringLiteral("Image2"));
    image2_->setGeometry(88, 48, 60, 37);
    // A press chooses at once, as the click on the picture always did.
    connect(image1_, &QAbstractButton::pressed, this, [this] { result_ = LanguageGerman; accept(); });
    // The result is stored before accept() ends the exec in AskLanguage.
    connect(image2_, &QAbstractButton::pressed, this, [this] { result_ = LanguageEnglish; accept(); });
    // The German flag has the focus at first, so Return alone chooses German.
    image1_->setFocus();
    kobold::platform::CentreOnScreen(this);
}

int TformsprachDialog::AskLanguage()
{
    // Reset for each call; otherwise Esc in a second showing would return the earlier choice.
    result_ = 0;
    exec();
    return result_;
}

void TformsprachDialog::keyPressEvent(QKeyEvent* event)
{
    // An arrow that arrives here picks a fixed flag, not the next one: left and up the first,
    // right and down the second. It moves the focus without choosing.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: image1_->setFocus(Qt::TabFocusReason); return;
    case Qt::Key_Right:
    case Qt::Key_Down: image2_->setFocus(Qt::TabFocusReason); return;
    default: QDialog::keyPressEvent(event);  // Esc closes without a choice
    }
}

}  // namespace klunker
