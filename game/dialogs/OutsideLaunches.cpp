/*
 * Carries out what the dialogs ask for beyond themselves. Help pages go to the help window, while
 * the catalogue, the order assistant and the web address go through one replaceable opener. Files
 * are looked up under ProgramFolder and checked before they are handed on; a failure ends in a
 * message for the owner. LinkNotice and LinkAbout tie the dialogs' signals to these functions.
 */
#include "game/dialogs/OutsideLaunches.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "game/dialogs/HelpWindow.h"
#include "game/dialogs/TformUeber.h"
#include "game/dialogs/Tformpremium.h"
#include "game/settings/LangQString.h"
#include "game/settings/LanguageTable.h"
#include "platform/MessageBox.h"
#include "platform/ShellOpen.h"
#include "widgets/THyperLink.h"

namespace klunker {

namespace platform = kobold::platform;

namespace {
constexpr int HelpMissingText = 1, ErrorCaption = 2, OrderFailedText = 46, CatalogueFailedText = 47;
constexpr int HelpFileText = 71;

// The help of text 71's file: "klunker.chm" is the folder help/klunker/.
QString HelpFolder()
{
    QString name = LangQString(HelpFileText);
    // The suffix counts in upper or lower case; a name without it is used whole as the folder
    // name.
    if (name.endsWith(QStringLiteral(".chm"), Qt::CaseInsensitive)) name.chop(4);
    return ProgramFolder() + QStringLiteral("help/") + name + QLatin1Char('/');
}
}  // namespace

std::function<bool(const QString&)>& ShellOpener()
{
    // Made at the first call and returned by reference, so an opener assigned through
    // ShellOpener() serves the later launches too.
    static std::function<bool(const QString&)> opener = [](const QString& target) { return platform::ShellOpen(target); };
    return opener;
}

QString ProgramFolder()
{
    const QDir beside(QCoreApplication::applicationDirPath());
    // Either folder beside the program is enough and wins over an installed copy.
    if (beside.exists(QStringLiteral("sounds")) || beside.exists(QStringLiteral("help")))
        return beside.absolutePath() + QLatin1Char('/');
    // A program in /usr/bin gives /usr/share/klunker. If that is no folder, the program's own
    // folder is the answer after all.
    const QString installed = QDir::cleanPath(beside.absoluteFilePath(QStringLiteral("../share/klunker")));
    return (QFileInfo(installed).isDir() ? installed : beside.absolutePath()) + QLatin1Char('/');
}


void ShowHelp(QWidget* owner, const QString& topic)
{
    const QString page = HelpFolder() + topic + QStringLiteral(".html");
    if (!QFileInfo(page).isFile()) {
        platform::ShowMessage(owner, LangQString(ErrorCaption), LangQString(HelpMissingText));
        return;
    }
    HelpWindow::Instance().ShowPage(page);
}

void OpenCatalogue(QWidget* owner)
{
    const QString catalogue = ProgramFolder() + QStringLiteral("kobold-produkte.pdf");
    // The file test comes first, so the opener is not called for a missing catalogue; both
    // failures share one message.
    if (QFileInfo(catalogue).isFile() && ShellOpener()(catalogue)) return;
    platform::ShowMessage(owner, LangQString(ErrorCaption), LangQString(CatalogueFailedText), platform::MessageIcon::Error);
}

void StartOrderAssistant(QWidget* owner)
{
    const QString assistant = ProgramFolder() + QStringLiteral("ordern");
    if (QFileInfo(assistant).isExecutable() && ShellOpener()(assistant)) return;
    platform::ShowMessage(owner, LangQString(ErrorCaption), LangQString(OrderFailedText), platform::MessageIcon::Error);
}

void OpenWebSite(QWidget* owner)
{
    if (!ShellOpener()(WebSiteAddress())) kobold::widgets::THyperLink::ReportNoBrowser(owner);
}

void LinkNotice(Tformpremium& notice)
{
    // With the notice as context the connection ends with it, so the captured reference cannot
    // outlive it. A second call would connect again and open the site twice per click.
    QObject::connect(&notice, &Tformpremium::WebSiteWanted, &notice, [&notice] { OpenWebSite(&notice); });
}

void LinkAbout(TformUeber& about)
{
    QObject::connect(&about, &TformUeber::HelpWanted, &about, [&about] { ShowHelp(&about, QStringLiteral("hauptue")); });
    QObject::connect(&about, &TformUeber::CatalogueWanted, &about, [&about] { OpenCatalogue(&about); });
}

}  // namespace klunker
