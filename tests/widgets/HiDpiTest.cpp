// Run with QT_SCALE_FACTOR=2: the widgets keep their sizes in pixels of the
// layout and draw with twice the detail, not a blown-up picture.
#include <QScreen>
#include <gtest/gtest.h>

#include "widgets/TKoButton.h"
#include "widgets/TLabel90.h"

using namespace kobold::widgets;

namespace {

// A picture drawn at 1x and simply enlarged.
QImage Enlarged(QImage image, qreal factor)
{
    image.setDevicePixelRatio(1);
    return image.scaled(image.size() * factor).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(HiDpi, SharpAtTwiceTheDensity)
{
    TKoButton button;
    button.setCaption(QStringLiteral("OK"));
    button.show();
    ASSERT_DOUBLE_EQ(button.devicePixelRatioF(), 2.0) << "QT_SCALE_FACTOR=2 expected";
    EXPECT_EQ(button.size(), QSize(120, 22));
    const QImage sharp = button.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(sharp.size(), QSize(240, 44));
    EXPECT_NE(sharp, Enlarged(button.Render(1.0), 2)) << "drawn at 2x, not enlarged";

    TLabel90 bar;
    bar.resize(25, 200);
    bar.setCaption(QStringLiteral("Klunker"));
    bar.show();
    const QImage barSharp = bar.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(barSharp.height(), 400);
    EXPECT_NE(barSharp, Enlarged(bar.Render(24, 1.0), 2));
}

}  // namespace
