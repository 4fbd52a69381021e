/*
 * Checks TLabel90 and TTexturpanel by reading pixels of their pictures, and THyperLink by sending
 * it events and watching its font, its opener and its message boxes. The text position tests use a
 * flat background, because InkBounds takes each pixel of another colour for ink. CodedTile stores
 * its own coordinates as colours, so a panel pixel tells which tile pixel was drawn there. A
 * BoxAnswerer has to be running before a click that brings up a message box, or the box would wait
 * for an answer and hold up the test.
 */
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <cmath>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "widgets/THyperLink.h"
#include "widgets/TLabel90.h"
#include "widgets/TTexturpanel.h"

using namespace kobold::widgets;

namespace {

// Joins a 1 x 1 rectangle for each pixel that differs from the background, smoothed edges
// included. Ink at (3, 5) and (7, 9) gives x 3 to 7 and y 5 to 9, both ends included. With no ink
// the result is an empty rectangle.
QRect InkBounds(const QImage& image, const QColor& background)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(TLabel90, GradientBandsTowardsBlack)
{
    TLabel90 bar;
    bar.resize(25, 300);
    bar.setCaption(QStringLiteral("A"));
    bar.setStyle(TLabel90::tstil::sTop);
    const QImage image = bar.Render(24);
    // The width follows the font, not the widget: the bar was resized to 25, yet the picture is 24
    // wide.
    EXPECT_EQ(image.width(), bar.BarWidth()) << "as wide as the text is high";
    EXPECT_EQ(bar.BarWidth(), 24) << "the 24-point font's cell height";
    // 300 / 3 = 100 bands would be too many: 64, each 128 / 64 = 2 steps darker.
    for (const int i : {1, 2, 30, 63}) {
        // Each band is 4.6875 rows high, so its start is rounded: band 1 starts at 4.69, row 5,
        // with level 126; band 63 starts at 295.31, row 295, with level 2. That last band reaches
        // down to row 299.
        const int top = static_cast<int>(std::nearbyint(300.0 / 64 * i));
        const int level = 128 - 2 * i;
        EXPECT_EQ(image.pixelColor(image.width() - 1, top), QColor(level, level, level)) << "band " << i;
    }
    EXPECT_EQ(image.pixelColor(0, 299), QColor(2, 2, 2)) << "the last band is one step from black";
}

TEST(TLabel90, FlatBackgroundAtEightBitsPerPixel)
{
    TLabel90 bar;
    bar.resize(25, 200);
    bar.setCaption(QStringLiteral("Klunker"));
    bar.setBgColor(QColor(10, 100, 30));
    // The argument is the colour depth. At 8 the background is plain BgColor; at 24 it becomes a
    // gradient unless Aniniation is off.
    const QImage image = bar.Render(8);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(10, 100, 30));
    EXPECT_EQ(image.pixelColor(image.width() - 1, 10), QColor(10, 100, 30));
    bar.setAniniation(false);
    EXPECT_EQ(bar.Render(24).pixelColor(0, 0), QColor(10, 100, 30)) << "no gradient without Aniniation";
}

TEST(TLabel90, TextAnchors)
{
    TLabel90 bar;
    bar.resize(25, 400);
    bar.setCaption(QStringLiteral("Highscore"));
    bar.setBgColor(QColor(0, 0, 90));
    // Must equal the BgColor set above, or InkBounds would count the whole background as ink.
    const QColor flat(0, 0, 90);
    bar.setStyle(TLabel90::tstil::Bottom);
    const QRect bottom = InkBounds(bar.Render(8), flat);
    bar.setStyle(TLabel90::tstil::sTop);
    const QRect top = InkBounds(bar.Render(8), flat);
    bar.setStyle(TLabel90::tstil::Center);
    const QRect centre = InkBounds(bar.Render(8), flat);
    ASSERT_FALSE(bottom.isEmpty());
    EXPECT_GE(bottom.bottom(), 390) << "text runs up from the bottom edge";
    EXPECT_LE(top.top(), 8);
    // At the top the same text may end at most 10 rows below its own length, so it starts at the
    // edge and is not just somewhere in the upper half.
    EXPECT_LE(top.bottom(), bottom.height() + 10);
    EXPECT_NEAR(centre.center().y(), 200, 8);
    EXPECT_GT(bottom.height(), 2 * bottom.width()) << "the text is turned";

    bar.setStyle(TLabel90::tstil::Bottom);
    // The text starts at the bottom edge, so a blank in front pushes the visible letters up and
    // their lowest row gets smaller.
    bar.setCaption(QStringLiteral(" Highscore"));
    EXPECT_LT(InkBounds(bar.Render(8), flat).bottom(), bottom.bottom() - 2) << "a leading blank leaves a gap";
    bar.setCaption(QString());
    bar.setObjectName(QStringLiteral("Label901"));
    EXPECT_FALSE(InkBounds(bar.Render(8), flat).isEmpty()) << "an empty caption shows the name";
}

// Red holds x and green holds y, both below 100 and so within a colour byte; blue is a fixed 7.
QImage CodedTile()
{
    QImage tile(100, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) tile.setPixel(x, y, qRgb(x, y, 7));
    return tile;
}

