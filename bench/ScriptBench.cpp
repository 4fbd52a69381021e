// Tokenizing and parsing generated install scripts of growing length; the
// time per line should stay flat.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "installer/script/Parser.h"
#include "installer/script/Scanner.h"

using namespace kobold::script;

namespace {

struct SilentSink : MessageSink {
    void ShowMessage(const std::string&, const std::string&) override {}
};

// About `lines` lines: functions with parameters, loops, calls, arrays and
// expressions of every level.
std::vector<std::string> GenerateScript(int lines)
{
    std::vector<std::string> out{"int names[], counter;", "string title;"};
    int function = 0;
    // Each pass adds a whole function of 12 lines, so the script overshoots a little: for 1000, 84
    // functions bring the 2 opening lines to 1010, and main makes 1011.
    while (static_cast<int>(out.size()) < lines) {
        const std::string f = "step" + std::to_string(function++);
        out.push_back("int " + f + "(int a, string s, bool flag) {");
        out.push_back("  int i, total;");
        out.push_back("  total = 0; // running sum");
        out.push_back("  for (i = 0; i < a * 2 + 1; i++) {");
        out.push_back("    if (i % 3 == 0 && flag || !(i > 10)) total += names[i] * (a - 1) / 2;");
        out.push_back("    else { messageBox(\"Schritt \" + inttostr(i), s); }");
        out.push_back("  }");
        out.push_back("  while (total > $FF) total -= 7;");
        out.push_back("  do { counter++; } while (counter < 10)");
        out.push_back("  title = s + #13 + \"fertig\";");
        out.push_back("  return total;");
        out.push_back("}");
    }
    // Calls step0, which exists only if the loop ran, so `lines` must be above 2.
    out.push_back("void main() { step0(3, \"x\", true); }");
    return out;
}

void BM_Tokenize(benchmark::State& state)
{
    const auto script = GenerateScript(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Tokenize(script).size());
    // Counts the lines really generated, not the number asked for. If the time per line stays
    // flat, so does the items-per-second rate.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(script.size()));
}

void BM_Parse(benchmark::State& state)
{
    const auto script = GenerateScript(static_cast<int>(state.range(0)));
    // Tokenized once outside the loop, so the scanner's time stays out of this result.
    const TokenList tokens = Tokenize(script);
    SilentSink sink;
    for (auto _ : state) {
        // A new token list and tree for each round keep one round's parsing from affecting the
        // next. Making the copy is part of the measured time.
        TokenList copy = tokens;
        SyntaxTree tree;
        Parser parser(copy, tree, sink);
        // A script that fails to parse marks the benchmark as failed, so a quick early stop cannot
        // pass for a good time.
        if (!parser.ParseProgram()) state.SkipWithError("script did not parse");
        benchmark::DoNotOptimize(tree.NodeCount());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(script.size()));
}

// Scans afresh in every round and hands that list straight to the parser, so unlike BM_Parse it
// times no token copy.
void BM_TokenizeAndParse(benchmark::State& state)
{
    const auto script = GenerateScript(static_cast<int>(state.range(0)));
    SilentSink sink;
    for (auto _ : state) {
        TokenList tokens = Tokenize(script);
        SyntaxTree tree;
        Parser parser(tokens, tree, sink);
        if (!parser.ParseProgram()) state.SkipWithError("script did not parse");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(script.size()));
}

// Sizes grow tenfold, so with a flat time per line each result should be about ten times the one
// before.
BENCHMARK(BM_Tokenize)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TokenizeAndParse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
