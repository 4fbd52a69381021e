/*
 * Resolves a call's name to a number and a call target, and lets the call node keep both while its
 * tag matches the table's. Each change to the table takes a new tag, so nodes look their name up
 * again on next use.
 */
#include "installer/script/FunctionTable.h"

#include "installer/script/CacheTags.h"

namespace kobold::script {

FunctionTable::FunctionTable() { Clear(); }

void FunctionTable::Clear()
{
    functions_.clear();
    targets_.clear();  // their frames are shaped for the functions of before
    // Place 0 serves unknown names, so number n indexes targets_ directly, while functions_ needs
    // n - 1.
    targets_.emplace_back(nullptr);
    numbers_.clear();
    hostFunctionCount_ = 0;
    generation_ = NewCacheTag();
}

bool FunctionTable::Add(TFuncEntry entry)
{
    if (functions_.size() >= static_cast<std::size_t>(MaxFunctions)) return false;
    functions_.push_back(std::move(entry));
    targets_.emplace_back(&functions_.back());
    // emplace keeps the first number when a name comes twice; the size is read after the push, so
    // the first entry gets 1.
    numbers_.emplace(functions_.back().name, static_cast<int>(functions_.size()));
    generation_ = NewCacheTag();
    return true;
}

int FunctionTable::Find(const std::string& name) const
{
    const auto it = numbers_.find(name);
    return it == numbers_.end() ? 0 : it->second;
}

int FunctionTable::Find(const TNode& callNode) const
{
    if (callNode.cacheTag != generation_) {
        callNode.cache = Find(callNode.text);
        callNode.cacheTag = generation_;
        // A target kept under the old tag may have been destroyed by Clear.
        callNode.callee = nullptr;
    }
    return callNode.cache;
}

CallTarget& FunctionTable::FindTarget(const TNode& callNode)
{
    callNode.callee = &targets_[static_cast<std::size_t>(Find(callNode))];
    return *callNode.callee;
}

}  // namespace kobold::script
