// SPDX-License-Identifier: GPL-3.0-or-later
#include "nameproblems.h"

#include "game/picturename.h"
#include "game/rules.h"

#include <algorithm>
#include <array>

namespace manager {

namespace {

using Kind = NameProblem::Kind;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The number of a marker "[n]" that starts at `at`, with its length; 0 when `at`
// holds no "[", digits and "]".
struct Marker {
    int number = -1;
    std::size_t length = 0;
};
Marker markerAt(std::string_view text, std::size_t at)
{
    if (text[at] != '[')
        return {};
    std::size_t end = at + 1;
    int number = 0;
    while (end < text.size() && isDigit(text[end]) && number < 1000)
        number = number * 10 + (text[end++] - '0');
    if (end == at + 1 || end >= text.size() || text[end] != ']')
        return {};
    return {number, end + 1 - at};
}

bool has(const std::vector<NameProblem>& problems, Kind kind)
{
    return std::any_of(problems.begin(), problems.end(),
                       [kind](const NameProblem& p) { return p.kind == kind; });
}

} // namespace

bool gameDealsAsSpelt(std::string_view pictureName)
{
    const std::vector<std::string> syllables = game::Syllables(pictureName);
    if (syllables.empty())
        return false;
    std::string spelt;
    std::string word;
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        if (syllables[i].empty())
            return false;
        spelt += syllables[i] + "[" + std::to_string(i + 1) + "]";
        word += syllables[i];
    }
    return spelt + ".jpg" == pictureName &&
           game::DisplayWord(pictureName, true) == game::ApplyLetterCase(word, true) &&
           game::DisplayWord(pictureName, false) == game::ApplyLetterCase(word, false);
}

std::vector<NameProblem> nameProblems(std::string_view pictureName)
{
    std::vector<NameProblem> problems;
    std::string_view word = pictureName;
    std::string_view extension;
    if (word.size() >= 4) {
        extension = word.substr(word.size() - 4);
        word.remove_suffix(4);
    }
    std::vector<int> order; // the markers 1..9, as they stand
    std::string syllable;   // the text since the last marker
    for (std::size_t at = 0; at < word.size();) {
        const Marker marker = markerAt(word, at);
        // "[01]": the game looks for "[1]" and reads the 0 as a letter of the word;
        // otherwise it counts as the marker it was meant to be.
        if (marker.number >= 1 && word[at + 1] == '0')
            problems.push_back(
                {Kind::ZeroInMarker, marker.number, std::string(word.substr(at, marker.length))});
        if (marker.number >= 1) {
            if (marker.number > 9) {
                if (!has(problems, Kind::TooManySyllables))
                    problems.push_back({Kind::TooManySyllables, marker.number, {}});
            } else {
                if (syllable.empty())
                    problems.push_back({Kind::EmptySyllable, marker.number, {}});
                order.push_back(marker.number);
            }
            syllable.clear();
            at += marker.length;
            continue;
        }
        const char c = word[at];
        if (c == '[' || c == ']' || (c >= '1' && c <= '9'))
            problems.push_back({Kind::StrayCharacter, 0, std::string(1, c)});
        syllable += c;
        ++at;
    }
    if (order.empty() && !has(problems, Kind::TooManySyllables)) {
        problems.insert(problems.begin(), {Kind::NoMarkers, 0, {}});
    } else if (!syllable.empty()) {
        problems.push_back({Kind::TextAfterLastMarker, 0, syllable});
    }
    if (!std::is_sorted(order.begin(), order.end()))
        problems.push_back({Kind::MarkersOutOfOrder, 0, {}});
    std::array<int, 10> seen{};
    for (int n : order)
        ++seen[static_cast<std::size_t>(n)];
    const int last = order.empty() ? 0 : *std::max_element(order.begin(), order.end());
    for (int n = 1; n <= last; ++n) {
        if (seen[static_cast<std::size_t>(n)] > 1)
            problems.push_back({Kind::MarkerRepeated, n, {}});
        else if (seen[static_cast<std::size_t>(n)] == 0)
            problems.push_back({Kind::MarkerMissing, n, {}});
    }
    if (extension != ".jpg")
        problems.push_back({Kind::ExtensionNotSmall, 0, std::string(extension)});
    if (word.find(".jpg") != std::string_view::npos)
        problems.push_back({Kind::JpgInsideName, 0, {}});
    // The game's grammar has the last word: whatever it reads otherwise is a problem,
    // so that a name called ready is always dealt as spelt.
    if (problems.empty() && !gameDealsAsSpelt(pictureName))
        problems.push_back({Kind::GameReadsOtherwise, 0, game::DisplayWord(pictureName, true)});
    return problems;
}

} // namespace manager
