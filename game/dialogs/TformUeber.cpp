/*
 * Builds the about dialog at fixed places and fills in its texts separately. The constructor
 * creates the controls and then calls ApplyTexts; ShowAbout calls it again, so a language changed
 * in between is picked up. Help and catalogue clicks leave as signals while the dialog stays open,
 * and only the first button accepts it.
 */
#include "game/dialogs/TformUeber.h"

#include <QFrame>

#include "game/settings/LangQString.h"
#include "game/settings/LanguageTable.h"
#include "game/settings/WebSite.h"
#include "widgets/DesignFont.h"

namespace klunker {

namespace widgets = kobold::widgets;

namespace {
constexpr QColor Lime(0, 255, 0), Yellow(255, 255, 0);
// Shared by the logo's place and the room left for the link, so that moving the logo also changes
// where the address must end.
constexpr int LogoLeft = 400;

QLabel* Picture(QWidget* parent, const QString& name, const QRect& place, const QString& resource)
{
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    image->setGeometry(place);
    image->setPixmap(QPixmap(resource));
    return image;
}
}  // namespace

// The edition is kept as a reference and read at each ApplyTexts, so it must outlive the dialog.
TformUeber::TformUeber(QWidget* parent, const Edition& edition)
    : KoboldDialog(parent, QSize(527, 391), QStringLiteral("formUeber")), edition_(edition)
{
    label1_ = AddLabel(QStringLiteral("Label1"), {16, 8}, 16);
    label5_ = AddLabel(QStringLiteral("Label5"), {16, 32}, 11, false);
    auto* bevel2 = new QFrame(panel());
    bevel2->setObjectName(QStringLiteral("Bevel2"));
    bevel2->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel2->setGeometry(94, 48, 317, 241);
    Picture(panel(), QStringLiteral("Image1"), QRect(104, 56, 298, 224), QStringLiteral(":/dialogs/about.png"));
    label4_ = AddLabel(QStringLiteral("Label4"), {78, 296}, 11);
    label4_->setAttribute(Qt::WA_TranslucentBackground, false);
    label4_->setAutoFillBackground(true);
    label4_->setStyleSheet(QStringLiteral("background: rgb(0,255,0)"));
    label3_ = AddLabel(QStringLiteral("Label3"), {416, 312}, 11, false);
    auto* logo = Picture(panel(), QStringLiteral("Image2"), QRect(LogoLeft, 328, 100, 61), QStringLiteral(":/dialogs/logo.png"));
    logo->setAccessibleName(QStringLiteral("Kobold-Software"));
    label2_ = AddLabel(QStringLiteral("Label2"), {8, 330}, 11);
    hyperLink1_ = new widgets::THyperLink(panel());
    hyperLink1_->setObjectName(QStringLiteral("HyperLink1"));
    hyperLink1_->move(216, 330);
    AddLine({8, 352}, 385);
    koButton1_ = AddButton(QStringLiteral("KoButton1"), QRect(8, 363, 105, 22), Lime);
    koButton1_->setDefault(true);
    koButton1_->setCancel(true);
    koButton2_ = AddButton(QStringLiteral("KoButton2"), QRect(112, 363, 73, 22), Yellow);
    koButton3_ = AddButton(QStringLiteral("KoButton3"), QRect(192, 363, 201, 22), Yellow);
    connect(koButton1_, &widgets::TKoButton::OnClick, this, &QDialog::accept);
    // Signal to signal: the click is passed on, and without a receiver it does nothing.
    connect(koButton2_, &widgets::TKoButton::OnClick, this, &TformUeber::HelpWanted);
    connect(koButton3_, &widgets::TKoButton::OnClick, this, &TformUeber::CatalogueWanted);
    // Must stay last, as ApplyTexts uses the labels, the link and the buttons made above.
    ApplyTexts();
}

void TformUeber::ApplyTexts()
{
    SetCaption(LangQString(26));
    SetFittingText(label1_, QString::fromUtf8(edition_.Look.AboutVersion), 16);
    SetFittingText(label5_, LangQString(58), 11, false);
    SetFittingText(label3_, LangQString(60), 11, false);
    SetFittingText(label2_, LangQString(59), 11);
    // The address is a setting of the build: its text shrinks to end before the logo.
    QFont link = widgets::DesignFont(11, true);
    link.setUnderline(true);
    // With the link at x = 216 the room is 400 - 216 - 4 = 180 pixels. The underline is set before
    // fitting, so the font measured is the one shown.
    hyperLink1_->setFont(widgets::FittingFont(link, WebSiteAddress(), LogoLeft - hyperLink1_->x() - 4));
    hyperLink1_->setText(WebSiteAddress());
    hyperLink1_->setURL(WebSiteAddress());
    // Only now are font and text both final, so the size fits them.
    hyperLink1_->adjustSize();
    koButton1_->setCaption(LangQString(54));
    koButton2_->setCaption(LangQString(22));
    koButton3_->setCaption(LangQString(62));
    // The freeware note of the standard edition, centred in the panel.
    label4_->setVisible(edition_.Look.FreewareNote);
    if (edition_.Look.FreewareNote) {
        // Leaves 8 pixels of the panel's width free, 4 on each side once the note is centred.
        label4_->setFont(widgets::FittingFont(widgets::DesignFont(11, true), LangQString(67), panel()->width() - 8));
        label4_->setText(LangQString(67));
        label4_->adjustSize();
        // Needs the width from adjustSize: in a panel 500 wide, a note of 300 starts at (500 -
        // 300) / 2 = 100.
        label4_->move((panel()->width() - label4_->width()) / 2, 296);
    }
}

void TformUeber::ShowAbout()
{
    ApplyTexts();
    Centre();
    exec();
}

}  // namespace klunker
