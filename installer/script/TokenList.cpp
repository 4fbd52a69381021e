/*
 * Keeps a token vector that both constructors close with an end token, so the cursor has a token
 * to stand on even for an empty program.
 */
#include "installer/script/TokenList.h"

#include <functional>

#include "installer/script/TokenKind.h"

namespace kobold::script {

namespace {
TToken EndToken() { return TToken{std::string(), tkEnd, 0, 0}; }
}  // namespace

TokenList::TokenList() : tokens_{EndToken()} {}

TokenList::TokenList(std::vector<TToken> tokens) : tokens_(std::move(tokens))
{
    tokens_.push_back(EndToken());
}

const TToken& TokenList::NextToken()
{
    const TToken& token = tokens_[cursor_];
    if (cursor_ + 1 < tokens_.size()) ++cursor_;
    return token;
}

long TokenList::TokenIndex(const TToken& token) const
{
    const TToken* first = tokens_.data();
    const TToken* at = &token;
    // std::less orders unrelated pointers too, which a plain < does not guarantee.
    const std::less<const TToken*> before;
    if (before(at, first) || !before(at, first + tokens_.size())) return -1;
    return static_cast<long>(at - first);
}

}  // namespace kobold::script
