#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobold::host {

// What a saved uninstall record asks to remove, read back from its bytes:
// the files, the folders (the deepest first, as recorded) and the registry
// keys, each as written (Windows-1252). Lines of other sections are kept
// apart, so the uninstaller can say it leaves them.
struct UninstallPlan {
    // What a file held when it was installed (records of older setups have none).
    struct Content {
        std::string digest;
        std::uint64_t size = 0;
    };
    std::vector<std::string> files;
    std::map<std::string, Content> contents;  // by the file's line
    std::map<std::string, std::string> places;   // where the file lay, links followed, by its line
    std::map<std::string, std::string> earlier;  // the kept copy of the file there before, by its line
    std::vector<std::string> folders;
    std::vector<std::string> registryKeys;
    // The installer's own word on what is the installation's: the folders it
    // made and, by key ("ROOT\\KEY"), the settings values it wrote. Records of
    // older setups have neither (`vouched` false): they are taken as they stand.
    bool vouched = false;
    std::vector<std::string> madeFolders;
    std::map<std::string, std::vector<std::string>> writtenValues;
    std::vector<std::string> otherLines;  // "[section] line"
    // The language the installation spoke ("1" German, "2" English), from
    // its section "sprache": the uninstaller speaks it too.
    std::string language;
};

// None when the bytes are no uninstall record (its first line is missing).
std::optional<UninstallPlan> ReadUninstallPlan(std::string_view bytes);

}  // namespace kobold::host
