// SPDX-License-Identifier: GPL-3.0-or-later
#include "integer.h"

#include "toolkit/errors.h"
#include "toolkit/text.h"

namespace lang {

namespace {
// Converts decimal or "$" hexadecimal text to a 32-bit signed number. StrToInt drops leading
// blanks and then follows one of the two forms; whatever fits neither ends in the same error,
// which quotes the text as it was passed in.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

std::int32_t StrToInt(std::string_view text)
{
    const auto invalid = [&] {
        return tk::EConvertError(
            QStringLiteral("'%1' is not a valid integer value").arg(tk::fromWindows1252(text)));
    };
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    if (!rest.empty() && rest.front() == '$') {
        rest.remove_prefix(1);
        // Eight digits fill exactly 32 bits, so the pattern below cannot overflow.
        if (rest.empty() || rest.size() > 8)
            throw invalid();
        std::uint32_t pattern = 0;
        for (char c : rest) {
            const int digit = hexDigit(c);
            if (digit < 0)
                throw invalid();
            pattern = pattern * 16 + static_cast<std::uint32_t>(digit);
        }
        // The top bit becomes the sign: "$FFFFFFFF" gives -1.
        return static_cast<std::int32_t>(pattern);
    }
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty())
        throw invalid();
    std::int64_t value = 0;
    for (char c : rest) {
        if (c < '0' || c > '9')
            throw invalid();
        value = value * 10 + (c - '0');
        // The limit is 2147483648, one above INT32_MAX, so that "-2147483648" gets through.
        // Checking at each digit keeps the 64-bit value from overflowing however long the text is.
        if (value > std::int64_t{1} << 31)
            throw invalid();
    }
    if (negative)
        value = -value;
    // Without a minus sign, 2147483648 passes the loop and is refused here.
    if (value > INT32_MAX)
        throw invalid();
    return static_cast<std::int32_t>(value);
}

} // namespace lang
