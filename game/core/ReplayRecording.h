#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/core/Edition.h"

namespace klunker {

enum ReplayKind : int { reStart = 1, reColumn = 2, reClick = 3 };

struct ReplayEvent {
    int kind = reStart;
    std::uint32_t time = 0;               // milliseconds tick when recorded; the replay ignores it
    std::vector<std::int32_t> payload;    // reStart: S; reColumn: rows 1..10; reClick: x, y
    int column = 0, row = 0;              // reClick: the cell the window found at x, y
    int size() const { return int(payload.size() * sizeof(std::int32_t)); }
};

// The start board of a game, every pushed column and every accepted click,
// in order, with a cursor for stepping through them again.
class ReplayRecording {
public:
    void Clear();
    void AddStart(int columns);
    void AddColumn(const std::array<int, BoardRows>& stones);
    void AddClick(int x, int y, int column, int row);

    const std::vector<ReplayEvent>& events() const { return events_; }

    void Rewind() { cursor_ = 0; }
    // The event under the cursor, or none past the last one.
    const ReplayEvent* Current() const { return cursor_ < events_.size() ? &events_[cursor_] : nullptr; }
    void Advance()
    {
        if (cursor_ < events_.size()) ++cursor_;
    }

private:
    void Add(int kind, std::vector<std::int32_t> payload);

    std::vector<ReplayEvent> events_;
    std::size_t cursor_ = 0;
};

}  // namespace klunker
