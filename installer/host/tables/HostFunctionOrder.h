#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

namespace kobold::host {

// The installer's host functions in their declaration order: the order
// numbers them for the interpreter and is part of the interface (scripts and
// records of every version rely on it); additions come after the original
// set, so those keep their numbers.
inline constexpr std::array<std::string_view, 79> HostFunctionOrder = {
    "messageBox", "print", "chr", "inttostr", "setChecked", "setListBoxArray", "setPanelBorders", "setFontStyle",
    "setDoubleClickHandler", "setClickHandler", "setProgress", "setEnabled", "gettickcount", "getTokenNumber",
    "getStringFromXML", "getFileSizeFromXML", "showModal", "showUnmodal", "closeForm", "centerForm", "freeObject",
    "isChecked", "getStartmenuItems", "MD5", "getCaption", "createForm", "createProgressBar", "createListBox",
    "createButton", "createHyperLink", "createCheckbox", "createRadiobutton", "createPanel", "createImage",
    "getListBoxCurrentItem", "getProgramFilesDir", "getStartmenuDir", "getDesktopDir", "askYesNo", "createTextfield",
    "createTextedit", "createLabel", "setAlign", "setWordWrap", "repaint", "directoryExists", "extractFileDrive",
    "showFolderDialog", "setColor", "setArraySize", "writeRegistryString", "installFile", "replace", "setImage",
    "setPictureFromXML", "createLink", "setCaption", "addToUninstallData", "rgb", "shellExecute", "sleep",
    "saveUninstallData", "random",
    // Additions.
    "setCancelButton", "isUnattended", "getOption", "exitSetup", "setLanguage", "fileExists", "getFreeSpace",
    "readRegistryString", "length", "substring", "isAdmin", "getCommonStartmenuDir", "deleteFile", "strToInt",
    "setReadOnly", "getUserLanguage",
};

// A host function's name with its number, found while compiling: a name
// that is not in the order does not compile.
struct HostName {
    std::string_view text;
    int number;

    consteval HostName(const char* name) : text(name), number(NumberOf(name)) {}

private:
    static consteval int NumberOf(std::string_view name)
    {
        for (std::size_t i = 0; i < HostFunctionOrder.size(); ++i)
            if (HostFunctionOrder[i] == name) return static_cast<int>(i);
        throw std::logic_error("a host function that is not in the declaration order");
    }
};

}  // namespace kobold::host
