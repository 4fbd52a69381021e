// Evaluation of the syntax tree, node by node.
//
// Where an expression has no value (an unknown variable, a call of a function
// that returns nothing, an empty block), it reads as the int 0 in operators,
// indexes and arguments, and as false in conditions; an assignment or step of
// a missing value stores nothing.
#include <algorithm>
#include <climits>

#include "installer/script/Operators.h"
#include "installer/script/RuntimeError.h"
#include "installer/script/TCInterpreterEx.h"


namespace kobold::script {

namespace {

Value ValueOrZero(std::optional<Value>&& value) { return value ? std::move(*value) : Value::Int(0); }

bool IsScalarOperator(std::int32_t kind)
{
    switch (kind) {
    case tkNot:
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
    case tkGreaterEqual: return true;
    default: return false;
    }
}

constexpr std::uint32_t NumberCached = 1;

bool IsComparison(std::int32_t kind)
{
    return kind == tkLess || kind == tkGreater || kind == tkNotEqual || kind == tkEqual || kind == tkLessEqual ||
           kind == tkGreaterEqual;
}

}  // namespace

void TCInterpreterEx::TooDeep(const TNode& node)
{
    --depth_;  // the guard that found it is not constructed, so it will not count down
    // Blocks and statements have no place of their own: then the call whose
    // body went too deep tells where.
    const bool placed = node.line > 0 || !callRunning_ || callRunning_->line == 0;
    RaiseAt(runtime::TooDeep, placed ? node : *callRunning_);
}

void TCInterpreterEx::StepsUsedUp(const TNode& node)
{
    steps_ = 0;  // a later run starts afresh
    RaiseAt(runtime::StepsUsedUp, node);
}

std::int32_t TCInterpreterEx::NumberValue(const TNode& node)
{
    if (node.cacheTag == NumberCached) return node.cache;
    const std::string& text = node.text;
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) i = 1;
    // The value decides, not the number of digits: leading zeros are fine.
    // Past the range the value stays just beyond it, so it cannot overflow.
    constexpr std::int64_t Beyond = std::int64_t{INT32_MAX} + 2;
    std::int64_t value = 0;
    bool valid = i < text.size();
    for (; valid && i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') valid = false;
        else value = std::min(Beyond, value * 10 + (text[i] - '0'));
    }
    if (negative) value = -value;
    if (!valid || value < INT32_MIN || value > INT32_MAX) Raise("'" + text + "' ist keine g\xFC" "ltige Ganzzahl.");
    node.cache = static_cast<std::int32_t>(value);
    node.cacheTag = NumberCached;
    return node.cache;
}



std::optional<TVar> TCInterpreterEx::Evaluate(const TNode* node, VarList& frame)
{
    std::optional<Value> value = Eval(node, frame);
    if (!value) return std::nullopt;
    return std::move(*value).ToTVar();
}

std::optional<Value> TCInterpreterEx::Eval(const TNode* node, VarList& frame)
{
    if (!node) return std::nullopt;
    const DepthGuard guard(*this, *node);
    if (IsScalarOperator(node->kind)) {
        Scalar scalar;
        if (TryScalar(node, frame, scalar)) return Value{scalar.type, scalar.value, {}, nullptr};
        if (node->kind == tkNot) return Not(ValueOrZero(Eval(node->child, frame)));
        return EvaluateBinary(*node, frame);
    }
    switch (node->kind) {
    case tkNumber: return Value::Int(NumberValue(*node));
    case tkStringLit: return Value::String(node->text);
    case tkTrue: return Value::Bool(1);
    case tkFalse: return Value::Bool(0);
    case tkIdent: return EvaluateIdent(*node, frame);
    case tkCall: return Call(*node, frame);
    case tkAssign: return EvaluateAssign(*node, frame);
    case tkIncrement:
    case tkDecrement: return EvaluateStep(*node, frame);
    case tkPlusAssign:
    case tkMinusAssign:
    case tkStarAssign:
    case tkSlashAssign:
    case tkPercentAssign: return EvaluateCompound(*node, frame);
    case tkDecl: DeclareVars(frame, node->child); return std::nullopt;
    case tkBlock: return EvaluateBlock(*node, frame);
    case tkReturn: return Eval(node->child, frame);
    case tkIfStatement: {
        const TNode* condition = node->child;
        const TNode* thenBlock = condition ? condition->next : nullptr;
        const TNode* elseBlock = thenBlock ? thenBlock->next : nullptr;
        return Eval(Condition(condition, frame) ? thenBlock : elseBlock, frame);
    }
    case tkWhile:
    case tkDo:
    case tkFor: return EvaluateLoop(*node, frame);
    default: return std::nullopt;
    }
}

// The index of a subscripted name: -1 without one. An index must be a number
// (a bool counts by its byte).
int TCInterpreterEx::IndexOf(const TNode& ident, VarList& frame)
{
    if (!ident.child) return -1;
    const Value index = ValueOrZero(Eval(ident.child, frame));
    if (index.type == tkString) RaiseAt(runtime::IndexNotANumber, ident);
    return index.type == tkBool ? index.BoolPart() : index.IntPart();
}

std::optional<Value> TCInterpreterEx::EvaluateIdent(const TNode& node, VarList& frame)
{
    return ReadVariable(node, IndexOf(node, frame), frame);
}

