#pragma once

#include <QObject>

class QSocketNotifier;

namespace kobold::platform {

// Sees every key pressed on the X display, whichever program has the focus,
// without taking the keys from it (XInput 2 raw events on the root window).
class RawKeyWatch : public QObject {
    Q_OBJECT
public:
    explicit RawKeyWatch(QObject* parent = nullptr);
    ~RawKeyWatch() override;

    // False when there is no X display or it lacks XInput 2: the caller must
    // watch its own window then.
    bool Start();
    void Stop();
    bool Active() const { return display_ != nullptr; }

signals:
    // The key's hardware scan code (the X key code less 8).
    void KeyDown(int scanCode);

private:
    void ReadEvents();

    void* display_ = nullptr;  // the watch's own connection to the X server
    int inputOpcode_ = 0;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace kobold::platform
