/*
 * Holds the script-visible interface of the installer as data: named numbers, and functions with
 * their result types and typed parameters. DeclareHostFunctions walks both tables and registers
 * their entries with an interpreter. Handlers are not attached here; HostFunctionSet keeps them in
 * slots that follow the order of the function table, so a function's place in the table leads to
 * its handler.
 */
#include "installer/host/HostFunctionTable.h"

#include "installer/script/TCInterpreterEx.h"

namespace kobold::host {

using namespace kobold::script;

namespace {
// Aliases of the script's type tokens for the table below. Case matters there: B is a type, "b" a
// parameter name.
constexpr std::int32_t I = tkInt, B = tkBool, S = tkString, V = tkVoid;

// The geometry every creation function shares after the name.
std::vector<HostParameter> Placed(std::vector<HostParameter> tail)
{
    // The tail follows the five shared parameters: createButton ends up as name, x, y, b, h,
    // parent, c, e, and createForm as name, x, y, b, h, c.
    std::vector<HostParameter> p{{"name", S}, {"x", I}, {"y", I}, {"b", I}, {"h", I}};
    p.insert(p.end(), tail.begin(), tail.end());
    return p;
}
}  // namespace

// The al values do not follow the order of the list (alBottom is 5, alLeft 3, alAll 4), so a value
// cannot be inferred from its neighbours.
const std::vector<HostConstant>& HostConstants()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<HostConstant> constants = {
        {"alTop", 1},    {"alRight", 2},  {"alBottom", 5}, {"alLeft", 3},     {"alAll", 4},       {"vk_lwin", 91},
        {"vk_lmenu", 164}, {"vk_up", 38}, {"vk_f4", 115},  {"vk_down", 40},   {"vk_return", 13}, {"vk_tab", 9},
    };
    return constants;
}

const std::vector<HostFunctionDeclaration>& HostFunctions()
{
    // Inserting or moving an entry shifts the slots of those after it: messageBox has slot 0,
    // print 1, chr 2. Renaming a parameter breaks a handler that asks for the old name, as
    // messageBox's does with "s1". createTextedit spells out its geometry because passwd comes
    // second, where Placed would put x.
    static const std::vector<HostFunctionDeclaration> functions = {
        {"messageBox", V, {{"s1", S}}},
        {"print", V, {{"textfield", S}, {"s1", S}}},
        {"chr", S, {{"i1", I}}},
        {"inttostr", S, {{"i1", I}}},
        {"setChecked", V, {{"name", S}, {"checked", B}}},
        {"setListBoxArray", V, {{"name", S}, {"array", S}}},
        {"setPanelBorders", V, {{"name", S}, {"pb", B}}},
        {"setFontStyle", V, {{"name", S}, {"style", S}}},
        {"setDoubleClickHandler", V, {{"name", S}, {"dch", S}}},
        {"setClickHandler", V, {{"name", S}, {"ch", S}}},
        {"setProgress", V, {{"name", S}, {"progress", I}}},
        {"setEnabled", V, {{"name", S}, {"enabled", B}}},
        {"gettickcount", I, {}},
        {"getTokenNumber", I, {{"s1", S}}},
        {"getStringFromXML", S, {{"s1", S}}},
        {"getFileSizeFromXML", I, {{"s1", S}}},
        {"showModal", V, {{"name", S}}},
        {"showUnmodal", V, {{"name", S}}},
        {"closeForm", V, {{"name", S}}},
        {"centerForm", V, {{"name", S}}},
        {"freeObject", V, {{"name", S}}},
        {"isChecked", B, {{"name", S}}},
        {"getStartmenuItems", S, {}},
        {"MD5", S, {{"text", S}}},
        {"getCaption", S, {{"name", S}}},
        {"createForm", V, Placed({{"c", S}})},
        {"createProgressBar", V, Placed({{"p", S}})},
        {"createListBox", V, Placed({{"p", S}})},
        {"createButton", V, Placed({{"parent", S}, {"c", S}, {"e", S}})},
        {"createHyperLink", V, Placed({{"parent", S}, {"c", S}, {"url", S}})},
        {"createCheckbox", V, Placed({{"parent", S}, {"c", S}, {"e", S}})},
        {"createRadiobutton", V, Placed({{"parent", S}, {"c", S}, {"e", S}})},
        {"createPanel", V, Placed({{"parent", S}, {"c", S}})},
        {"createImage", V, Placed({{"parent", S}, {"e", S}})},
        {"getListBoxCurrentItem", S, {{"name", S}}},
        {"getProgramFilesDir", S, {}},
        {"getStartmenuDir", S, {}},
        {"getDesktopDir", S, {}},
        {"askYesNo", B, {{"text", S}}},
        {"createTextfield", V, Placed({{"parent", S}})},
        {"createTextedit", V,
         {{"name", S}, {"passwd", B}, {"x", I}, {"y", I}, {"b", I}, {"h", I}, {"parent", S}, {"e", S}}},
        {"createLabel", V, Placed({{"parent", S}, {"c", S}})},
        {"setAlign", V, {{"name", S}, {"align", I}}},
        {"setWordWrap", V, {{"name", S}, {"ww", B}}},
        {"repaint", V, {{"name", S}}},
        {"directoryExists", B, {{"dir", S}}},
        {"extractFileDrive", S, {{"name", S}}},
        {"showFolderDialog", S, {}},
        {"setColor", V, {{"name", S}, {"color", I}}},
        {"setArraySize", V, {{"name", S}, {"arraysize", I}}},
        {"writeRegistryString", V, {{"s1", S}, {"s2", S}}},
        {"installFile", V, {{"s1", S}, {"s2", S}}},
        {"replace", S, {{"s1", S}, {"s2", S}, {"s3", S}}},
        {"setImage", V, {{"name", S}, {"file", S}}},
        {"setPictureFromXML", V, {{"name", S}, {"imagename", S}}},
        {"createLink", V, {{"s1", S}, {"s2", S}}},
        {"setCaption", V, {{"name", S}, {"caption", S}}},
        {"addToUninstallData", V, {{"s1", S}, {"s2", S}}},
        {"rgb", I, {{"r", I}, {"g", I}, {"b", I}}},
        {"shellExecute", V, {{"file", S}, {"parameters", S}, {"directory", S}}},
        {"sleep", V, {{"wait", I}}},
        {"saveUninstallData", V, {{"s1", S}}},
        {"random", I, {{"i1", I}}},
    };
    return functions;
}

void DeclareHostFunctions(TCInterpreterEx& interpreter)
{
    for (const HostConstant& constant : HostConstants()) interpreter.RegisterConstant(constant.name, constant.value);
    // Registration keeps the table's order, on which the numbering rests; sorting or skipping
    // entries here would lead calls to the wrong handlers.
    for (const HostFunctionDeclaration& function : HostFunctions()) {
        // One descriptor per parameter, filled in place by SetParamDesc. A function without
        // parameters, such as gettickcount, is registered with an empty list.
        std::vector<TParamDesc> descriptors(function.parameters.size());
        for (std::size_t i = 0; i < descriptors.size(); ++i)
            TCInterpreterEx::SetParamDesc(function.parameters[i].name, function.parameters[i].type, descriptors[i]);
        interpreter.RegisterHostFunction(function.name, function.resultType, descriptors);
    }
}

}  // namespace kobold::host
