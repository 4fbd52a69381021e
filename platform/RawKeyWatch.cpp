#include "platform/RawKeyWatch.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <vector>

// The X headers come last: their macros clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace kobold::platform {

namespace {
constexpr int KeyCodeToScanCode = 8;  // X key codes are the PC scan codes plus 8

Display* AsDisplay(void* display) { return static_cast<Display*>(display); }

bool HasRawEvents(Display* display, int& opcode)
{
    int event = 0, error = 0;
    if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error)) return false;
    int major = 2, minor = 0;
    return XIQueryVersion(display, &major, &minor) == Success;
}
}  // namespace

RawKeyWatch::RawKeyWatch(QObject* parent) : QObject(parent) {}

RawKeyWatch::~RawKeyWatch() { Stop(); }

bool RawKeyWatch::Start()
{
    if (display_) return true;
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    if (!HasRawEvents(display, inputOpcode_)) {
        XCloseDisplay(display);
        return false;
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawKeyPress);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    XFlush(display);
    display_ = display;
    notifier_ = new QSocketNotifier(ConnectionNumber(display), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &RawKeyWatch::ReadEvents);
    return true;
}

void RawKeyWatch::Stop()
{
    if (!display_) return;
    // The watch may be stopped by a handler of its own notifier's signal.
    notifier_->setEnabled(false);
    notifier_->deleteLater();
    notifier_ = nullptr;
    XCloseDisplay(AsDisplay(display_));
    display_ = nullptr;
}

void RawKeyWatch::ReadEvents()
{
    // Key codes first, signals after: a handler may stop the watch.
    std::vector<int> pressed;
    Display* display = AsDisplay(display_);
    while (display && XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        XGenericEventCookie* cookie = &event.xcookie;
        if (cookie->type != GenericEvent || cookie->extension != inputOpcode_ || !XGetEventData(display, cookie))
            continue;
        if (cookie->evtype == XI_RawKeyPress)
            pressed.push_back(static_cast<const XIRawEvent*>(cookie->data)->detail - KeyCodeToScanCode);
        XFreeEventData(display, cookie);
    }
    for (const int scanCode : pressed) emit KeyDown(scanCode);
}

}  // namespace kobold::platform
