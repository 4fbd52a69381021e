#include "game/halloffame/TformName.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QValidator>
#include <functional>

#include "game/settings/GameTexts.h"
#include "game/settings/LangQString.h"
#include "game/settings/LanguageTable.h"
#include "platform/Text1252.h"
#include "widgets/DesignFont.h"

namespace klunker {

namespace {
constexpr int Small = 11, Large = 19;

// The name is stored in Windows-1252: a character without a code there is
// refused while typing, instead of turning into "?" in the hall of fame, and
// the dialog says which.
class Windows1252Validator : public QValidator {
public:
    Windows1252Validator(QObject* parent, std::function<void(const QString&)> leftOut)
        : QValidator(parent), leftOut_(std::move(leftOut))
    {
    }
    State validate(QString& input, int&) const override
    {
        if (kobold::platform::ToWindows1252(input)) return Acceptable;
        QString refused;
        for (const QChar c : input)
            if (!kobold::platform::ToWindows1252(QString(c)) && !refused.contains(c)) refused += c;
        leftOut_(refused);
        return Invalid;
    }

private:
    std::function<void(const QString&)> leftOut_;
};

QString Proposal() { return GameTextOf(GameText::NameProposal); }
}  // namespace

TformName::TformName(QWidget* parent) : KoboldDialog(parent, QSize(400, 244), QStringLiteral("formName"))
{
    label2_ = AddLabel(QStringLiteral("Label2"), {16, 16}, Large);
    label3_ = AddLabel(QStringLiteral("Label3"), {16, 40}, Small);
    label1_ = AddLabel(QStringLiteral("Label1"), {16, 72}, Small);
    edit1_ = new QLineEdit(Proposal(), panel());
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit1_->setGeometry(40, 120, 177, 21);
    edit1_->setFont(kobold::widgets::DesignFont(Small, true));
    edit1_->setMaxLength(30);
    edit1_->setValidator(new Windows1252Validator(edit1_, [this](const QString& refused) { LeftOut(refused); }));
    edit1_->installEventFilter(this);
    label4_ = AddLabel(QStringLiteral("Label4"), {40, 144}, Small);
    label4_->setBuddy(edit1_);  // a screen reader names the field by it
    notice_ = new QLabel(panel());
    notice_->setObjectName(QStringLiteral("Notice"));
    notice_->setGeometry(40, 164, 340, 30);
    notice_->setWordWrap(true);
    notice_->setFont(kobold::widgets::DesignFont(Small - 1));
    notice_->setStyleSheet(QStringLiteral("color: #a00000"));
    notice_->hide();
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

void TformName::LeftOut(const QString& characters)
{
    const QString said = GameTextOf(GameText::CharacterLeftOut).arg(characters);
    notice_->setText(said);
    notice_->show();
    edit1_->setAccessibleDescription(said);
    QAccessibleEvent changed(notice_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

// How long after the box appears Return, Enter and Escape are taken as the board's.
constexpr qint64 KeyGuardMs = 400;

QString TformName::AskName()
{
    // The proposal speaks the game's language, unless the player typed a name before.
    const QString other =
        GameTextIn(GameText::NameProposal, CurrentLanguage() == LanguageEnglish ? LanguageGerman : LanguageEnglish);
    if (edit1_->text().isEmpty() || edit1_->text() == other) edit1_->setText(Proposal());
    notice_->hide();
    edit1_->setAccessibleDescription(QString());
    ApplyTexts();
    Centre();
    // A player may still be pressing the game's keys when the game ends: what
    // was pressed before the dialog shows goes to the window that had the
    // keyboard then, and a key still held repeats into nothing here.
    QGuiApplication::sync();
    heldBeforeShow_ = true;
    shownFor_.start();
    edit1_->setFocus();
    edit1_->selectAll();
    exec();
    if (edit1_->text().trimmed().isEmpty()) edit1_->setText(Proposal());  // no blank row in the hall of fame
    return edit1_->text();
}

// The box opens on its own while the player may be pressing Return for a
// stone: until something is typed, a key held since before it showed and a
// confirming key that soon after it appeared were meant for the board.
bool TformName::MeantForTheBoard(const QKeyEvent& key) const
{
    if (!heldBeforeShow_) return false;
    if (key.isAutoRepeat()) return true;
    const bool confirms = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Escape;
    return confirms && shownFor_.isValid() && shownFor_.elapsed() < KeyGuardMs;
}

bool TformName::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit1_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool board = MeantForTheBoard(*key);
        // Taken as a key press here, the OK button's Return and Escape do not fire; the press is then dropped.
        if (event->type() == QEvent::ShortcutOverride) {
            if (board) event->accept();
            return board;
        }
        if (board) return true;
        heldBeforeShow_ = false;
    }
    return KoboldDialog::eventFilter(watched, event);
}

}  // namespace klunker
