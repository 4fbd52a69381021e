// Inputs far beyond real scripts: nothing may exhaust the stack or take
// quadratic time.
#include <gtest/gtest.h>

#include "installer/script/TokenKind.h"
#include "tests/installer/script/ScriptFixture.h"

using namespace kobold::script;
using namespace kobold::script::test;

namespace {

// n must not be negative: it multiplies an unsigned size, so reserve would be asked for a huge
// length and throw.
std::string Repeat(const std::string& s, int n)
{
    std::string out;
    out.reserve(s.size() * n);
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(ParserRobustness, DeepNestingIsASyntaxError)
{
    const int n = 100000;
    const std::vector<std::string> sources = {
        "void f() { x = " + Repeat("(", n) + "1" + Repeat(")", n) + "; }",
        "void f() { x = " + Repeat("!", n) + "1; }",
        "void f() { x = " + Repeat("a[", n) + "1" + Repeat("]", n) + "; }",
        "void f() { x = " + Repeat("g(", n) + Repeat(")", n) + "; }",
        "void f() { " + Repeat("if (1) ", n) + "x = 1; }",
        "void f() { " + Repeat("while (1) { ", n) + Repeat("}", n) + " }",
        "void f() { " + Repeat("do ", n) + "x++;" + Repeat(" while (1)", n) + " }",
    };
    for (const auto& source : sources) {
        Parsed p;
        ParseSource(source, p);
        EXPECT_FALSE(p.ok);
        // rfind with start 0 is a prefix test. The column is left open because it depends on how
        // many characters one level takes; the line is 1 since no source holds a line break.
        EXPECT_EQ(p.report.rfind("Verschachtelung zu tief\rZeile: 1, Spalte: ", 0), 0u) << p.report;
        EXPECT_EQ(p.sink.messages.size(), 1u);
    }
}

TEST(ParserRobustness, RepeatedOperandsAreNotParsedAgainAndAgain)
{
    // Every "!" takes a whole expression: when the operand after "!=" fails,
    // each enclosing "!" meets the same operand once more. With that operand
    // holding the pattern again, the work used to grow as 20 to the 6th.
    const std::string group = Repeat("!", 20) + "x != f(";
    Parsed p;
    // Six nested calls are still open at "; }", so the innermost one lacks its ")". Trying the
    // operand afresh at every "!" would mean 20^6 = 64,000,000 attempts.
    ParseSource("void g() { y = " + Repeat(group, 6) + "; }", p);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.report.rfind("Klammer zu erwartet nach funktionsaufruf", 0), 0u) << p.report;
}

TEST(ParserRobustness, NestingBelowTheLimitIsAccepted)
{
    // The ifs and the parentheses nest inside one another, about 2n levels in all, which leaves
    // roughly ten for the body and the assignment.
    const int n = Parser::MaxNesting / 2 - 5;
    Parsed p;
    ParseSource("void f() { " + Repeat("if (1) ", n) + "x = " + Repeat("(", n) + "1" + Repeat(")", n) + "; }", p);
    EXPECT_TRUE(p.ok) << p.report;
}

TEST(ParserRobustness, MillionStatementsAndLongChainsParseAndCopy)
{
    std::vector<std::string> lines{"void main() {"};
    lines.insert(lines.end(), 1000000, "x = x + 1;");
    lines.push_back("y = " + Repeat("1 + ", 100000) + "1;");
    lines.push_back("}");
    TokenList tokens = Tokenize(lines);
    SyntaxTree tree;
    RecordingSink sink;
    Parser parser(tokens, tree, sink);
    ASSERT_TRUE(parser.ParseProgram());
    // The path is function, return type, then the block beside it; a parameter list would stand
    // between those two.
    const TNode* body = parser.ProgramRoot()->child->child->next;
    EXPECT_EQ(ChildCount(body), 1000001u);

    SyntaxTree copy;
    const TNode* copied = CopyTree(parser.ProgramRoot(), copy);
    EXPECT_EQ(ChildCount(copied->child->child->next), 1000001u);
    // Each "x = x + 1" makes five nodes (=, x, +, x, 1), so a million of them give 5,000,000
    // before the long sum is counted.
    EXPECT_GE(copy.NodeCount(), 5000000u);
}

}  // namespace
