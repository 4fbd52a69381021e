// Evaluation of the syntax tree, node by node.
//
// Every evaluation writes its value into a value record the caller owns and
// says whether there was one, so ints and bools pass without any allocation
// and a string reuses the caller's storage.
//
// Where an expression has no value (an unknown variable, a call of a function
// that returns nothing, an empty block), it reads as the int 0 in operators,
// indexes and arguments, and as false in conditions; an assignment or step of
// a missing value stores nothing.
#include "installer/script/Evaluator.h"

#include <algorithm>
#include <new>

#include "installer/script/FastPaths.h"
#include "installer/script/HotPath.h"
#include "installer/script/Operators.h"
#include "installer/script/RuntimeError.h"
#include "installer/script/ScriptCall.h"
#include "installer/script/VariableStore.h"

// Evaluation recurses through Eval: it stays small, and each node kind's
// work, with its temporary values, has a frame of its own only when it runs.
#define KEEP_APART [[gnu::noinline]]

namespace kobold::script {

void Evaluator::TooDeep(const TNode& node)
{
    --depth_;  // the guard that found it is not constructed, so it will not count down
    // Blocks and statements have no place of their own: then the call whose
    // body went too deep tells where.
    const bool placed = node.line > 0 || !callRunning_ || callRunning_->line == 0;
    RaiseAt(runtime::TooDeep, placed ? node : *callRunning_);
}

void Evaluator::SetStepBudget(std::uint64_t steps)
{
    stepBudget_ = steps;
    PlanCheckpoint();
}

void Evaluator::SetInterruption(std::function<void()> check)
{
    interruption_ = std::move(check);
    PlanCheckpoint();
}

// Rounds already counted down since the last checkpoint are counted in
// `steps_` first, so a budget or interruption set in the middle of a run
// counts from where the run is.
void Evaluator::PlanCheckpoint()
{
    steps_ += planned_ - stepsToCheckpoint_;
    planned_ = interruption_ ? CheckpointSteps : UINT64_MAX;
    if (stepBudget_ != 0) planned_ = std::min(planned_, stepBudget_ >= steps_ ? stepBudget_ + 1 - steps_ : 1);
    stepsToCheckpoint_ = planned_;
}

KEEP_APART void Evaluator::Checkpoint(const TNode& node)
{
    PlanCheckpoint();
    if (stepBudget_ != 0 && steps_ > stepBudget_) StepsUsedUp(node);
    if (interruption_) interruption_();
}

void Evaluator::StepsUsedUp(const TNode& node)
{
    steps_ = 0;  // a later run starts afresh
    stepsToCheckpoint_ = planned_;
    PlanCheckpoint();
    RaiseAt(runtime::StepsUsedUp, node);
}

KEEP_APART std::int32_t Evaluator::ParseNumber(const TNode& node)
{
    std::int32_t value = 0;
    if (!NumberLiteralValue(node.text, value)) Raise("'" + node.text + "' ist keine g\xFC" "ltige Ganzzahl.");
    node.cache = value;
    node.cacheTag = NumberCached;
    return value;
}

void Evaluator::EvalOrZero(const TNode* node, Frame& frame, Value& out)
{
    if (node && ReadFast(*node, frame, out)) return;
    if (!Eval(node, frame, out)) out.SetInt(0);
}

// The same for an operator's operand, with a call of a script function run
// here, as Eval would, one native level less.
KOBOLD_HOT inline void Evaluator::Operand(const TNode* node, Frame& frame, Value& out)
{
    if (node && ReadFast(*node, frame, out)) return;
    if (node && node->kind == tkCall) {
        const DepthGuard guard(*this, *node);
        if (!CallHere(*node, frame, out)) out.SetInt(0);
        return;
    }
    if (!Eval(node, frame, out)) out.SetInt(0);
}

KOBOLD_HOT inline bool Evaluator::Condition(const TNode* node, Frame& frame)
{
    bool holds = false;
    if (ConditionIntFast(node, frame, holds)) return holds;
    return ConditionStringsFast(node, frame, holds) ? holds : ConditionSlow(node, frame);
}

// As Eval, with a call, a two-operand operator, an assignment or a step
// evaluated at once, one native level less.
KOBOLD_HOT inline bool Evaluator::EvalAtOnce(const TNode* node, Frame& frame, Value& out)
{
    if (!node) return false;
    const std::int32_t kind = node->kind;
    if (kind == tkCall) {
        const DepthGuard guard(*this, *node);
        return Call(*node, frame, out);
    }
    if (KindIn(kind, tkAssign, tkIncrement, tkDecrement, tkPlusAssign, tkMinusAssign, tkStarAssign, tkSlashAssign,
               tkPercentAssign)) {
        const DepthGuard guard(*this, *node);
        Statement(*node, frame);
        return false;
    }
    if (IsArithmetic(kind) || IsComparison(kind) || kind == tkAnd || kind == tkOr) {
        const DepthGuard guard(*this, *node);
        BinarySlow(*node, frame, out);
        return true;
    }
    return Eval(node, frame, out);
}

// A node in the tail of another (a return's expression, a block's only
// statement, the branch an if takes) is evaluated in the same round of the
// loop instead of one level deeper.
bool Evaluator::Eval(const TNode* node, Frame& frame, Value& out)
{
    if (!node) return false;
    const DepthGuard guard(*this, *node);
    for (;;) {
        if (node->inner) node = node->inner;
        switch (node->kind) {
        case tkNumber: out.SetInt(node->cacheTag == NumberCached ? node->cache : ParseNumber(*node)); return true;
        case tkIdent:
            if (ReadFast(*node, frame, out)) return true;
            return ReadSlow(*node, frame, out);
        case tkStringLit: out.SetString(node->text); return true;
        case tkTrue: out.SetBool(1); return true;
        case tkFalse: out.SetBool(0); return true;
        case tkCall: return Call(*node, frame, out);
        case tkNot:
            EvalOrZero(node->child, frame, out);
            out.SetBool(static_cast<std::uint8_t>(out.FirstByte() ^ 1u));
            return true;
        case tkPlus:
        case tkMinus:
        case tkStar:
        case tkSlash:
        case tkPercent:
        case tkAnd:
        case tkOr:
        case tkLess:
        case tkGreater:
        case tkNotEqual:
        case tkEqual:
        case tkLessEqual:
        case tkGreaterEqual: BinarySlow(*node, frame, out); return true;
        case tkAssign:
        case tkIncrement:
        case tkDecrement:
        case tkPlusAssign:
        case tkMinusAssign:
        case tkStarAssign:
        case tkSlashAssign:
        case tkPercentAssign: Statement(*node, frame); return false;
        case tkDecl: DeclareVars(frame, node->child); return false;
        case tkBlock:
            if (!node->child || node->child->next) return EvaluateBlock(*node, frame, out);
            node = node->child;
            continue;
        case tkReturn:
            if (!node->child) return false;
            node = node->child;
            continue;
        case tkIfStatement: {
            const TNode* condition = node->child;
            const TNode* thenBlock = condition ? condition->next : nullptr;
            const TNode* elseBlock = thenBlock ? thenBlock->next : nullptr;
            node = Condition(condition, frame) ? thenBlock : elseBlock;
            if (!node) return false;
            continue;
        }
        case tkWhile:
        case tkDo:
        case tkFor: return EvaluateLoop(*node, frame, out);
        default: return false;
        }
    }
}

bool Evaluator::ReadElementFast(const TNode& node, Frame& frame, Value& out)
{
    std::int32_t index = 0;
    std::size_t place = 0;
    if (!ReadPlainIntFast(*node.child, frame, index)) return false;
    const TVar* array = Lookup(frame, node);
    // Index -1 reads the whole array, which the slow path copies.
    if (!array || !array->isArray || index == -1 || !array->Place(index, place)) return false;
    switch (array->type) {
    case tkInt: out.SetInt(array->ints[place]); return true;
    case tkBool: out.SetBool(array->bools[place]); return true;
    default: out.SetString(array->strings[place]); return true;
    }
}

// The index of a subscripted name. An index must be a number (a bool counts
// by its byte).
KEEP_APART int Evaluator::Subscript(const TNode& ident, Frame& frame)
{
    std::int32_t at = 0;
    if (!ArithmeticFast(*ident.child, frame, at)) {
        Value index;
        EvalOrZero(ident.child, frame, index);
        if (index.type == tkString) RaiseAt(runtime::IndexNotANumber, ident);
        at = index.type == tkBool ? index.BoolPart() : index.IntPart();
    }
    return at == -1 ? MinusOneIndex : at;  // -1 written by the script is outside the array
}

KEEP_APART bool Evaluator::ReadSlow(const TNode& node, Frame& frame, Value& out)
{
    return ReadVariable(node, IndexOf(node, frame), frame, out);
}

// A copy of the variable, or of its element at `index`.
bool Evaluator::ReadVariable(const TNode& ident, int index, Frame& frame, Value& out)
{
    TVar* var = Lookup(frame, ident);
    if (var && !var->isArray) {
        switch (var->type) {
        case tkInt: out.SetInt(var->single.i); return true;
        case tkBool: out.SetBool(var->single.b); return true;
        default: out.SetString(var->single.s); return true;
        }
    }
    std::size_t at = 0;
    if (var && index != -1 && var->Place(index, at)) {
        switch (var->type) {
        case tkInt: out.SetInt(var->ints[at]); return true;
        case tkBool: out.SetBool(var->bools[at]); return true;
        default: out.SetString(var->strings[at]); return true;
        }
    }
    std::optional<TVar> copy = CopyVariable(messages_, var, ident.text, index);  // reports an unknown name
    if (!copy) return false;
    out.Take(std::move(*copy));
    return true;
}

// Both operands are evaluated, left first, before the operator looks at them.
KEEP_APART void Evaluator::BinarySlow(const TNode& node, Frame& frame, Value& out)
{
    const TNode* leftNode = node.child;
    std::int32_t a = 0, b = 0;
    if (leftNode && leftNode->next && ArithmeticFast(*leftNode, frame, a) && ArithmeticFast(*leftNode->next, frame, b)) {
        if (IsComparison(node.kind))
            out.SetBool(static_cast<std::uint8_t>(CompareOrder(node.kind, a < b ? -1 : (a > b ? 1 : 0))));
        else if (node.kind == tkAnd || node.kind == tkOr)
            out.SetBool(node.kind == tkAnd ? ((a & 0xFF) && (b & 0xFF)) : ((a & 0xFF) || (b & 0xFF)));
        else
            out.SetInt(IntArithmetic(node.kind, a, b, node));
        return;
    }
    const TNode* rightNode = leftNode ? leftNode->next : nullptr;
    bool holds = false;
    if (ConditionStringsFast(&node, frame, holds)) {  // two string leaves compare where they are
        out.SetBool(holds ? 1 : 0);
        return;
    }
    Operand(leftNode, frame, out);
    // A string joined with or compared to a string read where it is: no copy of it.
    if (out.type == tkString && !out.array && rightNode && (node.kind == tkPlus || IsComparison(node.kind))) {
        if (const std::string* text = ReadStringFast(*rightNode, frame)) {
            if (node.kind == tkPlus) out.s.append(*text, 0, MaxStringLength - out.s.size());
            else out.SetBool(static_cast<std::uint8_t>(CompareOrder(node.kind, out.s.compare(*text))));
            return;
        }
    }
    Value right;
    Operand(rightNode, frame, right);
    if (out.type == tkInt && right.type == tkInt && !out.array && !right.array) {
        if (IsComparison(node.kind)) {
            const int order = out.i < right.i ? -1 : (out.i > right.i ? 1 : 0);
            out.SetBool(static_cast<std::uint8_t>(CompareOrder(node.kind, order)));
            return;
        }
        if (node.kind != tkAnd && node.kind != tkOr) {
            out.i = IntArithmetic(node.kind, out.i, right.i, node);
            return;
        }
    }
    if (node.kind == tkAnd || node.kind == tkOr) out = Logical(node.kind, out, right);
    else if (IsComparison(node.kind)) out = Compare(node.kind, out, right, node);
    else out = Arithmetic(node.kind, out, right, node);
}

KEEP_APART void Evaluator::AssignSlow(const TNode& node, Frame& frame)
{
    const TNode* target = node.child;
    if (!target) return;
    Value value;
    const bool hasValue = EvalAtOnce(target->next, frame, value);
    const int index = IndexOf(*target, frame);
    if (!hasValue) return;
    TVar* var = Lookup(frame, *target);
    if (var && !value.array && (!var->isArray || var->type == value.type)) {
        StoreScalar(*var, index, std::move(value));
        return;
    }
    StoreValue(messages_, var, target->text, index, std::move(value));
}

// A single value into a variable that takes it: a single variable (which
// takes the value's type), or an element of an array of the value's type.
KOBOLD_FLAT void Evaluator::StoreScalar(TVar& var, int index, Value&& value)
{
    if (!var.isArray) {
        if (var.type != value.type) var.single = Element{};
        var.type = value.type;
        switch (value.type) {
        case tkInt: var.single.i = value.i; return;
        case tkBool: var.single.b = static_cast<std::uint8_t>(value.i); return;
        default: var.single.s = std::move(value.s); return;
        }
    }
    std::size_t at = 0;
    if (!var.Place(index, at)) {
        Element element;
        element.i = value.i;
        element.b = static_cast<std::uint8_t>(value.i);
        element.s = std::move(value.s);
        StoreElement(messages_, &var, var.name, index, element, value.type);  // reports the index
        return;
    }
    switch (value.type) {
    case tkInt: var.ints[at] = value.i; return;
    case tkBool: var.bools[at] = static_cast<std::uint8_t>(value.i); return;
    default: var.strings[at] = std::move(value.s); return;
    }
}

KEEP_APART void Evaluator::StepSlow(const TNode& node, Frame& frame)
{
    const TNode* target = node.child;
    if (!target) return;
    const std::int32_t step = node.kind == tkIncrement ? 1 : -1;
    const int index = IndexOf(*target, frame);
    Value current;
    if (!ReadVariable(*target, index, frame, current)) return;
    if (current.type != tkInt) RaiseAt(runtime::ArithmeticMismatch, node);
    current.SetInt(IntArithmetic(tkPlus, current.IntPart(), step, node));
    StoreValue(messages_, Lookup(frame, *target), target->text, index, std::move(current));
}

// The target is read before the right side is evaluated.
KEEP_APART void Evaluator::CompoundSlow(const TNode& node, Frame& frame)
{
    const TNode* target = node.child;
    if (!target) return;
    const int index = IndexOf(*target, frame);
    Value current;
    const bool hasCurrent = ReadVariable(*target, index, frame, current);
    Value value;
    EvalOrZero(target->next, frame, value);
    if (!hasCurrent) return;
    if (current.type != value.type) RaiseAt(runtime::ArithmeticMismatch, node);
    if (current.type == tkInt) {
        current.SetInt(IntArithmetic(node.kind, current.IntPart(), value.IntPart(), node));
    } else if (current.type == tkString && node.kind == tkPlusAssign) {
        std::string joined = current.StringPart();
        joined.append(value.StringPart(), 0, MaxStringLength - std::min(MaxStringLength, joined.size()));
        current.SetString(joined);
    } else {
        return;  // other operators on strings, and all on bools, store nothing
    }
    TVar* var = Lookup(frame, *target);
    if (var && (!var->isArray || var->type == current.type)) StoreScalar(*var, index, std::move(current));
    else StoreValue(messages_, var, target->text, index, std::move(current));
}

// The value of the last statement evaluated; a return ends only this block.
KEEP_APART bool Evaluator::EvaluateBlock(const TNode& node, Frame& frame, Value& out)
{
    for (const TNode* statement = node.child; statement; statement = statement->next) {
        if (!statement->next || statement->kind == tkReturn) return EvalAtOnce(statement, frame, out);
        EvalAtOnce(statement, frame, out);  // only the last value counts
    }
    return false;
}

// A loop's body or step: an int statement done at once (`atOnce`, see
// AtOnce), anything else (or one the fast paths cannot decide) through Eval.
KOBOLD_HOT inline bool Evaluator::LoopStatement(const TNode* node, const TNode* atOnce, Frame& frame, Value& out)
{
    if (atOnce && StatementFast(*atOnce, frame)) return false;
    return Eval(node, frame, out);
}

// What a loop's body or step comes down to, past wrappers, decided once per
// loop: none where Eval must go, which counts one level deeper and so at the
// limit is where it fails. The depth is the same in every round.
const TNode* Evaluator::AtOnce(const TNode* node) const
{
    if (!node || depth_ >= MaxDepth) return nullptr;
    return node->inner ? node->inner : node;
}

// An assignment, compound assignment or step: on ints at once, else the
// slow path. Apart from Eval, whose frame stays small for calls.
KEEP_APART void Evaluator::Statement(const TNode& node, Frame& frame)
{
    if (StatementFast(node, frame)) return;
    // A store is where a script's memory grows: a machine that has none left
    // gives the script's run-time error at this place, not an abort.
    try {
        switch (node.kind) {
        case tkAssign: AssignSlow(node, frame); return;
        case tkIncrement:
        case tkDecrement: StepSlow(node, frame); return;
        default: CompoundSlow(node, frame); return;
        }
    } catch (const std::bad_alloc&) {
        RaiseAt(runtime::NotEnoughMemory, node);
    }
}

KEEP_APART bool Evaluator::EvaluateLoop(const TNode& node, Frame& frame, Value& out)
{
    const TNode* first = node.child;
    bool hasValue = false;
    if (node.kind == tkWhile) {
        const TNode* body = first ? first->next : nullptr;
        const TNode* bodyAtOnce = AtOnce(body);
        while (Condition(first, frame)) {
            Step(node);
            hasValue = LoopStatement(body, bodyAtOnce, frame, out);
        }
        return hasValue;
    }
    if (node.kind == tkDo) {
        const TNode* condition = first ? first->next : nullptr;
        const TNode* bodyAtOnce = AtOnce(first);
        do {
            Step(node);
            hasValue = LoopStatement(first, bodyAtOnce, frame, out);
        } while (Condition(condition, frame));
        return hasValue;
    }
    // for (start; condition; step) body
    const TNode* condition = first ? first->next : nullptr;
    const TNode* step = condition ? condition->next : nullptr;
    const TNode* body = step ? step->next : nullptr;
    Eval(first, frame, out);
    const TNode* bodyAtOnce = AtOnce(body);
    const TNode* stepAtOnce = AtOnce(step);
    while (Condition(condition, frame)) {
        Step(node);
        LoopStatement(body, bodyAtOnce, frame, out);
        LoopStatement(step, stepAtOnce, frame, out);
    }
    return false;
}

KEEP_APART bool Evaluator::ConditionSlow(const TNode* node, Frame& frame)
{
    Value value;
    return Eval(node, frame, value) && value.FirstByte() != 0;
}

}  // namespace kobold::script
