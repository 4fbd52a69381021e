/*
 * Builds the tables of constants and host functions and registers both with an interpreter. Each
 * family's rows are placed by their number, so the table follows the declaration order however a
 * family lists them. A place filled twice or left empty throws, so a finished table has exactly
 * one row per name.
 */
#include "installer/host/tables/HostFunctionTable.h"

#include <stdexcept>

#include "installer/host/tables/PackageRows.h"
#include "installer/host/tables/SystemRows.h"
#include "installer/host/tables/ValueRows.h"
#include "installer/host/tables/WindowRows.h"
#include "installer/script/TCInterpreterEx.h"

namespace kobold::host {

using namespace kobold::script;

const std::vector<HostConstant>& HostConstants()
{
    static const std::vector<HostConstant> constants = {
        {"alTop", 1},    {"alRight", 2},  {"alBottom", 5}, {"alLeft", 3},     {"alAll", 4},       {"vk_lwin", 91},
        {"vk_lmenu", 164}, {"vk_up", 38}, {"vk_f4", 115},  {"vk_down", 40},   {"vk_return", 13}, {"vk_tab", 9},
    };
    return constants;
}

namespace {
template <typename Family>
void DeclareFamily(std::vector<HostFunctionDeclaration>& table)
{
    Family::Each([&table]<typename Row>() {
        // The number is the index: chr is the third name of the order, so its row goes to
        // table[2].
        HostFunctionDeclaration& place = table[static_cast<std::size_t>(Row::name.number)];
        // A null name marks a place that is still free.
        if (place.name) throw std::logic_error("host function " + std::string(Row::name.text) + " has two rows");
        place = DeclarationOf<Row>(Family::family);
    });
}

std::vector<HostFunctionDeclaration> ReadRows()
{
    std::vector<HostFunctionDeclaration> table(HostFunctionOrder.size(), HostFunctionDeclaration{nullptr, 0, {}, {}, nullptr});
    DeclareFamily<ValueFamily>(table);
    DeclareFamily<PackageFamily>(table);
    DeclareFamily<WindowFamily>(table);
    DeclareFamily<SystemFamily>(table);
    // Only after all four families have run does a free place mean a forgotten row.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (!table[i].name) throw std::logic_error("host function " + std::string(HostFunctionOrder[i]) + " has no row");
    return table;
}
}  // namespace

const std::vector<HostFunctionDeclaration>& HostFunctions()
{
    // Built at the first call and shared from then on; if ReadRows throws, the next call tries
    // again.
    static const std::vector<HostFunctionDeclaration> functions = ReadRows();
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
