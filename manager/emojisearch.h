// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures found by their word, offline: the emoji of Noto Color Emoji, named in five
// languages by the Unicode CLDR annotations (a compact table built into the program,
// made by scripts/make_emoji_names.py).

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace manager {

struct EmojiMatch {
    QString emoji;
    QString name; // in the language searched
};

// `text` as the search compares it: small letters, accents and other marks dropped
// ("Città" and "citta" alike).
QString searchForm(const QString& text);

// The emoji whose name or keywords in `language` ("it", "en", "fr", "de", "es"; an
// espeak-ng voice such as "en-us" counts by its first part) match `word`, at most
// `limit`: those named the word first, then those whose name begins with it or holds
// it, then those with a keyword that does.
std::vector<EmojiMatch> findEmoji(const QString& word, const QString& language, std::size_t limit = 48);

// Whether the font the emoji are drawn from is installed, and why not when it is not.
bool emojiFontInstalled();
QString emojiFontMissingReason();

// `emoji` drawn large on white in a picture of `size`: the font's colour bitmaps (of
// one size, 109 pixels) scaled with smoothing to 80 % of the picture, centred.
QImage renderEmoji(const QString& emoji, QSize size);

} // namespace manager
