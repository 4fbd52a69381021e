#include "platform/MessageBox.h"

#include <QMessageBox>

namespace kobold::platform {

namespace {
QMessageBox::Icon ToQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}
}  // namespace

bool ShowMessage(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon,
                 MessageButtons buttons)
{
    const bool yesNo = buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoDefaultNo;
    const bool cancel = buttons == MessageButtons::OkCancel;
    QMessageBox box(ToQt(icon), caption, QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : cancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                    parent);
    box.setDefaultButton(buttons == MessageButtons::YesNo ? QMessageBox::Yes
                         : yesNo                          ? QMessageBox::No
                                                          : QMessageBox::Ok);
    box.setEscapeButton(yesNo ? QMessageBox::No : cancel ? QMessageBox::Cancel : QMessageBox::Ok);
    const int answer = box.exec();
    return answer == QMessageBox::Ok || answer == QMessageBox::Yes;
}

}  // namespace kobold::platform
