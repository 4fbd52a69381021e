/*
 * Turns script text into strings that tests can compare. Lines feeds the scanner, Describe and
 * Dump flatten tokens and trees, and ParseSource runs scanner and parser over a Parsed that holds
 * everything they work on. Since that Parsed owns tokens, tree and sink, its root stays usable
 * after the local parser is gone.
 */
#include "tests/installer/script/ScriptFixture.h"

#include <map>

namespace kobold::script::test {

std::vector<std::string> Lines(const std::string& source)
{
    std::vector<std::string> lines;
    std::string line;
    for (const char c : source) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // The last line is added even when empty: "" gives one empty line, and "a\n" gives "a" and "".
    lines.push_back(line);
    return lines;
}

std::vector<std::string> Describe(const TokenList& tokens)
{
    std::vector<std::string> out;
    for (const TToken& t : tokens.tokens())
        out.push_back(std::to_string(t.kind) + " " + t.text + " " + std::to_string(t.line) + ":" +
                      std::to_string(t.column));
    return out;
}

std::vector<std::string> Scan(const std::string& source) { return Describe(Tokenize(Lines(source))); }

void ParseSource(const std::string& source, Parsed& parsed)
{
    // Expects a fresh Parsed: messages and report of an earlier parse are not cleared. A ScanError
    // passes through to the caller.
    parsed.tokens = Tokenize(Lines(source));
    Parser parser(parsed.tokens, parsed.tree, parsed.sink);
    parsed.ok = parser.ParseProgram();
    parsed.root = parser.ProgramRoot();
    const std::string intro = "Es ist ein Fehler aufgetreten:\r\r";
    if (!parsed.sink.messages.empty()) {
        const std::string& text = parsed.sink.messages.back().second;
        // A message without the intro is marked, so that it cannot match an expected report.
        parsed.report = text.rfind(intro, 0) == 0 ? text.substr(intro.size()) : "unexpected: " + text;
    }
}

namespace {
std::string KindName(std::int32_t kind)
{
    static const std::map<std::int32_t, std::string> names = {
        {1, "num"},      {4, "call"},    {6, "while"},   {7, "for"},     {8, "return"},  {16, "+"},
        {17, "-"},       {18, "*"},      {19, "/"},      {20, "<"},      {21, ">"},      {22, "!="},
        {23, "="},       {24, "=="},     {25, "&&"},     {26, "||"},     {27, "!"},      {30, "<="},
        {31, ">="},      {32, "++"},     {33, "+="},     {34, "--"},     {35, "-="},     {36, "*="},
        {37, "/="},      {38, "program"}, {39, "str"},   {40, "int"},    {41, "bool"},   {42, "string"},
        {43, "params"},  {44, "decl"},   {45, "function"}, {47, "block"}, {49, "if"},    {51, "id"},
        {52, "void"},    {53, "%"},      {54, "%="},     {58, "array"},  {59, "do"},     {60, "true"},
        {61, "false"},
    };
    const auto it = names.find(kind);
    // A kind without a name still prints distinctly, 57 as "kind57".
    return it != names.end() ? it->second : "kind" + std::to_string(kind);
}
}  // namespace

std::string Dump(const TNode* node)
{
    if (!node) return "null";
    std::string out = KindName(node->kind);
    if (!node->text.empty()) out += "'" + node->text + "'";
    if (node->child) {
        out += "(";
        // Siblings are walked in a loop and children by recursion, so stack use grows with depth,
        // not length. The siblings of the starting node are not printed: "1 + 2" gives "+(num'1'
        // num'2')".
        for (const TNode* c = node->child; c; c = c->next) {
            out += Dump(c);
            if (c->next) out += " ";
        }
        out += ")";
    }
    return out;
}

}  // namespace kobold::script::test
