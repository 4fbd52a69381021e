// The installer's start-up and run in-process (off-screen): the message boxes
// are read and answered as they come.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "installer/host/app/TForm1.h"
#include "installer/host/functions/InstallerTexts.h"
#include "tests/installer/host/PackageBytes.h"

using namespace kobold::host;
using namespace kobold::host::test;

namespace {

using Box = std::pair<std::string, std::string>;  // caption, text

// Answers every message box with its default button and records it.
class BoxAnswerer {
public:
    BoxAnswerer()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            boxes.emplace_back(box->windowTitle().toStdString(), box->text().toStdString());
            box->done(box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::Ok);
        });
        timer_.start(10);
    }
    std::vector<Box> boxes;

private:
    QTimer timer_;
};

// A folder with the installer's program name and, when a case writes one, its package.
struct InstallerFolder {
    std::string Program() const { return folder.filePath(QStringLiteral("setup")).toStdString(); }
    void WritePackage(const std::string& bytes) const
    {
        std::ofstream(folder.filePath(QStringLiteral("setup.kosp")).toStdString(), std::ios::binary) << bytes;
    }
    // `language`: the package's own (<xml language="...">), none when empty.
    void WriteScript(const std::string& script, const std::string& language = "") const
    {
        RawNode root;
        root.hasName = false;
        std::vector<RawNode> attributes;
        if (!language.empty()) attributes.push_back(Attribute("language", language));
        root.children = {Element("xml", attributes, {Element("program", {Attribute("text", script)})})};
        WritePackage(Serialise(root));
    }
    // Start-up and, when it succeeds, the run; the exit code.
    int StartAndRun()
    {
        TForm1 form(Program());
        if (!form.FormCreate()) return form.exitCode();
        form.show();
        return QApplication::exec();
    }
    QTemporaryDir folder;
    BoxAnswerer answers;
};

class Startup : public ::testing::Test, public InstallerFolder {};

// Whatever stops the start: the boxes, in order, and the start-up's failure code.
TEST(StartFailure, EachCauseShowsItsBoxesAndEndsTheProgram)
{
    using ::testing::HasSubstr;
    using ::testing::Pair;
    const struct {
        const char* cause;
        std::function<void(InstallerFolder&)> prepare;
        std::vector<::testing::Matcher<Box>> boxes;
    } cases[] = {
        {"no package", [](InstallerFolder&) {},
         {Pair("Kritischer Fehler", AllOf(HasSubstr("Install Script "), HasSubstr("/setup.kosp nicht gefunden.")))}},
        {"a damaged package", [](InstallerFolder& f) { f.WritePackage(std::string(41, '\0')); },
         {Pair("Kritischer Fehler", HasSubstr("package damaged"))}},
        {"a script that does not parse", [](InstallerFolder& f) { f.WriteScript("int x = 5;\r\nvoid main() { }"); },
         {Box("Fehler", "Es ist ein Fehler aufgetreten:\n\nSemikolon erwartet\nZeile: 1, Spalte: 7"),
          Box("Fatal Error", "Parsing failed")}},
        {"a call of an unknown function", [](InstallerFolder& f) { f.WriteScript("void main() { foo(); }"); },
         {Box("Vorpr\xC3\xBC" "fung", "Funktion foo nicht gefunden!"), Box("Fatal Error", "PreCheck failed")}},
    };
    for (const auto& c : cases) {
        InstallerFolder run;
        c.prepare(run);
        EXPECT_EQ(run.StartAndRun(), TForm1::StartFailed) << c.cause;
        EXPECT_THAT(run.answers.boxes, ::testing::ElementsAreArray(c.boxes)) << c.cause;
    }
}

TEST_F(Startup, MainRunsAfterThePreparingBoxAndTheProgramEnds)
{
    WriteScript("void main() { messageBox(\"Gr\xFC\xDF" "e\" + chr(vk_return) + inttostr(getTokenNumber(\"xml.program\"))); }");
    TForm1 form(Program());
    ASSERT_TRUE(form.FormCreate());
    EXPECT_TRUE(answers.boxes.empty()) << "main waits for the timer";
    form.show();
    EXPECT_EQ(QApplication::exec(), TForm1::Finished);
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0], Box("Messagebox", "Gr\xC3\xBC\xC3\x9F" "e\n1"));
}

TEST_F(Startup, WithoutMainTheProgramSimplyEnds)
{
    WriteScript("int x;");
    EXPECT_EQ(StartAndRun(), TForm1::Finished);
    EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(Startup, RunTimeErrorIsShownAndEndsTheProgram)
{
    // A change first: a run that changed nothing has nothing to undo, and is not asked.
    WriteScript("void main() {\r\n  int x; writeRegistryString(\"HKEY_CURRENT_USER\\Software\\Kobold-Test\\x\", \"1\");\r\n"
                "  x = 1 / 0;\r\n  messageBox(\"not reached\");\r\n}");
    EXPECT_EQ(StartAndRun(), TForm1::RunFailed);
    ASSERT_EQ(answers.boxes.size(), 2u);
    EXPECT_EQ(answers.boxes[0],
              Box("Fehler", "Laufzeitfehler im C-Interpreter:\nDivision durch Null (Zeile 3, Spalte 7)."));
    EXPECT_EQ(answers.boxes[1].first, "Frage") << "then it offers to undo the run";
}

// A package that names its language speaks it from the first window on: the
// start-up window, the log's error, the run-time error's box (the language's
// own German text, then an English line) and the question after it.
TEST_F(Startup, APackagesLanguageSpeaksFromTheFirstWindow)
{
    struct German {
        ~German() { SetInstallerLanguage(InstallerLanguage::German); }  // the texts are the process's
    } restore;
    WriteScript("void main() {\r\n  int x; writeRegistryString(\"HKEY_CURRENT_USER\\Software\\Kobold-Test\\x\", \"1\");\r\n"
                "  x = 1 / 0;\r\n}", "2");
    {
        RunOptions options;
        options.logFile = folder.filePath(QStringLiteral("no/such/folder/run.log")).toStdString();
        TForm1 form(Program(), options);
        EXPECT_FALSE(form.FormCreate());
        ASSERT_EQ(answers.boxes.size(), 1u);
        EXPECT_EQ(answers.boxes[0].first, "Critical error");
        EXPECT_THAT(answers.boxes[0].second, ::testing::StartsWith("The log cannot be written: "));
        answers.boxes.clear();
    }
    TForm1 form(Program());
    ASSERT_TRUE(form.FormCreate());
    const auto* caption = form.findChild<QLabel*>(QStringLiteral("Caption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("Preparing the installation..."));
    form.show();
    EXPECT_EQ(QApplication::exec(), TForm1::RunFailed);
    ASSERT_EQ(answers.boxes.size(), 2u);
    EXPECT_EQ(answers.boxes[0], Box("Error", "Laufzeitfehler im C-Interpreter:\nDivision durch Null (Zeile 3, Spalte 7).\n\n"
                                             "Run-time error in the script: division by zero (line 3, column 7)"));
    EXPECT_EQ(answers.boxes[1].first, "Question");
}

}  // namespace
