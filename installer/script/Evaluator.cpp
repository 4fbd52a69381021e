// Evaluation of the syntax tree, node by node.
//
// Where an expression has no value (an unknown variable, a call of a function
// that returns nothing, an empty block), it reads as the int 0 in operators,
// indexes and arguments, and as false in conditions; an assignment or step of
// a missing value stores nothing.
#include <climits>

#include "installer/script/Operators.h"
#include "installer/script/RuntimeError.h"
#include "installer/script/TCInterpreterEx.h"

namespace kobold::script {

namespace {

TVar ValueOrZero(std::optional<TVar>&& value) { return value ? std::move(*value) : NewIntData(0); }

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

TCInterpreterEx::DepthGuard::DepthGuard(TCInterpreterEx& interpreter, const TNode& node) : interpreter_(interpreter)
{
    if (++interpreter_.depth_ > MaxEvaluationDepth) {
        --interpreter_.depth_;
        RaiseAt(runtime::TooDeep, node);
    }
}

std::int32_t TCInterpreterEx::NumberValue(const TNode& node)
{
    if (node.cacheTag == NumberCached) return node.cache;
    const std::string& text = node.text;
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) i = 1;
    std::int64_t value = 0;
    bool valid = i < text.size() && text.size() - i <= 10;
    for (; valid && i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') valid = false;
        else value = value * 10 + (text[i] - '0');
    }
    if (negative) value = -value;
    if (!valid || value < INT32_MIN || value > INT32_MAX) Raise("'" + text + "' ist keine g\xFC" "ltige Ganzzahl.");
    node.cache = static_cast<std::int32_t>(value);
    node.cacheTag = NumberCached;
    return node.cache;
}



std::optional<TVar> TCInterpreterEx::Evaluate(const TNode* node, VarList& frame)
{
    if (!node) return std::nullopt;
    const DepthGuard guard(*this, *node);
    if (IsScalarOperator(node->kind)) {
        Scalar scalar;
        if (TryScalar(node, frame, scalar))
            return scalar.type == tkInt ? NewIntData(scalar.value) : NewBoolData(static_cast<std::uint8_t>(scalar.value));
    }
    switch (node->kind) {
    case tkNumber: return NewIntData(NumberValue(*node));
    case tkStringLit: return NewStringData(node->text);
    case tkTrue: return NewBoolData(1);
    case tkFalse: return NewBoolData(0);
    case tkIdent: return EvaluateIdent(*node, frame);
    case tkCall: return CallFunction(*node, frame);
    case tkNot: return Not(ValueOrZero(Evaluate(node->child, frame)));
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
    case tkGreaterEqual: return EvaluateBinary(*node, frame);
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
    case tkReturn: return Evaluate(node->child, frame);
    case tkIfStatement: {
        const TNode* condition = node->child;
        const TNode* thenBlock = condition ? condition->next : nullptr;
        const TNode* elseBlock = thenBlock ? thenBlock->next : nullptr;
        return Evaluate(Condition(condition, frame) ? thenBlock : elseBlock, frame);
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
    const TVar index = ValueOrZero(Evaluate(ident.child, frame));
    if (index.type == tkString) RaiseAt(runtime::IndexNotANumber, ident);
    return index.type == tkBool ? index.First().b : index.First().i;
}

std::optional<TVar> TCInterpreterEx::EvaluateIdent(const TNode& node, VarList& frame)
{
    return ReadVariable(node, IndexOf(node, frame), frame);
}

// A copy of the variable, or of its element at `index`, as a value.
std::optional<TVar> TCInterpreterEx::ReadVariable(const TNode& ident, int index, VarList& frame)
{
    TVar* var = Lookup(frame, ident.text);
    if (var && !var->isArray) {  // values need no name
        switch (var->type) {
        case tkInt: return NewIntData(var->single.i);
        case tkBool: return NewBoolData(var->single.b);
        default: return NewStringData(var->single.s);
        }
    }
    if (var && index == -1) {
        TVar copy;
        copy.type = var->type;
        copy.isArray = true;
        copy.size = var->size;
        copy.elements = var->elements;
        return copy;
    }
    return CopyVar(frame, ident.text, index);  // reports an unknown name
}

std::optional<TVar> TCInterpreterEx::EvaluateBinary(const TNode& node, VarList& frame)
{
    const TNode* leftNode = node.child;
    const TVar left = ValueOrZero(Evaluate(leftNode, frame));
    const TVar right = ValueOrZero(Evaluate(leftNode ? leftNode->next : nullptr, frame));
    if (node.kind == tkAnd || node.kind == tkOr) return Logical(node.kind, left, right);
    if (IsComparison(node.kind)) return Compare(node.kind, left, right, node);
    return Arithmetic(node.kind, left, right, node);
}

std::optional<TVar> TCInterpreterEx::EvaluateAssign(const TNode& node, VarList& frame)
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
    std::optional<TVar> value = Evaluate(target->next, frame);
    const int index = IndexOf(*target, frame);
    if (!value) return std::nullopt;
    if (value->isArray)
        StoreArray(frame, target->text, *value);
    else
        Store(frame, target->text, index, value->single, value->type);
    return std::nullopt;
}

std::optional<TVar> TCInterpreterEx::EvaluateStep(const TNode& node, VarList& frame)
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
    const std::optional<TVar> current = ReadVariable(*target, index, frame);
    if (!current) return std::nullopt;
    if (current->type != tkInt) RaiseAt(runtime::ArithmeticMismatch, node);
    SetIntVar(frame, target->text, index, IntArithmetic(tkPlus, current->First().i, step, node));
    return std::nullopt;
}

std::optional<TVar> TCInterpreterEx::EvaluateCompound(const TNode& node, VarList& frame)
{
    const TNode* target = node.child;
    if (!target) return std::nullopt;
    if (!target->child) {
        Scalar scalar;
        TVar* var = Lookup(frame, target->text);
        if (var && !var->isArray && var->type == tkInt && TryScalar(target->next, frame, scalar) &&
            scalar.type == tkInt) {
            var = Lookup(frame, target->text);  // the value's evaluation declared nothing, but stay exact
            var->single.i = IntArithmetic(node.kind, var->single.i, scalar.value, node);
            return std::nullopt;
        }
    }
    const int index = IndexOf(*target, frame);
    const std::optional<TVar> current = ReadVariable(*target, index, frame);
    const TVar value = ValueOrZero(Evaluate(target->next, frame));
    if (!current) return std::nullopt;
    if (current->type != value.type) RaiseAt(runtime::ArithmeticMismatch, node);
    if (current->type == tkInt) {
        SetIntVar(frame, target->text, index, IntArithmetic(node.kind, current->First().i, value.First().i, node));
    } else if (current->type == tkString && node.kind == tkPlusAssign) {
        SetStringVar(frame, target->text, index, CutString(current->First().s + value.First().s));
    }
    return std::nullopt;  // other operators on strings, and all on bools, store nothing
}

// The value of the last statement evaluated; a return ends only this block.
std::optional<TVar> TCInterpreterEx::EvaluateBlock(const TNode& node, VarList& frame)
{
    std::optional<TVar> value;
    for (const TNode* statement = node.child; statement; statement = statement->next) {
        value = Evaluate(statement, frame);
        if (statement->kind == tkReturn) break;
    }
    return value;
}

std::optional<TVar> TCInterpreterEx::EvaluateLoop(const TNode& node, VarList& frame)
{
    const TNode* first = node.child;
    std::optional<TVar> value;
    if (node.kind == tkWhile) {
        const TNode* body = first ? first->next : nullptr;
        while (Condition(first, frame)) value = Evaluate(body, frame);
        return value;
    }
    if (node.kind == tkDo) {
        const TNode* condition = first ? first->next : nullptr;
        do value = Evaluate(first, frame);
        while (Condition(condition, frame));
        return value;
    }
    // for (start; condition; step) body
    const TNode* condition = first ? first->next : nullptr;
    const TNode* step = condition ? condition->next : nullptr;
    const TNode* body = step ? step->next : nullptr;
    Evaluate(first, frame);
    while (Condition(condition, frame)) {
        Evaluate(body, frame);
        Evaluate(step, frame);
    }
    return std::nullopt;
}

bool TCInterpreterEx::Condition(const TNode* node, VarList& frame)
{
    Scalar scalar;
    if (TryScalar(node, frame, scalar)) return scalar.FirstByte() != 0;
    const std::optional<TVar> value = Evaluate(node, frame);
    return value && FirstByte(*value) != 0;
}

}  // namespace kobold::script
