// What `kosp check` warns of, script by script: each case lists the line and
// a telling part of every warning it must give, in order, and nothing else.
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "installer/script/ScriptProgram.h"
#include "tools/kosp/check/ScriptChecker.h"

using namespace kobold::kosp;
using namespace kobold::script;

namespace {

// ScriptProgram wants a sink for messages; this one drops them, so a test prints nothing but its
// own failures.
struct Quiet : MessageSink {
    void ShowMessage(const std::string&, const std::string&) override {}
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// "LINE: text" for each warning.
std::vector<std::string> Warnings(const std::string& script)
{
    Quiet quiet;
    ScriptProgram program(quiet);
    const ScriptResult parsed = program.Parse(Lines(script));
    // A script that does not parse gives one entry instead of an empty list. A case that expects
    // no warnings therefore fails on a typing error in its script rather than passing without a
    // check.
    if (!parsed.ok()) return {"does not parse: " + parsed.message};
    std::vector<std::string> out;
    for (const Finding& finding : CheckScript(*program.root(), program.tokens()))
        out.push_back(std::to_string(finding.line) + ": " + finding.text);
    return out;
}

// An empty list of warnings is a check too: the checker has to stay silent on that script.
struct Case {
    const char* what;
    const char* script;
    std::vector<std::pair<int, const char*>> warnings;  // line, part of the text
};

void Expect(const Case& c)
{
    const std::vector<std::string> got = Warnings(c.script);
    // A different count ends Expect here, which keeps the index below within both lists. It leaves
    // only this function, so the calling test goes on with its next case.
    ASSERT_EQ(got.size(), c.warnings.size()) << c.what << "\n" << ::testing::PrintToString(got);
    for (std::size_t i = 0; i < got.size(); ++i) {
        // What stands before the first colon is the line: "3: 'k' is not declared" gives "3". It
        // is compared as a whole, so 3 does not pass for 13, while the text needs only to contain
        // the expected part.
        EXPECT_EQ(got[i].substr(0, got[i].find(':')), std::to_string(c.warnings[i].first)) << c.what << ": " << got[i];
        EXPECT_NE(got[i].find(c.warnings[i].second), std::string::npos) << c.what << ": " << got[i];
    }
}

TEST(CheckWarnings, ReturnsThatDoNotEndTheirFunction)
{
    // Position decides: a return in an if is reported when another statement follows, and passes
    // when the if-else is the last statement and both branches return, also when nested. The two
    // cases of a last if without else differ only in the return type; with void nothing is
    // expected.
    const Case cases[] = {
        {"return in an if, then another", "int f(bool c) {\nif (c) return 1;\nreturn 2;\n}",
         {{2, "does not end the function"}}},
        {"if-else as the last statement", "int f(bool c) {\nif (c) return 1;\nelse return 2;\n}", {}},
        {"return inside a loop", "int f() {\nint i;\nwhile (i < 3) { i++; return i; }\nreturn 0;\n}",
         {{3, "inside a loop"}}},
        {"return in a for loop's block", "int f() {\nint i;\nfor (i = 0; i < 3; i++) { return i; }\nreturn 0;\n}",
         {{3, "inside a loop"}}},
        {"last if without else, with a value", "int f(bool c) {\nif (c) return 1;\n}", {{2, "without else"}}},
        {"last if without else, no value wanted", "void f(bool c) {\nif (c) return 1;\n}", {}},
        {"a return that ends the body early", "int f() {\nreturn 1;\nmessageBox(\"never\");\n}", {}},
        {"nested blocks in the tail", "int f(bool c) {\nif (c) { if (c) return 1; else return 2; } else return 3;\n}",
         {}},
    };
    for (const Case& c : cases) Expect(c);
}

TEST(CheckWarnings, NamesNothingDeclares)
{
    const Case cases[] = {
        {"the issue's script", "void main() {\nundeclared = 5;\nmessageBox(other);\n}",
         {{2, "'undeclared' is not declared"}, {3, "'other' is not declared"}}},
        {"a local used before its declaration", "void main() {\nx = 1;\nint x;\nx = 2;\n}",
         {{2, "'x' is not declared"}}},
        {"a global declared after the function", "void main() { g = 1; }\nint g;", {}},
        {"parameters, host constants, a local from a loop",
         "void f(int a) {\nwhile (a < alBottom) { int n; a++; }\nn = 1;\n}", {}},
        {"each name once a function", "void main() {\nq = 1;\nq = 2;\n}", {{2, "'q' is not declared"}}},
        {"an index and a step", "void main() {\nint a[];\na[k] = 1;\nj++;\n}",
         {{3, "'k' is not declared"}, {4, "'j' is not declared"}}},
    };
    for (const Case& c : cases) Expect(c);
}

TEST(CheckWarnings, CallsAndStoresOfTheWrongShape)
{
    // Count and type are separate findings: sq("x") has the right count and the wrong type, sq(1,
    // 2) only the wrong count. An int and a bool may stand for each other as arguments, yet
    // storing the bool of 1 < 2 in the int n is reported. Where the type of a value is not known
    // to the checker, as with array elements from a call, nothing is expected.
    const Case cases[] = {
        {"createLabel with 5 of its 7 arguments", "void main() {\ncreateLabel(\"l\", 1, 2, 3, 4);\n}",
         {{2, "createLabel takes 7 arguments, 5 given"}}},
        {"an int for a string", "void main() {\nmessageBox(42);\n}", {{2, "argument 1 of messageBox (s1) is an int"}}},
        {"a string for an int", "void main() {\nsleep(\"10\");\n}", {{2, "argument 1 of sleep (wait) is a string"}}},
        {"bool and int read each other", "void main() {\nsetEnabled(\"b\", 1);\nsetProgress(\"p\", true);\n}", {}},
        {"script functions too", "int sq(int n) { return n * n; }\nvoid main() {\nsq(\"x\");\nsq(1, 2);\n}",
         {{3, "argument 1 of sq (n) is a string"}, {4, "sq takes 1 argument, 2 given"}}},
        {"an int variable gets a string", "int count;\nvoid main() {\ncount = \"three\";\n}",
         {{3, "'count' is an int and gets a string"}}},
        {"an array element of another type", "void main() {\nint a[];\na[1] = \"x\";\n}",
         {{3, "an element of another type is a run-time error"}}},
        {"a compound store of another type", "void main() {\nstring s;\ns -= 1;\n}", {{3, "a run-time error"}}},
        {"types the checker cannot know", "void main() {\nint a[];\nstring s;\ns = getStartmenuItems();\n"
                                          "setListBoxArray(\"l\", a);\ns = inttostr(1) + \"x\";\n}",
         {}},
        {"the value of a call and of an operator", "void main() {\nint n;\nn = inttostr(1);\nn = 1 < 2;\n}",
         {{3, "'n' is an int and gets a string"}, {4, "'n' is an int and gets a bool"}}},
    };
    for (const Case& c : cases) Expect(c);
}

TEST(CheckWarnings, OperandsOfTypesThatDoNotGoTogether)
{
    const Case cases[] = {
        {"a number compared with a text", "void main() {\nint n;\nif (n == \"1\") n++;\n}",
         {{3, "comparing an int and a string is a run-time error"}}},
        {"a text minus a number", "void main() {\nstring s;\ns = s - 1;\n}",
         {{3, "computing with a string and an int"}}},
        {"bools added", "void main() {\nbool a, b; int n;\nn = a + b;\n}", {{3, "computing with bools"}}},
        {"strings divided", "void main() {\nstring s;\ns = s / s;\n}", {{3, "strings only join with +"}}},
        {"what goes together, and what is not known", "void main() {\nstring s; int n;\ns = s + \"x\";\n"
                                                      "if (s < \"b\") n++;\nif (isChecked(\"c\") == true) n++;\n"
                                                      "n = n + undefinedCall;\n}",
         {{6, "'undefinedCall' is not declared"}}},
        {"one finding for a surprising level", "void main() {\nint a, b, n;\nn = a + 1 == b;\n}",
         {{3, "reads as a + (1 == b)"}}},
    };
    for (const Case& c : cases) Expect(c);
}

TEST(CheckWarnings, OperatorLevelsThatReadOtherwiseThanInC)
{
    // The expected readings show the order of the levels: comparisons bind tighter than + and *,
    // so x * 2 > 3 multiplies x by the outcome of 2 > 3, and ! takes the whole comparison after
    // it. Writing the parentheses silences the warning whichever reading they choose. Arithmetic
    // among itself, and comparisons under && and ||, group as in C and must stay silent.
    const Case cases[] = {
        {"a + 1 == b", "void main() {\nint a, b; bool c;\nc = a + 1 == b;\n}", {{3, "reads as a + (1 == b)"}}},
        {"x * 2 > 3", "void main() {\nint x; bool c;\nc = x * 2 > 3;\n}", {{3, "reads as x * (2 > 3)"}}},
        {"p * p <= n", "void main() {\nint p, n;\nif (p * p <= n) p++;\n}", {{3, "reads as p * (p <= n)"}}},
        {"a comparison on the left", "void main() {\nint a, b, n;\nn = a == 1 + b;\n}", {{3, "reads as (a == 1) + b"}}},
        {"comparisons of two C levels", "void main() {\nint a, b, c; bool d;\nd = a == b < c;\n}",
         {{3, "'==' and '<' bind alike"}}},
        {"not takes it all", "void main() {\nbool a, b, c;\nc = !a == b;\n}", {{3, "reads as !(a == b)"}}},
        {"with the parentheses written", "void main() {\nint a, b, x, p, n; bool c;\nc = (a + 1) == b;\n"
                                          "n = a * (b + 1);\nc = (x * 2) > 3;\nc = !(a == b);\n"
                                          "c = (a == b) == (x < p);\n}",
         {}},
        {"what reads as in C", "void main() {\nint a, b, c; bool d;\nc = a * b + c;\nd = a == 1 || b == 2;\n"
                               "d = a < b && b < c;\nc = a - b - c;\n}",
         {}},
    };
    for (const Case& c : cases) Expect(c);
}

TEST(CheckWarnings, HandlersNoScriptFunctionAnswers)
{
    // The handler is given as a string, so a wrong name is no parse error and only this check
    // finds it. A script function answers when it takes a string first or no parameter at all; an
    // int as the first parameter is reported at the line of the call, not of the function.
    const Case cases[] = {
        {"no such function", "void main() {\ncreateButton(\"b\", 0, 0, 9, 9, \"f\", \"OK\", \"onCancel\");\n}",
         {{2, "no script function 'onCancel'"}}},
        {"a handler of the wrong shape", "void onOk(int n) { }\nvoid main() {\nsetClickHandler(\"b\", \"onOk\");\n}",
         {{3, "its first parameter is an int"}}},
        {"handlers that answer, and none", "void onOk(string name) { }\nvoid onAny() { }\nvoid main() {\n"
                                           "createCheckbox(\"c\", 0, 0, 9, 9, \"f\", \"x\", \"onOk\");\n"
                                           "setDoubleClickHandler(\"l\", \"onAny\");\n"
                                           "createImage(\"i\", 0, 0, 9, 9, \"f\", \"\");\n}",
         {}},
    };
    for (const Case& c : cases) Expect(c);
}

// Our own scripts, the test wizard and the benchmarks are written as the
// checker wants them.
TEST(CheckWarnings, TheScriptsWeShipAreClean)
{
    // The list is fixed, so a new script is checked only once its path is added here.
    for (const char* file : {"packaging/setup/setup.ks", "tests/e2e/wizard/setup.ks", "bench/scripts/strings.ks",
                             "bench/scripts/sieve.ks", "bench/scripts/fib30.ks", "bench/scripts/loop10m.ks",
                             "bench/scripts/concat.ks", "bench/scripts/arrays4m.ks"}) {
        std::ifstream in(std::string(SOURCE_DIR) + "/" + file);
        // A file that cannot be opened ends the whole test, and the files after it are not looked
        // at.
        ASSERT_TRUE(in) << file;
        std::stringstream text;
        text << in.rdbuf();
        // A parse error fails here as well, since it comes back as an entry. The second call of
        // Warnings runs only when the check fails, to print what was found.
        EXPECT_TRUE(Warnings(text.str()).empty()) << file << "\n" << ::testing::PrintToString(Warnings(text.str()));
    }
}

}  // namespace
