#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "installer/script/FunctionEntry.h"
#include "installer/script/TVar.h"

namespace kobold::script {

// One call's variables: a record per place of the function, made once.
struct PooledFrame {
    VarList vars;
    std::vector<TVar*> places;  // &vars[k], place by place
};

// What a call node reaches: a function (none for an unknown name) and the
// frames of its calls running now, kept for reuse so that a call costs no
// allocation once its depth was reached before. Frames never move.
class CallTarget {
public:
    explicit CallTarget(const TFuncEntry* entry) : entry_(entry) {}

    const TFuncEntry* entry() const { return entry_; }
    // The next frame, its records named after the function's places and none
    // of them present yet.
    [[gnu::always_inline]] PooledFrame& Acquire()
    {
        PooledFrame& frame = inUse_ < frames_.size() ? *frames_[inUse_] : Grow();
        ++inUse_;
        for (TVar* var : frame.places) var->present = false;
        return frame;
    }
    // The innermost frame goes back. An array or a long string is let go
    // with its call, not kept in the pool. Records a host added to the frame
    // of a host function are dropped; a script function's declarations only
    // ever fill its places.
    [[gnu::always_inline]] void Release()
    {
        PooledFrame& frame = *frames_[--inUse_];
        for (TVar* var : frame.places) {
            if (var->isArray) var->ResetElements(0);
            if (var->single.s.capacity() > 64) std::string().swap(var->single.s);
        }
        if (!entry_ || !entry_->body) frame.vars.resize(frame.places.size());
    }

private:
    PooledFrame& Grow();

    const TFuncEntry* entry_;
    std::vector<std::unique_ptr<PooledFrame>> frames_;
    std::size_t inUse_ = 0;
};

}  // namespace kobold::script
