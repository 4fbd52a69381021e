/*
 * Describes the functions with which a script builds and runs its windows, one struct per
 * function, gathered in the type list WindowFamily. The handlers share one ScriptWindows object,
 * and scripts refer to windows and controls by text names instead of handles. A script creates a
 * window, then the panels and controls on it, since a control names its parent; then it sets
 * captions, colours and handlers and shows the window. Closing only hides a window, so its
 * controls can still be read until freeObject destroys them. Handlers that take a CallScope
 * receive it right after the windows object, outside the script's parameter names.
 */
#pragma once

#include "installer/host/tables/HostRows.h"

namespace kobold::host {

// The rows need only a reference to this class, so the header does without its definition; the
// handlers' source file has to include it.
class ScriptWindows;

// The windows and controls a script builds, and the folder chooser.
// Each function is one row (HostRows.h); its handler is defined in the family's source file.
namespace fn {

// The target is the multi-line area of createTextfield, not the one-line field of createTextedit.
// Both arguments are texts, so the compiler does not notice when they are swapped.
struct print {
    static constexpr HostName name = "print";
    static constexpr auto parameters = Params("textfield", "s1");
    static constexpr const char* meaning =
        "Appends s1 as a new last line to the text area named textfield (made by createTextfield).";
    static void Run(ScriptWindows& windows, const std::string& textfield, const std::string& s1);
};

// Run's parameter name hides the row's static member of the same name inside the handler: there it
// is the control's name, not "setChecked". The same holds for the other rows whose Run has a
// parameter called name.
struct setChecked {
    static constexpr HostName name = "setChecked";
    static constexpr auto parameters = Params("name", "checked");
    static constexpr const char* meaning =
        "Checks or unchecks the named check box or radio button (checking a radio button unchecks its siblings).";
    static void Run(ScriptWindows& windows, const std::string& name, bool checked);
};

// Entries are added, not replaced: passing an array of three elements twice leaves six entries.
// Counting starts at 1, so an element at index 0 would not appear in the list.
struct setListBoxArray {
    static constexpr HostName name = "setListBoxArray";
    static constexpr auto parameters = Params("name", "array");
    static constexpr const char* meaning =
        "Appends the elements 1 to n of the string array passed as array to the named list box.";
    static void Run(ScriptWindows& windows, const std::string& name, TextArray array);
};

// The flag has no effect but stays in the signature, so script calls with two arguments still
// match. Passing true does not bring the bevels back.
struct setPanelBorders {
    static constexpr HostName name = "setPanelBorders";
    static constexpr auto parameters = Params("name", "pb");
    static constexpr const char* meaning =
        "Removes the bevels of the named panel, whatever pb holds.";
    static void Run(ScriptWindows& windows, const std::string& name, bool pb);
};

// The comparison is exact, so "bold" or "BOLD" gives a plain font, and also takes the bold away
// from a label that had it.
struct setFontStyle {
    static constexpr HostName name = "setFontStyle";
    static constexpr auto parameters = Params("name", "style");
    static constexpr const char* meaning =
        "Makes the named label's font bold when style is exactly \"Bold\", plain otherwise.";
    static void Run(ScriptWindows& windows, const std::string& name, const std::string& style);
};

// Run takes a CallScope here but not in setClickHandler, although both receive a HandlerName. The
// two handlers therefore cannot share one signature.
struct setDoubleClickHandler {
    static constexpr HostName name = "setDoubleClickHandler";
    static constexpr auto parameters = Params("name", "dch");
    static constexpr const char* meaning =
        "Makes the script function dch the handler of the named object; a list box calls it on a double click.";
    static void Run(ScriptWindows& windows, CallScope scope, const std::string& name, HandlerName dch);
};

// This serves objects that already exist; the create functions that end in a parameter e name
// their handler when the control is made.
struct setClickHandler {
    static constexpr HostName name = "setClickHandler";
    static constexpr auto parameters = Params("name", "ch");
    static constexpr const char* meaning =
        "Makes the script function ch the handler of the named object's click (or change) event.";
    static void Run(ScriptWindows& windows, const std::string& name, HandlerName ch);
};

// The scale is fixed at 0 to 100, so a script has to convert its own count: 3 of 12 files is 3 x
// 100 / 12 = 25. In whole numbers the multiplication must come first, because 3 / 12 is already 0.
struct setProgress {
    static constexpr HostName name = "setProgress";
    static constexpr auto parameters = Params("name", "progress");
    static constexpr const char* meaning =
        "Sets the named progress bar to progress (0 to 100).";
    static void Run(ScriptWindows& windows, const std::string& name, std::int32_t progress);
};

// Edit fields and text areas are not among the kinds named here; setReadOnly is the function that
// stops typing in those.
struct setEnabled {
    static constexpr HostName name = "setEnabled";
    static constexpr auto parameters = Params("name", "enabled");
    static constexpr const char* meaning =
        "Enables or greys out the named check box, radio button or push button.";
    static void Run(ScriptWindows& windows, const std::string& name, bool enabled);
};

// The script stands still in this call, so the controls and their handlers must be in place before
// it. The usual way out is a click handler that calls closeForm; afterwards the hidden window can
// still be asked for its choices with isChecked or getCaption.
struct showModal {
    static constexpr HostName name = "showModal";
    static constexpr auto parameters = Params("name");
    static constexpr const char* meaning =
        "Shows the named window and returns when it is closed; the installer's other windows wait.";
    static void Run(ScriptWindows& windows, const std::string& name);
};

// The script goes on while the window is visible, which suits a progress page: show it, then call
// setProgress and print between the steps of the work.
struct showUnmodal {
    static constexpr HostName name = "showUnmodal";
    static constexpr auto parameters = Params("name");
    static constexpr const char* meaning =
        "Shows the named window and returns at once.";
    static void Run(ScriptWindows& windows, const std::string& name);
};

// Because the window is only hidden, its name stays taken by the same window and its controls keep
// existing. A script that is finished with them calls freeObject.
struct closeForm {
    static constexpr HostName name = "closeForm";
    static constexpr auto parameters = Params("name");
    static constexpr const char* meaning =
        "Hides the named window; a showModal waiting on it returns. The window stays and can be shown again.";
    static void Run(ScriptWindows& windows, const std::string& name);
};

// The position is worked out at each showing, so the x and y given to createForm no longer decide
// where the window appears.
struct centerForm {
    static constexpr HostName name = "centerForm";
    static constexpr auto parameters = Params("name");
    static constexpr const char* meaning =
        "Places the named window in the middle of the screen whenever it is shown.";
    static void Run(ScriptWindows& windows, const std::string& name);
};

// Calling it twice for the same name is harmless, since the second call finds nothing. This lets a
// script clean up without recording which windows it really made.
struct freeObject {
    static constexpr HostName name = "freeObject";
    static constexpr auto parameters = Params("name");
    static constexpr const char* meaning =
        "Destroys the named window or control; an unknown name does nothing.";
    static void Run(ScriptWindows& windows, const std::string& name);
};

// A false result does not tell an unchecked box from a misspelt name or a control of another kind,
// so a typing error in a script shows up only as a choice that is never taken.
struct isChecked {
    static constexpr HostName name = "isChecked";
    static constexpr auto parameters = Params("name");
    static constexpr const char* meaning =
        "Whether the named check box or radio button is checked; false for anything else.";
    static bool Run(ScriptWindows& windows, const std::string& name);
};

// In spite of the name this reads an edit field, that is, what the user typed. It is not the full
// counterpart of setCaption, which also writes to buttons, panels and labels.
struct getCaption {
    static constexpr HostName name = "getCaption";
    static constexpr auto parameters = Params("name");
    static constexpr const char* meaning =
        "The text of the named text edit field.";
    static std::string Run(ScriptWindows& windows, const std::string& name);
};

// A window has no parent, so the caption directly follows the size. Since the window starts
// hidden, a script can fill it completely before the user sees anything.
struct createForm {
    static constexpr HostName name = "createForm";
    static constexpr auto parameters = Params("name", "x", "y", "b", "h", "c");
    static constexpr const char* meaning =
        "Makes a window with caption c at x, y, b wide and h high; it is not shown yet.";
    static void Run(ScriptWindows& windows, const std::string& name, std::int32_t x, std::int32_t y, std::int32_t b, std::int32_t h, const std::string& c);
};

// The last argument is the name of a window or panel, not a caption as in createForm, and that
// object has to be created first.
struct createProgressBar {
    static constexpr HostName name = "createProgressBar";
    static constexpr auto parameters = Params("name", "x", "y", "b", "h", "p");
    static constexpr const char* meaning =
        "Makes a progress bar (0 to 100) on the window or panel p.";
    static void Run(ScriptWindows& windows, const std::string& name, std::int32_t x, std::int32_t y, std::int32_t b, std::int32_t h, const std::string& p);
};

struct createListBox {
    static constexpr HostName name = "createListBox";
    static constexpr auto parameters = Params("name", "x", "y", "b", "h", "p");
    static constexpr const char* meaning =
        "Makes an empty list box on the window or panel p.";
    static void Run(ScriptWindows& windows, const std::string& name, std::int32_t x, std::int32_t y, std::int32_t b, std::int32_t h, const std::string& p);
};

// The handler is told the button's name, so one script function can serve several buttons and tell
// them apart. Parent and caption are neighbouring texts, and swapping them still compiles.
struct createButton {
    static constexpr HostName name = "createButton";
    static constexpr auto parameters = Params("name", "x", "y", "b", "h", "parent", "c", "e");
    static constexpr const char* meaning =
        "Makes a push button with caption c on parent; a click calls the script function e with the button's name.";
    static void Run(ScriptWindows& windows, CallScope scope, const std::string& name, std::int32_t x, std::int32_t y, std::int32_t b, std::int32_t h, const std::string& parent, const std::string& c, HandlerName e);
};

// The click is dealt with by opening the address, so there is no script function to name and Run
// needs no CallScope.
struct createHyperLink {
    static constexpr HostName name = "createHyperLink";
    static constexpr auto parameters = Params("name", "x", "y", "b", "h", "parent", "c", "url");
    static constexpr const char* meaning =
        "Makes a link label with caption c on parent that opens url when clicked.";
    static void Run(ScriptWindows& windows, const std::string& name, std::int32_t x, std::int32_t y, std::int32_t b, std::int32_t h, const std::string& parent, const std::string& c, const std::string& url);
};

// The box starts unchecked; a script that wants it preselected calls setChecked after this and
// before showing the window.
struct createCheckbox {
    static constexpr HostName name = "createCheckbox";
    static constexpr auto parameters = Params("name", "x", "y", "b", "h", "parent", "c", "e");
    static constexpr const char* meaning =
        "Makes an unchecked check box with caption c on parent; a click calls the script function e.";
    static void Run(ScriptWindows& windows, CallScope scope, const std::string& name, std::int32_t x, std::int32_t y, std::int32_t b, std::int32_t h, const std::string& parent, const std::string& c, HandlerName e);
};

// Checking one button unchecks its siblings, so two independent choices on one page need two
// parents, for example a panel for each group.
struct createRadiobutton {
    static constexpr HostName name = "createRadiobutton";
    static constexpr auto parameters = Params("name", "x", "y", "b", "h", "parent", "c", "e");
    static constexpr const char* meaning =
        "Makes a radio button with caption c on parent; a click calls the script function e.";
    static void Run(ScriptWindows& windows, CallScope scope, const std::string& name, std::int32_t x, std::int32_t y, std::int32_t b, std::int32_t h, const std::string& parent, const std::string& c, HandlerName e);
};

// The panel can be named as the parent of later controls, so it must exist before them. It starts
// with a raised edge, which setPanelBorders removes.
struct createPanel {
    static constexpr HostName name = "createPanel";
    static constexpr auto parameters = Params("name", "x", "y", "b", "h", "parent", "c");
    static constexpr const char* meaning =
        "Makes a raised panel with caption c on parent.";
    static void Run(ScriptWindows& windows, const std::string& name, std::int32_t x, std::int32_t y, std::int32_t b, std::int32_t h, const std::string& parent, const std::string& c);
};

// The box stays empty until setImage or setPictureFromXML fills it. There is no caption, so the
// handler follows the parent directly, one place earlier than in createButton.
struct createImage {
    static constexpr HostName name = "createImage";
    static constexpr auto parameters = Params("name", "x", "y", "b", "h", "parent", "e");
    static constexpr const char* meaning =
        "Makes an empty picture box on parent; a click calls the script function e.";
    static void Run(ScriptWindows& windows, CallScope scope, const std::string& name, std::int32_t x, std::int32_t y, std::int32_t b, std::int32_t h, const std::string& parent, HandlerName e);
};

// The result is the entry's text and not its position, so two entries with the same text cannot be
// told apart by it.
struct getListBoxCurrentItem {
    static constexpr HostName name = "getListBoxCurrentItem";
    static constexpr auto parameters = Params("name");
    static constexpr const char* meaning =
        "The text of the selected entry of the named list box.";
    static std::string Run(ScriptWindows& windows, const std::string& name);
};

struct createTextfield {
    static constexpr HostName name = "createTextfield";
    static constexpr auto parameters = Params("name", "x", "y", "b", "h", "parent");
    static constexpr const char* meaning =
        "Makes a multi-line text area with a scroll bar on parent (print writes to it).";
    static void Run(ScriptWindows& windows, const std::string& name, std::int32_t x, std::int32_t y, std::int32_t b, std::int32_t h, const std::string& parent);
};

// The flag passwd stands second, before the coordinates, unlike in the other create functions. C++
// converts a number to bool silently, so arguments copied from createTextfield in the wrong order
// may go unnoticed.
struct createTextedit {
    static constexpr HostName name = "createTextedit";
    static constexpr auto parameters = Params("name", "passwd", "x", "y", "b", "h", "parent", "e");
    static constexpr const char* meaning =
        "Makes a one-line edit field on parent, showing \"*\" for each character when passwd; every change calls the script function e.";
    static void Run(ScriptWindows& windows, CallScope scope, const std::string& name, bool passwd, std::int32_t x, std::int32_t y, std::int32_t b, std::int32_t h, const std::string& parent, HandlerName e);
};

// The label does not grow with its text, so the width and height must leave room for the longest
// caption, including one set later by setCaption.
struct createLabel {
    static constexpr HostName name = "createLabel";
    static constexpr auto parameters = Params("name", "x", "y", "b", "h", "parent", "c");
    static constexpr const char* meaning =
        "Makes a text label of fixed size with caption c on parent.";
    static void Run(ScriptWindows& windows, const std::string& name, std::int32_t x, std::int32_t y, std::int32_t b, std::int32_t h, const std::string& parent, const std::string& c);
};

// The docking side reaches the handler as a plain number, so the compiler cannot reject a value
// that stands for no side.
struct setAlign {
    static constexpr HostName name = "setAlign";
    static constexpr auto parameters = Params("name", "align");
    static constexpr const char* meaning =
        "Docks the named picture box or panel: alTop, alRight, alLeft, alBottom, or alAll to fill its parent.";
    static void Run(ScriptWindows& windows, const std::string& name, std::int32_t align);
};

// This matters because a label keeps its size: a caption wider than the label needs wrapping, and
// enough height for the extra lines.
struct setWordWrap {
    static constexpr HostName name = "setWordWrap";
    static constexpr auto parameters = Params("name", "ww");
    static constexpr const char* meaning =
        "Switches line wrapping of the named label.";
    static void Run(ScriptWindows& windows, const std::string& name, bool ww);
};

// Useful while the script is busy after showUnmodal: a changed caption or progress value becomes
// visible before the next long step begins.
struct repaint {
    static constexpr HostName name = "repaint";
    static constexpr auto parameters = Params("name");
    static constexpr const char* meaning =
        "Redraws the named window and its controls at once.";
    static void Run(ScriptWindows& windows, const std::string& name);
};

// The closing separator lets a script append a file name directly. It must test for the empty text
// first, or after a cancel the bare file name would be taken as a relative path.
struct showFolderDialog {
    static constexpr HostName name = "showFolderDialog";
    static constexpr auto parameters = Params();
    static constexpr const char* meaning =
        "Lets the user choose a folder (new folders allowed); the chosen folder ending in a separator, or empty when cancelled.";
    static std::string Run(ScriptWindows& windows);
};

// Takes the number that rgb makes, with red in the lowest byte: 255, 255, 0 gives 65535, which is
// yellow.
struct setColor {
    static constexpr HostName name = "setColor";
    static constexpr auto parameters = Params("name", "color");
    static constexpr const char* meaning =
        "Sets the background colour of the named label or panel (see rgb).";
    static void Run(ScriptWindows& windows, const std::string& name, std::int32_t color);
};

// The argument is a path, so the file must already be on disk when this runs; setPictureFromXML
// takes its picture from the package instead.
struct setImage {
    static constexpr HostName name = "setImage";
    static constexpr auto parameters = Params("name", "file");
    static constexpr const char* meaning =
        "Loads the BMP file at the path file into the named picture box.";
    static void Run(ScriptWindows& windows, const std::string& name, const std::string& file);
};

struct setPictureFromXML {
    static constexpr HostName name = "setPictureFromXML";
    static constexpr auto parameters = Params("name", "imagename");
    static constexpr const char* meaning =
        "Shows a picture kept in the package under imagename in the named picture box.";
    static void Run(ScriptWindows& windows, const std::string& name, const std::string& imagename);
};

// A text area is not among the kinds listed; its text comes from print, line by line.
struct setCaption {
    static constexpr HostName name = "setCaption";
    static constexpr auto parameters = Params("name", "caption");
    static constexpr const char* meaning =
        "Sets the text of the named button, edit field, panel, radio button, check box or label.";
    static void Run(ScriptWindows& windows, const std::string& name, const std::string& caption);
};

// The rule covers the time when the script is working, not the time when showModal is waiting, so
// a page shown that way still needs a click handler for its Cancel button. Unlike exitSetup, it
// undoes what the run has done.
struct setCancelButton {
    static constexpr HostName name = "setCancelButton";
    static constexpr auto parameters = Params("name");
    static constexpr const char* meaning =
        "Makes the named push button the run's Cancel: pressed, or its window closed, while the script works outside "
        "showModal (copying files, say), it asks \"Installation wirklich abbrechen?\"; Yes undoes the run and ends the "
        "installer with exit code 2.";
    static constexpr bool addition = true;
    static void Run(ScriptWindows& windows, const std::string& name);
};

// Reading, selecting and copying still work, which greying out a control would not offer. A script
// can fill a text area with print and then lock it.
struct setReadOnly {
    static constexpr HostName name = "setReadOnly";
    static constexpr auto parameters = Params("name", "readonly");
    static constexpr const char* meaning =
        "Makes the named text area (createTextfield) or edit field (createTextedit) read-only when readonly is true: "
        "its text can be read, selected and copied, but not changed (a licence, say); false makes it editable again.";
    static constexpr bool addition = true;
    static void Run(ScriptWindows& windows, const std::string& name, bool readonly);
};

}  // namespace fn

using WindowFamily = HostRows<HostFamily::Windows,
    fn::print,
    fn::setChecked,
    fn::setListBoxArray,
    fn::setPanelBorders,
    fn::setFontStyle,
    fn::setDoubleClickHandler,
    fn::setClickHandler,
    fn::setProgress,
    fn::setEnabled,
    fn::showModal,
    fn::showUnmodal,
    fn::closeForm,
    fn::centerForm,
    fn::freeObject,
    fn::isChecked,
    fn::getCaption,
    fn::createForm,
    fn::createProgressBar,
    fn::createListBox,
    fn::createButton,
    fn::createHyperLink,
    fn::createCheckbox,
    fn::createRadiobutton,
    fn::createPanel,
    fn::createImage,
    fn::getListBoxCurrentItem,
    fn::createTextfield,
    fn::createTextedit,
    fn::createLabel,
    fn::setAlign,
    fn::setWordWrap,
    fn::repaint,
    fn::showFolderDialog,
    fn::setColor,
    fn::setImage,
    fn::setPictureFromXML,
    fn::setCaption,
    fn::setCancelButton,
    fn::setReadOnly>;

}  // namespace kobold::host
