#pragma once

#include <cstdint>
#include <string>

namespace kobold::script {

// What a node is, as far as the fast paths of evaluation care, decided once
// per node when the program is prepared and kept in it: so every round of a
// loop takes one jump to the rule it needs instead of asking kind, children
// and operator in turn.
// The shape says only what the syntax says; the types of variables are
// checked at every evaluation, since a variable may change its type.
enum class NodeShape : std::uint8_t {
    Unknown,  // not looked at yet
    Other,    // none of these: only the general rules of its kind
    Number,   // a valid number literal, its value kept in the node
    Name,     // a name without an index
    Element,  // a name with an index
    // + - * / % with two operands, then the same whose right operand is a
    // number literal (its value at hand without a jump of its own)
    Plus,
    Minus,
    Times,
    Divide,
    Remainder,
    PlusNumber,
    MinusNumber,
    TimesNumber,
    DivideNumber,
    RemainderNumber,
    // < > != == <= >= with two operands, the same way
    Less,
    Greater,
    NotEqual,
    Equal,
    LessEqual,
    GreaterEqual,
    LessNumber,
    GreaterNumber,
    NotEqualNumber,
    EqualNumber,
    LessEqualNumber,
    GreaterEqualNumber,
    // the statements on a target (its first child): an assignment with a
    // value, a compound assignment or step on a name without an index
    Assign,
    PlusAssign,
    MinusAssign,
    TimesAssign,
    DivideAssign,
    RemainderAssign,
    Increment,
    Decrement,
};

// + - * / % with two operands.
constexpr bool IsIntOperation(NodeShape shape) { return shape >= NodeShape::Plus && shape <= NodeShape::RemainderNumber; }
// An operation or comparison whose right operand is a number literal.
constexpr bool NumberOnTheRight(NodeShape shape)
{
    return (shape >= NodeShape::PlusNumber && shape <= NodeShape::RemainderNumber) ||
           (shape >= NodeShape::LessNumber && shape <= NodeShape::GreaterEqualNumber);
}

struct TNode;

// Gives `node` its shape from its kind and children, when the program is
// prepared; a number literal keeps its value with it, and one that is no
// valid int is left to the general rules (which say so when it is reached).
// A node made later stays Unknown and takes the general rules.
void ShapeNode(const TNode& node);

// Every node from `root` on (its children and following siblings) back to
// Unknown: evaluation then takes the general rules only, which the fast paths
// are checked against.
void ForgetShapes(const TNode* root);

// The int a number literal's text stands for; false when it stands for none
// (not all digits, or beyond the range of an int).
bool NumberLiteralValue(const std::string& text, std::int32_t& value);

}  // namespace kobold::script
