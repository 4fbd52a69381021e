#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "installer/script/CacheTags.h"
#include "installer/script/CallFrames.h"
#include "installer/script/FunctionTable.h"
#include "installer/script/HotPath.h"
#include "installer/script/MessageSink.h"
#include "installer/script/SyntaxTree.h"
#include "installer/script/TVar.h"
#include "installer/script/Value.h"

namespace kobold::script {

class TCInterpreterEx;

// Evaluates a prepared program's syntax tree node by node: frames, the
// lookup of names, calls, and the rules of every node kind.
//
// The general rule of a node kind is its `...Slow` path. Where a node is
// often simple (a number, a single variable, ints on both sides) a `...Fast`
// path of the same name stands in for it: it reads variables and literals
// only, with no side effects and no messages, and either gives exactly what
// the slow path would or answers "not here" (false, or none), after which the
// slow path evaluates the node from the start. A fast path that is changed
// must still agree with its slow path.
//
//   fast                          slow (the rule it stands in for)
//   ReadFast, ReadElementFast     ReadSlow          a number or a name
//   ReadIntFast, ReadPlainIntFast ReadSlow          ... known to be an int
//   ReadStringFast                ReadSlow          ... known to be a string
//   ArithmeticFast                BinarySlow        + - * / % of two ints
//   ConditionIntFast,             ConditionSlow     a comparison in a condition
//   ConditionStringsFast
//   AssignFast                    AssignSlow        x = e, a[i] = e
//   CompoundFast                  CompoundSlow      x += e and the like
//   StepFast                      StepSlow          x++, x--
//   BindFast (in BindArguments)   BindSlow          an argument into a parameter
class Evaluator {
    static inline const TNode OutsideFunctions{};

public:
    // Nested evaluation (recursion, deeply nested expressions) beyond this is a
    // run-time error instead of a stack overflow.
    static constexpr int MaxDepth = 3000;

    // `interpreter` is what a host function's handler is handed with its arguments.
    Evaluator(MessageSink& messages, TCInterpreterEx& interpreter);
    Evaluator(const Evaluator&) = delete;
    Evaluator& operator=(const Evaluator&) = delete;

    // The program's globals and the functions it can call; the interpreter
    // fills them, evaluation reads them.
    VarList& globals() { return globals_; }
    FunctionTable& functions() { return functions_; }
    const FunctionTable& functions() const { return functions_; }

    // Calls a function node (or a call node) with `callerFrame` as the frame
    // of its arguments; none when it has no value.
    std::optional<TVar> CallFunction(const TNode& callNode, VarList& callerFrame);
    // Declares the names of a declaration's type node in `list`.
    void DeclareVars(VarList& list, const TNode* typeNode);
    // Every global declaration of a program into `list`, the first of two of
    // one name kept, in one pass: the names declared so far are a set, so a
    // program of a hundred thousand globals is prepared in linear time.
    void DeclareGlobals(VarList& list, const TNode* programRoot);
    // The frame first, then the globals.
    TVar* Lookup(VarList& frame, std::string_view name)
    {
        if (TVar* var = FindVar(frame, name)) return var;
        return &frame == &globals_ ? nullptr : FindVar(globals_, name);
    }
    // Name nodes keep the globals they found until this is called.
    void GlobalsChanged() { globalsTag_ = NewCacheTag(); }

    // Loop rounds and calls one evaluator may make (0: no limit); a harness
    // that must end whatever a script does sets it. Beyond it: a run-time error.
    void SetStepBudget(std::uint64_t steps);
    // Called every CheckpointSteps loop rounds and calls, so a loop that
    // calls no host function still lets the host paint its windows and hear
    // a Cancel; it may end the run by raising the run's error.
    void SetInterruption(std::function<void()> check);
    static constexpr std::uint64_t CheckpointSteps = 1 << 16;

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
        DepthGuard(Evaluator& evaluator, const TNode& node) : evaluator_(evaluator)
        {
            if (++evaluator_.depth_ > MaxDepth) evaluator_.TooDeep(node);
        }
        ~DepthGuard() { --evaluator_.depth_; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;

    private:
        Evaluator& evaluator_;
    };

    [[noreturn]] void TooDeep(const TNode& node);
    // One count down a round, as cheap as the budget's test alone: the rare
    // work is in Checkpoint, which also sets how many rounds go before the next.
    void Step(const TNode& node)
    {
        if (--stepsToCheckpoint_ == 0) Checkpoint(node);
    }
    void Checkpoint(const TNode& node);
    void PlanCheckpoint();
    [[noreturn]] void StepsUsedUp(const TNode& node);
    // A number literal's value, kept in its node after the first time.
    static std::int32_t ParseNumber(const TNode& node);

    // A name node's variable, by its resolved place where it has one.
    KOBOLD_HOT TVar* Lookup(Frame& frame, const TNode& ident)
    {
        if (ident.owner == frame.owner) {
            if (ident.slot >= 0) {
                TVar* var = &frame.places[ident.slot];
                if (var->present) return var;
            }
            return ident.cacheTag == globalsTag_ ? ident.global : Global(ident);
        }
        return LookupByName(frame, ident);
    }
    TVar* LookupByName(Frame& frame, const TNode& ident);
    TVar* Global(const TNode& ident);

