#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "installer/script/TokenList.h"

namespace kobold::script {

// A "#" character code whose digits do not form an integer. The token list is
// then incomplete and must not be parsed.
class ScanError : public std::runtime_error {
public:
    ScanError(const std::string& message, int line, int column)
        : std::runtime_error(message), line(line), column(column)
    {
    }
    int line;
    int column;
};

// Turns program text, given as lines (8-bit bytes, no line breaks), into the
// token list. Throws ScanError on a bad character code.
TokenList Tokenize(const std::vector<std::string>& lines);

// The steps of Tokenize, open for tests.
void ScanLine(const std::string& text, int lineNumber, std::vector<TToken>& out);
void MergeTokens(std::vector<TToken>& tokens);
std::int32_t Classify(TToken& token);

}  // namespace kobold::script
