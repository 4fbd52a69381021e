#include "installer/host/tables/HostFunctionTable.h"

#include "installer/script/TCInterpreterEx.h"

namespace kobold::host {

using namespace kobold::script;

namespace {
constexpr std::int32_t I = tkInt, B = tkBool, S = tkString, V = tkVoid;
constexpr bool Handler = true, Addition = true;
constexpr HostFamily Values = HostFamily::Values, Package = HostFamily::Package, Windows = HostFamily::Windows,
                     System = HostFamily::System;

// The geometry every creation function shares after the name.
std::vector<HostParameter> Placed(std::vector<HostParameter> tail)
{
    std::vector<HostParameter> p{{"name", S}, {"x", I}, {"y", I}, {"b", I}, {"h", I}};
    p.insert(p.end(), tail.begin(), tail.end());
    return p;
}
}  // namespace

const std::vector<HostConstant>& HostConstants()
{
    static const std::vector<HostConstant> constants = {
        {"alTop", 1},    {"alRight", 2},  {"alBottom", 5}, {"alLeft", 3},     {"alAll", 4},       {"vk_lwin", 91},
        {"vk_lmenu", 164}, {"vk_up", 38}, {"vk_f4", 115},  {"vk_down", 40},   {"vk_return", 13}, {"vk_tab", 9},
    };
    return constants;
}

const std::vector<HostFunctionDeclaration>& HostFunctions()
{
    static const std::vector<HostFunctionDeclaration> functions = {
        {"messageBox", V, {{"s1", S}}, Values,
         "Shows s1 in a message box (caption \"Messagebox\", an OK button) and returns when it is closed."},
        {"print", V, {{"textfield", S}, {"s1", S}}, Windows,
         "Appends s1 as a new last line to the text area named textfield (made by createTextfield)."},
        {"chr", S, {{"i1", I}}, Values,
         "A text of one character whose code is i1 and 255."},
        {"inttostr", S, {{"i1", I}}, Values,
         "The decimal text of i1, with a leading \"-\" when it is negative."},
        {"setChecked", V, {{"name", S}, {"checked", B}}, Windows,
         "Checks or unchecks the named check box or radio button (checking a radio button unchecks its siblings)."},
        {"setListBoxArray", V, {{"name", S}, {"array", S}}, Windows,
         "Appends the elements 1 to n of the string array passed as array to the named list box."},
        {"setPanelBorders", V, {{"name", S}, {"pb", B}}, Windows,
         "Removes the bevels of the named panel, whatever pb holds."},
        {"setFontStyle", V, {{"name", S}, {"style", S}}, Windows,
         "Makes the named label's font bold when style is exactly \"Bold\", plain otherwise."},
        {"setDoubleClickHandler", V, {{"name", S}, {"dch", S, Handler}}, Windows,
         "Makes the script function dch the handler of the named object; a list box calls it on a double click."},
        {"setClickHandler", V, {{"name", S}, {"ch", S, Handler}}, Windows,
         "Makes the script function ch the handler of the named object's click (or change) event."},
        {"setProgress", V, {{"name", S}, {"progress", I}}, Windows,
         "Sets the named progress bar to progress (0 to 100)."},
        {"setEnabled", V, {{"name", S}, {"enabled", B}}, Windows,
         "Enables or greys out the named check box, radio button or push button."},
        {"gettickcount", I, {}, Values,
         "The system's millisecond counter (it wraps around and may read negative)."},
        {"getTokenNumber", I, {{"s1", S}}, Package,
         "How many elements of the package carry the last step's name of the path s1 (e.g. \"xml.binfiles.file\")."},
        {"getStringFromXML", S, {{"s1", S}}, Package,
         "The package's value at the path s1, cut to 255 characters; empty when there is none."},
        {"getFileSizeFromXML", I, {{"s1", S}}, Package,
         "The number of bytes of the package's value at the path s1."},
        {"showModal", V, {{"name", S}}, Windows,
         "Shows the named window and returns when it is closed; the installer's other windows wait."},
        {"showUnmodal", V, {{"name", S}}, Windows,
         "Shows the named window and returns at once."},
        {"closeForm", V, {{"name", S}}, Windows,
         "Hides the named window; a showModal waiting on it returns. The window stays and can be shown again."},
        {"centerForm", V, {{"name", S}}, Windows,
         "Places the named window in the middle of the screen whenever it is shown."},
        {"freeObject", V, {{"name", S}}, Windows,
         "Destroys the named window or control; an unknown name does nothing."},
        {"isChecked", B, {{"name", S}}, Windows,
         "Whether the named check box or radio button is checked; false for anything else."},
        {"getStartmenuItems", S, {}, System,
         "A string array of the folders in the applications menu's folder (declared as string)."},
        {"MD5", S, {{"text", S}}, Values,
         "The MD5 digest of text as 32 upper-case hexadecimal digits."},
        {"getCaption", S, {{"name", S}}, Windows,
         "The text of the named text edit field."},
        {"createForm", V, Placed({{"c", S}}), Windows,
         "Makes a window with caption c at x, y, b wide and h high; it is not shown yet."},
        {"createProgressBar", V, Placed({{"p", S}}), Windows,
         "Makes a progress bar (0 to 100) on the window or panel p."},
        {"createListBox", V, Placed({{"p", S}}), Windows,
         "Makes an empty list box on the window or panel p."},
        {"createButton", V, Placed({{"parent", S}, {"c", S}, {"e", S, Handler}}), Windows,
         "Makes a push button with caption c on parent; a click calls the script function e with the button's name."},
        {"createHyperLink", V, Placed({{"parent", S}, {"c", S}, {"url", S}}), Windows,
         "Makes a link label with caption c on parent that opens url when clicked."},
        {"createCheckbox", V, Placed({{"parent", S}, {"c", S}, {"e", S, Handler}}), Windows,
         "Makes an unchecked check box with caption c on parent; a click calls the script function e."},
        {"createRadiobutton", V, Placed({{"parent", S}, {"c", S}, {"e", S, Handler}}), Windows,
         "Makes a radio button with caption c on parent; a click calls the script function e."},
        {"createPanel", V, Placed({{"parent", S}, {"c", S}}), Windows,
         "Makes a raised panel with caption c on parent."},
        {"createImage", V, Placed({{"parent", S}, {"e", S, Handler}}), Windows,
         "Makes an empty picture box on parent; a click calls the script function e."},
        {"getListBoxCurrentItem", S, {{"name", S}}, Windows,
         "The text of the selected entry of the named list box."},
        {"getProgramFilesDir", S, {}, System,
         "The folder where programs are installed: the stored \"ProgramFilesDir\" setting, else /opt for root or the user's data folder."},
        {"getStartmenuDir", S, {}, System,
         "The folder of the user's applications menu entries."},
        {"getDesktopDir", S, {}, System,
         "The user's desktop folder."},
        {"askYesNo", B, {{"text", S}}, Values,
         "Asks text in a message box (caption \"Frage\") with Yes and No; true exactly when Yes was chosen."},
        {"createTextfield", V, Placed({{"parent", S}}), Windows,
         "Makes a multi-line text area with a scroll bar on parent (print writes to it)."},
        {"createTextedit", V, {{"name", S}, {"passwd", B}, {"x", I}, {"y", I}, {"b", I}, {"h", I}, {"parent", S}, {"e", S, Handler}}, Windows,
         "Makes a one-line edit field on parent, showing \"*\" for each character when passwd; every change calls the script function e."},
        {"createLabel", V, Placed({{"parent", S}, {"c", S}}), Windows,
         "Makes a text label of fixed size with caption c on parent."},
        {"setAlign", V, {{"name", S}, {"align", I}}, Windows,
         "Docks the named picture box or panel: alTop, alRight, alLeft, alBottom, or alAll to fill its parent."},
        {"setWordWrap", V, {{"name", S}, {"ww", B}}, Windows,
         "Switches line wrapping of the named label."},
        {"repaint", V, {{"name", S}}, Windows,
         "Redraws the named window and its controls at once."},
        {"directoryExists", B, {{"dir", S}}, System,
         "Whether dir names an existing folder (a trailing separator is allowed)."},
        {"extractFileDrive", S, {{"name", S}}, System,
         "The drive part of a path: \"C:\" or the \\\\server\\share part; empty for other paths."},
        {"showFolderDialog", S, {}, Windows,
         "Lets the user choose a folder (new folders allowed); the chosen folder ending in a separator, or empty when cancelled."},
        {"setColor", V, {{"name", S}, {"color", I}}, Windows,
         "Sets the background colour of the named label or panel (see rgb)."},
        {"setArraySize", V, {{"name", S}, {"arraysize", I}}, Values,
         "Resizes the global array variable whose name is the text name to arraysize elements."},
        {"writeRegistryString", V, {{"s1", S}, {"s2", S}}, System,
         "Stores the text s2 as a setting; s1 holds root, keys and value name as one backslash path. A store the user "
         "may not write gives a message and the script goes on; one that cannot be written whole (a full disk) stays as "
         "it was and is a run-time error."},
        {"installFile", V, {{"s1", S}, {"s2", S}}, System,
         "Writes the package's value at the path s1 as the file s2, making missing folders, and records s2 for uninstalling."},
        {"replace", S, {{"s1", S}, {"s2", S}, {"s3", S}}, Values,
         "s1 with every occurrence of s2 replaced by s3, cut to 255 characters."},
        {"setImage", V, {{"name", S}, {"file", S}}, Windows,
         "Loads the BMP file at the path file into the named picture box."},
        {"setPictureFromXML", V, {{"name", S}, {"imagename", S}}, Windows,
         "Shows a picture kept in the package under imagename in the named picture box."},
        {"createLink", V, {{"s1", S}, {"s2", S}}, System,
         "Makes a menu or desktop entry s1 that starts s2, making missing folders, and records s1 for uninstalling."},
        {"setCaption", V, {{"name", S}, {"caption", S}}, Windows,
         "Sets the text of the named button, edit field, panel, radio button, check box or label."},
        {"addToUninstallData", V, {{"s1", S}, {"s2", S}}, System,
         "Adds the line s2 to the section s1 of the uninstall record; the installer's own sections (pruefsummen, ziele, "
         "vorher, angelegt, werte) are a run-time error."},
        {"rgb", I, {{"r", I}, {"g", I}, {"b", I}}, Values,
         "The colour value of r, g and b (each 0 to 255): r + g x 256 + b x 65536."},
        {"shellExecute", V, {{"file", S}, {"parameters", S}, {"directory", S}}, System,
         "Opens file (a program, a document or an address) with parameters in the folder directory; does not wait."},
        {"sleep", V, {{"wait", I}}, Values,
         "Waits wait milliseconds; the windows go on painting meanwhile."},
        {"saveUninstallData", V, {{"s1", S}}, System,
         "Writes the uninstall record to the file s1, replacing it whole or not at all (a failure is a run-time error "
         "and leaves the old file); the record stays and can be saved again."},
        {"random", I, {{"i1", I}}, Values,
         "A pseudo-random number from 0 to i1 - 1; the same sequence in every run."},
        // Additions.
        {"setCancelButton", V, {{"name", S}}, Windows,
         "Makes the named push button the run's Cancel: pressed, or its window closed, while the script works outside "
         "showModal (copying files, say), it asks \"Installation wirklich abbrechen?\"; Yes undoes the run and ends the "
         "installer with exit code 2.",
         Addition},
        {"isUnattended", B, {}, Values,
         "True when the setup was started with --unattended: no window may wait for an answer, so the script installs "
         "with getOption's values instead of its pages.",
         Addition},
        {"getOption", S, {{"key", S}, {"default", S}}, Values,
         "The value given on the command line as --set key=VALUE, or default when there is none.", Addition},
        {"exitSetup", V, {{"code", I}}, Values,
         "Ends the run at once with exit code code (what was installed stays and the journal is closed).", Addition},
        {"setLanguage", V, {{"language", I}}, Values,
         "Chooses the language of the installer's own texts (the captions of messageBox and askYesNo, the folder "
         "chooser, Qt's Yes and No): 1 German, the first; 2 English; other values change nothing. The uninstaller "
         "speaks the language of the record's section \"sprache\".",
         Addition},
        {"fileExists", B, {{"file", S}}, System,
         "Whether file names an existing file (a folder is no file; see directoryExists).", Addition},
        {"getFreeSpace", I, {{"folder", S}}, System,
         "The space free for this user on the volume that holds folder (or its nearest existing parent), in KiB "
         "(1024 bytes), at most 2147483647; -1 when there is no such volume.",
         Addition},
        {"readRegistryString", S, {{"s1", S}}, System,
         "The setting stored under s1 (root, keys and value name as one backslash path, as for writeRegistryString); "
         "empty when there is none.",
         Addition},
        {"length", I, {{"s", S}}, Values, "The number of characters of s.", Addition},
        {"substring", S, {{"s", S}, {"start", I}, {"count", I}}, Values,
         "The count characters of s from position start (the first character is at 0); what lies outside s is left "
         "out, so a start past the end or a count below 1 gives an empty text.",
         Addition},
        {"isAdmin", B, {}, System,
         "True when the setup runs as the administrator (root): it may install for all users, into "
         "getProgramFilesDir() and getCommonStartmenuDir().",
         Addition},
        {"getCommonStartmenuDir", S, {}, System,
         "The folder of the applications menu entries of all users (/usr/local/share/applications), without a "
         "trailing separator; only the administrator may write there. Linux has no desktop shared by all users.",
         Addition},
        {"deleteFile", V, {{"file", S}}, System,
         "Removes the file an older version installed and this one no longer ships: Cancel, a run-time error or a kill "
         "puts it back, and the uninstall record no longer names it. Nothing happens when there is no such file; a "
         "folder, a path that is not full, or one too near the root is a run-time error.",
         Addition},
        {"strToInt", I, {{"text", S}, {"default", I}}, Values,
         "The whole number text spells in decimal (spaces around it and a sign allowed), or default when it spells none "
         "or one outside -2147483648 to 2147483647.",
         Addition},
    };
    return functions;
}

void DeclareHostFunctions(TCInterpreterEx& interpreter)
{
    for (const HostConstant& constant : HostConstants()) interpreter.RegisterConstant(constant.name, constant.value);
    for (const HostFunctionDeclaration& function : HostFunctions()) {
        std::vector<TParamDesc> descriptors(function.parameters.size());
        for (std::size_t i = 0; i < descriptors.size(); ++i)
            TCInterpreterEx::SetParamDesc(function.parameters[i].name, function.parameters[i].type, descriptors[i]);
        interpreter.RegisterHostFunction(function.name, function.resultType, descriptors);
    }
}

}  // namespace kobold::host
