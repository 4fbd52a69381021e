/*
 * Runs short scripts through the parser, the check before the run and the interpreter, and
 * compares what they leave with exact values and messages. Program wraps a test's statements in
 * main and declares the globals r, i, s, b and a[]; ScriptRun then parses, checks and, unless told
 * not to, runs the text when it is built. Afterwards the tests read its error, its globals and the
 * messages it recorded. Cases run in a ScriptRun of their own, so no value passes from one to the
 * next. The last test runs its scripts twice, with and without the evaluation shortcuts, and
 * demands equal outcomes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/installer/script/ScriptRun.h"

using namespace kobold::script;
using namespace kobold::script::test;
using ::testing::ElementsAre;

namespace {

// One row of the arithmetic table: the statements to run and the value r must have afterwards.
// name only labels a failure.
struct IntCase {
    const char* name;
    const char* body;  // statements of main; globals r, s, b and a[] exist
    std::int32_t r;
};

std::string Program(const std::string& body, const std::string& more = "")
{
    return "int r, i; string s; bool b; int a[];\n" + more + "\nvoid main() {\n" + body + "\n}";
}

TEST(Interpreter, IntegerArithmeticAndConditions)
{
    // Globals start at 0, so the while row passes 3, 6 and 9 and ends at 12. Truth looks at the
    // first byte alone: 256 has a zero there and is false, 257 has a 1, and !5 flips the lowest
    // bit to give 4, still true. Overflow keeps the low 32 bits: 65536 * 65536 leaves 0, plus 5.
    // INT_MIN / -1 has rows of its own because that division is undefined in C++. The compound row
    // goes 18, 54, 13, 3.
    const IntCase cases[] = {
        {"division truncates", "r = 7 / 2;", 3},
        {"negative division", "r = (0 - 7) / 2;", -3},
        {"remainder keeps the dividend's sign", "r = (0 - 7) % 2;", -1},
        {"% binds tighter than -", "r = 0 - 7 % 2;", -1},
        {"+ and - bind loosest", "r = 2 + 3 * 4;", 14},
        {"sum wraps in 32 bits", "r = $7FFFFFFF + 1;", INT32_MIN},
        {"product wraps", "r = 65536 * 65536 + 5;", 5},
        {"INT_MIN / -1 wraps", "r = $80000000 / (0 - 1);", INT32_MIN},
        {"INT_MIN % -1 is 0", "r = $80000000 % (0 - 1);", 0},
        {"leading zeros", "r = 007;", 7},
        {"many leading zeros", "r = 00000000007;", 7},
        {"leading zeros before the largest int", "r = 0000002147483647;", INT32_MAX},
        {"int 256 is false", "if (256) r = 1; else r = 2;", 2},
        {"int 257 is true", "if (257) r = 1; else r = 2;", 1},
        {"empty string is false", "if (\"\") r = 1; else r = 2;", 2},
        {"a string is true", "if (\"x\") r = 1; else r = 2;", 1},
        {"! flips the lowest bit of the first byte", "b = !5; if (b) r = 1; else r = 2;", 1},
        {"! of a bool", "b = !true; if (b) r = 1; else r = 2;", 2},
        {"&& on first bytes", "if (256 && 1) r = 1; else r = 2;", 2},
        {"|| on first bytes", "if (0 || \"x\") r = 1; else r = 2;", 1},
        {"comparisons chain from the left", "if (3 < 2 == false) r = 1; else r = 2;", 1},
        {"string equality is case-sensitive", "if (\"abc\" == \"ABC\") r = 1; else r = 2;", 2},
        {"bools compare by byte", "if (true == !false) r = 1; else r = 2;", 1},
        {"while", "while (r < 10) r += 3;", 12},
        {"do runs at least once", "do { r++; } while (r < 0)", 1},
        {"for", "for (i = 1; i <= 4; i++) r *= 1; for (i = 1; i <= 4; i++) r += i;", 10},
        {"compound operators", "r = 20; r -= 2; r *= 3; r /= 4; r %= 5;", 3},
        {"decrement", "r = 5; r--; r--;", 3},
        {"constants are globals", "r = KONST + 1;", 43},
        {"a host function's value", "r = hostSum(2, 40);", 42},
        {"a host function reads globals by name", "i = 17; r = readGlobal(\"i\");", 17},
    };
    for (const auto& c : cases) {
        ScriptRun run(Program(c.body));
        EXPECT_EQ(run.error, "") << c.name;
        EXPECT_EQ(run.Int("r"), c.r) << c.name;
    }
}

TEST(Interpreter, RunTimeErrorsCarryTheOperatorsPlace)
{
    // A place points at the operator, not at its operands: in r = 1 / 0; the slash is the seventh
    // character, hence Spalte 7. In 1 < 2 < 3 the second sign fails, as the first comparison gives
    // a bool that does not compare with 3. Messages about bad literals and indexes out of range
    // carry no place. A string is split after \xDF because the following e would be read as
    // another hex digit.
    const struct {
        const char* body;
        std::string error;
    } cases[] = {
        {"r = 1;\n if (1 == \"1\") r = 2;",
         "Laufzeitfehler im C-Interpreter:\rParameter in Vergleich nicht kompatibel (Zeile 5, Spalte 7)."},
        {"if (1 < 2 < 3) r = 1;",
         "Laufzeitfehler im C-Interpreter:\rParameter in Vergleich nicht kompatibel (Zeile 4, Spalte 11)."},
        {"r = 1 + \"x\";",
         "Laufzeitfehler im C-Interpreter:\rParameter in arithmetischer Anweisung nicht kompatibel (Zeile 4, Spalte "
         "7)."},
        {"r += \"x\";",
         "Laufzeitfehler im C-Interpreter:\rParameter in arithmetischer Anweisung nicht kompatibel (Zeile 4, Spalte "
         "3)."},
        {"r = 1 / 0;", "Laufzeitfehler im C-Interpreter:\rDivision durch Null (Zeile 4, Spalte 7)."},
        {"r = 5; r %= 0;", "Laufzeitfehler im C-Interpreter:\rDivision durch Null (Zeile 4, Spalte 10)."},
        {"r = 99999999999;", "Laufzeitfehler im C-Interpreter:\r'99999999999' ist keine g\xFCltige Ganzzahl."},
        {"r = 2147483648;", "Laufzeitfehler im C-Interpreter:\r'2147483648' ist keine g\xFCltige Ganzzahl."},
        {"r = 000000000000000000000099999999999999999999;",
         "Laufzeitfehler im C-Interpreter:\r'000000000000000000000099999999999999999999' ist keine g\xFCltige "
         "Ganzzahl."},
        {"b = true + true;",
         "Laufzeitfehler im C-Interpreter:\rParameter in arithmetischer Anweisung nicht kompatibel (Zeile 4, Spalte "
         "10)."},
        {"s = \"a\" - \"b\";",
         "Laufzeitfehler im C-Interpreter:\rParameter in arithmetischer Anweisung nicht kompatibel (Zeile 4, Spalte "
         "9)."},
        {"s++;",
         "Laufzeitfehler im C-Interpreter:\rParameter in arithmetischer Anweisung nicht kompatibel (Zeile 4, Spalte "
         "2)."},
        {"r = a[101];", "Laufzeitfehler im C-Interpreter:\rIndex 101 au\xDF" "erhalb des Feldes a."},
        {"a[0 - 2] = 3;", "Laufzeitfehler im C-Interpreter:\rIndex -2 au\xDF" "erhalb des Feldes a."},
        {"r = a[\"x\"];", "Laufzeitfehler im C-Interpreter:\rIndex ist keine Zahl (Zeile 4, Spalte 6)."},
        {"a[1] = \"text\";", "Laufzeitfehler im C-Interpreter:\rWert passt nicht zum Typ des Feldes a."},
    };
    for (const auto& c : cases) {
        ScriptRun run(Program(c.body));
        EXPECT_EQ(run.error, c.error) << c.body;
    }
}

TEST(Interpreter, StringsAndTheirLimit)
{
    // t grows to 200 characters; t + t would be 400 and is cut to 255 without an error. Since s
    // then differs from t, r stays 1.
    ScriptRun run(Program("string t; int k; for (k = 0; k < 200; k++) t += \"x\"; s = t + t; r = 1; "
                          "if (s == t) r = 2;"));
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(run.Str("s"), std::string(255, 'x'));
    EXPECT_EQ(run.Int("r"), 1);

    ScriptRun echo(Program("s = hostEcho(\"hi\" + #13);"));
    EXPECT_EQ(echo.Str("s"), "echo:hi\r");
}

TEST(Interpreter, ArraysAndElementZero)
{
    // a[3] becomes 9 and is multiplied by 10; the untouched elements 0 and 100 add 0. The size is
    // 100, yet both of these indexes are valid, while 101 is an error.
    ScriptRun run(Program("a[3] = 7; a[3] += 2; r = a[3] * 10 + a[0] + a[100];"));
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(run.Int("r"), 90);
    TVar* a = run.Global("a");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isArray);
    EXPECT_EQ(a->size, 100);
    EXPECT_EQ(run.interpreter.GetIntVar(run.interpreter.Globals, "a", 0), 0);

    ScriptRun zero(Program("a = 5; r = a + 1;"));
    EXPECT_EQ(zero.Int("r"), 6) << "without an index, element 0";

    // Assigning one array to another copies more than element 0: both a[1] and a[100] arrive, 5 +
    // 9 = 14.
    ScriptRun copy(Program("int c[]; a[1] = 5; a[100] = 9; c = a; r = c[1] + c[100];"));
    EXPECT_EQ(copy.Int("r"), 14);

    for (const char* body : {"a[0 - 1] = 3;", "r = a[0 - 1];", "s = t[0 - 1];", "a[0 - 1] += 1;", "i = 0 - 1; r = a[i];"}) {
        ScriptRun minusOne(Program(std::string("string t[]; ") + body));
        // Compares only what follows the heading's carriage return. If there was no error, find
        // gives npos, npos + 1 is 0, and the empty text simply fails the comparison.
        EXPECT_EQ(minusOne.error.substr(minusOne.error.find('\r') + 1, 8), "Index -1") << body << ": outside the array, like -2";
    }

    ScriptRun single(Program("i = 4; r = i[7];"));
    EXPECT_EQ(single.Int("r"), 4) << "an index on a single variable reaches the value";
}

TEST(Interpreter, FramesDeclarationsAndHiding)
{
    // A block opens no scope of its own: n belongs to the frame of main, so the second and third
    // pass find it already declared, and r can read it after the loop.
    ScriptRun loop(Program("i = 0; while (i < 3) { int n; n += 1; i++; } r = n;"));
    EXPECT_EQ(loop.error, "");
    EXPECT_EQ(loop.Int("r"), 3) << "a repeated declaration keeps the value and stays visible";

    ScriptRun local(Program("int r; r = 5;"));
    EXPECT_EQ(local.Int("r"), 0) << "the local hides the global";

    ScriptRun params(Program("r = f(1, 2, g());", "int f(int x, int y) { return x + y; }\nint g() { r = 99; "
                                                  "return 0; }"));
    EXPECT_EQ(params.Int("r"), 3) << "the third argument is not evaluated";

    ScriptRun retype(Program("r = f(\"text\");", "int f(int x) { s = x; return 1; }"));
    EXPECT_EQ(retype.Str("s"), "text") << "a parameter has the type of its argument";

    ScriptRun fewer(Program("s = f();", "string f(string x, int y) { return x + \"!\"; }"));
    EXPECT_EQ(fewer.Str("s"), "!") << "a parameter without argument holds the empty value of its type";
}

// Names reach their variables the same way whether evaluation takes a
// shortcut (int leaves, int statements, string leaves) or the general way.
TEST(Interpreter, NamesAndShortcutsKeepTheRules)
{
    // In the first row r = 1 reaches the global and r = 5 the new local, so the global keeps 1.
    // With r += g() the old value 1 is taken before g sets r to 10, and the sum 6 then overwrites
    // that 10. In f(3) the inner calls multiply into their own k, so the outer 30 survives.
    const struct {
        const char* name;
        const char* functions;
        const char* body;
        std::int32_t r;
    } cases[] = {
        {"the global until the local declaration runs", "", "r = 1; int r; r = 5; i = r;", 1},
        {"a declaration in a branch not taken", "", "if (false) { int r; } r = 7;", 7},
        {"each call has its own locals", "int f(int n) { int k; k = n * 10; if (n > 0) f(n - 1); return k; }",
         "r = f(3);", 30},
        {"equal parameter names: the last argument", "int f(int x, int x) { return x; }", "r = f(1, 2);", 2},
        {"int array elements in every shortcut", "", "a[5] = 4; a[5] += 3; a[6] = a[5] * 2; r = a[6] - a[5];", 7},
        {"an element as index", "", "a[1] = 3; a[3] = 8; r = a[a[1]];", 8},
        {"the target is read before the right side runs", "int g() { r = 10; return 5; }", "r = 1; r += g();",
         6},
        {"an int shortcut retypes a string variable", "", "s = \"x\"; s = 4 + 1; r = s;", 5},
        {"bool and string arrays", "bool bb[]; string ss[];",
         "bb[2] = true; ss[3] = \"ab\"; ss[3] += \"c\"; if (bb[2] && ss[3] == \"abc\") r = 1;", 1},
        {"strings joined and compared in place", "",
         "s = \"a\"; s = s + \"b\" + s; if (s == \"aba\") r = 1; if (\"b\" > s) r += 2;", 3},
    };
    for (const auto& c : cases) {
        ScriptRun run(Program(c.body, c.functions));
        EXPECT_EQ(run.Int("r"), c.r) << c.name << " " << run.error;
    }
    // The shortcuts must also raise the general errors: here for two plain variables of different
    // types, and below for a compound assignment past the end of an array.
    ScriptRun mismatch(Program("if (i == s) r = 1;"));
    EXPECT_EQ(mismatch.error, "Laufzeitfehler im C-Interpreter:\rParameter in Vergleich nicht kompatibel (Zeile 4, Spalte 7).");
    ScriptRun outside(Program("a[101] += 1;"));
    EXPECT_EQ(outside.error, "Laufzeitfehler im C-Interpreter:\rIndex 101 au\xDF" "erhalb des Feldes a.");
}

TEST(Interpreter, ReturnEndsOnlyTheBlockThatHoldsIt)
{
    // return sets the function's value and leaves its block, but the statements after that block
    // still run. So return 0 replaces the 1, while an else keeps the two apart.
    ScriptRun first(Program("r = f(5);", "int f(int a) { if (a > 0) { return 1; } return 0; }"));
    EXPECT_EQ(first.Int("r"), 0);
    ScriptRun last(Program("r = f(5);", "int f(int a) { if (a > 0) { return 1; } else { return 0; } }"));
    EXPECT_EQ(last.Int("r"), 1);
    ScriptRun loop(Program("r = f();", "int f() { int k; while (k < 3) { k++; return 7; } }"));
    EXPECT_EQ(loop.Int("r"), 7) << "the loop goes on; its value is that of its last pass";
}

TEST(Interpreter, BothSidesOfLogicalOperatorsRun)
{
    // f returns false and adds its argument to r: 1 + 2 + 3 + 4 = 10. Skipping the right side of
    // && would leave 8.
    ScriptRun run(Program("b = f(1) && f(2); b = f(3) || f(4);", "bool f(int k) { r += k; return false; }"));
    EXPECT_EQ(run.Int("r"), 10);
}

TEST(Interpreter, ScriptFunctionsHideHostFunctions)
{
    ScriptRun run(Program("r = hostSum(1, 1);", "int hostSum(int a, int b) { return 100; }"));
    EXPECT_EQ(run.Int("r"), 100);
    EXPECT_TRUE(run.hostCalls.empty());
}

TEST(Interpreter, MissingValuesReadAsZeroAndStoreNothing)
{
    // noParams yields no value: assigning it leaves r at 5, and adding it adds 0. Reading the
    // undeclared nobody gives 0 and one message each time, so there are two.
    ScriptRun run(Program("r = 5; r = noParams(); i = nobody + 1; if (nobody) b = true; r += noParams();"));
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(run.Int("r"), 5);
    EXPECT_EQ(run.Int("i"), 1);
    EXPECT_FALSE(run.interpreter.GetBoolVar(run.interpreter.Globals, "b"));
    EXPECT_THAT(run.Texts(), ElementsAre("Konnte Var nobody nicht kopieren!", "Konnte Var nobody nicht kopieren!"));

    // The increment reports the failed read and adds no second message about storing.
    ScriptRun unknown(Program("q = 1; q++;"));
    EXPECT_THAT(unknown.Texts(), ElementsAre("Konnte Var q nicht setzen!", "Konnte Var q nicht kopieren!"));
}

TEST(Interpreter, AssigningAnotherTypeRetypesASingleVariable)
{
    // A single variable takes over the type of what is assigned; an array element refuses another
    // type, as a[1] = "text" in the error table shows.
    ScriptRun run(Program("r = 1; r = \"now text\"; s = r;"));
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(run.Str("s"), "now text");
    EXPECT_EQ(run.Global("r")->type, tkString);
}

TEST(Interpreter, LimitsSayWhatTheyAreInsteadOfAStrangeError)
{
    RecordingSink sink;
    // Uses ScriptProgram directly because the error already arises in Parse. The limit of 253
    // holds for a literal; joining strings can give up to 255 characters.
    ScriptProgram literal(sink);
    const ScriptResult scanned = literal.Parse({"void main() { s = \"" + std::string(300, 'x') + "\"; }"});
    EXPECT_EQ(scanned.outcome, ScriptOutcome::ScanError);
    EXPECT_EQ(scanned.message, "Zeichenkette zu lang (h\xF6" "chstens 253 Zeichen)");
    ScriptProgram fits(sink);
    EXPECT_TRUE(fits.Parse({"void main() { s = \"" + std::string(253, 'x') + "\"; }"}).ok());

    std::string many;
    // Together with main these make 500 functions, and the overflow must be the first message
    // recorded.
    for (int i = 0; i < 499; ++i) many += "void f" + std::to_string(i) + "() { }\n";
    ScriptRun crowded(many + "void main() { hostCount(); }", false);
    EXPECT_FALSE(crowded.prechecked);
    ASSERT_FALSE(crowded.sink.messages.empty());
    EXPECT_EQ(crowded.sink.messages[0].second.substr(0, 20), "Zu viele Funktionen:") << "not an unknown host function";
}

TEST(Interpreter, PreCheckFindsUnknownFunctions)
{
    // r is 0, so the branch would not be entered at run time; the check before the run still finds
    // the call in it.
    ScriptRun run(Program("if (r) { undefinedThing(1); }"));
    EXPECT_FALSE(run.prechecked);
    ASSERT_EQ(run.sink.messages.size(), 1u);
    EXPECT_EQ(run.sink.messages[0].first, "Vorpr\xFC" "fung");
    EXPECT_EQ(run.sink.messages[0].second, "Funktion undefinedThing nicht gefunden!");
}

TEST(Interpreter, RecursionAndDeepExpressionsEndInARunTimeError)
{
    ScriptRun recursion(Program("r = down(100000);", "int down(int n) { if (n > 0) { r = down(n - 1); } }"));
    EXPECT_EQ(recursion.error.rfind("Laufzeitfehler im C-Interpreter:\rZu tiefe Verschachtelung oder Rekursion", 0),
              0u)
        << recursion.error;
    EXPECT_EQ(recursion.error.find("(Zeile 0"), std::string::npos) << "the place of the call: " << recursion.error;
    EXPECT_NE(recursion.error.find("(Zeile "), std::string::npos) << recursion.error;

    // There is no call here: the depth of a single expression runs into a nesting limit as well.
    std::string chain = "r = 0";
    for (int k = 0; k < 20000; ++k) chain += " + 1";
    ScriptRun deep(Program(chain + ";"));
    EXPECT_NE(deep.error.find("Zu tiefe Verschachtelung"), std::string::npos) << deep.error.substr(0, 80);

    // The else is needed: return n alone would not stop the function, and the calls below it would
    // recurse past n < 2 without end.
    ScriptRun fine(Program("r = fib(15);", "int fib(int n) { if (n < 2) { return n; } else { return fib(n - 1) + "
                                           "fib(n - 2); } }"));
    EXPECT_EQ(fine.error, "");
    EXPECT_EQ(fine.Int("r"), 610);
}

}  // namespace

namespace {

// Globals are declared in one pass over the program: the first declaration
// of a name is the one that counts, however many there are.
TEST(Interpreter, TheFirstOfTwoGlobalsOfOneNameCounts)
{
    std::string many;
    for (int k = 0; k < 20000; ++k) many += "int g" + std::to_string(k) + ";\n";
    ScriptRun run(Program("s = \"text\"; g19999 = 7; r = g19999;", many + "int s; bool r;"));
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(run.Str("s"), "text") << "s stays the first declaration's string";
    EXPECT_EQ(run.Int("r"), 7) << "r stays the first declaration's int";
    // Five globals come from Program, one is the constant KONST and 20000 are generated; the late
    // int s and bool r add no record.
    EXPECT_EQ(run.interpreter.Globals.size(), 5u + 1u + 20000u) << "no second record of a name";
}

// A harness that must end whatever a script does sets a step budget: loops
// and calls beyond it end the run with a run-time error at their place.
TEST(Interpreter, AStepBudgetEndsEndlessLoopsAndRecursion)
{
    for (const char* body : {"while (true) r++;", "for (i = 0; i >= 0; i = i) r++;", "do { r++; } while (1 == 1)", "r = f(1);"}) {
        // Built without running, because the budget has to be set on the interpreter before
        // RunMain starts.
        ScriptRun run(Program(body, "int f(int n) { return f(n + 1) + f(n + 1); }"), false);
        run.interpreter.SetStepBudget(500);
        const ScriptResult result = run.program.RunMain();
        EXPECT_EQ(result.outcome, ScriptOutcome::RuntimeError) << body;
        EXPECT_NE(result.message.find("Die erlaubten Rechenschritte sind aufgebraucht"), std::string::npos) << result.message;
    }
    ScriptRun unlimited(Program("for (i = 0; i < 5000; i++) r++;"));
    EXPECT_EQ(unlimited.Int("r"), 5000) << "no budget, no limit";
}

}  // namespace

namespace {

// What a run leaves: its error, its messages and the globals r, i, s, b, a[].
std::string Outcome(ScriptRun& run)
{
    // Joins the state into one text so that a single comparison covers it. The array part begins
    // with the element type and lists all three stores, so a changed type shows as well as a
    // changed value.
    std::string text = run.error + "|" + std::to_string(run.Int("r")) + "," + std::to_string(run.Int("i")) + "," +
                       run.Str("s") + "," + std::to_string(run.Global("b") ? run.Global("b")->single.b : 0) + "|";
    if (const TVar* a = run.Global("a")) {
        text += std::to_string(a->type) + ":";
        for (const std::int32_t v : a->ints) text += std::to_string(v) + " ";
        for (const std::uint8_t v : a->bools) text += std::to_string(v) + " ";
        for (const std::string& v : a->strings) text += v + " ";
    }
    for (const std::string& said : run.Texts()) text += "|" + said;
    return text;
}

// The fast paths of evaluation stand in for the general rules where a node is
// simple: each program here gives the same with and without them. The cases
// are where a fast path must step aside (a variable changes its type, an
// index outside the array or -1, an array read whole, a bad literal) or must
// say what the general rule says (division by zero, wrap-around).
// tests/fuzz/FuzzScript.cpp checks the same on every input it makes.
TEST(Interpreter, TheFastPathsGiveWhatTheGeneralRulesGive)
{
    // In the row that counts down from 4, r becomes 4, 42 and 420. g(0 - 1) first returns neg,
    // then goes on to return n * 2, so its value is -2 and the sum with g(3) = 6 is 4. The last
    // row declares a local string array that hides the global a.
    const char* const bodies[] = {
        "for (i = 0; i < 10; i++) r += i % 3 + i / 4 - i * 2 + (i - 1); a[i % 7 + 1] = r - 2;",
        "for (i = 0; i < 10; i++) { r += i % 3; if (i == 5) r = \"x\"; }",
        "for (i = 0; i < 10; i++) { a[i] = i * i; } i = 0 - 1; r = a[3] + a[i]; a[i] = 7; r += a[0] + a;",
        "a[200] = 1; r = a[200];",
        "i = 2147483647; i++; r = i; i = 0 - 2147483647 - 1; r = r + i % (0 - 1) + i / (0 - 1);",
        "i = 7; r = i / (i - 7);",
        "i = 7; r = i % 0;",
        "r = 5; r %= r - 5;",
        "i = 3; while (i > 0) { i--; s = s + \"ab\"; } r = s == \"ababab\"; b = s < \"b\";",
        "b = true; r = b + 1;",
        "s = \"7\"; r = 1; r += s;",
        "r = 99999999999;",
        "a[1] = 1; b = a[1] == 1 && i < 1; i = a[1] > 0; r = i + b;",
        "int k; k = 4; for (i = k; i >= 0; i -= 2) r = r * 10 + i; i = k;",
        "r = g(3) + g(0 - 1);",
        "string a[]; a[2] = \"z\"; s = a[2] + a[9];",
    };
    const std::string more = "int g(int n) { if (n < 0) { return \"neg\"; } return n * 2; }";
    for (const char* body : bodies) {
        ScriptRun fast(Program(body, more));
        // The second argument runs the script as usual; the third switches the shortcuts off.
        ScriptRun general(Program(body, more), true, true);
        EXPECT_EQ(Outcome(fast), Outcome(general)) << body;
    }
}

}  // namespace
