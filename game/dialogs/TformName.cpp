#include "game/dialogs/TformName.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QValidator>

#include "game/basics/LangQString.h"
#include "game/basics/LanguageTable.h"
#include "platform/Text1252.h"
#include "widgets/DesignFont.h"

namespace klunker {

namespace {
constexpr int Small = 11, Large = 19;

// The name is stored in Windows-1252: a character without a code there is
// refused while typing, instead of turning into "?" in the hall of fame.
class Windows1252Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        return kobold::platform::ToWindows1252(input) ? Acceptable : Invalid;
    }
};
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
    edit1_->setValidator(new Windows1252Validator(edit1_));
    edit1_->installEventFilter(this);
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
    ApplyTexts();
    Centre();
    // A player may still be pressing the game's keys when the game ends: what
    // was pressed before the dialog shows goes to the window that had the
    // keyboard then, and a key still held repeats into nothing here.
    QGuiApplication::sync();
    heldBeforeShow_ = true;
    edit1_->setFocus();
    edit1_->selectAll();
    exec();
    return edit1_->text();
}

bool TformName::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit1_ && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->isAutoRepeat()) return heldBeforeShow_;
        heldBeforeShow_ = false;
    }
    return KoboldDialog::eventFilter(watched, event);
}

}  // namespace klunker