TEST(TTexturpanel, TilesOverlapByOnePixel)
{
    TTexturpanel panel;
    panel.resize(425, 298);
    panel.setTexturbild(CodedTile());
    const QImage image = panel.Render();
    // Tiles are 100 wide but start every 99 pixels, so the next tile covers the last column or row
    // of the one before. Panel x 99 shows tile column 0 again, x 150 shows 150 - 99 = 51, and x
    // 424 shows 424 - 4 x 99 = 28.
    const struct {
        int x, y, tx, ty;
    } cases[] = {{0, 0, 0, 0},   {98, 0, 98, 0},   {99, 0, 0, 0},    {198, 5, 0, 5},  {297, 0, 0, 0},
                 {396, 0, 0, 0}, {424, 0, 28, 0},  {0, 99, 0, 0},    {0, 198, 0, 0},  {0, 297, 0, 0},
                 {424, 297, 28, 0}, {150, 150, 51, 51}};
    for (const auto& c : cases)
        EXPECT_EQ(image.pixel(c.x, c.y), qRgb(c.tx, c.ty, 7)) << c.x << "," << c.y;
}

TEST(TTexturpanel, FrameWidthAndTheTileTakenOnce)
{
    TTexturpanel panel;
    panel.resize(60, 40);
    QImage tile = CodedTile();
    panel.setTexturbild(tile);
    tile.fill(Qt::red);  // later changes of the source are not seen
    EXPECT_EQ(panel.Render().pixel(10, 10), qRgb(10, 10, 7));
    // A width that is too large is not cut to the nearest allowed one: 31 reads back as 1, just
    // like 0 and -4.
    for (const int bad : {0, 31, -4}) {
        panel.setRanddicke(bad);
        EXPECT_EQ(panel.Randdicke(), 1) << bad;
    }
    panel.setRanddicke(3);
    panel.setRand(true);
    panel.setRandFarbe(QColor(255, 0, 0));
    const QImage framed = panel.Render();
    // A frame of 3 covers columns 0 to 2, so column 3 is texture again. It still shows tile column
    // 3: the frame covers the tiles and does not shift them.
    EXPECT_EQ(framed.pixelColor(2, 20), QColor(255, 0, 0));
    EXPECT_EQ(framed.pixelColor(20, 39), QColor(255, 0, 0));
    EXPECT_EQ(framed.pixel(3, 20), qRgb(3, 20, 7));
}

TEST(TTexturpanel, TransparentChildLabelsShowTheTexture)
{
    TTexturpanel panel;
    panel.resize(200, 100);
    panel.setTexturbild(CodedTile());
    auto* label = new QLabel(QStringLiteral("."), &panel);
    label->setGeometry(50, 50, 80, 20);
    const QImage shot = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The point lies inside the label, which spans x 50 to 129, but away from its dot at the left.
    // Tile column 125 - 99 = 26 has to show through.
    EXPECT_EQ(shot.pixel(125, 55), qRgb(26, 55, 7));
}

// Reads and answers the message boxes that come up.
struct BoxAnswerer {
    BoxAnswerer()
    {
        // A modal box runs its own event loop, in which this timer still fires. The cast gives
        // null when no box is up, and that tick does nothing.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.emplace_back(box->windowTitle(), box->text());
                box->accept();
            }
        });
        timer.start(10);
    }
    QTimer timer;
    std::vector<std::pair<QString, QString>> boxes;
};

// Sends both events straight to the widget, so it need not be shown. The call returns after the
// handlers have run, and with them any message box, so results can be checked at once.
void Click(QWidget* w)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

TEST(THyperLink, LooksAndHover)
{
    THyperLink link;
    link.setText(QStringLiteral("www.example.org"));
    EXPECT_TRUE(link.font().bold());
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_NE(link.cursor().shape(), Qt::ArrowCursor);
    // The link is not shown and no real mouse enters it, so enter and leave are sent by hand.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&link, &enter);
    EXPECT_TRUE(link.font().italic());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&link, &leave);
    EXPECT_FALSE(link.font().italic());
}

TEST(THyperLink, ClicksOpenTheAddressOrSayWhyNot)
{
    BoxAnswerer answers;
    THyperLink link;
    link.resize(100, 20);
    QStringList opened;
    bool openerWorks = false;
    // Stands in for the browser: it notes the address and returns openerWorks, read by reference,
    // so the test can switch from failure to success later.
    link.opener = [&](const QString& url) {
        opened << url;
        return openerWorks;
    };
    Click(&link);  // no URL, no click event
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0], std::make_pair(QStringLiteral("Fehler"), QStringLiteral("Keine URL angegeben!")));

    int clicks = 0;
    QObject::connect(&link, &THyperLink::OnClick, [&] { ++clicks; });
    // Still without a URL, but now a handler is connected: it runs in place of the message box, so
    // the number of boxes stays at 1.
    Click(&link);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(answers.boxes.size(), 1u);

    link.setURL(QStringLiteral("https://www.example.org"));
    Click(&link);
    ASSERT_EQ(answers.boxes.size(), 2u);
    EXPECT_EQ(answers.boxes[1],
              std::make_pair(QStringLiteral("Fehler!"), QStringLiteral("Konnte keinen Internet-Browser finden!")));
    openerWorks = true;
    Click(&link);
    EXPECT_EQ(answers.boxes.size(), 2u);
    // Two entries, because the failed attempt was noted by the opener as well.
    EXPECT_EQ(opened, QStringList({QStringLiteral("https://www.example.org"), QStringLiteral("https://www.example.org")}));
    EXPECT_EQ(clicks, 1) << "with a URL the click event does not run";
}

}  // namespace
