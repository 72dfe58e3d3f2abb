// SPDX-License-Identifier: GPL-3.0-or-later
#include "emojisearch.h"

#include "syllables/hyphenator.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>

#include <algorithm>

namespace manager {

namespace {

// Finds emoji by a word in one of five languages and draws a chosen one as a picture. The names
// are loaded from a resource at the first search and kept in folded form, so a query folded the
// same way can be compared directly. Matches are ranked by closeness, names before keywords, and
// cut to the limit after sorting. Drawing depends on the colour font, whose presence can be asked
// separately.
const QString kEmojiFont = QStringLiteral("Noto Color Emoji");
constexpr int kBitmapPixels = 109; // the only size of the font's colour bitmaps

struct Named {
    QString emoji;
    QString name;           // as CLDR writes it
    QString foundName;      // in searchForm
    QStringList foundWords; // the keywords, in searchForm
};

// One table per language, read from the resource once.
const std::vector<Named>& namesIn(int language)
{
    static const std::vector<std::vector<Named>> tables = [] {
        std::vector<std::vector<Named>> made(5);
        QFile file(QStringLiteral(":/emoji/names.tsv"));
        file.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(file.readAll());
        for (const QStringView line : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
            const QList<QStringView> fields = line.split(u'\t');
            // One field for the emoji and one for each of the five languages; other lines are
            // skipped.
            if (fields.size() != 6)
                continue;
            for (int l = 0; l < 5; ++l) {
                const QList<QStringView> words = fields[l + 1].split(u'|');
                // Splitting an empty field still gives one empty item, so first() is valid here.
                // It means that the emoji has no name in this language.
                if (words.first().isEmpty())
                    continue;
                Named named{
                    fields[0].toString(), words.first().toString(), searchForm(words.first().toString()), {}};
                for (qsizetype w = 1; w < words.size(); ++w)
                    named.foundWords.append(searchForm(words[w].toString()));
                made[static_cast<std::size_t>(l)].push_back(std::move(named));
            }
        }
        return made;
    }();
    // The index is a position in syllables::languages(), so the columns of the resource must keep
    // that order. at() throws for an index outside the five tables.
    return tables.at(static_cast<std::size_t>(language));
}

// How well `found` (in searchForm) matches the query: 0 the same, 1 a word of it the
// same, 2 beginning with it, 3 holding it; -1 not at all.
int closeness(const QString& found, const QString& query)
{
    if (found == query)
        return 0;
    const qsizetype at = found.indexOf(query);
    if (at < 0)
        return -1;
    // A word's edge is the end of the text or a character that is no letter. For the query "can",
    // "tin can" gives 1, "candle" 2 and "toucan" 3.
    const bool startsWord = at == 0 || !found[at - 1].isLetter();
    const bool endsWord = at + query.size() == found.size() || !found[at + query.size()].isLetter();
    if (startsWord && endsWord)
        return 1;
    return startsWord ? 2 : 3;
}

} // namespace

QString searchForm(const QString& text)
{
    QString folded;
    // Decomposing splits an accented letter into its base and its mark, and the mark is dropped:
    // "Città" becomes "citta".
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    return folded.toCaseFolded().simplified();
}

std::vector<EmojiMatch> findEmoji(const QString& word, const QString& language, std::size_t limit)
{
    const QString query = searchForm(word);
    // Only the part before the first "-" counts, so "it-IT" is looked up as "it". An unknown
    // language gives -1.
    const int table =
        static_cast<int>(syllables::languages().indexOf(language.section(QLatin1Char('-'), 0, 0).toLower()));
    // An empty query would be found at the start of every name.
    if (query.isEmpty() || table < 0)
        return {};
    struct Found {
        int rank;
        // Points into the static tables, which stay unchanged after loading.
        const Named* named;
    };
    std::vector<Found> found;
    for (const Named& named : namesIn(table)) {
        int rank = closeness(named.foundName, query);
        if (rank < 0) {
            // A keyword counts after every name.
            for (const QString& keyword : named.foundWords) {
                const int close = closeness(keyword, query);
                // Names rank 0 to 3 and keywords 4 to 7: a keyword equal to the query gets 4,
                // behind a name that merely holds it. The best keyword counts.
                if (close >= 0 && (rank < 0 || close + 4 < rank))
                    rank = close + 4;
            }
        }
        if (rank >= 0)
            found.push_back({rank, &named});
    }
    // Within a rank the shorter name comes first; equal lengths keep the order of the resource.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.named->name.size() < b.named->name.size();
    });
    std::vector<EmojiMatch> matches;
    for (std::size_t i = 0; i < found.size() && i < limit; ++i)
        matches.push_back({found[i].named->emoji, found[i].named->name});
    return matches;
}

bool emojiFontInstalled()
{
    return QFontDatabase::families().contains(kEmojiFont);
}

QString emojiFontMissingReason()
{
    return QCoreApplication::translate(
        "manager", "Pictures are found among the emoji of the font Noto Color Emoji, which is not installed "
                   "(Debian package fonts-noto-color-emoji).");
}

QImage renderEmoji(const QString& emoji, QSize size)
{
    QFont font(kEmojiFont);
    font.setPixelSize(kBitmapPixels);
    // Twice the bitmap's size leaves room around the glyph, wherever the font's metrics place it.
    QImage glyph(kBitmapPixels * 2, kBitmapPixels * 2, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&glyph);
        painter.setFont(font);
        painter.drawText(glyph.rect(), Qt::AlignCenter, emoji);
    }
    // Only what is drawn, without the transparent margin around it.
    QRect drawn;
    for (int y = 0; y < glyph.height(); ++y) {
        // The format has 32 bits a pixel, so a line can be read as QRgb values.
        const auto* line = reinterpret_cast<const QRgb*>(glyph.constScanLine(y));
        for (int x = 0; x < glyph.width(); ++x)
            if (qAlpha(line[x]) > 0)
                drawn |= QRect(x, y, 1, 1);
    }
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // With nothing drawn there is nothing to scale, and the picture stays white.
    if (drawn.isEmpty())
        return picture;
    // Fits the glyph into four fifths of the picture. At 400 by 300 the box is 320 by 240, so a
    // square glyph becomes 240 by 240 and is drawn at 80, 30.
    const QImage scaled = glyph.copy(drawn).scaled((QSizeF(size) * 0.8).toSize(), Qt::KeepAspectRatio,
                                                   Qt::SmoothTransformation);
    QPainter painter(&picture);
    painter.drawImage((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2, scaled);
    return picture;
}

} // namespace manager
