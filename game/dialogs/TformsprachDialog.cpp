#include "game/dialogs/TformsprachDialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "assets/Assets.h"
#include "game/basics/LanguageTable.h"
#include "platform/ScreenPlace.h"
#include "widgets/DesignFont.h"

namespace klunker {

namespace {
constexpr int LabelLeft = 16;
constexpr int TextPixels = 11;

// A fixed text that ends inside the dialog, whatever the font stands in for.
QLabel* FixedLabel(QWidget* parent, const QString& text, int y)
{
    auto* label = new QLabel(text, parent);
    const int room = parent->width() - LabelLeft - 2;
    label->setFont(kobold::widgets::FittingFont(kobold::widgets::DesignFont(TextPixels), text, room));
    label->move(LabelLeft, y);
    label->adjustSize();
    return label;
}

QLabel* Flag(QWidget* parent, const QString& picture, QPoint at)
{
    auto* flag = new QLabel(parent);
    flag->setPixmap(QPixmap(picture));
    flag->setGeometry(QRect(at, QSize(60, 37)));
    flag->setCursor(Qt::PointingHandCursor);
    return flag;
}
}  // namespace

TformsprachDialog::TformsprachDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    InitAssets();
    setObjectName(QStringLiteral("formsprachDialog"));
    setFixedSize(154, 93);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    FixedLabel(this, QStringLiteral("Wählen Sie Ihre Sprache"), 8);
    FixedLabel(this, QStringLiteral("Choose your language"), 24);
    image1_ = Flag(this, QStringLiteral(":/flags/flag_de.png"), {8, 48});
    image1_->setObjectName(QStringLiteral("Image1"));
    image2_ = Flag(this, QStringLiteral(":/flags/flag_en.png"), {88, 48});
    image2_->setObjectName(QStringLiteral("Image2"));
    image1_->installEventFilter(this);
    image2_->installEventFilter(this);
    kobold::platform::CentreOnScreen(this);
}

int TformsprachDialog::AskLanguage()
{
    result_ = LanguageGerman;
    exec();
    return result_;
}

bool TformsprachDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == image1_ || watched == image2_) {
            result_ = watched == image1_ ? LanguageGerman : LanguageEnglish;
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace klunker
