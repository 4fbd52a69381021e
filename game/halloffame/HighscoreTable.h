#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace klunker {

// One entry of the table, as in its 83-byte record: texts are Windows-1252
// bytes of at most 30 (name), 10 (date) and 32 (digest) characters.
struct HighscoreEntry {
    std::string Name;
    std::int32_t Points = 0;
    std::string Date;
    std::int32_t Level = 0;
    std::string Digest;
};

// The 32 upper-case hex digits of the MD5 of name and date (trimmed of codes
// 0 to 32), points and level in decimal, joined without separators.
std::string EntryDigest(const HighscoreEntry& entry);

// Twelve records: 1 to 10 the ranking, best first; 11 takes a new entry before
// it is sorted in; 12 is scratch space. The file is the twelve records,
// byte-packed, little-endian, 996 bytes.
class HighscoreTable {
public:
    static constexpr int RecordSize = 83;
    static constexpr int Records = 12;
    static constexpr int FileSize = RecordSize * Records;
    static constexpr int ReadSize = RecordSize * 11;  // records 1 to 11 are read back
    static constexpr int Ranked = 10;

    // Ten "Noname" entries with 10 down to 1 points, level 1, on `date`.
    static HighscoreTable Default(const std::string& date);
    // The records of a file; nothing for one shorter than records 1 to 11.
    // Length bytes past their field are taken as the field's size.
    static std::optional<HighscoreTable> Parse(std::string_view bytes);
    std::string Serialise() const;

    // True when each of records 1 to 10 carries its own digest, exactly.
    bool Verify() const;
    // Drops every one of records 1 to 10 whose digest does not fit; the
    // others keep their order, and "Noname" entries of 0 points dated `date`
    // fill the places at the bottom. How many were dropped.
    int KeepVerified(const std::string& date);
    // Sets the digests of records 1 to 10.
    void Seal();
    // The entry goes into record 11 and is sorted in below every entry with
    // the same points. Gives the entry as it was made (name and date cut).
    HighscoreEntry Insert(const std::string& name, std::int32_t points, std::int32_t level, const std::string& date);
    // Its points beat the tenth entry's.
    bool Qualifies(std::int32_t points) const { return points > Entry(Ranked).Points; }

    // Record 1..12.
    const HighscoreEntry& Entry(int record) const { return records_[static_cast<std::size_t>(record - 1)]; }
    HighscoreEntry& Entry(int record) { return records_[static_cast<std::size_t>(record - 1)]; }

private:
    std::array<HighscoreEntry, Records> records_;
};

}  // namespace klunker
