/*
 * Opens the dialogs and outside launches under Qt and checks what the player gets to see. The
 * fixture swaps the global ShellOpener for one that only notes its targets, so no browser starts,
 * and sets English before each test. NextMessage is set up ahead of a call that opens a message
 * box: its timer fires inside the box's own event loop, notes the contents and closes the box,
 * which lets the blocked call return. Clicks are made by emitting OnClick, keys are sent through
 * QTest. The widgets need a QApplication that exists before the tests run.
 */
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <set>

#include "game/dialogs/HelpWindow.h"
#include "game/dialogs/TformSplash.h"
#include "game/dialogs/TformUeber.h"
#include "game/dialogs/Tformpremium.h"
#include "game/dialogs/Banners.h"
#include "game/settings/LanguageTable.h"
#include "game/dialogs/OutsideLaunches.h"

using namespace klunker;

namespace {

// The caption and text of the next message box, which is then closed.
struct NextMessage {
    NextMessage()
    {
        // The timer cannot fire here; it waits for the next event loop, which is the one the
        // message box runs. Build this object before the call that opens the box and keep it alive
        // until the box is closed, since the timers hold its address.
        QTimer::singleShot(0, [this] { Catch(); });
    }
    void Catch()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The cast gives null when no modal window is up yet and also when the active one is
        // another kind of dialog; either way it looks again 10 ms later.
        if (!box) {
            QTimer::singleShot(10, [this] { Catch(); });
            return;
        }
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    }
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

struct Launches : ::testing::Test {
    void SetUp() override
    {
        SetCurrentLanguage(LanguageEnglish);
        ShellOpener() = [this](const QString& target) {
            opened.push_back(target);
            return true;
        };
    }
    // The opener holds the address of this fixture object, which ends with its test, so it must
    // not stay behind in the global.
    void TearDown() override { ShellOpener() = nullptr; }
    std::vector<QString> opened;
};

TEST_F(Launches, EnglishPlayersAlwaysSeeBannerTwoGermanOnesAnyOfTheirFive)
{
    QWidget window;
    Banners banners(&window, {55, 440}, {55, 440});
    // The window is never shown, so isVisible would be false for every banner; isHidden tells
    // which ones were hidden themselves.
    const auto shown = [&] {
        std::set<int> visible;
        for (int n = 1; n <= 6; ++n)
            if (!banners.Image(n)->isHidden()) visible.insert(n);
        return visible;
    };
    for (int i = 0; i < 50; ++i) {
        banners.ChooseBanner();
        EXPECT_EQ(shown(), std::set<int>{2});
    }
    SetCurrentLanguage(LanguageGerman);
    std::set<int> seen;
    // If the five are equally likely, the chance that 300 draws miss one of them is far below one
    // in a billion.
    for (int i = 0; i < 300; ++i) {
        banners.ChooseBanner();
        // An assertion rather than an expectation, because the next line dereferences begin(),
        // which an empty set does not allow.
        ASSERT_EQ(shown().size(), 1u);
        seen.insert(*shown().begin());
    }
    EXPECT_EQ(seen, (std::set<int>{1, 3, 4, 5, 6}));
}

TEST_F(Launches, MissingFilesEachSayWhatFailed)
{
    {
        // Each call gets a block and a NextMessage of its own, as one object catches only one box.
        NextMessage message;
        ShowHelp(nullptr, QStringLiteral("hauptue"));
        EXPECT_EQ(message.caption, QStringLiteral("Common error"));
        EXPECT_TRUE(message.text.startsWith(QStringLiteral("The component, which displays the HTML help")));
    }
    {
        NextMessage message;
        OpenCatalogue(nullptr);
        EXPECT_TRUE(message.text.startsWith(QStringLiteral("Could not open product catalogue.")));
        EXPECT_EQ(message.icon, QMessageBox::Critical) << "an error, as its caption says";
    }
    {
        NextMessage message;
        StartOrderAssistant(nullptr);
        EXPECT_EQ(message.text, QStringLiteral("Could not open the order assistant."));
        EXPECT_EQ(message.icon, QMessageBox::Critical);
    }
    // The three calls give up before they reach the opener, so no target may have been noted.
    EXPECT_TRUE(opened.empty());

    ShellOpener() = [](const QString&) { return false; };  // no browser on this desktop
    Tformpremium notice;
    LinkNotice(notice);
    // One way goes straight to OpenWebSite, the other through the button that LinkNotice
    // connected. Both must end in the same box, with its German text even though the fixture chose
    // English. The lambdas differ in type, hence the std::function list.
    for (const std::function<void()>& visit : std::initializer_list<std::function<void()>>{
             [] { OpenWebSite(nullptr); }, [&] { emit notice.KoButton2()->OnClick(); }}) {
        NextMessage message;
        visit();
        EXPECT_EQ(message.caption, QStringLiteral("Fehler!"));
        EXPECT_EQ(message.text, QStringLiteral("Konnte keinen Internet-Browser finden!"));
        EXPECT_EQ(message.icon, QMessageBox::Critical);
    }
}

TEST_F(Launches, TheHelpWindowFollowsLinksAndGoesBack)
{
    QTemporaryDir dir;
    // ASSERT_TRUE leaves only this lambda, which has to return void for it. The QFile closes at
    // the end of each call, so the page is written out before the window reads it.
    const auto write = [&](const char* name, const char* html) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
    };
    write("hauptue.html", "<html><head><title>Start</title></head><body><a href=\"punkte.html\">Punkte</a></body></html>");
    write("punkte.html", "<html><head><title>Punkte</title></head><body>b x b x 10</body></html>");
    // The window is shared through Instance and outlives the test, so it is hidden again at the
    // end.
    HelpWindow& help = HelpWindow::Instance();
    help.ShowPage(dir.filePath(QStringLiteral("hauptue.html")));
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Start"));
    // Stands for a click on the link: the browser puts the page it leaves into its history, which
    // backward needs.
    help.browser()->setSource(QUrl::fromLocalFile(dir.filePath(QStringLiteral("punkte.html"))));
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Punkte"));
    EXPECT_TRUE(help.browser()->isBackwardAvailable());
    help.browser()->backward();
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Start"));
    // Each key closes the window, so every round shows the page again. Qt serves window shortcuts
    // only in the active window, hence the activation before the key is sent.
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        help.ShowPage(dir.filePath(QStringLiteral("hauptue.html")));
        help.activateWindow();
        QApplication::setActiveWindow(&help);
        QTest::keyClick(help.browser(), keys.key(), keys.keyboardModifiers());
        EXPECT_FALSE(help.isVisible()) << QKeySequence(keys).toString().toStdString() << " closes the help";
    }
    help.hide();
}

