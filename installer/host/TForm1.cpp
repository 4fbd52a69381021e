/*
 * Sets up a small frameless start-up window, turns the package's script into a checked program and
 * runs it. FormCreate goes from package file to tokens, syntax tree, interpreter and pre-check; a
 * step that fails shows a box, sets exitCode_ and returns false before Timer1 is started. When the
 * timer fires, Timer1Timer hides the window, runs main and ends the event loop with exitCode_.
 * Tokens, tree, interpreter and host are members because the run takes place after FormCreate has
 * returned.
 */
#include "installer/host/TForm1.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "installer/host/PackageName.h"
#include "installer/host/ScriptText.h"
#include "installer/script/Parser.h"
#include "installer/script/RuntimeError.h"
#include "installer/script/Scanner.h"
#include "platform/MessageBox.h"
#include "platform/Text1252.h"

namespace kobold::host {

namespace {
constexpr QSize ClientSize(314, 113);
constexpr int TimerInterval = 600;

QFont SansSerif(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}
}  // namespace

TForm1::TForm1(const std::string& programPath) : programPath_(programPath)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Form1"));
    // Set before the children are made: panel, caption and the centring on the screen measure
    // rect(), here 314 by 113.
    setFixedSize(ClientSize);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    auto* panel = new QFrame(this);  // Panel1: raised bevels, the caption in the middle
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(rect());
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    auto* caption = new QLabel(QStringLiteral("Installation wird vorbereitet..."), panel);
    caption->setFont(SansSerif(16));
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(rect());
    auto* label1 = new QLabel(QStringLiteral("Kobold-Installer 3.0"), panel);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(SansSerif(11));
    // Centred where it was designed, and never narrower than its text.
    const QRect designed(105, 88, 104, 13);
    // The middle of the designed rectangle is (156, 94). A text 130 pixels wide does not fit its
    // 104, so the label then starts at 156 - 65 = 91 and grows to both sides.
    const int width = std::max(designed.width(), label1->sizeHint().width());
    const int height = std::max(designed.height(), label1->sizeHint().height());
    label1->setGeometry(designed.center().x() - width / 2, designed.center().y() - height / 2, width, height);
    label1->setAlignment(Qt::AlignCenter);

    // With a free area of 1920 by 1080 at the origin the window's corner lands at (959 - 156, 539
    // - 56) = (803, 483). Without a screen it is not moved.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Timer1.setInterval(TimerInterval);
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

// Only shows and records: the caller has to return false itself, or the start would go on.
void TForm1::Fatal(const QString& caption, const QString& text)
{
    platform::ShowMessage(nullptr, caption, text, platform::MessageIcon::Error);
    exitCode_ = StartFailed;
}

bool TForm1::FormCreate()
{
    const std::string packagePath = PackagePath(programPath_);
    if (!QFileInfo(QString::fromStdString(packagePath)).isFile()) {
        Fatal(QStringLiteral("Kritischer Fehler"),
              QStringLiteral("Install Script %1 nicht gefunden.").arg(QString::fromStdString(packagePath)));
        return false;
    }
    // Package errors are read as UTF-8 and scan errors as Windows-1252, so each handler converts
    // its text in its own way.
    try {
        XML1.LoadFromFile(packagePath);
        tokens_ = script::Tokenize(SplitScriptLines(XML1.GetString(XML1.Root(), ScriptPath)));
    } catch (const PackageError& e) {
        Fatal(QStringLiteral("Kritischer Fehler"), QString::fromStdString(e.what()));
        return false;
    } catch (const script::ScanError& e) {
        Fatal(QStringLiteral("Fatal Error"), platform::FromWindows1252(e.what()) +
                                                 QStringLiteral(" (Zeile %1, Spalte %2)").arg(e.line).arg(e.column));
        return false;
    }
    script::Parser parser(tokens_, tree_, ui_);
    if (!parser.ParseProgram()) {
        Fatal(QStringLiteral("Fatal Error"), QStringLiteral("Parsing failed"));
        return false;
    }
    CInterpreterEx1 = std::make_unique<script::TCInterpreterEx>(ui_);
    host_ = std::make_unique<InstallerHost>(XML1, ui_);  // holds UninstallData with its header
    // Connected before PrepareProgram and PreCheck, so that the host's events are in place when
    // the script is prepared and checked.
    host_->Attach(*CInterpreterEx1);
    CInterpreterEx1->PrepareProgram(parser.ProgramRoot());
    if (!CInterpreterEx1->PreCheck()) {
        Fatal(QStringLiteral("Fatal Error"), QStringLiteral("PreCheck failed"));
        return false;
    }
    Timer1.start();
    return true;
}

// Runs the script's main once, then ends the program. A run-time error is
// shown and ends the program too: the script cannot go on after it.
void TForm1::Timer1Timer()
{
    Timer1.stop();
    hide();
    host_->controls().Clear();
    if (const script::TNode* main = CInterpreterEx1->FindFunctionNode("main")) {
        script::VarList noFrame;
        try {
            CInterpreterEx1->CallFunction(*main, noFrame);
        } catch (const script::ScriptRuntimeError& e) {
            platform::ShowMessage(nullptr, QStringLiteral("Fehler"), platform::FromWindows1252(e.what()),
                                  platform::MessageIcon::Error);
            exitCode_ = RunFailed;
        }
    }
    // Reached after a normal run, after a caught run-time error and when the script has no main;
    // in the last case exitCode_ is left as it was.
    CInterpreterEx1->ReleaseGlobals();
    QCoreApplication::exit(exitCode_);
}

}  // namespace kobold::host
