/*
 * Shows a label as a link and follows it on a left click, Return, Enter or Space. Each of them
 * ends in Follow, which opens the address or, with none set, emits OnClick. The texts for a failed
 * opening are shared by all links of the program.
 */
#include "widgets/THyperLink.h"

#include <QCursor>
#include <QMetaMethod>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "assets/Assets.h"
#include "platform/MessageBox.h"
#include "platform/ShellOpen.h"

namespace kobold::widgets {

namespace {
QCursor LinkCursor()
{
    // The picture lies in the Qt resources, so the assets are set up first. If it cannot be
    // loaded, the system's pointing hand is used; 9, 1 is the hot spot.
    klunker::InitAssets();
    const QPixmap picture(QStringLiteral(":/cursors/link.png"));
    return picture.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(picture, 9, 1);
}
}  // namespace

THyperLink::THyperLink(QWidget* parent) : QLabel(parent), opener([](const QString& url) { return platform::ShellOpen(url); })
{
    QFont f = font();
    f.setBold(true);
    f.setUnderline(true);
    QLabel::setFont(f);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::blue);
    setPalette(colours);
    setAutoFillBackground(false);  // transparent
    setCursor(LinkCursor());
    // A QLabel takes no focus by itself; without this keyPressEvent would get no keys.
    setFocusPolicy(Qt::StrongFocus);
}

void THyperLink::SetItalic(bool italic)
{
    // Starts from the current font, so bold and underline stay.
    QFont f = font();
    f.setItalic(italic);
    QLabel::setFont(f);
}

void THyperLink::enterEvent(QEnterEvent* event)
{
    SetItalic(true);
    QLabel::enterEvent(event);
}

void THyperLink::leaveEvent(QEvent* event)
{
    SetItalic(false);
    QLabel::leaveEvent(event);
}

void THyperLink::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Releasing the button outside the label cancels the click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    Follow();
}

// A link is reached by Tab like any other control, and Return or Space follow it.
void THyperLink::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        Follow();
        return;
    }
    QLabel::keyPressEvent(event);
}

void THyperLink::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // The outline of a QRect falls one pixel further right and down: for a label of 100 by 20 the
    // smaller rectangle puts its edges at 99 and 19, still inside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void THyperLink::Follow()
{
    if (url_.isEmpty()) {
        // With nobody connected the signal would go unheard, so a message tells the user instead.
        if (isSignalConnected(QMetaMethod::fromSignal(&THyperLink::OnClick)))
            emit OnClick();
        else
            platform::ShowMessage(this, QStringLiteral("Fehler"), QStringLiteral("Keine URL angegeben!"),
                                  platform::MessageIcon::Error);
        return;
    }
    if (!opener(url_)) ReportNoBrowser(this);
}

namespace {
QString& NoBrowserCaption()
{
    // Made on first use and returned by reference, so SetNoBrowserTexts can replace it for every
    // later message.
    static QString caption = QStringLiteral("Fehler!");
    return caption;
}
QString& NoBrowserText()
{
    static QString text = QStringLiteral("Konnte keinen Internet-Browser finden!");
    return text;
}
}  // namespace

void THyperLink::SetNoBrowserTexts(const QString& caption, const QString& text)
{
    NoBrowserCaption() = caption;
    NoBrowserText() = text;
}

void THyperLink::ReportNoBrowser(QWidget* owner)
{
    platform::ShowMessage(owner, NoBrowserCaption(), NoBrowserText(), platform::MessageIcon::Error);
}

}  // namespace kobold::widgets
