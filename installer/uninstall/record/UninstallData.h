#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kobold::host {

// The sections only the installer writes, which a script may not add to:
// what a file held ("pruefsummen"), where it lay ("ziele"), the copy of the
// file there before ("vorher"), the folders the installation made
// ("angelegt") and the settings values it wrote ("werte"). The uninstaller
// trusts what they say; the sections a script may fill too ("dateien",
// "ordner", "registry") it acts on only as far as these vouch for them.
bool IsInstallersOwnSection(std::string_view section);
inline constexpr char MadeFoldersSection[] = "angelegt";
inline constexpr char WrittenValuesSection[] = "werte";
// The files this run removed (deleteFile): an earlier record's lines of them
// go when the records are merged, and the section itself is not saved.
inline constexpr char RemovedSection[] = "entfernt";
// A record is a list of paths; one larger than this is no record of ours.
inline constexpr long long LargestRecord = 16 << 20;

// The record of what an installation created, as lines of sections
// ("[name]" then its entries, the newest first), kept until the script saves it.
class UninstallData {
public:
    UninstallData();  // the three header lines

    // Puts `line` right below the header of `section`; a new section goes to the end.
    void AddUninstallEntry(const std::string& section, const std::string& line);
    const std::vector<std::string>& Lines() const { return lines_; }
    // These lines with what an earlier record of the same place held and they
    // do not: a second run of a setup adds to the record instead of dropping
    // what the first one installed. Its language ("sprache") is this run's
    // when this run gave one. Bytes that are no record add nothing. A file
    // both runs wrote keeps this run's content and place (one line each); a
    // file only the earlier run wrote keeps the earlier's.
    // A file this run found in place and kept ("vorher") is no user's file
    // when the earlier record installed it: its line is dropped and its copy
    // named in `dropped`, for the caller to delete.
    std::vector<std::string> MergedWith(std::string_view earlier, std::vector<std::string>* dropped = nullptr) const;
    // The record's bytes as saved: MergedWith `earlier`, the installer's own
    // section of made folders always there (if empty), CR LF line ends.
    std::string SavedBytes(std::string_view earlier, std::vector<std::string>* dropped = nullptr) const;

private:
    std::vector<std::string> lines_;
};

}  // namespace kobold::host
