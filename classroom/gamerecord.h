// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is kept of a game: who played, where, when, and for each of the ten slots the
// word, whether it was found, the wrong tiles dropped on its row and the seconds until
// it was found. Plain values, written by a ResultStore.

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

namespace classroom {

inline constexpr int kSlots = 10;

struct SlotRecord {
    QString word;
    bool found = false;
    int wrongTiles = 0;
    std::optional<double> secondsUntilFound;
    friend bool operator==(const SlotRecord&, const SlotRecord&) = default;
};

struct GameRecord {
    QString id;        // a UUID without braces
    QString childId;   // empty: no child was chosen
    QString childName; // the first name when the game was played
    QString computer;
    QDateTime started; // UTC
    QDateTime ended;   // UTC; while the game goes on, its last move
    QString day;       // the computer's local date at the start, YYYY-MM-DD
    bool finished = false;
    std::array<SlotRecord, kSlots> wordSlots;
    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

// Follows one game as it is played: the moves in, a GameRecord out. The times come
// from the caller, so a game can be replayed exactly.
class GameRecorder {
public:
    // A new game of the ten `words`, by `childId`/`childName` (empty: none).
    void start(const std::array<QString, kSlots>& words, const QString& childId, const QString& childName,
               const QString& computer, const QDateTime& now);
    // A tile dropped on row `row` (1 to 10): the right one or a wrong one.
    void drop(int row, bool right, const QDateTime& now);
    // The game left before its end (another game, the signs page, the program closed).
    void leave(const QDateTime& now);

    bool playing() const { return playing_; }
    const GameRecord& record() const { return record_; }

private:
    GameRecord record_;
    bool playing_ = false;
};

// This computer's name, as the results give it.
QString computerName();

} // namespace classroom
