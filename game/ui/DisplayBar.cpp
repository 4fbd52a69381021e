/*
 * Builds the bar of number displays and labels below the play area and keeps its texts in place.
 * The constructor makes the widgets as children of the given parent at fixed coordinates, taking
 * only the bar's width and the score display's left edge from the edition; the other methods then
 * change text, colour and position in place. Labels start without a size, so whatever sets a
 * label's text must also size it, by adjustSize or through CentreUnder.
 */
#include "game/ui/DisplayBar.h"

#include <QPainter>

#include "assets/Assets.h"
#include "game/settings/GameTexts.h"

namespace klunker {

namespace widgets = kobold::widgets;

namespace {
constexpr QColor BarBlue(0, 0, 160);
constexpr int BarTop = 376, BarHeight = 49, DisplayTop = 384;

// A rounded rectangle filled and outlined in the bar's dark blue.
class RoundedBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(BarBlue);
        p.setBrush(BarBlue);
        // Half a pixel in on each side puts the one-pixel outline on pixel centres, so
        // antialiasing does not smear it over two rows and it stays inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

QFont Arial(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel* WhiteLabel(QWidget* parent, const char* name, QPoint at, int pixels, bool bold)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(Arial(pixels, bold));
    QPalette white = label->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(white);
    // Sized whenever its text is set; given a size now, it is not measured
    // once more, empty, when the window is first shown.
    label->setGeometry(QRect(at, QSize()));
    return label;
}

widgets::TKoSiebenSeg2* Display(QWidget* parent, const char* name, QPoint at, int digits)
{
    auto* display = new widgets::TKoSiebenSeg2(parent);
    display->setObjectName(QString::fromLatin1(name));
    display->setZiffernBitmap(QImage(QStringLiteral(":/widgets/digits.png")));
    display->setStellen(digits);
    display->setTransparent(true);
    display->move(at);
    return display;
}
}  // namespace

DisplayBar::DisplayBar(QWidget* parent, const Edition& edition)
{
    // Comes before the first call of Display, which reads its digit picture from a Qt resource
    // path.
    InitAssets();
    const EditionLook& look = edition.Look;
    // Made first: later siblings stack above earlier ones, so the displays and labels lie on top
    // of the bar.
    Shape1 = new RoundedBar(parent);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(32, BarTop, look.DisplayBarWidth, BarHeight);
    KoSiebenSeg22 = Display(parent, "KoSiebenSeg22", {40, DisplayTop}, 3);
    Label1 = WhiteLabel(parent, "Label1", {104, 388}, 13, true);
    KoSiebenSeg23 = Display(parent, "KoSiebenSeg23", {136, DisplayTop}, 3);
    levellabel = WhiteLabel(parent, "levellabel", {136, 408}, 11, false);
    Label3 = WhiteLabel(parent, "Label3", {208, 384}, 13, true);
    Label4 = WhiteLabel(parent, "Label4", {208, 400}, 13, true);
    KoSiebenSeg21 = Display(parent, "KoSiebenSeg21", {look.ScoreDisplayLeft, DisplayTop}, 8);
    Label6 = WhiteLabel(parent, "Label6", {464, 408}, 11, false);
}

// Call it after setText, since the label is measured with the text it holds. Only x changes; y
// stays as the constructor set it. With whole-number halves, a display 60 wide at x 136 and a
// label 31 wide give 136 + 30 - 15 = 151.
void DisplayBar::CentreUnder(QLabel* label, const QWidget* display)
{
    label->adjustSize();
    label->move(display->x() + display->width() / 2 - label->width() / 2, label->y());
}

void DisplayBar::ShowLevel(const QString& text)
{
    levellabel->setText(text);
    CentreUnder(levellabel, KoSiebenSeg23);
}

void DisplayBar::ShowBestPick(const QString& text)
{
    Label3->setText(text);
    Label3->adjustSize();
}

void DisplayBar::ShowFreeColumns(const QString& text, step::Alert colour)
{
    QPalette palette = Label4->palette();
    // Each call sets the colour anew, so an earlier warning does not linger: any alert other than
    // Red or Orange gives white.
    palette.setColor(QPalette::WindowText, colour == step::Alert::Red      ? QColor(255, 0, 0)
                                           : colour == step::Alert::Orange ? QColor(255, 127, 0)
                                                                               : QColor(255, 255, 255));
    Label4->setPalette(palette);
    Label4->setText(text);
    Label4->adjustSize();
}

void DisplayBar::ApplyTexts(const QString& of, const QString& score)
{
    Label1->setText(of);
    Label1->adjustSize();
    Label6->setText(score);
    CentreUnder(Label6, KoSiebenSeg21);
    // What each display counts, for a screen reader, which reads the number as its value.
    KoSiebenSeg21->setAccessibleName(score);
    KoSiebenSeg22->setAccessibleName(GameTextOf(GameText::Columns));
    KoSiebenSeg23->setAccessibleName(GameTextOf(GameText::Target));
}

}  // namespace klunker
