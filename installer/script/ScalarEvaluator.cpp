// A fast path for the common case of int and bool arithmetic: expressions made
// only of numbers, plain variables and operators are computed without building
// value records. It never has side effects and never shows messages; whenever
// it cannot decide (an unknown variable, a string, a mismatch, a call), it
// answers "not here" and the caller evaluates the node the general way, which
// then shows the message or raises the error in the usual order.
#include "installer/script/Operators.h"
#include "installer/script/RuntimeError.h"
#include "installer/script/TCInterpreterEx.h"

namespace kobold::script {

bool TCInterpreterEx::TryScalar(const TNode* node, VarList& frame, Scalar& out)
{
    if (!node) return false;
    switch (node->kind) {
    case tkNumber:
        out = {tkInt, NumberValue(*node)};
        return true;
    case tkTrue:
    case tkFalse:
        out = {tkBool, node->kind == tkTrue ? 1 : 0};
        return true;
    case tkIdent: {
        if (node->child) return false;
        const TVar* var = Lookup(frame, node->text);
        if (!var || var->isArray || var->type == tkString) return false;
        out = {var->type, var->type == tkInt ? var->single.i : var->single.b};
        return true;
    }
    case tkNot: {
        Scalar operand;
        if (!TryScalar(node->child, frame, operand)) return false;
        out = {tkBool, static_cast<std::uint8_t>(operand.FirstByte() ^ 1u)};
        return true;
    }
    case tkCall:
    case tkStringLit: return false;
    default: break;
    }
    if (!node->child || !node->child->next) return false;
    const DepthGuard guard(*this, *node);
    Scalar left, right;
    if (!TryScalar(node->child, frame, left) || !TryScalar(node->child->next, frame, right)) return false;
    switch (node->kind) {
    case tkAnd:
    case tkOr: {
        const bool a = left.FirstByte() != 0, b = right.FirstByte() != 0;
        out = {tkBool, (node->kind == tkAnd ? (a && b) : (a || b)) ? 1 : 0};
        return true;
    }
    case tkPlus:
    case tkMinus:
    case tkStar:
    case tkSlash:
    case tkPercent:
        if (left.type != tkInt || right.type != tkInt) return false;
        out = {tkInt, IntArithmetic(node->kind, left.value, right.value, *node)};
        return true;
    case tkLess:
    case tkGreater:
    case tkNotEqual:
    case tkEqual:
    case tkLessEqual:
    case tkGreaterEqual:
        if (left.type != right.type) return false;
        out = {tkBool, CompareOrder(node->kind, left.value < right.value ? -1 : (left.value > right.value ? 1 : 0))};
        return true;
    default: return false;
    }
}

}  // namespace kobold::script
