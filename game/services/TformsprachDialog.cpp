/*
 * Asks for the language with two flags in a small frameless window. The flags are plain labels, so
 * the dialog watches their events itself: a left press on one sets result_ and accepts, which ends
 * exec() in AskLanguage.
 */
#include "game/services/TformsprachDialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "assets/Assets.h"
#include "game/services/LanguageTable.h"

namespace klunker {

namespace {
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
    // Comes before the flags, whose pictures are loaded from resource paths.
    InitAssets();
    setObjectName(QStringLiteral("formsprachDialog"));
    setFixedSize(154, 93);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    auto* german = new QLabel(QStringLiteral("Wählen Sie Ihre Sprache"), this);
    german->move(16, 8);
    auto* english = new QLabel(QStringLiteral("Choose your language"), this);
    english->move(16, 24);
    image1_ = Flag(this, QStringLiteral(":/flags/flag_de.png"), {8, 48});
    image1_->setObjectName(QStringLiteral("Image1"));
    image2_ = Flag(this, QStringLiteral(":/flags/flag_en.png"), {88, 48});
    image2_->setObjectName(QStringLiteral("Image2"));
    image1_->installEventFilter(this);
    image2_->installEventFilter(this);
    // Without a primary screen the window is left where the system puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

int TformsprachDialog::AskLanguage()
{
    // Set before each run, so closing the window without a click, as with Esc, gives German.
    result_ = LanguageGerman;
    exec();
    return result_;
}

bool TformsprachDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested first, because only a mouse event may be cast to QMouseEvent.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == image1_ || watched == image2_) {
            result_ = watched == image1_ ? LanguageGerman : LanguageEnglish;
            accept();
            // True ends the event here; the label does not get it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace klunker
