#pragma once

#include <QString>
#include <functional>

#include "game/settings/WebSite.h"

class QWidget;

namespace klunker {

class Tformpremium;
class TformUeber;

// How a document, an address or a program is handed to the desktop: the
// platform's "open" unless a test puts in its own.
std::function<bool(const QString& target)>& ShellOpener();

// The folder the game's own files are looked up in: beside the program, or,
// for an installed game, PREFIX/share/klunker. Ends with a separator.
QString ProgramFolder();

// The help of the current language at `topic` ("hauptue" is the main page),
// in the game's help window; text 1 when the help is not there.
void ShowHelp(QWidget* owner, const QString& topic);
// The product catalogue through the desktop's opener; text 47 when it cannot be opened.
void OpenCatalogue(QWidget* owner);
// The order assistant beside the game; text 46 when it cannot be started.
void StartOrderAssistant(QWidget* owner);
// The web site in the desktop's browser; the link's "no browser" message when
// none could be started.
void OpenWebSite(QWidget* owner);

// What the dialogs ask for, carried out: the notice's homepage, the about
// dialog's help and catalogue.
void LinkNotice(Tformpremium& notice);
void LinkAbout(TformUeber& about);

}  // namespace klunker
