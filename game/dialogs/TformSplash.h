#pragma once

#include <QTimer>
#include <QWidget>

namespace klunker {

// The premium edition's greeting: a picture in a white frame, on top of
// everything, gone by itself three seconds after it appeared.
class TformSplash : public QWidget {
    Q_OBJECT
public:
    explicit TformSplash(QWidget* parent = nullptr);

    // Shows the window without waiting and starts its timer.
    void ShowSplash();
    QTimer closetimer;
};

}  // namespace klunker
