#pragma once

#include <vector>

#include "installer/script/Token.h"

namespace kobold::script {

// The tokens of a program in source order, always ending in the end token,
// with a cursor that the parser moves forward and sets back.
class TokenList {
public:
    using Position = std::size_t;

    TokenList();  // just the end token
    explicit TokenList(std::vector<TToken> tokens);  // appends the end token

    // The token at the cursor; the cursor moves on but never past the end token.
    const TToken& NextToken();
    std::int32_t NextKind() { return NextToken().kind; }
    const TToken& Current() const { return tokens_[cursor_]; }

    Position SavePosition() const { return cursor_; }
    void RestorePosition(Position p) { cursor_ = p < tokens_.size() ? p : tokens_.size() - 1; }

    // 0-based place of `token` in this list, or -1 when it is not one of ours.
    long TokenIndex(const TToken& token) const;

    std::size_t size() const { return tokens_.size(); }
    const TToken& operator[](std::size_t i) const { return tokens_[i]; }
    const std::vector<TToken>& tokens() const { return tokens_; }

private:
    std::vector<TToken> tokens_;
    Position cursor_ = 0;
};

}  // namespace kobold::script
