// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What goes wrong with a picture, in plain words: each problem says what the child
// will see, then the action that mends it. The table and the command-line check say
// the same words.

#include "pictureexamination.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace manager {

// The problems of an examined picture (`language`: that of the syllables suggested),
// apart from the same word as others, which only the whole folder tells.
QStringList pictureProblems(const QString& shownName, const PictureExamination& examination,
                            const QString& language);
// The problem of a picture whose solved word is that of others: a few of them by name
// (`sameWordAs`), and how many `more`.
QString sameWordProblem(const QStringList& sameWordAs, int more);
// How many of the others a problem names; the rest are counted.
inline constexpr qsizetype kSameWordNamesShown = 3;

// The other pictures whose solved word is a picture's own: a few by name, in the order
// given, and how many more. Only the whole folder tells it.
struct SameWord {
    QStringList others;
    int more = 0;
    friend bool operator==(const SameWord&, const SameWord&) = default;
};
// For each picture, in the table's order: `words[i]` its solved word (none while it is
// not examined), `shownNames[i]` its name as shown.
std::vector<SameWord> sameWordCompany(const std::vector<std::optional<QString>>& words,
                                      const std::vector<QString>& shownNames);
// "40 pictures ready, 2 with problems."
QString countsText(int ready, int withProblems);

} // namespace manager
