/*
 * Parses short scripts through ParseSource and checks either the error report or the syntax tree
 * that comes out. The larger tests are tables whose loop gives each source a fresh Parsed, so
 * tokens, messages and nodes of one case never reach the next. Trees are compared as Dump text, or
 * walked by child and next where a node's place or a copy matters. Those walks rely on the order
 * in which the parser hangs children under a node, so a change of that order breaks them along
 * with the tables.
 */
#include <gtest/gtest.h>

#include "installer/script/TokenKind.h"
#include "tests/installer/script/ScriptFixture.h"

using namespace kobold::script;
using namespace kobold::script::test;

namespace {

// A source that must be refused, with its report in full: wording, line and column are compared as
// one string.
struct ReportCase {
    const char* source;
    std::string report;  // message, CR, "Zeile: n, Spalte: m"
};

// At("Semikolon erwartet", 1, 7) gives "Semikolon erwartet\rZeile: 1, Spalte: 7". Line and column
// 0 stand for the end token, which has no place in the text.
std::string At(const std::string& message, int line, int column)
{
    return message + "\rZeile: " + std::to_string(line) + ", Spalte: " + std::to_string(column);
}

TEST(Parser, SyntaxErrorsAreReportedAtTheFurthestToken)
{
    // Columns follow the scanner: a name's column is one past its last character, so the x of "if
    // x { } }" stands at 15 and is reported at 16. Sources that break off, such as "int f", are
    // reported at 0, 0. Umlauts are single bytes, and "R\xFC" is split from "ckgabetyp" because
    // the c would otherwise be read as another hex digit of the escape.
    const std::vector<ReportCase> cases = {
        {"int x = 5;", At("Semikolon erwartet", 1, 7)},
        {"void main() { x; }", At("Zuweisungsoperator erwartet", 1, 16)},
        {"int f(int a b)", At("Klammer zu erwartet nach parameter-def-list", 1, 14)},
        {"void f(x)", At("Datentyp erwartet", 1, 9)},
        {"void f(int)", At("Bezeichner erwaret", 1, 11)},
        {"void main() {\n x = 1;\n", At("Datentyp erwartet", 0, 0)},
        {"void f() { do { i++; } while (i < 3); }", At("Datentyp erwartet", 1, 37)},
        {"void f() { return; }", At("Ausdruck erwartet", 1, 12)},
        {"void f() { x = -1; }", At("Ausdruck erwartet", 1, 14)},
        {"void f() { x = a + ; }", At("T1 erwartet", 1, 18)},
        {"void f() { x[1 = 2; }", At("Eckige Klammer zu erwartet", 1, 16)},
        {"void f() { x[] = 2; }", At("Zuweisungsoperator erwartet", 1, 13)},
        {"void f() { x[1] 2; }", At("Zuweisungsoperator erwartet", 1, 18)},
        {"void f() { x[1] = ; }", At("Ausdruck erwartet", 1, 13)},
        {"void f() { if x { } }", At("Klammer auf erwartet", 1, 16)},
        {"void f() { if (x { } }", At("Klammer zu erwartet nach if-cond", 1, 18)},
        {"void f() { g(1; }", At("Klammer zu erwartet nach funktionsaufruf", 1, 15)},
        {"void f() { g(1) }", At("Semikolon erwartet", 1, 17)},
        {"void f() { while x }", At("Klammer Auf erwartet", 1, 19)},
        {"void f() { while (x }", At("Klammer zu erwartet nach prewhile", 1, 21)},
        // The block after DO files its own reports further on, so they win.
        {"void f() { do while (x) }", At("Datentyp erwartet", 1, 25)},
        {"void f() { do x++; (x) }", At("\"while\" erwartet", 1, 20)},
        {"void f() { do x++; while x }", At("Klammer Auf erwartet", 1, 20)},
        {"void f() { do x++; while () }", At("Bedingung erwartet", 1, 26)},
        {"void f() { do x++; while (x }", At("Klammer zu erwartet nach postwhile cond", 1, 29)},
        {"void f() { for x }", At("Klammer auf erwartet", 1, 17)},
        {"void f() { for (int i = 0; i < 3; i++) x++; }", At("Startbedingung erwartet", 1, 16)},
        {"void f() { for (i = 0 i < 3; i++) x++; }", At("Semikolon erwartet", 1, 24)},
        {"void f() { for (i = 0; ; i++) x++; }", At("Abbruchbedinung erwartet", 1, 22)},
        {"void f() { for (i = 0; i < 3; ) x++; }", At("Schleifenz\xE4hl-Anweisung erwartet", 1, 29)},
        {"void f() { for (i = 0; i < 3; i++ x++; }", At("Klammer zu erwartet nach for-dekl", 1, 36)},
        {"void f() { for (i = 0; i < 3; i++) }", At("Datentyp erwartet", 1, 36)},
        {"void f() { x = (1 + 2; }", At("Klammer zu erwartet bei t5", 1, 22)},
        {"void f() { x = a[; }", At("Ausdruck erwartet", 1, 17)},
        {"void f() { x = a[1; }", At("Eckige Klammer zu erwartet", 1, 19)},
        {"x", At("R\xFC" "ckgabetyp erwartet", 1, 2)},
        {"int 5", At("Funktionsbezeichner erwartet", 1, 6)},
        {"int f", At("Semikolon erwartet", 0, 0)},
        {"int a, ;", At("Bezeichner erwartet", 1, 8)},
        {"int a[], b[];", At("Semikolon erwartet", 1, 11)},
    };
    for (const auto& c : cases) {
        Parsed p;
        ParseSource(c.source, p);
        EXPECT_FALSE(p.ok) << c.source;
        EXPECT_EQ(p.report, c.report) << c.source;
    }
}

TEST(Parser, OneMessageWithCaptionAndIntro)
{
    Parsed p;
    ParseSource("int x = 5;\nint y;", p);
    // ASSERT rather than EXPECT, since the next lines index the first message and an empty list
    // would be read out of bounds.
    ASSERT_EQ(p.sink.messages.size(), 1u);
    EXPECT_EQ(p.sink.messages[0].first, "Fehler");
    // Read from the sink because ParseSource strips this intro from the report.
    EXPECT_EQ(p.sink.messages[0].second, "Es ist ein Fehler aufgetreten:\r\rSemikolon erwartet\rZeile: 1, Spalte: 7");

    Parsed good;
    ParseSource("int x;", good);
    EXPECT_TRUE(good.ok);
    EXPECT_TRUE(good.sink.messages.empty());
}

// A source and the Dump text of its tree; in the operator test the source is just the right-hand
// side of an assignment.
struct TreeCase {
    const char* source;
    std::string tree;
};

TEST(Parser, TreeShapes)
{
    // Fixes the order of children: a function holds return type, params if there are any, then the
    // block; "do" holds block before condition; "for" holds start, condition, step, block. A body
    // of one bare statement still gets a block, an index becomes the child of its name, and a call
    // accepts a trailing comma.
    const std::vector<TreeCase> cases = {
        {"", "program"},
        {"int x;", "program(decl(int id'x'))"},
        {"int a[], b; string s;", "program(decl(int(array) id'a' id'b') decl(string id's'))"},
        {"bool f(int a, string b) { return a; }",
         "function'f'(bool params(decl(int id'a') decl(string id'b')) block(return(id'a')))"},
        {"void f() x = 1;", "function'f'(void block(=(id'x' num'1')))"},
        {"void f() { }", "function'f'(void block)"},
        {"void f() { if (a) x = 1; else y = 2; }",
         "function'f'(void block(if(id'a' block(=(id'x' num'1')) block(=(id'y' num'2')))))"},
        {"void f() { do { i++; } while (i < 3) }", "function'f'(void block(do(block(++(id'i')) <(id'i' num'3'))))"},
        {"void f() { for (i = 0; i < 3; i++) g(i, \"s\",); }",
         "function'f'(void block(for(=(id'i' num'0') <(id'i' num'3') ++(id'i') block(call'g'(id'i' str's')))))"},
        {"void f() { while (true) a[i + 1] += 2; }",
         "function'f'(void block(while(true block(+=(id'a'(+(id'i' num'1')) num'2')))))"},
        {"void f() { a[0]--; int n; }", "function'f'(void block(--(id'a'(num'0')) decl(int id'n')))"},
        {"void f() { g(); }", "function'f'(void block(call'g'))"},
    };
    for (const auto& c : cases) {
        Parsed p;
        ParseSource(c.source, p);
        // EXPECT lets the remaining cases run after a failure; Dump and the checks below cope with
        // a null root.
        EXPECT_TRUE(p.ok) << c.source << ": " << p.report;
        const std::string dump = Dump(p.root);
        // Top-level functions print without the program wrapper for brevity.
        const std::string shown = p.root && p.root->child && p.root->child->kind == tkFunction && !p.root->child->next
                                      ? Dump(p.root->child)
                                      : dump;
        EXPECT_EQ(shown, c.tree) << c.source;
    }
}

// The value of the single assignment in "void f() x = ...;".
const TNode* AssignedValue(const TNode* root)
{
    // Goes from function to return type, its sibling the block, the assignment, the target and the
    // target's sibling, the value. This holds just for functions without parameters. A missing
    // link yields null, which Dump prints as "null", so a wrong shape fails the comparison instead
    // of crashing.
    const TNode* function = root ? root->child : nullptr;
    const TNode* body = function && function->child ? function->child->next : nullptr;
    const TNode* assignment = body ? body->child : nullptr;
    return assignment && assignment->child ? assignment->child->next : nullptr;
}

TEST(Parser, OperatorPrecedenceAndAssociativity)
{
    // Comparisons bind tighter than arithmetic here: "a + 1 == b" is a + (1 == b), not (a + 1) ==
    // b. "!" takes everything to its right, so "!a && b" negates the whole conjunction. Equal
    // operators group from the left: "a - b - c" is (a - b) - c. "$10" is hexadecimal and gives
    // 16, "#65" is the string "A".
    const std::vector<TreeCase> cases = {
        {"a + 1 == b", "+(id'a' ==(num'1' id'b'))"},
        {"x * 2 > 3", "*(id'x' >(num'2' num'3'))"},
        {"a == 1 || b == 2", "||(==(id'a' num'1') ==(id'b' num'2'))"},
        {"a < b < c", "<(<(id'a' id'b') id'c')"},
        {"a - b - c", "-(-(id'a' id'b') id'c')"},
        {"a || b && c", "||(id'a' &&(id'b' id'c'))"},
        {"!a && b", "!(&&(id'a' id'b'))"},
        {"!a == b", "!(==(id'a' id'b'))"},
        {"(a + b) * c % d", "%(*(+(id'a' id'b') id'c') id'd')"},
        {"f(1)[2]", "call'f'(num'1')"},
        {"$10 + #65 + TRUE", "+(+(num'16' str'A') true)"},
    };
    for (const auto& c : cases) {
        Parsed p;
        ParseSource(std::string("void f() x = ") + c.source + ";", p);
        // This source must be refused, so it leaves the loop before the ASSERT_TRUE below, which
        // would end the whole test.
        if (std::string(c.source) == "f(1)[2]") {
            EXPECT_FALSE(p.ok) << "no subscript after a call";
            continue;
        }
        ASSERT_TRUE(p.ok) << c.source << ": " << p.report;
        const TNode* value = AssignedValue(p.root);
        EXPECT_EQ(Dump(value), c.tree) << c.source;
    }
}

TEST(Parser, OperatorNodesCarryTheirTokensPlace)
{
    Parsed p;
    ParseSource("void f() {\n  x += a / b;\n}", p);
    ASSERT_TRUE(p.ok) << p.report;
    const TNode* assign = p.root->child->child->next->child;
    EXPECT_EQ(assign->kind, tkPlusAssign);
    EXPECT_EQ(assign->line, 2);
    // The operator's own column, not that of its operands. Leading blanks do not count: x is at 1,
    // the blank at 2, "+=" at 3.
    EXPECT_EQ(assign->column, 3);
    const TNode* divide = assign->child->next;
    EXPECT_EQ(divide->kind, tkSlash);
    EXPECT_EQ(divide->line, 2);
    EXPECT_EQ(divide->column, 8);
}

TEST(Parser, ReportsOfAcceptedItemsDoNotFailTheParse)
{
    // Trying statements inside the bodies files reports ("Datentyp erwartet" at
    // each "}"); every accepted item clears the flag again.
    Parsed p;
    ParseSource("void f() { x = 1; }\nint g;\nvoid h(int a) { }", p);
    EXPECT_TRUE(p.ok) << p.report;
    EXPECT_EQ(ChildCount(p.root), 3u);

    // A later error still wins over the stale reports.
    Parsed q;
    // The text stops after "int", so this failure lies at the end token, beyond the stale report
    // at the "}" of f.
    ParseSource("void f() { x = 1; }\nint", q);
    EXPECT_FALSE(q.ok);
    EXPECT_EQ(q.report, At("Funktionsbezeichner erwartet", 0, 0)) << "the first report at a token stays";
    EXPECT_EQ(ChildCount(q.root), 1u) << "the items before the error stay in the tree";
}

TEST(Parser, CopyTreeCopiesNodesChildrenAndFollowingSiblings)
{
    Parsed p;
    ParseSource("int a; void f(int x) { if (x > 1) g(x); else x -= 2; }", p);
    ASSERT_TRUE(p.ok);
    SyntaxTree other;
    // Starts at the first item, not at the program node, so that there is a following sibling to
    // copy.
    const TNode* copy = CopyTree(p.root->child, other);
    EXPECT_EQ(Dump(copy), Dump(p.root->child));
    EXPECT_NE(copy, p.root->child);
    ASSERT_NE(copy->next, nullptr) << "the sibling after the first item is copied too";
    EXPECT_EQ(Dump(copy->next), Dump(p.root->child->next));
    // From the function: return type, params, block; then the if with condition, then-block and
    // else-block, whose first child is the "-=".
    const TNode* minus = copy->next->child->next->next->child->child->next->next->child;
    EXPECT_EQ(minus->kind, tkMinusAssign);
    EXPECT_EQ(minus->column, p.root->child->next->child->next->next->child->child->next->next->child->column);
    EXPECT_EQ(CopyTree(nullptr, other), nullptr);
}

}  // namespace
