#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "installer/script/CallFrames.h"
#include "installer/script/FunctionEntry.h"
#include "installer/script/HotPath.h"
#include "installer/script/MessageSink.h"
#include "installer/script/SyntaxTree.h"
#include "installer/script/TVar.h"
#include "installer/script/Value.h"

namespace kobold::script {

// Runs a parsed script program node by node. The host registers its constants
// and functions in OnInitialize and answers calls of its functions in
// OnExecuteCustomFunction. Run-time errors are thrown as ScriptRuntimeError.
class TCInterpreterEx {
    static inline const TNode OutsideFunctions{};

public:
    static constexpr int MaxFunctions = 500;
    static constexpr int MaxParams = 20;
    // Nested evaluation (recursion, deeply nested expressions) beyond this is a
    // run-time error instead of a stack overflow.
    static constexpr int MaxEvaluationDepth = 3000;

    using ExecuteHandler =
        std::function<std::optional<TVar>(TCInterpreterEx& sender, const TFuncEntry& function, VarList& localstack)>;
    using InitializeHandler = std::function<void(TCInterpreterEx& sender)>;

    ExecuteHandler OnExecuteCustomFunction;
    InitializeHandler OnInitialize;
    // The program's globals and the host's constants. A host reads and writes
    // them through the variable operations; it adds or removes none while a
    // program runs, since name nodes keep the globals they found.
    VarList Globals;

    explicit TCInterpreterEx(MessageSink& messages);

    // Set-up and run
    void PrepareProgram(const TNode* programRoot);
    bool PreCheck();
    const TNode* FindFunctionNode(const std::string& name) const;
    int FindFunction(const std::string& name) const;
    int FindFunction(const TNode& callNode) const;  // cached in the node
    std::optional<TVar> CallFunction(const TNode& callNode, VarList& callerFrame);
    std::optional<TVar> Evaluate(const TNode* node, VarList& frame);
    VarList& DeclareVars(VarList& list, const TNode* typeNode);
    void ReleaseGlobals();
    void DumpVarStack(const VarList& list);

    // Registration, during OnInitialize
    void RegisterConstant(const std::string& name, std::int32_t value);
    static void SetParamDesc(const std::string& name, std::int32_t type, TParamDesc& desc);
    bool RegisterHostFunction(const std::string& name, std::int32_t resultType,
                              const std::vector<TParamDesc>& descriptors);

    // Variable operations: the frame first, then the globals. Index -1 is the
    // single value or element 0 of an array.
    void GetStringVar(VarList& frame, std::string_view name, std::string& dest, int index = -1);
    std::int32_t GetIntVar(VarList& frame, std::string_view name, int index = -1);
    bool GetBoolVar(VarList& frame, std::string_view name, int index = -1);
    void SetStringVar(VarList& frame, const std::string& name, int index, const std::string& value);
    void SetIntVar(VarList& frame, const std::string& name, int index, std::int32_t value);
    void SetBoolVar(VarList& frame, const std::string& name, int index, bool value);
    std::optional<TVar> CopyVar(VarList& frame, const std::string& name, int index = -1);
    void SetArraySize(VarList& frame, const std::string& name, std::int32_t size);
    std::int32_t GetArraySize(VarList& frame, const std::string& name);

    int FunctionCount() const { return static_cast<int>(functions_.size()); }
    const TFuncEntry& Function(int number) const { return functions_.at(static_cast<std::size_t>(number - 1)); }
    MessageSink& messages() { return messages_; }

    // Loop rounds and calls one interpreter may make (0: no limit); a harness
    // that must end whatever a script does sets it. Beyond it: a run-time error.
    std::uint64_t StepBudget = 0;

private:
    // A call's variables as evaluation sees them: a list from outside, whose
    // names are looked up one by one, or a script function's records, place
    // by place, with the function whose names were resolved to them.
    struct Frame {
        VarList* vars = nullptr;  // none for a script function's records
        // No name node has this owner, so a list from outside is searched
        // by name.
        const TNode* owner = &OutsideFunctions;
        TVar* places = nullptr;
    };
    class DepthGuard {
    public:
        DepthGuard(TCInterpreterEx& interpreter, const TNode& node) : interpreter_(interpreter)
        {
            if (++interpreter_.depth_ > MaxEvaluationDepth) interpreter_.TooDeep(node);
        }
        ~DepthGuard() { --interpreter_.depth_; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;

    private:
        TCInterpreterEx& interpreter_;
    };

    [[noreturn]] void TooDeep(const TNode& node);
    void Step(const TNode& node)
    {
        if (StepBudget != 0 && ++steps_ > StepBudget) StepsUsedUp(node);
    }
    [[noreturn]] void StepsUsedUp(const TNode& node);
    // A number literal's value, kept in its node after the first time.
    static std::int32_t ParseNumber(const TNode& node);

