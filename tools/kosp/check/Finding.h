#pragma once

#include <string>
#include <vector>

namespace kobold::kosp {

// A pitfall the checker found: where, what happens, and how to mend it.
struct Finding {
    int line = 0;
    int column = 0;
    std::string text;
    std::string hint;
};

using Findings = std::vector<Finding>;

}  // namespace kobold::kosp
