#pragma once

#include <QString>
#include <string>
#include <vector>

namespace kobold::platform {

// The stand-in for the registry: named text values under a root and a
// backslash key path, one INI file per root. HKEY_CURRENT_USER lives in
// $XDG_CONFIG_HOME/kobold/registry, HKEY_LOCAL_MACHINE in /etc/kobold/registry;
// KOBOLD_REGISTRY_DIR moves both. Values are Windows-1252 bytes.
enum class RegistryRoot { CurrentUser, LocalMachine };

class Registry {
public:
    // The file that holds `root`.
    static std::string StoreFile(RegistryRoot root);

    // Opens (creating when needed) the key; false when the store cannot be written.
    static bool CreateKey(RegistryRoot root, const std::string& keyPath);
    // The value, or false when the key or value does not exist.
    static bool ReadString(RegistryRoot root, const std::string& keyPath, const std::string& name, std::string& value);
    // False when the value could not be stored (no rights, no folder, a full
    // disk: the store then stays as it was); `reason` names the file and why.
    static bool WriteString(RegistryRoot root, const std::string& keyPath, const std::string& name,
                            const std::string& value, QString* reason = nullptr);
    // True when the key holds values or keys.
    static bool KeyExists(RegistryRoot root, const std::string& keyPath);
    // Every value below the key, by its name from the key on ("name", or
    // "sub\\name" for a value of a key below it).
    static std::vector<std::string> NamesBelow(RegistryRoot root, const std::string& keyPath);
    // Removes one value; true when it is gone (or was never there).
    static bool DeleteValue(RegistryRoot root, const std::string& keyPath, const std::string& name, QString* reason = nullptr);
    // Removes the key with everything below it; false when the store cannot be written.
    static bool DeleteKey(RegistryRoot root, const std::string& keyPath, QString* reason = nullptr);
};

}  // namespace kobold::platform
