// kosp: builds, lists, checks and runs installer packages for package authors.
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <iostream>

#include "installer/host/functions/HostFamilies.h"
#include "installer/host/functions/RunCommandLine.h"
#include "platform/Text1252.h"
#include "tools/kosp/Commands.h"
#include "tools/kosp/FunctionReference.h"
#include "tools/kosp/Preview.h"
#include "installer/uninstall/command/Uninstall.h"
#include "installer/uninstall/command/UninstallCommandLine.h"

namespace {

// Printed as it stands, line breaks and indents included. The options and exit codes it promises
// are carried out by the functions below and those they call, so a change there needs one here.
const char* const Help = R"(Usage: kosp COMMAND ...

  kosp build MANIFEST.xml -o NAME.kosp [--setup]
      Builds a package. The manifest's top element (<xml>) becomes the root's
      child; every element becomes an element node and every attribute an
      attribute node, in document order. An attribute written NAME-file="path"
      holds the bytes of that file (path relative to the manifest); the script
      (text-file= of <program>) is stored as Windows-1252 with CR LF line ends.
      --setup also puts the installer beside the package as NAME: the setup
      program a user starts, which runs the package's script (NAME may hold
      no dot).

  kosp list NAME.kosp
      Prints the package tree, one node a line, attributes marked @, with the
      size of every value.

  kosp check [--strict] NAME.kosp|SCRIPT
      Tokenizes, parses and checks the script against the installer's own
      functions; errors go to standard error as FILE:LINE:COLUMN: message.
      Then it warns, as FILE:LINE:COLUMN: warning: ... (hint: ...), of what
      the installer would run without a word: a return that does not end
      its function, a name nothing declares, a call with the wrong number or
      types of arguments, a value of another type stored into a variable,
      operands of types that do not go together, operators the language
      binds otherwise than C, and a handler that no script function answers.
      Exit code 0 when the script is clean, 1 on errors, 2 on warnings only
      (with --strict, warnings count as errors: 1).

  kosp functions [NAME]
      Prints the reference of the installer's functions and constants, or
      the entry of the function NAME. --man prints it as a manual page.

  kosp uninstall [--dry-run] [--yes] FILE
      Removes what an installation recorded in its uninstall data FILE (saved
      by saveUninstallData): the files, then the folders that are empty then,
      then the settings keys. It touches nothing else: paths that are not
      full, hold "." or "..", are the root or the home folder, or lead
      through a link inside the installation's folders are left, as are keys
      less than two levels deep. A file changed since it was installed, and a
      folder that holds files the installation did not make, are kept and
      named. The record itself and an uninstaller beside it go last, with
      their folder. FILE may also be the journal of an installation that
      never ended (in ~/.local/state/kobold/journals): its changes are undone.
      --dry-run only says what it would remove. --yes is accepted for the
      uninstaller's sake, which reads the same options (it asks first unless
      told --yes); kosp uninstall never asks.
      Exit code 1 when something could not be removed or FILE is no
      uninstall data, or when the installation that writes the journal
      FILE is still running.

  kosp run [--unattended] [--set KEY=VALUE]... [--log FILE] [--root DIR]
           NAME.kosp|SCRIPT
      Runs the script's main on the console (isUnattended() and getOption()
      answer from the options, as for a setup started with them; --log FILE
      writes each action with its time and result): messageBox prints
      "[Messagebox] text", askYesNo reads y/n from standard input, other
      messages are printed with their caption. Files, shortcuts and
      settings are made for real; windows need the installer, which is said
      once on standard error. Every change is written down first: after a
      run-time error it asks whether to undo the run (no answer undoes it).
      Ctrl+C (or SIGTERM, SIGHUP) stops the run, also inside a loop that
      calls no installer function, and undoes it: exit code 2.
      Exit code 1 after a run-time error; 3 when another run of the same
      script is still changing the system (a run holds its journal until
      it ends; another script's run waits for it before its first change);
      a script's exitSetup(code) ends with its code.
      --root DIR previews the run: every path it writes (the home and its
      folders, the menu, the desktop, programs' folders such as /opt, the
      settings, the record) is placed under DIR, no program is started,
      nothing outside DIR changes (as root too); then it prints what was
      made, under the names it would have had. A preview always runs as
      --unattended does: nobody can answer a window on the console.

A SCRIPT is a UTF-8 text file; a package ends in .kosp.
Exit code 2: the command line was wrong.
)";

// Serves only the message about an unknown command; a new command needs its own branch in main as
// well.
const char* const Commands = "build, list, check, functions, uninstall, run";

// Returns the exit code for a wrong command line, so that callers can report and leave in one
// statement.
int Usage(const std::string& problem)
{
    std::cerr << "kosp: " << problem << "\nTry 'kosp --help' for more information.\n";
    return 2;
}

int Functions(const QStringList& rest)
{
    // Without a name the whole reference is printed.
    if (rest.isEmpty()) {
        std::cout << kobold::kosp::FunctionReferenceText();
        return 0;
    }
    if (rest.size() != 1) return Usage("functions takes at most one NAME");
    // --man stands in the place of NAME, so the two cannot be combined: the manual page always
    // holds the whole reference.
    if (rest[0] == QStringLiteral("--man")) {
        std::cout << kobold::kosp::FunctionReferenceManPage();
        return 0;
    }
    const std::string entry = kobold::kosp::FunctionEntryText(rest[0].toStdString());
    // An empty entry means that no function has this name. The command line was well formed, so
    // the exit code is 1 and not the 2 of Usage.
    if (entry.empty()) {
        std::cerr << "kosp: the installer has no function '" << rest[0].toStdString()
                  << "' (names are case-sensitive; 'kosp functions' lists them all)\n";
        return 1;
    }
    std::cout << entry;
    return 0;
}

