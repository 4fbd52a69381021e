/*
 * Gives dialogs a common frame: a caption bar down the left edge and a textured panel filling the
 * rest. The constructor builds both, and the Add methods then place labels, buttons and lines on
 * the panel, so their positions count from the panel's corner, not the dialog's. Qt parents own
 * all the widgets made here, and the returned pointers are not to be deleted by the caller.
 */
#include "game/dialogs/KoboldDialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>

#include "assets/Assets.h"
#include "platform/ScreenPlace.h"
#include "widgets/DesignFont.h"

namespace klunker {

namespace widgets = kobold::widgets;

namespace {
constexpr int CaptionPixels = 32;
constexpr int ButtonPixels = 12;
// Pixels kept free between a fitted text and the right edge of its window.
constexpr int RightMargin = 4;
}  // namespace

// CustomizeWindowHint drops the default title bar hints, so only the ones listed here apply.
KoboldDialog::KoboldDialog(QWidget* parent, QSize client, const QString& objectName)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    InitAssets();
    setObjectName(objectName);
    setFixedSize(client);
    // The bar has to exist before the panel, since its width sets the panel's left edge: with a
    // client 400 wide and a bar of 40, the panel starts at 40 and is 360 wide.
    label901_ = MakeCaptionBar(this, client.height());
    const int bar = label901_->width();  // the panel takes the rest
    panel_ = new widgets::TTexturpanel(this);
    panel_->setObjectName(QStringLiteral("TTexturpanel1"));
    panel_->setTexturbild(QImage(QStringLiteral(":/widgets/texture.png")));
    panel_->setGeometry(bar, 0, client.width() - bar, client.height());
}

void KoboldDialog::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
    label901_->setCaption(QLatin1Char(' ') + caption);
    setAccessibleDescription(caption);  // what the caption bar shows along its edge
}

// Sets a position but no size or text; SetFittingText does both later. Qt does not show a child
// added to a visible parent by itself, so labels belong in before the dialog is shown.
QLabel* KoboldDialog::AddLabel(const QString& name, QPoint at, int pixelHeight, bool bold)
{
    auto* label = new QLabel(panel_);
    label->setObjectName(name);
    label->move(at);
    label->setFont(widgets::DesignFont(pixelHeight, bold));
    // Lets the panel's texture show through behind the text.
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

widgets::TKoButton* KoboldDialog::AddButton(const QString& name, const QRect& place, const QColor& colour)
{
    return MakeCapsuleButton(panel_, name, place, colour);
}

widgets::TLabel90* MakeCaptionBar(QWidget* parent, int height)
{
    auto* bar = new widgets::TLabel90(parent);
    bar->setObjectName(QStringLiteral("Label901"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(CaptionPixels);
    bar->setFont(font);
    bar->setFontColor(QColor(192, 192, 192));
    bar->setBgColor(QColor(128, 128, 128));
    bar->setAniniation(true);
    bar->setStyle(widgets::TLabel90::tstil::Bottom);
    // The width is asked of the bar itself, after its font and style are set; only the height
    // comes from the caller.
    bar->setGeometry(0, 0, bar->BarWidth(), height);
    return bar;
}

widgets::TKoButton* MakeCapsuleButton(QWidget* parent, const QString& name, const QRect& place, const QColor& colour)
{
    auto* button = new widgets::TKoButton(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setNewStyle(true);
    button->setColor(colour);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(ButtonPixels);
    button->setCaptionFont(font);
    button->setFontColor(Qt::black);
    return button;
}

void KoboldDialog::AddLine(QPoint at, int width)
{
    auto* line = new QFrame(panel_);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(at.x(), at.y(), width, 2);
}

void KoboldDialog::Centre()
{
    kobold::platform::CentreOnScreen(this);
}

// The label must already be at its final place, because the room is measured from its left edge.
// Each call starts again from the design size, so a font chosen for an earlier, longer text does
// not carry over.
void SetFittingText(QLabel* label, const QString& text, int pixelHeight, bool bold)
{
    const QWidget* window = label->window();
    // In window coordinates, whatever the label's parent: a label at 60 in a window 400 wide has
    // 336 pixels.
    const int room = window->width() - label->mapTo(window, QPoint(0, 0)).x() - RightMargin;
    label->setFont(widgets::FittingFont(widgets::DesignFont(pixelHeight, bold), text, room));
    label->setText(text);
    // Comes last because the label's size depends on both the font and the text.
    label->adjustSize();
}

}  // namespace klunker
