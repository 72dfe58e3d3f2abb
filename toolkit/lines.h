// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splitting a byte text into lines, in one pass: a line ends at CR, LF or CR LF.

#include <optional>
#include <string_view>

namespace tk {

class LineSplitter {
public:
    struct Line {
        std::string_view text; // without its line end
        bool ended;            // a line end follows; false only for the text's last line
    };

    explicit LineSplitter(std::string_view text) : rest_(text) {}

    // The next line; none when the text is used up. A line end at the very end of the
    // text adds no empty line after it.
    std::optional<Line> next()
    {
        if (rest_.empty())
            return std::nullopt;
        // Each search starts where the last stopped and stops at the first end, so the
        // whole text is looked at once.
        const std::size_t end = rest_.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            const Line last{rest_, false};
            rest_ = {};
            return last;
        }
        const Line line{rest_.substr(0, end), true};
        const bool crlf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
        rest_.remove_prefix(end + (crlf ? 2 : 1));
        return line;
    }

private:
    std::string_view rest_;
};

} // namespace tk