    // The frame first, then the globals.
    TVar* Lookup(VarList& frame, std::string_view name)
    {
        if (TVar* var = FindVar(frame, name)) return var;
        return &frame == &Globals ? nullptr : FindVar(Globals, name);
    }
    // The same for a name node, by its resolved place where it has one.
    KOBOLD_HOT TVar* Lookup(Frame& frame, const TNode& ident)
    {
        if (ident.owner == frame.owner) {
            if (ident.slot >= 0) {
                TVar* var = &frame.places[ident.slot];
                if (var->present) return var;
            }
            return ident.cacheTag == globalsGeneration_ ? ident.global : Global(ident);
        }
        return LookupByName(frame, ident);
    }
    TVar* LookupByName(Frame& frame, const TNode& ident);
    TVar* Global(const TNode& ident);
    void GlobalsChanged();
    bool AddFunction(TFuncEntry entry);
    // Binds a call's arguments to the places `placeOf(slot)` gives.
    template <typename PlaceOf>
    void BindArguments(const TNode& callNode, const TFuncEntry* entry, Frame& callerFrame, PlaceOf placeOf);
    void BindValue(const TNode* argument, std::int32_t type, Frame& callerFrame, TVar& bound);
    bool CallHost(const TNode& callNode, CallTarget& target, Frame& callerFrame, Value& out);
    std::optional<TVar> CallUnknown(const TNode& callNode, VarList& frame);
    void DeclareVars(Frame& frame, const TNode* typeNode);
    // The variable operations on a variable found already (none: the
    // message of a name not found, then nothing).
    void Store(TVar* var, const std::string& name, int index, const Element& value, std::int32_t type);
    void StoreValue(TVar* var, const std::string& name, int index, Value&& value);
    void StoreArray(TVar* var, const std::string& name, const TVar& value);
    std::optional<TVar> CopyVar(const TVar* var, const std::string& name, int index);
    static void ResizeArray(TVar& var, std::int32_t size);

    // Evaluation by node kind into a value the caller owns; false when the
    // node has no value.
    bool Eval(const TNode* node, Frame& frame, Value& out);
    bool EvalAtOnce(const TNode* node, Frame& frame, Value& out);
    void EvalOrZero(const TNode* node, Frame& frame, Value& out);
    void Operand(const TNode* node, Frame& frame, Value& out);

    // Leaf readers (Leaves.h): no side effects, no messages; false (or none)
    // when they cannot decide, and the general way evaluates the node.
    // A number, or a plain name of a single variable.
    bool Leaf(const TNode& node, Frame& frame, Value& out);
    // An array element whose index is a number or a plain int name, inside
    // the array.
    bool ElementLeaf(const TNode& node, Frame& frame, Value& out);
    // The same as Leaf for an int only: a number, a single int variable or an
    // element of an int array.
    bool IntLeaf(const TNode& node, Frame& frame, std::int32_t& out);
    // A string literal or a single string variable, read where it is.
    const std::string* StringLeaf(const TNode& node, Frame& frame);
    // A number or a single int variable.
    bool PlainInt(const TNode& node, Frame& frame, std::int32_t& out);
    // An int leaf, or + - * / % of two int leaves.
    bool IntPure(const TNode& node, Frame& frame, std::int32_t& out);
    // A comparison of two IntPure values.
    bool CompareInt(const TNode* node, Frame& frame, bool& holds);
    // A comparison of two StringLeaf texts.
    bool CompareStrings(const TNode* node, Frame& frame, bool& holds);
    static constexpr std::uint32_t NumberCached = 1;
    // Int statements done at once (IntShortcuts.cpp); false when they cannot
    // decide.
    bool AssignInt(const TNode& node, Frame& frame);
    bool CompoundInt(const TNode& node, Frame& frame);
    bool StepInt(const TNode& node, Frame& frame);

    bool Call(const TNode& callNode, Frame& callerFrame, Value& out);
    // The same, inlined where an operand is a call.
    bool CallHere(const TNode& callNode, Frame& callerFrame, Value& out);
    bool EvaluateIdent(const TNode& node, Frame& frame, Value& out);
    bool ReadVariable(const TNode& ident, int index, Frame& frame, Value& out);
    void EvaluateBinary(const TNode& node, Frame& frame, Value& out);
    void EvaluateAssign(const TNode& node, Frame& frame);
    void StoreScalar(TVar& var, int index, Value&& value);
    void EvaluateStep(const TNode& node, Frame& frame);
    void EvaluateCompound(const TNode& node, Frame& frame);
    bool EvaluateBlock(const TNode& node, Frame& frame, Value& out);
    bool EvaluateLoop(const TNode& node, Frame& frame, Value& out);
    bool IntStatement(const TNode& node, Frame& frame);
    bool LoopStatement(const TNode* node, Frame& frame, Value& out);
    void Statement(const TNode& node, Frame& frame);
    bool Condition(const TNode* node, Frame& frame);
    bool GeneralCondition(const TNode* node, Frame& frame);
    // A name's index: -1 without one.
    int IndexOf(const TNode& ident, Frame& frame) { return ident.child ? Subscript(ident, frame) : -1; }
    int Subscript(const TNode& ident, Frame& frame);

    CallTarget& TargetOf(const TNode& callNode);

    MessageSink& messages_;
    const TNode* programRoot_ = nullptr;
    // Tags the function numbers cached in call nodes; new whenever the table
    // changes, and never the same in two interpreters.
    std::uint32_t tableGeneration_ = 0;
    // What each function number reaches, 0 an unknown name; they never move.
    std::deque<CallTarget> targets_;
    std::deque<TFuncEntry> functions_;  // entries never move: a call holds on to its entry
    std::unordered_map<std::string, int> functionNumbers_;  // first entry of each name
    int depth_ = 0;
    std::uint64_t steps_ = 0;
    const TNode* callRunning_ = nullptr;  // the innermost call being evaluated, for the place of an error
    int hostFunctionCount_ = 0;  // registered so far, the next one's number
    // Tags the globals cached in name nodes; new whenever the interpreter
    // adds or removes globals.
    std::uint32_t globalsGeneration_;
};

}  // namespace kobold::script
