/*
 * Shows help pages in a single top-level window that is made on first request and then reused.
 * ShowPage sets the page's address on the browser, whose signals in turn update the title and the
 * two history buttons. Closing only hides the window, so the page history is still there when it
 * is shown again.
 */
#include "game/dialogs/HelpWindow.h"

#include "game/settings/GameTexts.h"

#include <QDesktopServices>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace klunker {

namespace {
HelpWindow* made = nullptr;
}  // namespace

HelpWindow& HelpWindow::Instance()
{
    if (!made) made = new HelpWindow;  // lives as long as the program, like the desktop's help window
    return *made;
}

void HelpWindow::CloseIfOpen()
{
    // Tests the pointer instead of calling Instance(), which would make a window just to close it.
    if (made) made->close();
}

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    resize(720, 560);
    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(true);  // addresses on the web go to the browser
    back_ = new QToolButton(this);
    back_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    back_->setAccessibleName(GameTextOf(GameText::HelpBack));
    forward_ = new QToolButton(this);
    forward_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    forward_->setAccessibleName(GameTextOf(GameText::HelpForward));
    // Both start disabled because there is no history yet; from then on the browser's signals
    // below switch them.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    // The title comes from the page's own HTML title, so it also follows links and the history
    // buttons, not just ShowPage.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(browser_->documentTitle()); });
    // Closed by the keys every help viewer answers to.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* close = new QShortcut(keys, this);
        // Both shortcuts belong to this window and work while the text browser inside it has the
        // focus.
        connect(close, &QShortcut::activated, this, &QWidget::close);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
}

void HelpWindow::ShowPage(const QString& file)
{
    back_->setAccessibleName(GameTextOf(GameText::HelpBack));  // the language may have changed since
    forward_->setAccessibleName(GameTextOf(GameText::HelpForward));
    browser_->setSource(QUrl::fromLocalFile(file));
    // The window may already be open behind the game: show() alone would leave it there, so it is
    // also raised and activated.
    show();
    raise();
    activateWindow();
}

}  // namespace klunker
