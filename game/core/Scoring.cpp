/*
 * Computes points and bonuses and puts numbers into text patterns. The Fill functions share
 * Replace, which changes the first match only and leaves a text without the place holder as it is.
 */
#include "game/core/Scoring.h"

#include <cstdio>

namespace klunker {

namespace {
std::string Replace(std::string text, const std::string& holder, const std::string& value)
{
    const std::size_t at = text.find(holder);
    if (at != std::string::npos) text.replace(at, holder.size(), value);
    return text;
}
}  // namespace

int GroupScore(int b)
{
    if (b <= 0) return 0;
    // The factor applies to the whole group: 10 stones give 1000, 11 give 2420.
    const int factor = b <= 10 ? 10 : b <= 20 ? 20 : b <= 30 ? 30 : 40;
    return b * b * factor;
}

std::string FormatPoints(int n, char separator)
{
    std::string digits = std::to_string(n);
    if (n >= 1000) digits.insert(digits.size() - 3, 1, separator);
    // The first separator is already in: 4096.000 has 8 characters, so this one goes in at index
    // 1.
    if (n > 999999) digits.insert(digits.size() - 7, 1, separator);
    return digits;
}

double TimeBonus(int savedTimeMs, int level)
{
    return savedTimeMs / 1000.0 * level * level;
}

std::string FillUnsigned(const std::string& pattern, unsigned value)
{
    return Replace(pattern, "%u", std::to_string(value));
}

std::string FillBestPick(const std::string& pattern, unsigned size, const std::string& points)
{
    return Replace(FillUnsigned(pattern, size), "%s", points);
}

std::string FillTimeBonus(const std::string& pattern, double bonus)
{
    char number[32];
    // Width 4 pads on the left: 40 becomes two spaces and 40.
    std::snprintf(number, sizeof number, "%4.0f", bonus);
    return Replace(pattern, "%4.0f", number);
}

}  // namespace klunker
