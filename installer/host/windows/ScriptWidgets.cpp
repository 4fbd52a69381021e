/*
 * Supplies the widgets that script windows are made of, the docking of controls to their parent's
 * edges, and the handle that ties a widget to the script's control table. A form reports through
 * Hidden that it has gone out of sight, and ScriptWindows::ShowModal waits for that signal. The
 * handle's destructor depends on it too: it hides the widget before cutting its connections, so
 * that a wait ends before the widget is deleted.
 */
#include "installer/host/windows/ScriptWidgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "widgets/DesignFont.h"

namespace kobold::host {

namespace {
constexpr int DesignFontHeight = 11;  // the installer's windows' font, 8 points
}  // namespace

namespace {
// A script's window reads as a dialog and its panel as a panel, with the
// caption as name: what they are, not a bare filler and frame.
QAccessibleInterface* ScriptAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(ScriptForm::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    if (className == QLatin1String(ScriptPanel::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    // Null leaves the object to Qt's other factories, so widgets of other classes keep their usual
    // accessibility.
    return nullptr;
}

void InstallScriptAccessibility()
{
    // The static's initialiser runs once, when the first form or panel is made.
    static const bool installed = [] {
        QAccessible::installFactory(ScriptAccessible);
        return true;
    }();
    (void)installed;
}
}  // namespace

ScriptForm::ScriptForm() : QWidget(nullptr, Qt::Window)
{
    InstallScriptAccessibility();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setFont(widgets::DesignFont(DesignFontHeight));
    setAttribute(Qt::WA_QuitOnClose, false);  // the installer ends with its script, not with a window
}

void ScriptForm::showEvent(QShowEvent* event)
{
    if (centred) {
        // The available geometry leaves out the task bar. With 1920 x 1040 available from 0,0, the
        // centre is 959,519, and a 400 x 300 form moves to 759,369.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    QWidget::showEvent(event);
}

void ScriptForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, for instance on minimising, and must not
    // end a modal wait.
    if (!event->spontaneous()) emit Hidden();
}

void ScriptForm::closeEvent(QCloseEvent* event)
{
    // An unset mayClose lets the window close. An accepted close hides the form, and hideEvent
    // then sends Hidden.
    if (mayClose && !mayClose()) return event->ignore();
    QWidget::closeEvent(event);
}

ScriptPanel::ScriptPanel(QWidget* parent) : QFrame(parent)
{
    InstallScriptAccessibility();
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void ScriptPanel::setCaption(const QString& caption)
{
    caption_ = caption;
    setAccessibleName(caption);
    // The caption is drawn by paintEvent, so a change shows only after a repaint is requested.
    update();
}

void ScriptPanel::paintEvent(QPaintEvent* event)
{
    // The frame is painted first and the caption goes on top, inside the frame's contents area.
    QFrame::paintEvent(event);
    if (caption_.isEmpty()) return;
    QPainter painter(this);
    painter.setFont(font());
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

ScriptImage::ScriptImage(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ScriptImage::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) emit Clicked();
}

namespace {
// Keeps a docked control at its edge of the parent when the parent changes size.
class DockKeeper : public QObject {
public:
    // The control owns its keeper, which therefore goes when the control does. The control must
    // already have a parent; Dock checks this.
    DockKeeper(QWidget* control, int align) : QObject(control), control_(control), align_(align)
    {
        control->parentWidget()->installEventFilter(this);
        Apply();
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == control_->parentWidget() && event->type() == QEvent::Resize) Apply();
        // The event is only observed, so the parent still handles its own resize.
        return false;
    }
    void Apply()
    {
        const QRect area = control_->parentWidget()->contentsRect();
        const QRect now = control_->geometry();
        switch (align_) {
        case 1: control_->setGeometry(area.left(), area.top(), area.width(), now.height()); break;
        // QRect's right() is left + width - 1, hence the + 1. In an area 300 wide from 0, a
        // control 80 wide starts at 299 + 1 - 80 = 220. The bottom case works the same way.
        case 2: control_->setGeometry(area.right() + 1 - now.width(), area.top(), now.width(), area.height()); break;
        case 3: control_->setGeometry(area.left(), area.top(), now.width(), area.height()); break;
        case 4: control_->setGeometry(area); break;
        case 5: control_->setGeometry(area.left(), area.bottom() + 1 - now.height(), area.width(), now.height()); break;
        }
    }

private:
    QWidget* control_;
    int align_;
};
}  // namespace

void Dock(QWidget* control, int align)
{
    // Returns before an existing keeper is removed, so an invalid value does not undo a docking.
    if (align < 1 || align > 5) return;
    for (QObject* child : control->children())
        if (auto* old = dynamic_cast<DockKeeper*>(child)) delete old;
    if (control->parentWidget()) new DockKeeper(control, align);
}

QtScriptControl::~QtScriptControl()
{
    // The QPointer is null once the widget was destroyed together with its window.
    if (!widget_) return;
    // The order matters: disconnect would also cut Hidden and destroyed from the waiting loop,
    // which then would not be told to quit.
    widget_->hide();  // first: a modal wait on it ends
    widget_->disconnect();
    // A handler of this very control may still be on the stack.
    widget_->deleteLater();
}

}  // namespace kobold::host
