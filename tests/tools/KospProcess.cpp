#include "tests/tools/KospProcess.h"

#include <QProcess>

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
