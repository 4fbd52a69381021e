#pragma once

#include <cstdint>
#include <string>

namespace klunker {

// The game of the day: every player gets the same number on the same date,
// and the next day another one. The date is the player's calendar day.
std::uint64_t DailyNumber(int year, int month, int day);
// "YYYY-MM-DD", the day's key in the daily table.
std::string DailyKey(int year, int month, int day);

}  // namespace klunker
