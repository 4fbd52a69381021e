/*
 * Gives custom-painted widgets the names, roles, values and actions that assistive technology
 * reads. InstallWidgetAccessibility registers MakeInterface as a Qt factory; when Qt needs an
 * interface for an object, it passes a class name, and MakeInterface answers with the matching
 * adapter. The adapters keep no copies: they read the live widget at every query, and hand
 * whatever they do not cover to QAccessibleWidget. An accessible name set on the widget takes
 * precedence over its caption or text.
 */
#include "widgets/WidgetAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <limits>

#include "widgets/TKoButton.h"
#include "widgets/TKoSiebenSeg2.h"
#include "widgets/THyperLink.h"
#include "widgets/TLabel90.h"

namespace kobold::widgets {

namespace {

// Turns a caption with mnemonic marks into spoken text: "Save && &Quit" becomes "Save & Quit".
QString WithoutAccelerator(QString caption)
{
    // Doubled ampersands are parked as a control character first, since the next step removes
    // every ampersand left and would lose the literal ones.
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(TKoButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        // A caption equal to CaptionMarker is not read out; the object name stands in for it.
        // Either string then loses its mnemonic marks.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return WithoutAccelerator(button()->Caption() == TKoButton::CaptionMarker ? button()->objectName()
                                                                                      : button()->Caption());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        // Starts from the general widget state, so flags such as focus and disabled survive; only
        // the two button flags are overwritten.
        QAccessible::State state = QAccessibleWidget::state();
        state.defaultButton = button()->Default();
        state.pressed = button()->PressedLook();
        return state;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            button()->Press();
        else
            QAccessibleWidget::doAction(action);
    }
    // Default and cancel buttons answer Enter and Escape wherever the focus is.
    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action != pressAction()) return QAccessibleWidget::keyBindingsForAction(action);
        // Space is listed for every button. One that is both default and cancel reports Space,
        // Return and Escape, in that order.
        QStringList keys{QStringLiteral("Space")};
        if (button()->Default()) keys << QStringLiteral("Return");
        if (button()->Cancel()) keys << QStringLiteral("Escape");
        return keys;
    }

private:
    // The cast holds because the constructor accepts nothing but a TKoButton.
    TKoButton* button() const { return static_cast<TKoButton*>(widget()); }
};

// A label whose value is the number shown; its name, set by the window, says
// what it counts, and reads with the number ("Score: 250"), as a reader
// that does not ask for values should hear it.
class DisplayAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit DisplayAccessible(TKoSiebenSeg2* display) : QAccessibleWidget(display, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The explicit cast matters: with two base classes, the value interface sits at its own
        // address inside the object, and a void pointer cannot be adjusted afterwards.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return QString::number(display()->Wert());
        // Without an accessible name there is nothing to put before the number, so the base class
        // answers.
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
            return widget()->accessibleName() + QStringLiteral(": ") + QString::number(display()->Wert());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return display()->Wert(); }
    void setCurrentValue(const QVariant&) override {}  // the game sets it, never a reader
    // The bounds are those of a signed 32-bit integer, not the number of digits the display can
    // show.
    QVariant maximumValue() const override { return std::numeric_limits<std::int32_t>::max(); }
    QVariant minimumValue() const override { return std::numeric_limits<std::int32_t>::min(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    TKoSiebenSeg2* display() const { return static_cast<TKoSiebenSeg2*>(widget()); }
};

class CaptionBarAccessible : public QAccessibleWidget {
public:
    explicit CaptionBarAccessible(TLabel90* bar) : QAccessibleWidget(bar, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        // Spaces around the caption are dropped from the spoken name.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<TLabel90*>(widget())->Caption().trimmed();
        return QAccessibleWidget::text(t);
    }
};

// A link label: a link a reader can follow through its press action.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(THyperLink* link) : QAccessibleWidget(link, QAccessible::Link) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action != pressAction()) return QAccessibleWidget::doAction(action);
        // Following the link goes through the widget's own key handling, as if Space had been
        // pressed. sendEvent delivers before it returns, so the event can live on the stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &press);
    }
};

// Qt tries an object's own class name first and then those of its base classes, so a subclass
// still gets the adapter of its base, and the casts stay valid. A null result lets Qt go on
// looking.
QAccessibleInterface* MakeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(THyperLink::staticMetaObject.className()))
        return new LinkAccessible(static_cast<THyperLink*>(object));
    if (className == QLatin1String(TKoButton::staticMetaObject.className()))
        return new ButtonAccessible(static_cast<TKoButton*>(object));
    if (className == QLatin1String(TKoSiebenSeg2::staticMetaObject.className()))
        return new DisplayAccessible(static_cast<TKoSiebenSeg2*>(object));
    if (className == QLatin1String(TLabel90::staticMetaObject.className()))
        return new CaptionBarAccessible(static_cast<TLabel90*>(object));
    return nullptr;
}

}  // namespace

void InstallWidgetAccessibility()
{
    // The static initialiser runs once, however many widgets call this, so the factory is
    // registered a single time.
    static const bool installed = [] {
        QAccessible::installFactory(MakeInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace kobold::widgets
