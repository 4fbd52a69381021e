#include "game/ui/CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace klunker {

namespace {

constexpr int UsageError = 2;

std::optional<std::uint64_t> ParseSeed(const QString& text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    if (ok) return value;
    const qlonglong negative = text.toLongLong(&ok, 10);
    if (ok) return static_cast<std::uint64_t>(negative);
    return std::nullopt;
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
    parser.addOptions({help, version, seed});

    if (!parser.parse(arguments)) return Fail(program, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return Fail(program, QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

    CommandLine result;
    if (parser.isSet(help)) {
        result.exit = true;
        QString text = parser.helpText();
        text.replace(QRegularExpression(QStringLiteral("^Usage: \\S+")), QStringLiteral("Usage: ") + QString::fromStdString(program));
        result.output = text.toStdString();
        return result;
    }
    if (parser.isSet(version)) {
        result.exit = true;
        result.output = program + " 1.22\n";
        return result;
    }
    if (parser.isSet(seed)) {
        result.seed = ParseSeed(parser.value(seed));
        if (!result.seed)
            return Fail(program, QStringLiteral("--seed needs a whole number, not '%1'").arg(parser.value(seed)));
    }
    return result;
}

}  // namespace klunker
