#pragma once

#include <cstdint>
#include <string_view>

namespace kobold::script {

// The characters that end a word and form tokens of their own.
inline constexpr std::string_view Delimiters = "=(){}<>;,+-*/!%[]";

bool IsDelimiter(char c);
// Keywords as the scanner recognises them (in any letter case), in the order
// it tries them; TYPEDEF and STRUCT are reserved words with no meaning.
bool MatchKeyword(std::string_view upperWord);
// The kind of an exact operator, punctuation or keyword text; tkNone otherwise.
std::int32_t FixedTextKind(std::string_view text);

}  // namespace kobold::script
