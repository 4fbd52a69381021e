// The setup program of a package: the installer, which reads the package
// named after itself, copied beside it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <iostream>

#include "tools/kosp/Commands.h"

namespace kobold::kosp {

namespace {
// Beside kosp in the build tree; PREFIX/lib/kobold once installed.
QString InstallerStub()
{
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {here.filePath(QStringLiteral("installer")),
                                     here.filePath(QStringLiteral("../lib/kobold/installer"))}) {
        const QFileInfo stub(candidate);
        if (stub.isFile() && stub.isExecutable()) return stub.canonicalFilePath();
    }
    return {};
}

int Failed(const std::string& message)
{
    std::cerr << "kosp: " << message << std::endl;
    return 1;
}
}  // namespace

int PlaceSetup(const QString& package)
{
    const QFileInfo info(package);
    // The installer looks for its own name up to the first dot, plus ".kosp".
    if (info.fileName() != info.baseName() + QStringLiteral(".kosp") || info.baseName().isEmpty())
        return Failed("--setup needs a package named NAME.kosp, with no other dot: " + package.toStdString());
    const QString stub = InstallerStub();
    if (stub.isEmpty())
        return Failed("--setup: the installer was not found beside kosp or in ../lib/kobold/");
    const QString setup = info.absoluteDir().filePath(info.baseName());
    if (QFileInfo::exists(setup) && !QFile::remove(setup)) return Failed("cannot replace " + setup.toStdString());
    if (!QFile::copy(stub, setup)) return Failed("cannot write " + setup.toStdString());
    QFile::setPermissions(setup, QFile::permissions(setup) | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                     QFileDevice::ExeOther | QFileDevice::ReadOther | QFileDevice::ReadGroup);
    std::cout << "setup: " << setup.toStdString() << "\n";
    return 0;
}

}  // namespace kobold::kosp
