#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "installer/script/CallFrames.h"
#include "installer/script/FunctionEntry.h"
#include "installer/script/SyntaxTree.h"

namespace kobold::script {

// The functions a program can call, numbered from 1 in the order they were
// added (the script's own, then the host's); 0 is an unknown name. Entries
// and their call targets never move, so a call node may keep its target.
class FunctionTable {
public:
    static constexpr int MaxFunctions = 500;

    FunctionTable();

    void Clear();
    // False when the table is full.
    bool Add(TFuncEntry entry);
    int Find(const std::string& name) const;
    // The same, kept in the call node until the table changes.
    int Find(const TNode& callNode) const;
    // What a call node reaches (number 0 for an unknown name), kept in the node.
    CallTarget& TargetOf(const TNode& callNode)
    {
        if (callNode.cacheTag == generation_ && callNode.callee) return *callNode.callee;
        return FindTarget(callNode);
    }

    int Count() const { return static_cast<int>(functions_.size()); }
    const TFuncEntry& Function(int number) const { return functions_.at(static_cast<std::size_t>(number - 1)); }
    // Host functions are numbered apart, in the order they are registered.
    int NextHostNumber() { return hostFunctionCount_++; }

private:
    CallTarget& FindTarget(const TNode& callNode);

    std::uint32_t generation_ = 0;
    std::deque<CallTarget> targets_;
    std::deque<TFuncEntry> functions_;
    std::unordered_map<std::string, int> numbers_;  // first entry of each name
    int hostFunctionCount_ = 0;
};

}  // namespace kobold::script
