#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "installer/host/functions/HostFunctionSet.h"
#include "installer/host/tables/HostFunctionTable.h"
#include "installer/host/functions/HostUi.h"
#include "installer/host/tables/ValueFunctions.h"
#include "installer/uninstall/record/UninstallData.h"
#include "installer/package/TXML.h"
#include "installer/script/ControlTable.h"

namespace kobold::host {

class ActionLog;
class InstallJournal;

// How a run was started: unattended (no window may wait for anyone) and the
// values given with --set KEY=VALUE (Windows-1252), for getOption.
struct RunOptions {
    bool unattended = false;
    std::map<std::string, std::string> values;
    // --log FILE: each action of the run goes there (ActionLog), a file name of this system.
    std::string logFile;
};

// What the host functions work on; it lives as long as the host.
struct HostContext {
    const package::TXML& package;
    HostUi& ui;
    UninstallData& uninstallData;
    script::ControlTable& controls;
    LinearRandom& random;
    // Where the run's changes are written down before they are made; none: not kept.
    InstallJournal* journal = nullptr;
    // Lets the windows paint (and Cancel be pressed) in the middle of a long
    // host call; set by the window family.
    std::function<void()> keepAlive;
    // The user cancelled the run (the run-time error that ends it says so).
    bool cancelled = false;
    RunOptions options;
    // The script ended the run with exitSetup(code).
    std::optional<int> exitCode;
    // The run's --log, for what the host itself asks and hears (a Cancel's question and answer).
    ActionLog* log = nullptr;
};

// Each family (its rows in HostRows.h terms) binds its handlers in the set.

// Plain values and messages: messageBox, askYesNo, inttostr, MD5, random ...
void AddValueFunctions(HostFunctionSet& set, HostContext& context);
// Queries of the package tree: getStringFromXML, getFileSizeFromXML, getTokenNumber.
void AddPackageFunctions(HostFunctionSet& set, HostContext& context);
// Files, folders, settings, shortcuts, programs and the uninstall data.
void AddSystemFunctions(HostFunctionSet& set, HostContext& context);

// Adds a family's functions; the window family lives in a library of its own
// (WindowFamily.h) and comes as `windows`. Asked for without it: a logic error.
using FamilyAdder = void (*)(HostFunctionSet& set, HostContext& context);
void AddFamily(HostFamily family, HostFunctionSet& set, HostContext& context, FamilyAdder windows);

}  // namespace kobold::host
