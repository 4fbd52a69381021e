// Writes pictures of every widget in its main states into the build folder,
// so anyone can look at them (widget-renders/*.png), and checks a few of them.
#include <QDir>
#include <gtest/gtest.h>

#include "assets/Assets.h"
#include "widgets/THyperLink.h"
#include "widgets/TKoButton.h"
#include "widgets/TKoSiebenSeg2.h"
#include "widgets/TLabel90.h"
#include "widgets/TTexturpanel.h"

using namespace kobold::widgets;

namespace {

const QString Folder = QStringLiteral(RENDERS_DIR);

void Save(const QImage& image, const QString& name)
{
    QDir().mkpath(Folder);
    EXPECT_TRUE(image.save(Folder + QLatin1Char('/') + name + QStringLiteral(".png"))) << name.toStdString();
}

TEST(Renders, EveryWidgetInItsMainStates)
{
    klunker::InitAssets();
    TKoSiebenSeg2 display;
    display.setZiffernBitmap(QImage(QStringLiteral(":/widgets/digits.png")));
    display.setStellen(8);
    display.setWert(1234567);
    Save(display.Render(), QStringLiteral("siebenseg-score"));
    display.setStellen(3);
    display.setWert(34);
    Save(display.Render(), QStringLiteral("siebenseg-columns"));

    TLabel90 bar;
    bar.resize(25, 300);
    bar.setCaption(QStringLiteral(" Klunker"));
    QFont big(QStringLiteral("Arial"));
    big.setPointSize(24);
    bar.setFont(big);
    Save(bar.Render(24), QStringLiteral("label90-gradient"));
    Save(bar.Render(8), QStringLiteral("label90-flat"));

    TTexturpanel panel;
    panel.resize(425, 298);
    panel.setTexturbild(QImage(QStringLiteral(":/widgets/texture.png")));
    panel.setRand(true);
    panel.setRanddicke(2);
    panel.setCaption(QStringLiteral("Texturpanel"));
    Save(panel.Render(), QStringLiteral("texturpanel"));

    THyperLink link;
    link.setText(QStringLiteral("www.kobold-software.de"));
    link.adjustSize();
    Save(link.grab().toImage(), QStringLiteral("hyperlink"));

    for (const bool capsule : {false, true}) {
        const QString look = capsule ? QStringLiteral("capsule") : QStringLiteral("bevelled");
        TKoButton button;
        button.setObjectName(QStringLiteral("KoButton1"));
        button.setCaption(QStringLiteral("Schlie\u00DFen"));
        button.setNewStyle(capsule);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(12);
        button.setCaptionFont(font);
        button.setColor(QColor(0, 255, 0));
        Save(button.Render(), QStringLiteral("button-%1").arg(look));
        button.setEnabled(false);
        Save(button.Render(), QStringLiteral("button-%1-disabled").arg(look));
    }
    EXPECT_TRUE(QFile::exists(Folder + QStringLiteral("/button-capsule.png")));
}

}  // namespace
