/*
 * Converts the highscore table to and from its fixed 83-byte records, checks and sets the digests,
 * and sorts new entries in. Parse takes a file apart without judging it; Verify or KeepVerified
 * then compares the stored digests with EntryDigest. Insert and Default leave digests empty, so
 * Seal has to run after them and before Serialise, or the entries fail the next check. Checking
 * and sealing cover the ten ranked records; 11 and 12 are written without a check.
 */
#include "game/halloffame/HighscoreTable.h"

#include <algorithm>
#include <utility>

#include "platform/Md5.h"

namespace klunker {

namespace {

// These sizes leave out the length byte before each text. The name fills bytes 0 to 30, points 31
// to 34, date 35 to 45, level 46 to 49 and digest 50 to 82, which makes 83.
constexpr std::size_t NameField = 30, DateField = 10, DigestField = 32;
// Offsets within a record.
constexpr std::size_t NameAt = 0, PointsAt = 31, DateAt = 35, LevelAt = 46, DigestAt = 50;

std::string Trimmed(const std::string& text)
{
    // The cast matters where char is signed: a Windows-1252 letter such as 0xFC would be negative
    // and count as blank.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    // For a text of blanks alone, `first` is the end and `last` the beginning, so the comparison
    // gives an empty string instead of a reversed range.
    return first < last ? std::string(first, last) : std::string();
}

// A text field: its length byte, clamped to the field, then its characters.
std::string ReadText(std::string_view record, std::size_t at, std::size_t field)
{
    // Read as unsigned, a length byte of 200 is clamped to 30 for a name, so the characters stay
    // inside the record.
    const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(record[at]), field);
    return std::string(record.substr(at + 1, length));
}

void WriteText(std::string& record, std::size_t at, std::size_t field, const std::string& text)
{
    const std::size_t length = std::min(text.size(), field);
    record[at] = static_cast<char>(length);
    std::copy_n(text.begin(), length, record.begin() + static_cast<std::ptrdiff_t>(at + 1));
}

std::int32_t ReadInt(std::string_view record, std::size_t at)
{
    std::uint32_t value = 0;
    // Lowest byte first: 2C 01 00 00 gives 0x2C + 0x100 = 300. Going through unsigned char keeps a
    // byte above 127 from spilling sign bits into the higher ones.
    for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(record[at + i])) << (8 * i);
    return static_cast<std::int32_t>(value);
}

void WriteInt(std::string& record, std::size_t at, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) record[at + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

HighscoreEntry ReadEntry(std::string_view record)
{
    return {ReadText(record, NameAt, NameField), ReadInt(record, PointsAt), ReadText(record, DateAt, DateField),
            ReadInt(record, LevelAt), ReadText(record, DigestAt, DigestField)};
}

// Unused bytes are zero.
std::string WriteEntry(const HighscoreEntry& entry)
{
    std::string record(HighscoreTable::RecordSize, '\0');
    WriteText(record, NameAt, NameField, entry.Name);
    WriteInt(record, PointsAt, entry.Points);
    WriteText(record, DateAt, DateField, entry.Date);
    WriteInt(record, LevelAt, entry.Level);
    WriteText(record, DigestAt, DigestField, entry.Digest);
    return record;
}

}  // namespace

std::string EntryDigest(const HighscoreEntry& entry)
{
    // "Noname" on "01.02.2024" with 10 points at level 1 is hashed as "Noname01.02.2024101". A
    // change to the order or the trimming would make existing files fail their check.
    return kobold::platform::Md5Hex(Trimmed(entry.Name) + Trimmed(entry.Date) + std::to_string(entry.Points) +
                                    std::to_string(entry.Level));
}

HighscoreTable HighscoreTable::Default(const std::string& date)
{
    HighscoreTable table;
    for (int i = 1; i <= Ranked; ++i) table.Entry(i) = {"Noname", 11 - i, date.substr(0, DateField), 1, {}};
    return table;
}

std::optional<HighscoreTable> HighscoreTable::Parse(std::string_view bytes)
{
    // This check keeps the fixed offsets below in range: 11 records of 83 bytes are 913.
    if (bytes.size() < static_cast<std::size_t>(ReadSize)) return std::nullopt;
    HighscoreTable table;
    for (int i = 1; i <= 11; ++i) table.Entry(i) = ReadEntry(bytes.substr(static_cast<std::size_t>((i - 1) * RecordSize), RecordSize));
    return table;
}

std::string HighscoreTable::Serialise() const
{
    std::string bytes;
    bytes.reserve(FileSize);
    for (const HighscoreEntry& entry : records_) bytes += WriteEntry(entry);
    return bytes;
}

bool HighscoreTable::Verify() const
{
    for (int i = 1; i <= Ranked; ++i)
        if (Entry(i).Digest != EntryDigest(Entry(i))) return false;
    return true;
}

// The survivors move up. If records 3 and 7 fail, 4 to 6 become 3 to 5, 8 to 10 become 6 to 8, and
// two placeholders fill 9 and 10. Their digests are empty, so Verify fails until Seal has run.
int HighscoreTable::KeepVerified(const std::string& date)
{
    std::array<HighscoreEntry, Records> kept{};
    int count = 0;
    for (int i = 1; i <= Ranked; ++i)
        if (Entry(i).Digest == EntryDigest(Entry(i))) kept[static_cast<std::size_t>(count++)] = Entry(i);
    const int dropped = Ranked - count;
    // An empty place at the bottom for each: any score enters there.
    for (int i = count; i < Records; ++i) kept[static_cast<std::size_t>(i)] = {"Noname", 0, date.substr(0, 10), 1, {}};
    records_ = kept;
    return dropped;
}

void HighscoreTable::Seal()
{
    for (int i = 1; i <= Ranked; ++i) Entry(i).Digest = EntryDigest(Entry(i));
}

// Adding 5 points to a table of 10 down to 1 puts the new entry in record 7, below the older 5,
// and pushes the entry with 1 point out to record 11. The next call overwrites that record. A
// score too low to rank simply stays in 11.
HighscoreEntry HighscoreTable::Insert(const std::string& name, std::int32_t points, std::int32_t level,
                                      const std::string& date)
{
    Entry(11) = {name.substr(0, NameField), points, date.substr(0, DateField), level, {}};
    // Copied before sorting, because the swaps move the entry away from record 11.
    const HighscoreEntry made = Entry(11);
    // Neighbours change places only when the lower one has more points, so
    // an older entry with the same points stays above.
    for (int pass = 0; pass < 11; ++pass)
        for (int k = 1; k <= Ranked; ++k)
            if (Entry(k).Points < Entry(k + 1).Points) std::swap(Entry(k), Entry(k + 1));
    return made;
}

}  // namespace klunker
