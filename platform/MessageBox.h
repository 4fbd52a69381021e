#pragma once

#include <QString>

class QWidget;

namespace kobold::platform {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo, YesNoDefaultNo };

// Every message box of the programs is made here. True for OK or Yes.
bool ShowMessage(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon = MessageIcon::None,
                 MessageButtons buttons = MessageButtons::Ok);

}  // namespace kobold::platform