    // Calls (EvaluatorCalls.cpp, ScriptCall.h).
    bool Call(const TNode& callNode, Frame& callerFrame, Value& out);
    // The same, inlined where an operand is a call.
    bool CallHere(const TNode& callNode, Frame& callerFrame, Value& out);
    bool CallHost(const TNode& callNode, CallTarget& target, Frame& callerFrame, Value& out);
    std::optional<TVar> RunHost(const TNode& callNode, const TFuncEntry* entry, VarList& frame);
    // Binds a call's arguments to the places `placeOf(slot)` gives.
    template <typename PlaceOf>
    void BindArguments(const TNode& callNode, const TFuncEntry* entry, Frame& callerFrame, PlaceOf placeOf);
    void BindSlow(const TNode* argument, std::int32_t type, Frame& callerFrame, TVar& bound);
    void DeclareVars(Frame& frame, const TNode* typeNode);

    // Evaluation by node kind into a value the caller owns; false when the
    // node has no value.
    bool Eval(const TNode* node, Frame& frame, Value& out);
    bool EvalAtOnce(const TNode* node, Frame& frame, Value& out);
    void EvalOrZero(const TNode* node, Frame& frame, Value& out);
    void Operand(const TNode* node, Frame& frame, Value& out);
    bool EvaluateBlock(const TNode& node, Frame& frame, Value& out);
    bool EvaluateLoop(const TNode& node, Frame& frame, Value& out);
    bool LoopStatement(const TNode* node, const TNode* atOnce, Frame& frame, Value& out);
    const TNode* AtOnce(const TNode* node) const;
    void Statement(const TNode& node, Frame& frame);
    bool Condition(const TNode* node, Frame& frame);
    // A name's index: -1 without one.
    int IndexOf(const TNode& ident, Frame& frame) { return ident.child ? Subscript(ident, frame) : -1; }
    int Subscript(const TNode& ident, Frame& frame);
    bool ReadVariable(const TNode& ident, int index, Frame& frame, Value& out);
    void StoreScalar(TVar& var, int index, Value&& value);

    // The slow paths: every rule of the node kind, with its messages and errors.
    bool ReadSlow(const TNode& node, Frame& frame, Value& out);
    void BinarySlow(const TNode& node, Frame& frame, Value& out);
    bool ConditionSlow(const TNode* node, Frame& frame);
    void AssignSlow(const TNode& node, Frame& frame);
    void CompoundSlow(const TNode& node, Frame& frame);
    void StepSlow(const TNode& node, Frame& frame);

    // The fast paths (FastPaths.h), chosen by the node's shape.
    // A number, or a plain name of a single variable.
    bool ReadFast(const TNode& node, Frame& frame, Value& out);
    // An array element whose index is a number or a plain int name, inside
    // the array.
    bool ReadElementFast(const TNode& node, Frame& frame, Value& out);
    // A number, a single int variable or an element of an int array.
    bool ReadIntFast(const TNode& node, Frame& frame, std::int32_t& out);
    bool IntNameFast(const TNode& node, Frame& frame, std::int32_t& out);
    bool IntElementFast(const TNode& node, Frame& frame, std::int32_t& out);
    // A number or a single int variable.
    bool ReadPlainIntFast(const TNode& node, Frame& frame, std::int32_t& out);
    // A string literal or a single string variable, read where it is.
    const std::string* ReadStringFast(const TNode& node, Frame& frame);
    // An int read, or + - * / % of two.
    bool ArithmeticFast(const TNode& node, Frame& frame, std::int32_t& out);
    bool IntOperationFast(const TNode& node, Frame& frame, std::int32_t& out);
    // A comparison of two ArithmeticFast values, or of two ReadStringFast texts.
    bool ConditionIntFast(const TNode* node, Frame& frame, bool& holds);
    template <std::int32_t Kind, bool NumberRight>
    bool CompareIntsFast(const TNode& node, Frame& frame, bool& holds);
    bool ConditionStringsFast(const TNode* node, Frame& frame, bool& holds);
    // Statements on int variables and int array elements.
    bool StatementFast(const TNode& node, Frame& frame);
    bool AssignFast(const TNode& node, Frame& frame);
    template <std::int32_t Kind>
    bool CompoundFast(const TNode& node, Frame& frame);
    template <std::int32_t Step>
    bool StepFast(const TNode& node, Frame& frame);

    VarList globals_;
    FunctionTable functions_;
    MessageSink& messages_;
    TCInterpreterEx& interpreter_;
    int depth_ = 0;
    std::uint64_t steps_ = 0;  // the rounds up to the last checkpoint
    std::uint64_t stepBudget_ = 0;
    std::uint64_t planned_ = UINT64_MAX;  // the rounds from the last checkpoint to the next
    std::uint64_t stepsToCheckpoint_ = UINT64_MAX;
    std::function<void()> interruption_;
    const TNode* callRunning_ = nullptr;  // the innermost call being evaluated, for the place of an error
    // Tags the globals kept in name nodes; new whenever globals come or go.
    std::uint32_t globalsTag_;
};

}  // namespace kobold::script
