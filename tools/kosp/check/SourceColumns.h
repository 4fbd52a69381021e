#pragma once

#include <string>

namespace kobold::kosp {

// The installer counts a token's column in the line as it reads it (blank
// ends cut, each run of spaces shrunk to one) and mostly at the token's end;
// editors count in the line as written, at the token's first character.
// `column` is the installer's; `token` the text it was reported for (a name,
// an operator, a literal without its quotes), empty when unknown. The result
// is the editor's column of that token's first character, or of the
// installer's column itself when the token is not found near it.
int EditorColumn(const std::string& written, int column, const std::string& token);

}  // namespace kobold::kosp
