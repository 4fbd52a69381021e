#pragma once

#include <QPlainTextEdit>
#include <QWidget>

namespace klunker {

// A window for tracing during development: on top, a memo in a fixed font.
// The game creates it but never shows it or writes to it.
class TformDebug : public QWidget {
    Q_OBJECT
public:
    TformDebug();
    QPlainTextEdit* Memo1() const { return memo1_; }

private:
    QPlainTextEdit* memo1_;
};

}  // namespace klunker
