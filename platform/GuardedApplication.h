#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace kobold::platform {

// The application object of a program with windows. An exception that
// escapes an event handler would end the program with an abort; here it goes
// to `onEscaped` instead, which reports it (and may end the program).
class GuardedApplication : public QApplication {
public:
    using EscapeHandler = std::function<void(const char* what)>;

    GuardedApplication(int& argc, char** argv, EscapeHandler onEscaped);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    EscapeHandler onEscaped_;
};

// A fatal error of the window system (no display, a lost connection) ends the
// program with `exitCode` and one line on standard error naming `program`,
// instead of an abort.
void EndFatalErrorsWith(const char* program, int exitCode);

}  // namespace kobold::platform
