/*
 * Declares the script functions that touch the system: files, folders, settings, menu entries,
 * programs and the uninstall record. Each is a struct of static members, and the signature of Run
 * supplies the result and parameter types, so changing a handler's type changes what scripts are
 * checked against. SystemFamily at the end passes the rows to the function table. A new function
 * needs its name in HostFunctionOrder, a row here and an entry in that list; with the name but no
 * entry, building the table throws.
 */
#pragma once

#include "installer/host/tables/HostRows.h"

namespace kobold::host {

// Declared but not defined here, so reading the table does not pull in the context's own headers.
struct HostContext;

// Files, folders, settings, menu entries, programs, the standard folders and the uninstall record.
// Each function is one row (HostRows.h); its handler is defined in the family's source file.
namespace fn {

struct getStartmenuItems {
    // Looked up while compiling: a misspelled name stops the build, and this one yields number 22.
    static constexpr HostName name = "getStartmenuItems";
    static constexpr auto parameters = Params();
    static constexpr const char* meaning =
        "A string array of the folders in the applications menu's folder (declared as string).";
    // Returns a TVar, unlike the other handlers here, because the result is an array and not a
    // single text, number or truth value.
    static script::TVar Run(HostContext& context);
};

struct getProgramFilesDir {
    static constexpr HostName name = "getProgramFilesDir";
    // An empty list still matters: HostRows compares its size, 0, with the script parameters of
    // Run, which has none beyond the context.
    static constexpr auto parameters = Params();
    static constexpr const char* meaning =
        "The folder where programs are installed: the stored \"ProgramFilesDir\" setting, else /opt for root or the user's data folder.";
    static std::string Run(HostContext& context);
};

struct getStartmenuDir {
    static constexpr HostName name = "getStartmenuDir";
    static constexpr auto parameters = Params();
    static constexpr const char* meaning =
        "The folder of the user's applications menu entries.";
    static std::string Run(HostContext& context);
};

struct getDesktopDir {
    static constexpr HostName name = "getDesktopDir";
    static constexpr auto parameters = Params();
    static constexpr const char* meaning =
        "The user's desktop folder.";
    static std::string Run(HostContext& context);
};

struct directoryExists {
    static constexpr HostName name = "directoryExists";
    // The name is part of the interface shown to authors, so renaming it changes the reference
    // even though calls go by position.
    static constexpr auto parameters = Params("dir");
    static constexpr const char* meaning =
        "Whether dir names an existing folder (a trailing separator is allowed).";
    static bool Run(HostContext& context, const std::string& dir);
};

struct extractFileDrive {
    static constexpr HostName name = "extractFileDrive";
    static constexpr auto parameters = Params("name");
    // The doubled backslashes are C++ escapes; the reference shows \\server\share.
    static constexpr const char* meaning =
        "The drive part of a path: \"C:\" or the \\\\server\\share part; empty for other paths.";
    static std::string Run(HostContext& context, const std::string& name);
};

struct writeRegistryString {
    static constexpr HostName name = "writeRegistryString";
    // Both parameters are texts, so swapping them in the handler would still compile; the order
    // setting path, then value has to be kept by hand.
    static constexpr auto parameters = Params("s1", "s2");
    // Neighbouring literals join into one line with nothing between them, so each piece but the
    // last ends in its own space.
    static constexpr const char* meaning =
        "Stores the text s2 as a setting; s1 holds root, keys and value name as one backslash path. A store the user "
        "may not write gives a message and the script goes on; one that cannot be written whole (a full disk) stays as "
        "it was and is a run-time error.";
    static void Run(HostContext& context, const std::string& s1, const std::string& s2);
};

struct installFile {
    // Source first, target second: s1 is looked up in the package, s2 is a path on the system.
    static constexpr HostName name = "installFile";
    static constexpr auto parameters = Params("s1", "s2");
    static constexpr const char* meaning =
        "Writes the package's value at the path s1 as the file s2, making missing folders, and records s2 for uninstalling.";
    static void Run(HostContext& context, const std::string& s1, const std::string& s2);
};

struct createLink {
    // The other way round from installFile: here s1 is the entry that gets made and s2 what it
    // points to.
    static constexpr HostName name = "createLink";
    static constexpr auto parameters = Params("s1", "s2");
    static constexpr const char* meaning =
        "Makes a menu or desktop entry s1 that starts s2, making missing folders, and records s1 for uninstalling.";
    static void Run(HostContext& context, const std::string& s1, const std::string& s2);
};

struct addToUninstallData {
    static constexpr HostName name = "addToUninstallData";
    static constexpr auto parameters = Params("s1", "s2");
    // ReadUninstallPlan gives the sections named here no list of their own; their lines end up in
    // otherLines, with the section in front.
    static constexpr const char* meaning =
        "Adds the line s2 to the section s1 of the uninstall record; the installer's own sections (pruefsummen, ziele, "
        "vorher, angelegt, werte) are a run-time error.";
    static void Run(HostContext& context, const std::string& s1, const std::string& s2);
};

struct shellExecute {
    static constexpr HostName name = "shellExecute";
    static constexpr auto parameters = Params("file", "parameters", "directory");
    static constexpr const char* meaning =
        "Opens file (a program, a document or an address) with parameters in the folder directory; does not wait.";
    // Returns nothing, so a script cannot learn from the call how the started program ended.
    static void Run(HostContext& context, const std::string& file, const std::string& parameters, const std::string& directory);
};

struct saveUninstallData {
    static constexpr HostName name = "saveUninstallData";
    static constexpr auto parameters = Params("s1");
    // Since the record stays in memory, lines added after a save reach the file only with another
    // save.
    static constexpr const char* meaning =
        "Writes the uninstall record to the file s1, replacing it whole or not at all (a failure is a run-time error "
        "and leaves the old file); the record stays and can be saved again.";
    static void Run(HostContext& context, const std::string& s1);
};

struct fileExists {
    static constexpr HostName name = "fileExists";
    static constexpr auto parameters = Params("file");
    static constexpr const char* meaning =
        "Whether file names an existing file (a folder is no file; see directoryExists).";
    // IsAddition looks for this member and takes its absence as false, so the rows of the original
    // set leave it out. The flag only marks the row; its number, 68 here, comes from the place in
    // HostFunctionOrder, behind the original 0 to 62.
    static constexpr bool addition = true;
    static bool Run(HostContext& context, const std::string& file);
};

struct getFreeSpace {
    static constexpr HostName name = "getFreeSpace";
    static constexpr auto parameters = Params("folder");
    // The unit keeps the result within 32 bits: 2147483647 KiB is just under 2 TiB, while the same
    // count of bytes would end just under 2 GiB. One GiB free reads as 1048576. A script has to
    // tell -1, no volume, from 0, a full one.
    static constexpr const char* meaning =
        "The space free for this user on the volume that holds folder (or its nearest existing parent), in KiB "
        "(1024 bytes), at most 2147483647; -1 when there is no such volume.";
    static constexpr bool addition = true;
    static std::int32_t Run(HostContext& context, const std::string& folder);
};

struct readRegistryString {
    static constexpr HostName name = "readRegistryString";
    static constexpr auto parameters = Params("s1");
    // A setting stored as an empty text and a missing one give the script the same result.
    static constexpr const char* meaning =
        "The setting stored under s1 (root, keys and value name as one backslash path, as for writeRegistryString); "
        "empty when there is none.";
    static constexpr bool addition = true;
    static std::string Run(HostContext& context, const std::string& s1);
};

struct isAdmin {
    static constexpr HostName name = "isAdmin";
    static constexpr auto parameters = Params();
    static constexpr const char* meaning =
        "True when the setup runs as the administrator (root): it may install for all users, into "
        "getProgramFilesDir() and getCommonStartmenuDir().";
    static constexpr bool addition = true;
    // Takes no script parameter but still gets the context, as each handler of this family does.
    static bool Run(HostContext& context);
};

struct getCommonStartmenuDir {
    static constexpr HostName name = "getCommonStartmenuDir";
    static constexpr auto parameters = Params();
    // Unlike getStartmenuDir, which names the user's own folder, this is one fixed place for
    // everyone, so a script would ask isAdmin before writing there.
    static constexpr const char* meaning =
        "The folder of the applications menu entries of all users (/usr/local/share/applications), without a "
        "trailing separator; only the administrator may write there. Linux has no desktop shared by all users.";
    static constexpr bool addition = true;
    static std::string Run(HostContext& context);
};

struct deleteFile {
    static constexpr HostName name = "deleteFile";
    static constexpr auto parameters = Params("file");
    // The undo described here rests on the rule of InstallJournal that a file is kept before it is
    // changed.
    static constexpr const char* meaning =
        "Removes the file an older version installed and this one no longer ships: Cancel, a run-time error or a kill "
        "puts it back, and the uninstall record no longer names it. Nothing happens when there is no such file; a "
        "folder, a path that is not full, or one too near the root is a run-time error.";
    static constexpr bool addition = true;
    static void Run(HostContext& context, const std::string& file);
};

}  // namespace fn

using SystemFamily = HostRows<HostFamily::System,
    fn::getStartmenuItems,
    fn::getProgramFilesDir,
    fn::getStartmenuDir,
    fn::getDesktopDir,
    fn::directoryExists,
    fn::extractFileDrive,
    fn::writeRegistryString,
    fn::installFile,
    fn::createLink,
    fn::addToUninstallData,
    fn::shellExecute,
    fn::saveUninstallData,
    fn::fileExists,
    fn::getFreeSpace,
    fn::readRegistryString,
    fn::isAdmin,
    fn::getCommonStartmenuDir,
    fn::deleteFile>;

}  // namespace kobold::host
