/*
 * Checks small helpers that work on plain values: the path of a program's package, random numbers,
 * text replacement, conversions of numbers and characters, line splitting and the text of the
 * uninstall record. The tests call each helper directly, without running a script, and compare
 * with exact results, often from a table of inputs. Many inputs sit at the edge of what a helper
 * accepts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "installer/host/tables/ValueFunctions.h"
#include "installer/uninstall/record/UninstallData.h"
#include "installer/package/PackageName.h"
#include "installer/package/ScriptText.h"

using namespace kobold::host;
using ::testing::ElementsAre;

namespace {

TEST(PackageName, FirstDotOfTheProgramsOwnName)
{
    const struct {
        const char* program;
        const char* package;
    } cases[] = {
        {"/opt/app/setup.exe", "/opt/app/setup.kosp"},
        {"/opt/app/my.setup.exe", "/opt/app/my.kosp"},
        {"/opt/app/setup", "/opt/app/setup.kosp"},
        {"/opt/my.app/setup", "/opt/my.app/setup.kosp"},
        {"/opt/app/.hidden", "/opt/app/.kosp"},
        {"setup", "setup.kosp"},
    };
    // The extension starts at the first dot after the last slash: my.setup.exe loses .setup.exe,
    // while the dot in /opt/my.app is left alone. Without a dot the new extension is appended.
    for (const auto& c : cases) EXPECT_EQ(kobold::package::PackagePath(c.program), c.package) << c.program;
}

TEST(ValueFunctions, RandomIsTheSameSequenceInEveryRun)
{
    // A fresh generator starts from a fixed state, so both bounds scale the same fractions: the
    // second value is 3 of 100 and 0 of 10, the third 86 and 8, the last 67 and 6.
    LinearRandom ten;
    std::vector<int> got;
    for (int i = 0; i < 6; ++i) got.push_back(ten.Next(10));
    EXPECT_THAT(got, ElementsAre(0, 0, 8, 2, 2, 6));
    LinearRandom hundred;
    got.clear();
    for (int i = 0; i < 6; ++i) got.push_back(hundred.Next(100));
    EXPECT_THAT(got, ElementsAre(0, 3, 86, 20, 27, 67));
    LinearRandom zero;
    EXPECT_EQ(zero.Next(0), 0);
}

TEST(ValueFunctions, ReplaceAll)
{
    const struct {
        const char* text;
        const char* find;
        const char* with;
        const char* result;
    } cases[] = {
        {"abab", "a", "", "bb"},
        {"abc", "", "x", "abc"},
        {"aab", "ab", "b", "b"},            // a replacement forms a new occurrence: replaced too
        {"aXbXc", "X", "--", "a--b--c"},
        {"aa", "a", "aa", "aaaa"},          // the replacement holds the search text: one pass
        {"xyz", "q", "r", "xyz"},
        {"7-7-", "-", "+", "7+7+"},         // one character for another
    };
    for (const auto& c : cases) EXPECT_EQ(ReplaceAll(c.text, c.find, c.with), c.result) << c.text;
    // A search that keeps forming new matches stops after a bounded number of rounds.
    EXPECT_FALSE(ReplaceAll(std::string(200, 'b') + "a", "ba", "ab").empty());
    // The cap holds for one character too.
    const std::string many = ReplaceAll(std::string(MaxReplacements + 5, 'a'), "a", "b");
    EXPECT_EQ(many, std::string(MaxReplacements, 'b') + "aaaaa");
}

TEST(ValueFunctions, ChrAndIntToStr)
{
    // The code is taken modulo 256: 321 - 256 = 65, which is A, and -1 becomes 255.
    EXPECT_EQ(Chr(321), "A");
    EXPECT_EQ(Chr(13), "\r");
    EXPECT_EQ(Chr(-1), "\xFF");
    EXPECT_EQ(Chr(0), std::string(1, '\0'));
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
}

TEST(ValueFunctions, StrToIntReadsADecimalNumberOrGivesTheDefault)
{
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"42", 42},           {"  -7\t", -7},       {"+3", 3},       {"007", 7},          {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN}, {"2147483648", -1}, {"-2147483649", -1}, {"99999999999999999999", -1},
        {"", -1},             {"  ", -1},           {"-", -1},       {"12a", -1},         {"- 5", -1},
        {"1 2", -1},          {"0x10", -1},         {"3.5", -1},
    };
    // The default -1 marks a refusal, since none of the numbers read is -1 itself. One past either
    // int32 limit is refused, not wrapped.
    for (const auto& c : cases) EXPECT_EQ(kobold::host::StrToInt(c.text, -1), c.expected) << '"' << c.text << '"';
}

TEST(ScriptText, LinesEndAtAnyLineBreakAndTheTextAtNul)
{
    EXPECT_THAT(kobold::package::SplitScriptLines("a\r\nb\rc\nd"), ElementsAre("a", "b", "c", "d"));
    // The length 7 is given because the constructor from a C string would itself stop at the NUL.
    EXPECT_THAT(kobold::package::SplitScriptLines(std::string("a\nb\0c\nd", 7)), ElementsAre("a", "b"));
    EXPECT_THAT(kobold::package::SplitScriptLines(""), ElementsAre(""));
    EXPECT_THAT(kobold::package::SplitScriptLines("x\n\ny"), ElementsAre("x", "", "y"));
}

TEST(UninstallData, NewestEntryFirstSectionsInOrderOfFirstUse)
{
    UninstallData data;
    // The second neu entry goes above the first, yet [neu] stays before [dateien] because it was
    // used first.
    data.AddUninstallEntry("neu", "one");
    data.AddUninstallEntry("dateien", "a");
    data.AddUninstallEntry("neu", "two");
    EXPECT_THAT(data.Lines(), ElementsAre("// Informationen zur Deinstallation",
                                          "// Automatisch erzeugt von Kobold-Setup 2.0", "", "[neu]", "two", "one",
                                          "[dateien]", "a"));
}

}  // namespace
