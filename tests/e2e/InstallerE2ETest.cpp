// The built installer, copied beside a package as a user would ship it, on
// its own X server; message boxes are answered with xdotool.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/ScreenGrab.h"

using klunker::test::RunCommand;
using klunker::test::WaitForWindow;

namespace {

const QString BinDir = QStringLiteral(KLUNKER_BIN_DIR);

class InstallerProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(AppDir());
        ASSERT_TRUE(QFile::copy(BinDir + QStringLiteral("/installer"), AppDir() + QStringLiteral("/setup")));
    }
    QString AppDir() const { return folder.filePath(QStringLiteral("app")); }

    void BuildPackage(const QByteArray& script)
    {
        QFile s(folder.filePath(QStringLiteral("setup.ks")));
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(script);
        s.close();
        QFile m(folder.filePath(QStringLiteral("manifest.xml")));
        ASSERT_TRUE(m.open(QIODevice::WriteOnly));
        m.write("<xml><program text-file=\"setup.ks\"/></xml>");
        m.close();
        RunCommand(BinDir + QStringLiteral("/kosp"),
                                          {QStringLiteral("build"), m.fileName(), QStringLiteral("-o"),
                                           AppDir() + QStringLiteral("/setup.kosp")});
        ASSERT_TRUE(QFile::exists(AppDir() + QStringLiteral("/setup.kosp")));
    }

    // Starts the installer from another folder than its own.
    void Start()
    {
        installer.setWorkingDirectory(folder.path());
        installer.start(AppDir() + QStringLiteral("/setup"), {});
        ASSERT_TRUE(installer.waitForStarted());
    }

    static void PressReturn(const QString& window)
    {
        RunCommand(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        RunCommand(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    }

    int ExitCode()
    {
        EXPECT_TRUE(installer.waitForFinished(15000));
        return installer.exitStatus() == QProcess::NormalExit ? installer.exitCode() : -1;
    }

    QTemporaryDir folder;
    QProcess installer;
};

TEST_F(InstallerProgram, MissingPackageIsOneFatalMessage)
{
    Start();
    const QString box = WaitForWindow(QStringLiteral("Kritischer Fehler"));
    ASSERT_FALSE(box.isEmpty());
    PressReturn(box);
    EXPECT_EQ(ExitCode(), 1);
}

TEST_F(InstallerProgram, RunsItsPackagesScriptAndEnds)
{
    BuildPackage("void main() {\n  messageBox(\"Hallo\");\n}\n");
    Start();
    ASSERT_FALSE(WaitForWindow(QStringLiteral("Form1")).isEmpty()) << "the preparing box";
    const QString box = WaitForWindow(QStringLiteral("Messagebox"));
    ASSERT_FALSE(box.isEmpty());
    PressReturn(box);
    EXPECT_EQ(ExitCode(), 0);
}

TEST_F(InstallerProgram, ScriptErrorsEndTheProgramWithAnErrorCode)
{
    BuildPackage("void main() { nothing(); }\n");
    Start();
    const QString check = WaitForWindow(QStringLiteral("Vorpr\u00FCfung"));
    ASSERT_FALSE(check.isEmpty());
    PressReturn(check);
    const QString fatal = WaitForWindow(QStringLiteral("Fatal Error"));
    ASSERT_FALSE(fatal.isEmpty());
    PressReturn(fatal);
    EXPECT_EQ(ExitCode(), 1);
}

TEST_F(InstallerProgram, WithoutADisplayItEndsWithAMessageAndACode)
{
    BuildPackage("void main() { }\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4999"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    installer.setProcessEnvironment(environment);
    Start();
    EXPECT_EQ(ExitCode(), 4);
    EXPECT_TRUE(installer.readAllStandardError().contains("installer: ")) << "one line says why";
}

}  // namespace
