// Units that need a character outside ASCII. The storage unit "square sg" is printed with the
// superscript two in UTF-8, the encoding of Linux terminals.
#pragma once

#include <string_view>

namespace platform {

inline constexpr std::string_view kStorageUnit = "sg\xC2\xB2";

}  // namespace platform
