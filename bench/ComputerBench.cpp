// The computer move search on full premium boards from fixed seeds: the
// game's search beside the literal one it must agree with. Each search runs
// in a child process of its own, so its peak memory can be read apart.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/game/core/LiteralMoveSearch.h"
#include "game/core/MoveSearch.h"
#include "tests/game/core/BoardFixture.h"

using namespace klunker;

namespace {

constexpr int GameRuns = 15;  // the game's search is timed as the median of these

struct Measure {
    double ms = 0;
    double peakMb = 0;
    long long nodes = 0;
    MoveChoice choice;
};

// Finds the line that starts with `field`; atol skips the blanks before the number and stops at
// the unit after it. Gives 0 if no line matches.
long StatusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return 0;
}

void ResetPeak()
{
    // Writing 5 here makes Linux lower the process's peak resident size (VmHWM) to its present
    // size, so a peak inherited from before does not count.
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

// Runs `search` in a forked child and gets its Measure back through a pipe as raw bytes. Measure
// must therefore stay free of pointers and owning members. The searches fill in time, nodes and
// choice; the peak is set here.
template <typename Search>
Measure InChild(Search search)
{
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        ResetPeak();
        const long before = StatusKb("VmRSS:");
        Measure m = search();
        // The child starts with the parent's pages, so only the growth above `before` is charged
        // to the search.
        m.peakMb = double(StatusKb("VmHWM:") - before) / 1024.0;
        const ssize_t written = write(channel[1], &m, sizeof m);
        // _exit leaves out the stdio flush, so table rows still buffered from the parent are not
        // printed a second time.
        _exit(written == ssize_t(sizeof m) ? 0 : 1);
    }
    // With the parent's write end closed, the read below ends when a child dies without writing,
    // instead of waiting forever.
    close(channel[1]);
    Measure m;
    if (read(channel[0], &m, sizeof m) != ssize_t(sizeof m)) std::fprintf(stderr, "child failed\n");
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return m;
}

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main()
{
    const std::vector<std::uint64_t> seeds{1, 2, 3, 5, 8, 13, 21, 34, 55};
    std::vector<double> gameTimes;
    double peak = 0, slowestSpeedUp = 1e9;
    std::printf("%-6s %10s %12s %12s %12s %12s %8s\n", "board", "nodes", "literal ms", "literal MB", "game ms",
                "game MB", "speed-up");
    for (const std::uint64_t seed : seeds) {
        GameRandom random(seed);
        Board board(PremiumEdition, random);
        // Columns count from 1. Both children then search this same grid, as fork gives each its
        // own copy of it.
        for (int c = 1; c <= board.BoardColumns(); ++c) board.GenerateColumn(c);
        const BoardGrid& grid = board.grid();

        const Measure literal = InChild([&] {
            const auto start = std::chrono::steady_clock::now();
            const LiteralSearchResult r = LiteralComputerMove(grid);
            return Measure{Since(start), 0, (long long)r.nodes, r.choice};
        });
        const Measure game = InChild([&] {
            std::vector<double> times;
            MoveSearchResult r;
            for (int i = 0; i < GameRuns; ++i) {
                const auto start = std::chrono::steady_clock::now();
                r = SearchComputerMove(grid);
                times.push_back(Since(start));
            }
            std::sort(times.begin(), times.end());
            // The middle of the 15 sorted times is index 7. The memory peak covers all the runs
            // together.
            return Measure{times[times.size() / 2], 0, (long long)r.nodes, r.choice};
        });
        // The two choices must agree in every field compared here; otherwise the row is marked.
        const bool same = literal.choice.found == game.choice.found &&
                          literal.choice.stonesLeft == game.choice.stonesLeft &&
                          literal.choice.playable == game.choice.playable &&
                          literal.choice.column == game.choice.column && literal.choice.row == game.choice.row;
        const double speedUp = literal.ms / game.ms;
        std::printf("seed %-3llu %10lld %12.1f %12.1f %12.2f %12.2f %7.0fx%s\n", (unsigned long long)seed,
                    literal.nodes, literal.ms, literal.peakMb, game.ms, game.peakMb, speedUp,
                    same ? "" : "  DIFFERENT CHOICE");
        gameTimes.push_back(game.ms);
        peak = std::max(peak, game.peakMb);
        slowestSpeedUp = std::min(slowestSpeedUp, speedUp);
    }
    std::sort(gameTimes.begin(), gameTimes.end());
    // The time is the median over the seeds, but the memory is the largest peak and the speed-up
    // the smallest one seen.
    std::printf("median search: %.1f ms, peak: %.1f MB, speed-up over literal: %.0f x\n",
                gameTimes[gameTimes.size() / 2], peak, slowestSpeedUp);
}
