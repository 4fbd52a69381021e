#pragma once

#include <QString>

class QWidget;

namespace kobold::platform {

enum class MessageIcon { None, Information, Warning, Error, Question };
// OkCancel: OK goes on, Cancel (or Escape) backs out.
enum class MessageButtons { Ok, YesNo, YesNoDefaultNo, OkCancel };

// Every message box of the programs is made here. True for OK or Yes.
bool ShowMessage(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon = MessageIcon::None,
                 MessageButtons buttons = MessageButtons::Ok);

}  // namespace kobold::platform
