#pragma once

#include <map>
#include <utility>

#include "installer/script/SyntaxTree.h"
#include "installer/script/TokenList.h"
#include "tools/kosp/check/Finding.h"

namespace kobold::kosp {

// The script language binds its operators in five levels, loosest first:
// + -, then * / %, then ||, then &&, then the comparisons; and "!" takes a
// whole expression. So 'a + 1 == b' means a + (1 == b), and '!a == b' means
// !(a == b). An operator whose operand is another operator that C would bind
// the other way round, written without parentheses, is a finding that shows
// the reading the language gives it. Parentheses leave no node, so the tokens
// between the two operators tell whether they were written.
class OperatorLevels {
public:
    explicit OperatorLevels(const script::TokenList& tokens);
    // True when it found one.
    bool Check(const script::TNode& node, Findings& findings) const;

private:
    bool Parenthesised(const script::TNode& outer, const script::TNode& inner, bool innerOnTheLeft) const;
    long IndexOf(const script::TNode& node) const;

    const script::TokenList& tokens_;
    std::map<std::pair<int, int>, long> byPlace_;  // token index by line and column
};

// The expression as the language reads it, every operator's operands in
// parentheses where they are operators themselves.
std::string Reading(const script::TNode& node);

}  // namespace kobold::kosp
