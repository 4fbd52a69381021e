/*
 * Turns the arguments into a CommandLine that either carries a finished answer, with exit set, or
 * the settings to start the game with. Nothing is printed here: texts and exit code go back to the
 * caller. ParseCommandLine checks the syntax first, then answers help, version or a field search,
 * and reads the seed last. Errors in the arguments go through Fail, and those in the field file
 * through Failed.
 */
#include "game/ui/CommandLine.h"

#include "game/core/FieldFile.h"
#include "game/core/MoveSearch.h"

#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>

namespace klunker {

namespace {

// Tells a wrong command line apart from a field file that could not be used, which exits with 1.
constexpr int UsageError = 2;

// A seed is a whole number from 0 to 2^64 - 1; `why` says what another text is not.
std::optional<std::uint64_t> ParseSeed(const QString& text, QString& why)
{
    // The pattern lets one sign and digits through, so the text is not empty when front() is
    // called below.
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    if (!whole.match(text).hasMatch()) {
        why = QStringLiteral("--seed needs a whole number, not '%1'").arg(text);
        return std::nullopt;
    }
    const bool negative = text.startsWith(QLatin1Char('-'));
    bool ok = false;
    // The sign is cut off before converting and judged afterwards: "+7" gives 7 and "-0" gives 0,
    // while "-5" is refused as negative. 18446744073709551616 does not fit, so ok turns false and
    // the same range message is given.
    const qulonglong value = text.mid(text.front().isDigit() ? 0 : 1).toULongLong(&ok, 10);
    if (ok && (!negative || value == 0)) return value;
    why = QStringLiteral("--seed must be between 0 and 18446744073709551615, not '%1'").arg(text);
    return std::nullopt;
}

CommandLine Failed(const std::string& program, const std::string& message)
{
    CommandLine result;
    result.exit = true;
    result.exitCode = 1;
    result.error = program + ": " + message + "\n";
    return result;
}

// Loads the field file, runs the computer player's search once and says what
// it would do: the caption it would set and the cell it would click.
CommandLine AnswerComputerMove(const QString& path, const Edition& edition)
{
    const std::string program = edition.ProgramName;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failed(program, "cannot open " + path.toStdString() + ": " + file.errorString().toStdString());
    BoardGrid board(edition);
    // At most FieldFileLimit bytes are read, however large the file is.
    const FieldLoad load = LoadFieldText(file.read(FieldFileLimit).toStdString(), board);
    if (!load.complete) return Failed(program, path.toStdString() + ": " + load.error);
    const MoveChoice choice = SearchComputerMove(board).choice;
    CommandLine result;
    // exitCode stays 0 even when no move is playable, as "move: none" is an answer and not an
    // error.
    result.exit = true;
    result.output = ComputerMoveCaption(choice) + "\n";
    result.output += choice.playable
                         ? "move: " + std::to_string(choice.column) + " " + std::to_string(choice.row) + "\n"
                         : std::string("move: none\n");
    return result;
}

CommandLine Fail(const std::string& program, const QString& message)
{
    CommandLine result;
    result.exit = true;
    result.exitCode = UsageError;
    result.error = program + ": " + message.toStdString() + "\nTry '" + program + " --help' for more information.\n";
    return result;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments, const Edition& edition)
{
    const std::string program = edition.ProgramName;
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(edition.Look.Description));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Fix the random generator, so a board can be reproduced."),
                                  QStringLiteral("N"));
    // For checking and profiling the computer player from outside; not in --help.
    QCommandLineOption field(QStringLiteral("field"), QStringLiteral("Field file to search."), QStringLiteral("FILE"));
    field.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption computerMove(QStringLiteral("computer-move"), QStringLiteral("Search the field once."));
    computerMove.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({help, version, seed, field, computerMove});

    // parse() only reports an error, where process() would print it and end the program itself.
    if (!parser.parse(arguments)) return Fail(program, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return Fail(program, QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

    CommandLine result;
    // Help is tested before version, so it wins when both are given; either one wins over the
    // remaining options.
    if (parser.isSet(help)) {
        result.exit = true;
        QString text = parser.helpText();
        // Qt's help names the executable as it was started; the edition's program name takes its
        // place.
        text.replace(QRegularExpression(QStringLiteral("^Usage: \\S+")), QStringLiteral("Usage: ") + QString::fromStdString(program));
        result.output = text.toStdString();
        return result;
    }
    if (parser.isSet(version)) {
        result.exit = true;
        result.output = program + " 1.22\n";
        return result;
    }
    // True when just one of the two is given: a file without a search, or a search without a file.
    if (parser.isSet(field) != parser.isSet(computerMove))
        return Fail(program, QStringLiteral("--field and --computer-move go together"));
    // Returns before the seed is looked at, so --seed has no effect on a field search.
    if (parser.isSet(computerMove)) return AnswerComputerMove(parser.value(field), edition);
    if (parser.isSet(seed)) {
        QString why;
        result.seed = ParseSeed(parser.value(seed), why);
        // An empty seed means only that none was given, so a failed parse must end here and not be
        // passed on.
        if (!result.seed) return Fail(program, why);
    }
    return result;
}

}  // namespace klunker
