/*
 * Feeds argument lists to ParseCommandLine and checks the result it returns. The parser reports
 * its decision instead of ending the program: go on with or without a seed, stop with code 0 and a
 * text for output, or stop with code 2 and an error text.
 */
#include <gtest/gtest.h>

#include "platform/QtLanguage.h"

#include "game/ui/CommandLine.h"

using namespace klunker;

namespace {

CommandLine Parse(QStringList args)
{
    // The first entry counts as the program's name, not as an argument, so the tests can leave it
    // out of their lists.
    args.prepend(QStringLiteral("klunker-premium"));
    return ParseCommandLine(args, PremiumEdition);
}

TEST(CommandLine, SeedsAndUsageErrors)
{
    struct Case {
        QStringList args;
        bool exit;
        int code;
        // Optional, because 0 is a valid seed and must stay distinct from no seed given.
        std::optional<std::uint64_t> seed;
    };
    // 18446744073709551615 is 2^64 - 1, the largest seed. One more must be refused and not wrap
    // round to 0; likewise "-0" is accepted as 0, but "-1" is an error.
    const Case cases[] = {
        {{}, false, 0, std::nullopt},
        {{"--seed", "42"}, false, 0, 42},
        {{"--seed=7"}, false, 0, 7},
        {{"--seed", "18446744073709551615"}, false, 0, 18446744073709551615ULL},
        {{"--seed", "+3"}, false, 0, 3},
        {{"--seed", "-0"}, false, 0, 0},
        {{"--seed", "-1"}, true, 2, std::nullopt},
        {{"--seed", "18446744073709551616"}, true, 2, std::nullopt},
        {{"--seed", "abc"}, true, 2, std::nullopt},
        {{"--seed", "4.5"}, true, 2, std::nullopt},
        {{"--seed", ""}, true, 2, std::nullopt},
        {{"--seed", "99999999999999999999999"}, true, 2, std::nullopt},
        {{"--seed"}, true, 2, std::nullopt},
        {{"--frobnicate"}, true, 2, std::nullopt},
        {{"extra"}, true, 2, std::nullopt},
        {{"--help"}, true, 0, std::nullopt},
        {{"--version"}, true, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const CommandLine result = Parse(c.args);
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_EQ(result.exit, c.exit) << what;
        EXPECT_EQ(result.exitCode, c.code) << what;
        EXPECT_EQ(result.seed, c.seed) << what;
        // An error text goes with code 2 and with nothing else; help and version end the program
        // too, but without one.
        EXPECT_EQ(result.error.empty(), c.code == 0) << what;
    }
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput)
{
    // A window of an earlier test may have put Qt's texts into German; a program reads its command line first.
    kobold::platform::UseQtTranslations(kobold::platform::QtLanguage::English);
    const CommandLine help = Parse({"--help"});
    EXPECT_NE(help.output.find("Usage: klunker-premium"), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("--seed"), std::string::npos);
    EXPECT_EQ(Parse({"--version"}).output, "klunker-premium 1.22\n");
    EXPECT_NE(Parse({"--seed", "x"}).error.find("--seed needs a whole number, not 'x'"), std::string::npos);
    // Both are whole numbers, just out of range, so they get a different message from 'x' above.
    for (const char* outside : {"-1", "99999999999999999999"})
        EXPECT_NE(Parse({"--seed", outside}).error.find("must be between 0 and 18446744073709551615"), std::string::npos)
            << outside;
}

}  // namespace
