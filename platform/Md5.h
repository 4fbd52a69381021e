#pragma once

#include <string>
#include <string_view>

namespace kobold::platform {

// The MD5 digest of `bytes` as 32 upper-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace kobold::platform
