// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Progress page shows, read from a results database: per child the games,
// the words found, the words most often missed and (for the child shown) the days
// played; per word the children who find it hard; and the same figures as CSV
// (RFC 4180, UTF-8).

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace classroom {

struct WordFigures {
    QString word;
    int dealt = 0;                        // slots of that word
    int found = 0;                        // slots where it was found
    int wrongTiles = 0;                   // wrong tiles on its rows
    std::optional<double> averageSeconds; // until found, over the slots found
    int missed() const { return dealt - found; }
    friend bool operator==(const WordFigures&, const WordFigures&) = default;
};

struct DayFigures {
    QString day; // YYYY-MM-DD
    int games = 0;
    int wordsFound = 0;
    friend bool operator==(const DayFigures&, const DayFigures&) = default;
};

struct ChildFigures {
    QString childId;   // empty: games played with no child chosen
    QString childName; // as last recorded
    int games = 0;
    int finishedGames = 0;
    int wordsFound = 0;
    QList<WordFigures> words; // most often missed first (missed, wrong tiles, seconds)
    QString school;           // where they last played (on the server), else empty
    QString className;
    friend bool operator==(const ChildFigures&, const ChildFigures&) = default;
};

// A child who finds a word hard: they missed it or dropped wrong tiles on it.
struct HardFor {
    QString childName;
    int missed = 0;
    int wrongTiles = 0;
    friend bool operator==(const HardFor&, const HardFor&) = default;
};
struct WordDifficulty {
    QString word;
    QList<HardFor> children; // hardest first, at most kHardListed
    int othersHard = 0;      // the children who find it hard beyond those
    friend bool operator==(const WordDifficulty&, const WordDifficulty&) = default;
};

struct Progress {
    QList<ChildFigures> children; // by name; the games of no child last
    QList<WordDifficulty> words;  // the words some child finds hard, hardest first
};

// The children listed for a word: the hardest, not a whole district's.
inline constexpr int kHardListed = 8;

// Which results are read, and the names they are shown by.
struct ProgressScope {
    // On the server: one school's, one class's of it, or (both empty) every school's.
    // This computer's database holds no place and is read whole.
    QString school;
    QString className;
    // Child id to their name in the class list now: a renamed child shows by the new name.
    QHash<QString, QString> namesNow;
};

// Reads the figures with two grouped queries: on the server from the sums it keeps per
// place, child and word (a district's 5,000,000 slots are some 150,000 sums), within
// the scope; here from the games. Throws StoreError.
Progress readProgress(const QSqlDatabase& database, const ProgressScope& scope = {});

// The days the child (`childId`; empty: the games of no child) played within the
// scope, oldest first: read for the child shown, not for every child. Throws StoreError.
QList<DayFigures> readDays(const QSqlDatabase& database, const ProgressScope& scope, const QString& childId);

// The days grouped so that a chart's axis stays readable over a school year: each
// day up to two weeks of days, each week (from its Monday) up to twelve weeks, else
// each month. A period is named by its first day.
enum class Period { Day, Week, Month };
QList<DayFigures> chartPeriods(const QList<DayFigures>& days, Period* period);

// Seconds as shown and exported: one decimal, a half rounded up (4.25 is 4.3, as a
// person rounds, not 4.2 as the nearest binary number would give).
QString tenths(double seconds);

// One row per child and word: child, word, times dealt, times found, times missed,
// wrong tiles, average seconds until found. RFC 4180: CRLF line ends, fields quoted
// where they hold a comma, a quote or a line break; UTF-8 without a byte order mark.
QByteArray progressCsv(const Progress& progress, const QString& noChildName);

// A field of a CSV file as RFC 4180 writes it; one beginning with =, +, -, @, a tab
// or a carriage return gets a leading apostrophe, so that no spreadsheet runs it.
QByteArray csvField(const QString& text);

} // namespace classroom
