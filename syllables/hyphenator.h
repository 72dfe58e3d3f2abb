// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Syllables suggested for a typed word, from the hyphenation patterns of libhyphen
// (the dictionaries of Debian's hyphen-it, -en-us, -fr, -de and -es, built into the
// program), with the smallest margins, so that a syllable of one letter is parted
// too ("a-pe", "i-so-la"); in Italian two of the vowels a, e, o side by side are
// parted after the patterns, as Italian schools teach ("po-e-ta", "le-o-ne").

#include <QFuture>
#include <QString>
#include <QStringList>

namespace syllables {

// The languages with patterns: "it", "en", "fr", "de", "es".
QStringList languages();

// The syllables of `word` in `language` (a code of languages(), or an espeak-ng
// voice such as "it" or "en-us", of which the first part counts). The word is taken
// as typed (any case); a word the patterns do not part is one syllable; a word with
// characters other than letters and apostrophes, or a language without patterns,
// gives no suggestion (empty).
QStringList syllablesOf(const QString& word, const QString& language);

// Whether the patterns of `language` are read; syllablesOf reads them when they are
// not, which for German (1 MB) takes longer than a window may wait.
bool isLoaded(const QString& language);
// Reads the patterns of `language` on another thread; the future finishes when they
// are read (at once when they were).
QFuture<void> load(const QString& language);

// The syllables joined with hyphens, as the word dialog takes them: "far-fal-la".
QString suggestion(const QString& word, const QString& language);

} // namespace syllables
