// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace lang {

// A text as a 32-bit signed whole number: after optional leading blanks, "$" and one
// to eight hexadecimal digits (a 32-bit pattern), or an optional sign and decimal
// digits within the 32-bit range; nothing may follow. Throws EConvertError
// "'%s' is not a valid integer value" otherwise.
std::int32_t StrToInt(std::string_view text);

} // namespace lang
