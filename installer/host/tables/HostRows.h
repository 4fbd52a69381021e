#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "installer/host/tables/HostFunctionOrder.h"
#include "installer/script/TVar.h"
#include "installer/script/TypedHostCall.h"

namespace kobold::host {

// The host functions come in families, each in a header of its own
// (ValueRows.h, PackageRows.h, SystemRows.h, WindowRows.h) with its
// handlers in one source file.
enum class HostFamily { Values, Package, Windows, System };

// One host function is one row, a struct of its own in its family:
//
//   struct chr {
//       static constexpr HostName name = "chr";
//       static constexpr auto parameters = Params("i1");
//       static constexpr const char* meaning = "A text of one character ...";
//       static std::string Run(HostContext& context, std::int32_t i1);
//   };
//
// The handler's C++ types are the declared script types (TypedHostCall.h),
// so the table, `kosp check` and the call read one signature; an addition
// beyond the original set says `static constexpr bool addition = true;`.
// The handler is only named by its type here, so the table can be read
// where the handler is not linked (the package tool has no windows).
template <typename... Names>
constexpr std::array<const char*, sizeof...(Names)> Params(Names... names)
{
    return {names...};
}

using script::CallScope;
using script::HandlerName;
using script::TextArray;

template <typename Row>
using RowSignature = script::HostSignature<decltype(&Row::Run)>;

template <typename Row>
constexpr bool IsAddition()
{
    if constexpr (requires { Row::addition; }) return Row::addition;
    else return false;
}

// A family: its rows, in any order (each row's name gives its number).
template <HostFamily F, typename... Rows>
struct HostRows {
    static constexpr HostFamily family = F;

    template <typename Visit>
    static void Each(Visit&& visit)
    {
        (CheckedVisit<Rows>(visit), ...);
    }

private:
    template <typename Row, typename Visit>
    static void CheckedVisit(Visit& visit)
    {
        static_assert(Row::parameters.size() == RowSignature<Row>::places, "one name for each parameter of the handler");
        visit.template operator()<Row>();
    }
};

}  // namespace kobold::host