// A copy of the variable, or of its element at `index`, as a value.
std::optional<Value> TCInterpreterEx::ReadVariable(const TNode& ident, int index, VarList& frame)
{
    TVar* var = Lookup(frame, ident.text);
    if (var && !var->isArray) {
        switch (var->type) {
        case tkInt: return Value::Int(var->single.i);
        case tkBool: return Value::Bool(var->single.b);
        default: return Value::String(var->single.s);
        }
    }
    std::optional<TVar> copy = CopyVar(frame, ident.text, index);  // reports an unknown name
    if (!copy) return std::nullopt;
    return Value::From(std::move(*copy));
}

std::optional<Value> TCInterpreterEx::EvaluateBinary(const TNode& node, VarList& frame)
{
    const TNode* leftNode = node.child;
    const Value left = ValueOrZero(Eval(leftNode, frame));
    const Value right = ValueOrZero(Eval(leftNode ? leftNode->next : nullptr, frame));
    if (node.kind == tkAnd || node.kind == tkOr) return Logical(node.kind, left, right);
    if (IsComparison(node.kind)) return Compare(node.kind, left, right, node);
    return Arithmetic(node.kind, left, right, node);
}

std::optional<Value> TCInterpreterEx::EvaluateAssign(const TNode& node, VarList& frame)
{
    const TNode* target = node.child;
    if (!target) return std::nullopt;
    Scalar scalar;
    if (!target->child && TryScalar(target->next, frame, scalar)) {
        if (TVar* var = Lookup(frame, target->text); var && !var->isArray) {
            var->type = scalar.type;
            if (scalar.type == tkInt) var->single.i = scalar.value;
            else var->single.b = static_cast<std::uint8_t>(scalar.value);
            return std::nullopt;
        }
    }
    std::optional<Value> value = Eval(target->next, frame);
    const int index = IndexOf(*target, frame);
    if (value) StoreValue(frame, target->text, index, std::move(*value));
    return std::nullopt;
}

std::optional<Value> TCInterpreterEx::EvaluateStep(const TNode& node, VarList& frame)
{
    const TNode* target = node.child;
    if (!target) return std::nullopt;
    const std::int32_t step = node.kind == tkIncrement ? 1 : -1;
    if (!target->child) {
        if (TVar* var = Lookup(frame, target->text); var && !var->isArray && var->type == tkInt) {
            var->single.i = IntArithmetic(tkPlus, var->single.i, step, node);
            return std::nullopt;
        }
    }
    const int index = IndexOf(*target, frame);
    const std::optional<Value> current = ReadVariable(*target, index, frame);
    if (!current) return std::nullopt;
    if (current->type != tkInt) RaiseAt(runtime::ArithmeticMismatch, node);
    SetIntVar(frame, target->text, index, IntArithmetic(tkPlus, current->IntPart(), step, node));
    return std::nullopt;
}

std::optional<Value> TCInterpreterEx::EvaluateCompound(const TNode& node, VarList& frame)
{
    const TNode* target = node.child;
    if (!target) return std::nullopt;
    if (!target->child) {
        Scalar scalar;
        TVar* var = Lookup(frame, target->text);
        if (var && !var->isArray && var->type == tkInt && TryScalar(target->next, frame, scalar) &&
            scalar.type == tkInt) {
            var->single.i = IntArithmetic(node.kind, var->single.i, scalar.value, node);
            return std::nullopt;
        }
    }
    const int index = IndexOf(*target, frame);
    const std::optional<Value> current = ReadVariable(*target, index, frame);
    const Value value = ValueOrZero(Eval(target->next, frame));
    if (!current) return std::nullopt;
    if (current->type != value.type) RaiseAt(runtime::ArithmeticMismatch, node);
    if (current->type == tkInt) {
        SetIntVar(frame, target->text, index, IntArithmetic(node.kind, current->IntPart(), value.IntPart(), node));
    } else if (current->type == tkString && node.kind == tkPlusAssign) {
        SetStringVar(frame, target->text, index, CutString(current->StringPart() + value.StringPart()));
    }
    return std::nullopt;  // other operators on strings, and all on bools, store nothing
}

// The value of the last statement evaluated; a return ends only this block.
std::optional<Value> TCInterpreterEx::EvaluateBlock(const TNode& node, VarList& frame)
{
    for (const TNode* statement = node.child; statement; statement = statement->next) {
        if (!statement->next || statement->kind == tkReturn) return Eval(statement, frame);
        Eval(statement, frame);  // only the last value counts
    }
    return std::nullopt;
}

std::optional<Value> TCInterpreterEx::EvaluateLoop(const TNode& node, VarList& frame)
{
    const TNode* first = node.child;
    std::optional<Value> value;
    if (node.kind == tkWhile) {
        const TNode* body = first ? first->next : nullptr;
        while (Condition(first, frame)) {
            Step(node);
            value = Eval(body, frame);
        }
        return value;
    }
    if (node.kind == tkDo) {
        const TNode* condition = first ? first->next : nullptr;
        do {
            Step(node);
            value = Eval(first, frame);
        } while (Condition(condition, frame));
        return value;
    }
    // for (start; condition; step) body
    const TNode* condition = first ? first->next : nullptr;
    const TNode* step = condition ? condition->next : nullptr;
    const TNode* body = step ? step->next : nullptr;
    Eval(first, frame);
    while (Condition(condition, frame)) {
        Step(node);
        Eval(body, frame);
        Eval(step, frame);
    }
    return std::nullopt;
}

bool TCInterpreterEx::Condition(const TNode* node, VarList& frame)
{
    Scalar scalar;
    if (TryScalar(node, frame, scalar)) return scalar.FirstByte() != 0;
    const std::optional<Value> value = Eval(node, frame);
    return value && value->FirstByte() != 0;
}

}  // namespace kobold::script
