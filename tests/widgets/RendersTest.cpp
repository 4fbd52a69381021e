// Writes pictures of every widget in its main states into the build folder,
// so anyone can look at them (widget-renders/*.png), and checks a few of them.
#include <QDir>
#include <QSet>
#include <gtest/gtest.h>

#include "assets/Assets.h"
#include "widgets/THyperLink.h"
#include "widgets/TKoButton.h"
#include "widgets/TKoSiebenSeg2.h"
#include "widgets/TLabel90.h"
#include "widgets/TTexturpanel.h"

using namespace kobold::widgets;

namespace {

// RENDERS_DIR has to be defined by the build as a string literal, since QStringLiteral accepts
// nothing else.
const QString Folder = QStringLiteral(RENDERS_DIR);

// Saved, and holding a picture: more than one colour (a blank render is one).
QImage Save(const QImage& image, const QString& name)
{
    // Creates missing parent folders too, and succeeds if the folder is already there.
    QDir().mkpath(Folder);
    EXPECT_TRUE(image.save(Folder + QLatin1Char('/') + name + QStringLiteral(".png"))) << name.toStdString();
    QSet<QRgb> colours;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Stops after the row in which a second colour turns up. That row is read to its end, so the
    // set can hold more than two colours.
    for (int y = 0; y < rgb.height() && colours.size() < 2; ++y)
        for (int x = 0; x < rgb.width(); ++x) colours.insert(rgb.pixel(x, y));
    EXPECT_GE(colours.size(), 2) << name.toStdString() << " shows something";
    // Hands back the picture as it came, not the converted copy, so callers can compare two
    // results.
    return image;
}

TEST(Renders, EveryWidgetInItsMainStates)
{
    // Comes before the first ":/widgets/" picture is loaded, as in the digit display's own tests.
    klunker::InitAssets();
    TKoSiebenSeg2 display;
    display.setZiffernBitmap(QImage(QStringLiteral(":/widgets/digits.png")));
    display.setStellen(8);
    // Seven digits in eight positions, so the picture also shows an unused leading position.
    display.setWert(1234567);
    const QImage score = Save(display.Render(), QStringLiteral("siebenseg-score"));
    display.setStellen(3);
    display.setWert(34);
    const QImage columns = Save(display.Render(), QStringLiteral("siebenseg-columns"));
    EXPECT_GT(score.width(), columns.width()) << "eight digits are wider than three";

    TLabel90 bar;
    bar.resize(25, 300);
    bar.setCaption(QStringLiteral(" Klunker"));
    QFont big(QStringLiteral("Arial"));
    big.setPointSize(24);
    bar.setFont(big);
    // The same bar at two colour depths: the gradient at 24 and the plain background at 8 must not
    // look alike.
    EXPECT_NE(Save(bar.Render(24), QStringLiteral("label90-gradient")), Save(bar.Render(8), QStringLiteral("label90-flat")));

    TTexturpanel panel;
    panel.resize(425, 298);
    panel.setTexturbild(QImage(QStringLiteral(":/widgets/texture.png")));
    panel.setRand(true);
    panel.setRanddicke(2);
    panel.setCaption(QStringLiteral("Texturpanel"));
    Save(panel.Render(), QStringLiteral("texturpanel"));

    THyperLink link;
    link.setText(QStringLiteral("www.kobold-software.de"));
    // Fits the unshown link to its text before it is grabbed.
    link.adjustSize();
    Save(link.grab().toImage(), QStringLiteral("hyperlink"));

    for (const bool capsule : {false, true}) {
        const QString look = capsule ? QStringLiteral("capsule") : QStringLiteral("bevelled");
        TKoButton button;
        button.setObjectName(QStringLiteral("KoButton1"));
        button.setCaption(QStringLiteral("Schlie\u00DFen"));
        button.setNewStyle(capsule);
        QFont font(QStringLiteral("Arial"));
        // A size in pixels keeps the text height independent of the screen's resolution.
        font.setPixelSize(12);
        button.setCaptionFont(font);
        button.setColor(QColor(0, 255, 0));
        const QImage enabled = Save(button.Render(), QStringLiteral("button-%1").arg(look));
        button.setEnabled(false);
        // Compares with the enabled picture of the same look, so the difference comes from
        // disabling alone.
        EXPECT_NE(Save(button.Render(), QStringLiteral("button-%1-disabled").arg(look)), enabled) << "greyed out";
    }
    EXPECT_TRUE(QFile::exists(Folder + QStringLiteral("/button-capsule.png")));
}

}  // namespace
