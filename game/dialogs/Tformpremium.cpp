/*
 * Shows the premium notice as a modal dialog with one of two language pictures. Both picture
 * labels lie at the same place, and ApplyTexts loads and shows the one that suits the current
 * language. ShowNotice refreshes the texts before each showing, then centres the window and waits
 * until it is closed.
 */
#include "game/dialogs/Tformpremium.h"

#include <QGuiApplication>
#include <QScreen>

#include "assets/Assets.h"
#include "game/dialogs/KoboldDialog.h"
#include "game/settings/LangQString.h"
#include "game/settings/LanguageTable.h"
#include "platform/ScreenPlace.h"

namespace klunker {

namespace widgets = kobold::widgets;

namespace {

QLabel* Picture(QWidget* parent, const QString& name)
{
    auto* picture = new QLabel(parent);
    // The name is also the picture's file name: ApplyTexts builds ":/dialogs/tafelde.png" from
    // "tafelde", so renaming a label needs the resource renamed too.
    picture->setObjectName(name);
    picture->setGeometry(8, 8, 600, 372);
    picture->setAccessibleName(QStringLiteral("Klunker Premium Edition"));  // the picture advertises it
    return picture;
}

}  // namespace

Tformpremium::Tformpremium(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    InitAssets();
    setObjectName(QStringLiteral("formpremium"));
    setFixedSize(609, 411);
    tafelde_ = Picture(this, QStringLiteral("tafelde"));
    tafelen_ = Picture(this, QStringLiteral("tafelen"));
    koButton1_ = MakeCapsuleButton(this, QStringLiteral("KoButton1"), QRect(8, 384, 120, 22), QColor(255, 0, 0));
    koButton1_->setCancel(true);
    koButton2_ = MakeCapsuleButton(this, QStringLiteral("KoButton2"), QRect(136, 384, 201, 22), QColor(0, 255, 0));
    koButton2_->setDefault(true);
    connect(koButton1_, &widgets::TKoButton::OnClick, this, &QDialog::reject);
    connect(koButton2_, &widgets::TKoButton::OnClick, this, &Tformpremium::WebSiteWanted);  // the notice stays open
    ApplyTexts();
}

void Tformpremium::ApplyTexts()
{
    setWindowTitle(LangQString(63));
    // Languages other than German get the tafelen picture.
    const bool german = CurrentLanguage() == LanguageGerman;
    QLabel* shown = german ? tafelde_ : tafelen_;
    // Only the picture of the language shown is read: each holds a megabyte.
    if (shown->pixmap().isNull())
        shown->setPixmap(QPixmap(QStringLiteral(":/dialogs/%1.png").arg(shown->objectName())));
    // Both are set each time, so a change of language also hides the picture shown before. A
    // picture once loaded stays in its label for the next change.
    tafelde_->setVisible(german);
    tafelen_->setVisible(!german);
    koButton1_->setCaption(LangQString(64));
    koButton2_->setCaption(LangQString(65));
}

void Tformpremium::ShowNotice()
{
    ApplyTexts();
    kobold::platform::CentreOnScreen(this);
    exec();
}

}  // namespace klunker
