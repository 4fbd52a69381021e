#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "installer/script/HostCall.h"
#include "installer/script/SyntaxTree.h"
#include "installer/script/TokenKind.h"

namespace kobold::script {

struct TParamDesc {
    std::string name;
    std::int32_t type = tkInt;
};

struct TFuncEntry {
    std::string name;
    const TNode* node = nullptr;  // the function's node; none for a host function
    const TNode* body = nullptr;  // its body block; none for a host function
    std::int32_t paramCount = 0;
    std::array<TParamDesc, 20> params;
    std::int32_t resultType = tkVoid;
    // Host functions are numbered 0, 1, ... in the order the host registered
    // them (its log and its tests go by the number); -1 for a script function.
    int hostNumber = -1;
    // What a call of a host function runs; none for a script function, and
    // for a host function that was declared without a handler (no value).
    HostCall call;
    // The names of a call's frame, place by place, and the place of each
    // parameter (equal names share one).
    std::vector<std::string> locals;
    std::array<std::int32_t, 20> paramSlot{};
};

}  // namespace kobold::script
