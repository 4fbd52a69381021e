/*
 * Builds the dialog that asks the player for a name and returns what stands in the edit field. The
 * constructor places the controls once; AskName then refreshes the texts, centres the window and
 * runs it modally.
 */
#include "game/services/TformName.h"

#include "game/services/LangQString.h"
#include "game/services/LanguageTable.h"
#include "widgets/DesignFont.h"

namespace klunker {

namespace {
constexpr int Small = 11, Large = 19;
}  // namespace

TformName::TformName(QWidget* parent) : KoboldDialog(parent, QSize(400, 244), QStringLiteral("formName"))
{
    label2_ = AddLabel(QStringLiteral("Label2"), {16, 16}, Large);
    label3_ = AddLabel(QStringLiteral("Label3"), {16, 40}, Small);
    label1_ = AddLabel(QStringLiteral("Label1"), {16, 72}, Small);
    edit1_ = new QLineEdit(QStringLiteral("Spieler"), panel());
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit1_->setGeometry(40, 120, 177, 21);
    edit1_->setFont(kobold::widgets::DesignFont(Small, true));
    edit1_->setMaxLength(30);
    label4_ = AddLabel(QStringLiteral("Label4"), {40, 144}, Small);
    AddLine({8, 200}, 361);
    koButton1_ = AddButton(QStringLiteral("KoButton1"), QRect(8, 216, 81, 22), QColor(0, 255, 0));
    koButton1_->setCaption(QStringLiteral("OK"));
    koButton1_->setDefault(true);
    koButton1_->setCancel(true);
    connect(koButton1_, &kobold::widgets::TKoButton::OnClick, this, &QDialog::accept);
    ApplyTexts();
}

void TformName::ApplyTexts()
{
    SetCaption(LangQString(82));
    SetFittingText(label2_, LangQString(83), Large);
    SetFittingText(label3_, LangQString(84), Small);
    SetFittingText(label1_, LangQString(85), Small);
    SetFittingText(label4_, LangQString(86), Small);
}

QString TformName::AskName()
{
    // The texts are set again for each question, since the language may have changed since the
    // dialog was built.
    ApplyTexts();
    Centre();
    edit1_->setFocus();
    // With the old text selected, typing replaces it and OK alone keeps it.
    edit1_->selectAll();
    exec();
    // The result of exec() is not looked at: however the dialog ends, the field's text is
    // returned, and it may be empty.
    return edit1_->text();
}

}  // namespace klunker
