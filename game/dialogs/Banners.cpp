/*
 * Stacks six hidden labels under one parent widget and shows one of them at each choice. The
 * parent owns the labels and the single event filter that serves them all, so the pointers kept
 * here are valid only as long as it lives. Nothing is visible until ChooseBanner has run.
 */
#include "game/dialogs/Banners.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include "assets/Assets.h"
#include "game/settings/LanguageTable.h"
#include "game/dialogs/OutsideLaunches.h"

namespace klunker {

namespace {
// Opens the web site on a click of the picture it watches.
class ClickOpensWebSite : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The type is tested first because the cast is valid only for a mouse event.
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            OpenWebSite(qobject_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }
};
}  // namespace

Banners::Banners(QWidget* parent, QPoint at, QPoint sixthAt)
{
    InitAssets();
    auto* opener = new ClickOpensWebSite(parent);
    for (int n = 1; n <= 6; ++n) {
        auto* image = new QLabel(parent);
        image->setObjectName(QStringLiteral("Image%1").arg(n));
        image->setGeometry(QRect(n == 6 ? sixthAt : at, QSize(468, 60)));
        image->setCursor(Qt::PointingHandCursor);
        image->setAccessibleName(QStringLiteral("Banner"));
        image->installEventFilter(opener);
        image->hide();
        images_[static_cast<std::size_t>(n - 1)] = image;
    }
}

void Banners::ChooseBanner()
{
    // Hiding all six first keeps the previous choice from staying visible beside the new one.
    for (QLabel* image : images_) image->hide();
    bannerNumber_ = std::uniform_int_distribution<int>(1, 5)(random_);
    const bool english = CurrentLanguage() == LanguageEnglish;
    if (english) bannerNumber_ = 2;
    // The number and the label can differ: a draw of 2 shows Image6 unless the language is
    // English, while BannerNumber() still returns 2.
    const int shown = bannerNumber_ == 2 ? (english ? 2 : 6) : bannerNumber_;
    // Each picture is read when it is first shown: the window comes up sooner.
    if (Image(shown)->pixmap().isNull())
        Image(shown)->setPixmap(QPixmap(QStringLiteral(":/dialogs/banner%1.png").arg(shown)));
    Image(shown)->show();
}

}  // namespace klunker
