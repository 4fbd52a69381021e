/*
 * Keeps each call target's frames as a stack: inUse_ counts those taken, and a release gives back
 * the one taken last, so releases must run in reverse order. Records and host frames share that
 * counter.
 */
#include "installer/script/CallFrames.h"

namespace kobold::script {

CallTarget::CallTarget(const TFuncEntry* entry)
    : entry_(entry), scripted_(entry && entry->body), count_(entry ? entry->locals.size() : 0)
{
}

// Growing the list moves only the owning pointers, so records of calls still running stay where
// they are.
void CallTarget::GrowRecords()
{
    auto records = std::make_unique<TVar[]>(count_);
    for (std::size_t k = 0; k < count_; ++k) {
        records[k].name = entry_->locals[k];
        records[k].present = false;
    }
    records_.push_back(std::move(records));
}

PooledFrame& CallTarget::AcquireFrame()
{
    if (inUse_ == frames_.size()) {
        auto fresh = std::make_unique<PooledFrame>();
        // Sized in full before any address is taken for places.
        fresh->vars.resize(count_);
        for (std::size_t k = 0; k < count_; ++k) {
            fresh->vars[k].name = entry_->locals[k];
            fresh->places.push_back(&fresh->vars[k]);
        }
        frames_.push_back(std::move(fresh));
    }
    // Every place is a parameter, bound afresh by each call.
    return *frames_[inUse_++];
}

void CallTarget::ReleaseFrame()
{
    PooledFrame& frame = *frames_[--inUse_];
    // Records the host added lie past the last place.
    const bool grown = frame.places.empty() ? !frame.vars.empty() : &frame.vars.back() != frame.places.back();
    if (grown) frame.vars.resize(frame.places.size());
    for (TVar* var : frame.places) {
        if (var->isArray) var->ResetElements(0);
        // Swapped with a fresh string, because clearing would keep the large buffer.
        if (var->single.s.capacity() > 64) std::string().swap(var->single.s);
    }
}

}  // namespace kobold::script