TEST_F(Launches, TheNoticeOpensTheHomepageAndStaysEscapeCloses)
{
    Tformpremium notice;
    LinkNotice(notice);
    notice.show();
    EXPECT_TRUE(notice.tafelde()->isHidden());
    EXPECT_FALSE(notice.tafelen()->isHidden());
    EXPECT_FALSE(notice.tafelen()->pixmap().isNull());
    EXPECT_TRUE(notice.tafelde()->pixmap().isNull()) << "the other language's picture is not read";
    EXPECT_EQ(notice.windowTitle(), QStringLiteral("Notice"));
    emit notice.KoButton2()->OnClick();
    EXPECT_EQ(opened, std::vector<QString>{WebSiteAddress()});
    EXPECT_TRUE(notice.isVisible()) << "the notice stays open";
    emit notice.KoButton1()->OnClick();
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(notice.result(), QDialog::Rejected);
}

// Return does what the focus shows: on "No thanks" it closes the notice, on
// the homepage button it opens the site.
TEST_F(Launches, ReturnPressesTheButtonThatHasTheFocus)
{
    Tformpremium notice;
    LinkNotice(notice);
    notice.show();
    QApplication::setActiveWindow(&notice);
    // In a Qt dialog a default button can take Return from elsewhere, so both buttons are tried
    // with the focus on them. The first Return adds one address; the second must close the notice
    // and leave the list at that one entry.
    notice.KoButton2()->setFocus();
    QTest::keyClick(notice.KoButton2(), Qt::Key_Return);
    EXPECT_EQ(opened, std::vector<QString>{WebSiteAddress()});
    EXPECT_TRUE(notice.isVisible());
    notice.KoButton1()->setFocus();
    QTest::keyClick(notice.KoButton1(), Qt::Key_Return);
    EXPECT_EQ(opened.size(), 1u) << "not the homepage again";
    EXPECT_FALSE(notice.isVisible()) << "No thanks closed it";
}

TEST_F(Launches, TheSplashFramesItsPictureAndClosesItselfAfterThreeSeconds)
{
    TformSplash splash;
    EXPECT_EQ(splash.size(), QSize(312, 236));
    splash.ShowSplash();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.closetimer.isActive());
    EXPECT_EQ(splash.closetimer.interval(), 3000);
    EXPECT_TRUE(splash.closetimer.isSingleShot());
    // The macro runs the event loop while it waits, without which the timer could not fire. The
    // 5000 ms leave two seconds beyond the timer's 3000.
    QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), 5000);
}

TEST_F(Launches, TheAboutDialogShowsItsEditionAndTheSite)
{
    TformUeber premium(nullptr, PremiumEdition);
    TformUeber standard(nullptr, StandardEdition);
    EXPECT_EQ(premium.HyperLink1()->URL(), WebSiteAddress());
    EXPECT_TRUE(premium.Label4()->isHidden()) << "no freeware note in the premium edition";
    EXPECT_FALSE(standard.Label4()->isHidden());
    EXPECT_EQ(premium.windowTitle(), QStringLiteral("About..."));
    // findChild goes by object name, so the label must keep the name Label1; indexOf gives -1 when
    // the text does not contain the word.
    EXPECT_NE(premium.findChild<QLabel*>(QStringLiteral("Label1"))->text().indexOf(QStringLiteral("Premium")), -1);
}

}  // namespace
