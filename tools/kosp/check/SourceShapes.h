#pragma once

#include <optional>
#include <string>
#include <vector>

#include "installer/script/Token.h"

namespace kobold::kosp {

// A place in the script as an editor counts it: line and column from 1.
struct SourcePlace {
    int line = 0;
    int column = 0;
};

// The first string literal its line does not close (the installer drops the
// rest of that line without a word): the place of its opening quote.
std::optional<SourcePlace> OpenString(const std::vector<std::string>& lines);

// A '{' that no '}' closes, where the '}' is most likely missing: the first
// '{' whose '}' stands at another indentation than its own line (that '}'
// was meant for an outer block), else the outermost '{' left open.
std::optional<SourcePlace> UnclosedBrace(const std::vector<script::TToken>& tokens, const std::vector<std::string>& lines);

}  // namespace kobold::kosp
