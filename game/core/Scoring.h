#pragma once

#include <string>

namespace klunker {

// Points for removing a gold group of `b` stones: b x b x 10, 20, 30 or 40
// as the group grows past 10, 20 and 30 stones; 0 for no group.
int GroupScore(int b);

// The decimal digits with a "." before the last three and, past 999999,
// before the last six: 8000 gives 8.000, 4096000 gives 4.096.000.
std::string FormatPoints(int n, char separator = '.');

// The time bonus of a level: SavedTime / 1000 x level x level.
double TimeBonus(int savedTimeMs, int level);

// The texts of the language table with their place holders filled in. The
// table's patterns are our own, but they are filled here by replacement, not
// handed to a printf.
std::string FillUnsigned(const std::string& pattern, unsigned value);                            // "%u"
std::string FillBestPick(const std::string& pattern, unsigned size, const std::string& points);  // "%u", "%s"
std::string FillTimeBonus(const std::string& pattern, double bonus);                             // "%4.0f"

}  // namespace klunker
