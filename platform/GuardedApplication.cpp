/*
 * Catches exceptions that leave event handlers and ends the program in order on Qt's fatal
 * messages. The message handler is a plain function, so its settings and the handler it replaced
 * are kept in variables of this file.
 */
#include "platform/GuardedApplication.h"

#include <cstdio>
#include <cstdlib>

namespace kobold::platform {

namespace {
const char* fatalProgram = "";
int fatalExitCode = 1;
QtMessageHandler previousHandler = nullptr;

void MessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (previousHandler) previousHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", fatalProgram, message.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(fatalExitCode);  // nothing is left in a state worth unwinding
}
}  // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv, EscapeHandler onEscaped)
    : QApplication(argc, argv), onEscaped_(std::move(onEscaped))
{
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        onEscaped_(e.what());
    } catch (...) {
        onEscaped_("unknown error");
    }
    // An event whose handler threw counts as not handled, and the event loop goes on.
    return false;
}

void EndFatalErrorsWith(const char* program, int exitCode)
{
    // The pointer is kept, not the text, so `program` has to live as long as the program runs.
    fatalProgram = program;
    fatalExitCode = exitCode;
    previousHandler = qInstallMessageHandler(MessageHandler);
}

}  // namespace kobold::platform