// run [--unattended] [--set KEY=VALUE]... [--log FILE] [--root DIR] FILE
int RunCommand(const QStringList& args)
{
    // The reader's own error is reported before the files are counted, so the user hears of a bad
    // option first.
    const kobold::host::RunCommandLine line = kobold::host::ReadRunCommandLine(args, true);
    if (!line.error.isEmpty()) return Usage("run: " + line.error.toStdString());
    if (line.rest.size() != 1) return Usage("run needs one file (and may have --unattended, --set KEY=VALUE, --log FILE, --root DIR)");
    // Without --root this is a plain run, with the options as given and the exit code passed on.
    if (line.previewRoot.isEmpty()) return kobold::kosp::Run(line.rest[0], line.options);
    // Nobody can answer a window on the console: a preview takes the script's
    // unattended path, as the setup started with --unattended would.
    kobold::host::RunOptions options = line.options;
    // The notice appears only when the preview changes what was asked for; with --unattended given
    // there is nothing to tell.
    if (!options.unattended) {
        std::cerr << "kosp: the preview runs as --unattended would (isUnattended() is true, questions are answered yes)"
                  << std::endl;
        options.unattended = true;
    }
    // The script is read and the log written where they were named; only the run's own writes move.
    QString why;
    // The preview has to be entered before Run, so that the run's writes already go under the
    // root. If that fails, the script is not started.
    if (!kobold::kosp::EnterPreview(line.previewRoot, why)) {
        std::cerr << "kosp: " << why.toStdString() << std::endl;
        return 1;
    }
    // The code is kept while the plan is printed, so a run that returns with an error still shows
    // what it made before, and the error still reaches the shell.
    const int code = kobold::kosp::Run(line.rest[0], options);
    std::cout << "\nWhat the run made (under " << line.previewRoot.toStdString() << "):\n";
    kobold::kosp::PrintPlan(std::cout);
    return code;
}

// Takes the list by value, since removing the option changes it.
int CheckCommand(QStringList rest)
{
    // The option may stand before or after the file: check --strict a.kosp and check a.kosp
    // --strict both leave one entry in the list.
    const bool strict = rest.removeAll(QStringLiteral("--strict")) > 0;
    if (rest.size() != 1) return Usage("check needs one file (and may have --strict)");
    return kobold::kosp::Check(rest[0], strict);
}

}  // namespace

int main(int argc, char** argv)
{
    // Started under the name uninstall, as with /opt/demo/uninstall, the program acts as an
    // uninstaller and reads no kosp command. Only the last part of the path counts. This is
    // decided before the application object exists, and argc and argv are handed on as they came.
    // The test of argc guards argv[0], which is null when a program is started without arguments.
    if (argc > 0 && QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() == QStringLiteral("uninstall"))
        return kobold::uninstall::UninstallBeside(argc, argv);
    // Has to exist before arguments() is asked, and lives until main returns, so the commands can
    // rely on it.
    QCoreApplication app(argc, argv);
    // Drops the program's name, so args[0] is the command and args.mid(1) what belongs to it.
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) return Usage("no command");
    const QString command = args[0];
    if (command == QStringLiteral("--help") || command == QStringLiteral("-h") || command == QStringLiteral("help")) {
        std::cout << Help;
        return 0;
    }
    if (command == QStringLiteral("build")) {
        QStringList rest = args.mid(1);
        // --setup is taken out first, wherever it stands, so that the rest can be read by
        // position: build --setup a.xml -o b.kosp leaves a.xml, -o, b.kosp.
        const bool setup = rest.removeAll(QStringLiteral("--setup")) > 0;
        // The order is fixed: the manifest, then -o, then the package. With -o in front the
        // command is refused.
        if (rest.size() != 3 || rest[1] != QStringLiteral("-o")) return Usage("build needs MANIFEST.xml -o NAME.kosp [--setup]");
        const int built = kobold::kosp::Build(rest[0], rest[2]);
        // The installer is placed beside the package only after the build returned 0, and the
        // result of placing it is then the exit code. A failed build returns its own code.
        return built == 0 && setup ? kobold::kosp::PlaceSetup(rest[2]) : built;
    }
    if (command == QStringLiteral("uninstall")) {
        const kobold::uninstall::UninstallCommandLine line = kobold::uninstall::ReadUninstallCommandLine(args.mid(1), true);
        // Help comes before the error, so a request for help is answered even if the rest of the
        // line is wrong.
        if (line.help) {
            std::cout << kobold::uninstall::UninstallUsage("kosp uninstall", true);
            return 0;
        }
        if (!line.error.isEmpty()) return Usage("uninstall: " + line.error.toStdString() + " (and may have --dry-run, --yes)");
        // Only the file and the dry-run flag are passed on; --yes is not.
        return kobold::uninstall::Uninstall(line.file, line.dryRun, std::cout, std::cerr);
    }
    // These three commands read their own options, so they branch off before the check below that
    // allows nothing but one file.
    if (command == QStringLiteral("run")) return RunCommand(args.mid(1));
    if (command == QStringLiteral("functions")) return Functions(args.mid(1));
    if (command == QStringLiteral("check")) return CheckCommand(args.mid(1));
    const bool known = command == QStringLiteral("list") || command == QStringLiteral("run");
    // The name is judged before the number of arguments, so a mistyped command is called unknown
    // even when its file is missing too.
    if (!known) return Usage("unknown command '" + command.toStdString() + "'; the commands are " + Commands);
    // Two entries: the command itself and its file.
    if (args.size() != 2) return Usage(command.toStdString() + " needs one file");
    if (command == QStringLiteral("list")) return kobold::kosp::List(args[1]);
    return kobold::kosp::Run(args[1]);
}
