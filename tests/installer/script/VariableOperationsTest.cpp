/*
 * Checks how a running script's variables, functions and controls are reached from C++. Each test
 * compiles a short script through ScriptRun and then works on its interpreter, passing a local
 * frame or the Globals list and a name. An index of -1 addresses a plain variable, other indexes
 * an array element. Messages and host calls are recorded by ScriptRun, so the tests compare what
 * was reported as well as what was stored. The last test adds a ControlTable, whose entries lead
 * from a host object to a script function by name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/installer/script/ScriptRun.h"

using namespace kobold::script;
using namespace kobold::script::test;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

TEST(VariableOperations, UnknownNamesShowTheirMessagesAndGoOn)
{
    ScriptRun run("int x; string t[];", false);
    TCInterpreterEx& in = run.interpreter;
    VarList frame;
    // Preset so that a read that fails can be told from one that stores an empty string: an
    // unknown name leaves the target as it was.
    std::string dest = "kept";
    in.GetStringVar(frame, "nope", dest);
    EXPECT_EQ(dest, "kept");
    EXPECT_EQ(in.GetIntVar(frame, "nope"), 0);
    EXPECT_FALSE(in.GetBoolVar(frame, "nope"));
    in.SetIntVar(frame, "nope", -1, 1);
    in.SetStringVar(frame, "nope", -1, "x");
    in.SetBoolVar(frame, "nope", -1, true);
    EXPECT_FALSE(in.CopyVar(frame, "nope").has_value());
    EXPECT_EQ(in.GetArraySize(frame, "nope"), 0);
    // One message for each of the eight calls above, in call order: three reads, three writes, the
    // copy and the size. ElementsAre compares positions, so reordering the calls means reordering
    // this list.
    EXPECT_THAT(run.sink.messages,
                ElementsAre(Pair("", "FEHLER: Konnte variable nope nicht finden!"),
                            Pair("", "FEHLER: Konnte variable nope nicht finden!"),
                            Pair("", "FEHLER: Konnte variable nope nicht finden!"), Pair("", "Konnte Var nope nicht setzen!"),
                            Pair("", "Konnte Var nope nicht setzen!"), Pair("", "Konnte Var nope nicht setzen!"),
                            Pair("", "Konnte Var nope nicht kopieren!"), Pair("getarraysize", "variable nope nicht gefunden")));
}

TEST(VariableOperations, SetArraySizeOfAnUnknownNameDumpsBothLists)
{
    ScriptRun run("int x; string t[];", false);
    run.interpreter.SetIntVar(run.interpreter.Globals, "x", -1, 12);
    run.interpreter.SetStringVar(run.interpreter.Globals, "t", 1, "eins");
    VarList frame;
    // The frame gets one variable of its own so that its dump differs from that of Globals; the
    // frame is dumped first.
    frame.push_back(NewStringData("lokal"));
    frame.back().name = "p";
    run.interpreter.SetArraySize(frame, "nope", 3);
    std::string tDump = "t (Wert: eins\r";
    // Element 1 holds "eins", and the empty elements 2 to 10 add a bare \r each, nine in total.
    // Element 0 does not appear in the dump.
    for (int k = 2; k <= 10; ++k) tDump += "\r";
    EXPECT_THAT(run.sink.messages,
                ElementsAre(Pair("setarraysize", "Variable nope nicht gefunden!"),
                            Pair("Dump", "varStack-Dump\r\rp (Wert: lokal)\r"),
                            Pair("Dump", "varStack-Dump\r\rx (Wert: 12)\r" + tDump + ")\rKONST (Wert: 42)\r")));
}

TEST(VariableOperations, CopyVarOfArraysAndElements)
{
    ScriptRun run("int a[]; void main() { a[0] = 1; a[5] = 55; a[100] = 9; }");
    VarList frame;
    const auto whole = run.interpreter.CopyVar(frame, "a");
    ASSERT_TRUE(whole.has_value());
    EXPECT_TRUE(whole->isArray);
    // The size is the highest index written, not a count of elements; the storage is one longer,
    // 101, because index 0 exists too.
    EXPECT_EQ(whole->size, 100);
    EXPECT_EQ(whole->name, "a");
    ASSERT_EQ(whole->ints.size(), 101u);
    EXPECT_EQ(whole->ints[0], 1);
    EXPECT_EQ(whole->ints[100], 9);
    // With an index the copy is a plain value: the element lands in single and isArray is false.
    const auto five = run.interpreter.CopyVar(frame, "a", 5);
    ASSERT_TRUE(five.has_value());
    EXPECT_FALSE(five->isArray);
    EXPECT_EQ(five->type, tkInt);
    EXPECT_EQ(five->single.i, 55);
}

TEST(VariableOperations, StringArraysGetNewStorageOnResize)
{
    ScriptRun run("string t[]; int n[];", false);
    TCInterpreterEx& in = run.interpreter;
    VarList& g = in.Globals;
    // Written far out, so that the shrink to 3 has an element to lose.
    in.SetStringVar(g, "t", 50, "old");
    in.SetArraySize(g, "t", 3);
    EXPECT_EQ(in.GetArraySize(g, "t"), 3);
    for (int k = 1; k <= 3; ++k) in.SetStringVar(g, "t", k, "s" + std::to_string(k));
    std::string out;
    in.GetStringVar(g, "t", out, 2);
    EXPECT_EQ(out, "s2");
    // The new storage for size 3 runs from 0 to 3 + 9 = 12. Index 12 is therefore still readable
    // and empty, and 13 is the first to throw.
    in.GetStringVar(g, "t", out, 12);
    EXPECT_EQ(out, "") << "storage 0..size+9, the former elements are gone";
    EXPECT_THROW(in.GetStringVar(g, "t", out, 13), ScriptRuntimeError);

    in.SetIntVar(g, "n", 7, 70);
    in.SetArraySize(g, "n", 500);
    EXPECT_EQ(in.GetIntVar(g, "n", 7), 70) << "int arrays keep their elements";
    in.SetIntVar(g, "n", 500, 5);
    EXPECT_EQ(in.GetIntVar(g, "n", 500), 5) << "and grow to hold the new size";
    // The product with 0 adds nothing: the size asked for is 1 << 21, that is 2097152, and it is
    // refused with an exception.
    EXPECT_THROW(in.SetArraySize(g, "n", TCInterpreterEx::MaxFunctions * 0 + (1 << 21)), ScriptRuntimeError);
}

TEST(VariableOperations, ReadingAnotherTypeNeverLeavesTheStorage)
{
    ScriptRun run("int i; bool b; string s;", false);
    TCInterpreterEx& in = run.interpreter;
    VarList& g = in.Globals;
    // 256 is not zero as an int, but its lowest byte is, which shows that GetBoolVar looks at one
    // byte and not at the whole number.
    in.SetIntVar(g, "i", -1, 256);
    in.SetBoolVar(g, "b", -1, true);
    in.SetStringVar(g, "s", -1, std::string(300, 'z'));
    EXPECT_FALSE(in.GetBoolVar(g, "i")) << "the first byte of 256 is 0";
    EXPECT_EQ(in.GetIntVar(g, "b"), 1);
    EXPECT_EQ(in.GetIntVar(g, "s"), 0);
    EXPECT_TRUE(in.GetBoolVar(g, "s"));
    std::string out = "x";
    // Unlike an unknown name, a variable of another type does overwrite the target: "x" becomes
    // empty.
    in.GetStringVar(g, "i", out);
    EXPECT_EQ(out, "");
    in.GetStringVar(g, "s", out);
    EXPECT_EQ(out.size(), 255u) << "strings are cut to 255";
}

TEST(HostBinding, ConstantsAndHostFunctionsFollowTheProgramsOwn)
{
    ScriptRun empty("void main() { }", false);
    ASSERT_FALSE(empty.interpreter.Globals.empty());
    EXPECT_EQ(empty.interpreter.Globals.front().name, "KONST") << "the first global when the program has none";

    // The script's own KONST is never assigned and reads 0; the host's constant of that name would
    // have given 42.
    ScriptRun hidden("int KONST; int r; void main() { r = KONST; }");
    EXPECT_EQ(hidden.Int("r"), 0) << "a global hides a constant";

    // f would set r to 7 if the argument were evaluated, so r staying 0 proves it was skipped
    // while the call itself still took place.
    ScriptRun noArgs("int r; void main() { hostCount(f(), 2); } int f() { r = 7; }");
    EXPECT_EQ(noArgs.Int("r"), 0) << "arguments to a function without parameters are not evaluated";
    EXPECT_THAT(noArgs.hostCalls, ElementsAre("hostCount"));
    // Function numbers start at 1, as FindFunction answers 0 for an unknown name. A host function
    // is entered without a body.
    const int number = noArgs.interpreter.FindFunction("hostCount");
    ASSERT_GT(number, 0);
    EXPECT_EQ(noArgs.interpreter.Function(number).paramCount, 0);
    EXPECT_EQ(noArgs.interpreter.Function(number).body, nullptr);
}

TEST(HostBinding, FunctionTableLimits)
{
    ScriptRun run("void main() { }", false);
    TCInterpreterEx& in = run.interpreter;
    std::vector<TParamDesc> many(25);
    for (int k = 0; k < 25; ++k) TCInterpreterEx::SetParamDesc("p" + std::to_string(k), tkInt, many[k]);
    EXPECT_TRUE(in.RegisterHostFunction("wide", tkVoid, many));
    // Of the 25 parameters given, the first 20 count; registering still succeeds.
    EXPECT_EQ(in.Function(in.FindFunction("wide")).paramCount, 20);
    // The running count goes into the name, so each filler function is distinct until the table is
    // full.
    while (in.FunctionCount() < TCInterpreterEx::MaxFunctions)
        EXPECT_TRUE(in.RegisterHostFunction("f" + std::to_string(in.FunctionCount()), tkVoid, {}));
    EXPECT_FALSE(in.RegisterHostFunction("oneTooMany", tkVoid, {}));
    EXPECT_EQ(in.FindFunction("oneTooMany"), 0);
    TParamDesc desc;
    TCInterpreterEx::SetParamDesc(std::string(300, 'n'), tkString, desc);
    EXPECT_EQ(desc.name.size(), 255u);
}

// Counts its destructions in the test's own counter, which makes visible when the table lets go of
// a control. Its address serves as the host object.
struct FakeControl : ScriptControl {
    explicit FakeControl(int* destroyed) : destroyed(destroyed) {}
    ~FakeControl() override { ++*destroyed; }
    const void* Object() const override { return this; }
    int* destroyed;
};

TEST(HostBinding, ControlTableAndEvents)
{
    ScriptRun run("string clicked; int count; void onOk(string name) { clicked = name; count++; }", false);
    ControlTable table;
    int destroyed = 0;
    std::vector<const void*> objects;
    for (const char* name : {"first", "second", "third"}) {
        auto control = std::make_unique<FakeControl>(&destroyed);
        // The address is taken before the move, after which control is null.
        objects.push_back(control.get());
        EXPECT_EQ(table.AddControl(std::move(control), "onOk", name), static_cast<int>(objects.size()));
    }
    // Positions are counted from 1 and close up after a removal, so "third" moves from 3 to 2.
    table.RemoveControl(2);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(table.ControlCount(), 2);
    EXPECT_EQ(table.FindControlByName("second"), 0);
    EXPECT_EQ(table.FindControlByName("third"), 2);
    EXPECT_EQ(table.FindControlByObject(objects[2]), 2);
    // With two controls left, 0 and 3 lie just outside the range 1 to 2 and change nothing.
    table.RemoveControl(0);
    table.RemoveControl(3);
    EXPECT_EQ(table.ControlCount(), 2);

    // The object leads to its entry, the entry to the handler onOk, and the control's name is
    // passed as the argument.
    ControlEvent(run.interpreter, table, objects[2]);
    EXPECT_EQ(run.Str("clicked"), "third");
    ControlEvent(run.interpreter, table, objects[1]);  // removed: nothing happens
    EXPECT_EQ(run.Int("count"), 1);

    table.Entry(1).handler = "noSuchHandler";
    ControlEvent(run.interpreter, table, objects[0]);
    EXPECT_TRUE(run.hostCalls.empty()) << "an unknown handler does nothing";
    EXPECT_EQ(run.Int("count"), 1);

    ControlTable full;
    for (int k = 0; k < ControlTable::Capacity; ++k)
        full.AddControl(std::make_unique<FakeControl>(&destroyed), "", "c");
    // Controls were destroyed earlier in this test, so only the difference counts here.
    const int before = destroyed;
    EXPECT_EQ(full.AddControl(std::make_unique<FakeControl>(&destroyed), "", "extra"), 0);
    EXPECT_EQ(destroyed, before + 1) << "a control that does not fit is destroyed at once";
}

}  // namespace
