/*
 * Enters the names of the window and control functions in the handler set, each with a
 * NotYetAvailable handler made for that name.
 */
#include "installer/host/HostFamilies.h"

namespace kobold::host {

void AddWindowFunctions(HostFunctionSet& set, HostContext& context)
{
    // Windows and controls are still to come; until then each says so.
    static const char* const names[] = {
        "print", "setChecked", "setListBoxArray", "setPanelBorders", "setFontStyle", "setDoubleClickHandler",
        "setClickHandler", "setProgress", "setEnabled", "showModal", "showUnmodal", "closeForm", "centerForm",
        "freeObject", "isChecked", "getCaption", "createForm", "createProgressBar", "createListBox", "createButton",
        "createHyperLink", "createCheckbox", "createRadiobutton", "createPanel", "createImage",
        "getListBoxCurrentItem", "createTextfield", "createTextedit", "createLabel", "setAlign", "setWordWrap",
        "repaint", "setColor", "setImage", "setPictureFromXML", "setCaption",
    };
    // Add throws for a name that already has a handler, so a function that gets a real one has to
    // leave the list above.
    for (const char* name : names) set.Add(name, NotYetAvailable(context, name));
}

}  // namespace kobold::host
