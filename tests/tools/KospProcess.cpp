/*
 * Starts the executable at KOSP_PATH with the given arguments, closes its standard input, waits up
 * to 30 seconds and returns the exit code with both output streams decoded as UTF-8.
 */
#include "tests/tools/KospProcess.h"

#include <QProcess>

KospResult KospWith(const QStringList& changed, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the first '=' separates name from value: A=b=c sets A to b=c.
    for (const QString& variable : changed) environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(environment);
    p.start(QStringLiteral(KOSP_PATH), args);
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

KospResult Kosp(const QStringList& args, const QByteArray& input, const QString& folder)
{
    QProcess p;
    if (!folder.isEmpty()) p.setWorkingDirectory(folder);
    p.start(QStringLiteral(KOSP_PATH), args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}
