#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "installer/script/FunctionEntry.h"
#include "installer/script/HotPath.h"
#include "installer/script/TVar.h"

namespace kobold::script {

// The frame of a host function's call (or of an unknown name's), as the host
// sees it: a list of records, one per parameter place.
struct PooledFrame {
    VarList vars;
    std::vector<TVar*> places;  // &vars[k], place by place
};

// What a call node reaches: a function (none for an unknown name) and the
// frames of its calls running now, kept for reuse so that a call costs no
// allocation once its depth was reached before. Frames never move.
//
// A script function's frame is one block of records, a record per place,
// which no one outside the interpreter sees; every record is let go (not
// present) between calls.
class CallTarget {
public:
    explicit CallTarget(const TFuncEntry* entry);

    const TFuncEntry* entry() const { return entry_; }
    bool scripted() const { return scripted_; }

    KOBOLD_HOT TVar* AcquireRecords()
    {
        if (inUse_ == records_.size()) GrowRecords();
        return records_[inUse_++].get();
    }
    // An array or a long string is let go with its call, not kept in the pool.
    KOBOLD_HOT void ReleaseRecords()
    {
        TVar* records = records_[--inUse_].get();
        for (std::size_t k = 0; k < count_; ++k) {
            TVar& var = records[k];
            var.present = false;
            if (var.isArray) var.ResetElements(0);
            if (var.single.s.capacity() > 64) std::string().swap(var.single.s);
        }
    }

    // The next frame of a host function, for its arguments.
    PooledFrame& AcquireFrame();
    // Records the host added to the frame are dropped.
    void ReleaseFrame();

private:
    void GrowRecords();

    const TFuncEntry* entry_;
    bool scripted_;
    std::size_t count_;  // places per frame
    std::vector<std::unique_ptr<TVar[]>> records_;      // a script function's
    std::vector<std::unique_ptr<PooledFrame>> frames_;  // a host function's
    std::size_t inUse_ = 0;
};

}  // namespace kobold::script
