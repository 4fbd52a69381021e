#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "installer/script/TCInterpreterEx.h"

namespace kobold::host {

// The handlers of the host functions, one slot per declared function in the
// declaration order, so a call finds its handler by the function's number.
class HostFunctionSet {
public:
    using Handler = std::function<std::optional<script::TVar>(script::TCInterpreterEx&, script::VarList&)>;

    HostFunctionSet();

    // Throws std::logic_error for a name that is not declared or that has a
    // handler already: each function is carried out in exactly one place.
    void Add(std::string_view name, Handler handler);

    // The handler of declared function `index`; nullptr when it has none.
    const Handler* Find(int index) const;
    int size() const { return static_cast<int>(handlers_.size()); }

private:
    std::vector<Handler> handlers_;
};

}  // namespace kobold::host
