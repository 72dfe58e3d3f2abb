// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures found by their word, offline: the emoji of Noto Color Emoji, named in five
// languages by the Unicode CLDR annotations (a compact table built into the program,
// made by scripts/make_emoji_names.py).

#include <QColor>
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
// `limit`, best first: those whose own name is the word (accents and case aside, in
// the singular or the plural), then those with the word as a keyword, then names that
// hold it as a whole word, then keywords that do, then names and keywords with a word
// that begins with it. A word inside another word never matches ("fumare" for
// "mare"). Where several match alike, see the order in findEmoji.
std::vector<EmojiMatch> findEmoji(const QString& word, const QString& language, std::size_t limit = 48);

// Whether the font the emoji are drawn from is installed, and why not when it is not.
bool emojiFontInstalled();
QString emojiFontFamily();
QString emojiFontMissingReason();

// `emoji` drawn large on `background` in a picture of `size`: the font's colour
// bitmaps scaled with smoothing to 80 % of the picture, centred. Debian ships Noto
// Color Emoji only as bitmaps of one size (109 pixels); its SVG artwork is in no
// Debian package, so a picture larger than that is a smooth enlargement.
QImage renderEmoji(const QString& emoji, QSize size, const QColor& background = Qt::white);

} // namespace manager
