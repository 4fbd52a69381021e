/*
 * Drives and observes X11 windows for tests by running the command-line tools xdotool and import
 * as child processes. A test gets a window's id from its title, passes that id on to send it keys,
 * and compares grabs of the screen with FirstDifference. The functions share no state. Failure
 * shows only in what they return, an empty value or false, and KeysTo reports nothing, so a caller
 * has to check the effect itself.
 */
#include "tests/support/ScreenGrab.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <QRegularExpression>

namespace klunker::test {

QByteArray RunCommand(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    // A program that does not start, one that runs past timeoutMs and one that ends with a
    // non-zero code all give the same empty array as a command that printed nothing.
    if (!process.waitForFinished(timeoutMs) || process.exitCode() != 0) return {};
    return process.readAllStandardOutput();
}

// Polls rather than one waiting search: a search that fails on a window
// going away in the middle of it (a dialog closing) just tries again.
QString WaitForWindow(const QString& title, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // xdotool takes the name as a regular expression, so the title is escaped and anchored: "Setup
    // 2.0" finds neither "Setup 2x0" nor "Setup 2.0 Help".
    const QString pattern = QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
    do {
        // Each search gets the time that is left, but at least a second: with 14800 of 15000 ms
        // used it may still take 1000.
        const QByteArray id = RunCommand(QStringLiteral("xdotool"),
                                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern},
                                         std::max(1000, timeoutMs - static_cast<int>(clock.elapsed())));
        // Several ids come one to a line. Splitting an empty array still gives one empty element,
        // so first() is valid.
        const QByteArray first = id.trimmed().split('\n').first();
        if (!first.isEmpty()) return QString::fromLatin1(first);
        QThread::msleep(100);
    } while (clock.elapsed() < timeoutMs);
    return {};
}

bool WaitForWindowGone(const QString& title, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    const QString pattern = QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
    do {
        // RunCommand would return empty for a search that timed out too, and that must not count
        // as gone.
        QProcess search;
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern});
        // xdotool ends with 1 and prints nothing when no window matches.
        if (search.waitForFinished(5000) && search.readAllStandardOutput().trimmed().isEmpty()) return true;
        QTest::qWait(100);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

bool WaitForGreetingToPass(const QString& title, int showMs, int goneMs)
{
    WaitForWindow(title, showMs);  // it may have come and gone already
    return WaitForWindowGone(title, goneMs);
}

QImage GrabScreen(const QRect& area)
{
    const QByteArray png = RunCommand(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                                 QStringLiteral("png:-")});
    QImage screen = QImage::fromData(png, "PNG");
    if (screen.isNull()) return {};
    return screen.copy(area).convertToFormat(QImage::Format_RGB32);
}

QString FirstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    // Goes row by row, so the topmost difference is reported. The message masks off alpha: opaque
    // red prints as ff0000.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("pixel %1,%2: %3 vs %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(b.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    return QStringLiteral("same");
}

void KeysTo(const QString& window, const QStringList& keys)
{
    // The calls below name no window and reach whichever has the focus, so focusing comes first.
    RunCommand(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    QTest::qWait(200);
    for (const QString& key : keys) {
        if (key.startsWith(QLatin1String("type:")))
            RunCommand(QStringLiteral("xdotool"), {QStringLiteral("type"), key.mid(5)});
        else
            RunCommand(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
        QTest::qWait(150);
    }
}

}  // namespace klunker::test
