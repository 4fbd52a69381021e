/*
 * Appends game events to one list in the order they arrive. The three public adders all go through
 * Add, which stamps the time.
 */
#include "game/core/ReplayRecording.h"

#include <chrono>

namespace klunker {

void ReplayRecording::Clear()
{
    events_.clear();
    cursor_ = 0;
}

void ReplayRecording::AddStart(int columns) { Add(reStart, {columns}); }

void ReplayRecording::AddColumn(const std::array<int, BoardRows>& stones)
{
    Add(reColumn, std::vector<std::int32_t>(stones.begin(), stones.end()));
}

// The cell is stored beside the payload, so size() counts only x and y, 8 bytes.
void ReplayRecording::AddClick(int x, int y, int column, int row)
{
    Add(reClick, {x, y});
    events_.back().column = column;
    events_.back().row = row;
}

void ReplayRecording::Add(int kind, std::vector<std::int32_t> payload)
{
    // Cut to 32 bits below, so the tick wraps after about 49.7 days.
    const auto tick = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    events_.push_back({kind, static_cast<std::uint32_t>(tick.count()), std::move(payload)});
}

}  // namespace klunker
