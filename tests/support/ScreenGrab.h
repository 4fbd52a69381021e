#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

namespace klunker::test {

// The X screen as another client sees it (ImageMagick's import), cut to `area`.
QImage GrabScreen(const QRect& area);
// Runs a command, waits for it, and gives its standard output; empty on failure.
QByteArray RunCommand(const QString& program, const QStringList& arguments, int timeoutMs = 10000);
// Waits for a visible window with exactly this title; its id, or empty.
QString WaitForWindow(const QString& title, int timeoutMs = 15000);
// Waits until no visible window has exactly this title; false when one stays.
bool WaitForWindowGone(const QString& title, int timeoutMs = 15000);
// A greeting that comes and goes by itself (a splash, titled with the
// program's name): waits for it to show, as long as `showMs`, then for it to
// go. False when it stays.
bool WaitForGreetingToPass(const QString& title, int showMs = 5000, int goneMs = 15000);

// Focuses the window and presses the keys in turn ("type:TEXT" types TEXT).
void KeysTo(const QString& window, const QStringList& keys);

// The first pixel where two images differ, for messages; "same" when none.
QString FirstDifference(const QImage& a, const QImage& b);

}  // namespace klunker::test
