// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress.h"

#include "resultstore.h"
#include "texts.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <functional>

namespace classroom {

namespace {

QSqlQuery run(const QSqlDatabase& database, const QString& statement, const QVariantList& values = {})
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    bool done = false;
    if (values.isEmpty()) {
        done = query.exec(statement);
    } else if (query.prepare(statement)) {
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values[i]);
        done = query.exec();
    }
    if (!done)
        throw StoreError(tr("The results could not be read: %1").arg(query.lastError().text()));
    return query;
}

bool harderFirst(const WordFigures& a, const WordFigures& b)
{
    if (a.missed() != b.missed())
        return a.missed() > b.missed();
    if (a.wrongTiles != b.wrongTiles)
        return a.wrongTiles > b.wrongTiles;
    const double sa = a.averageSeconds.value_or(0), sb = b.averageSeconds.value_or(0);
    if (sa != sb)
        return sa > sb;
    return a.word < b.word;
}

} // namespace

namespace {

bool onServer(const QSqlDatabase& database)
{
    return database.driverName() != QLatin1String("QSQLITE");
}

// The scope's condition on a table of `school` and `class_name` columns and its values;
// on the server only (this computer's tables hold no place).
std::pair<QString, QVariantList> placeCondition(const QSqlDatabase& database, const ProgressScope& scope,
                                                const QString& table)
{
    if (!onServer(database) || scope.school.isEmpty())
        return {QStringLiteral("true"), {}};
    if (scope.className.isEmpty())
        return {QStringLiteral("%1.school = ?").arg(table), {scope.school}};
    return {QStringLiteral("%1.school = ? AND %1.class_name = ?").arg(table),
            {scope.school, scope.className}};
}

} // namespace

Progress readProgress(const QSqlDatabase& database, const ProgressScope& scope)
{
    const bool server = onServer(database);
    // On the server the figures come from the sums the server keeps, with the changes
    // not folded into them yet (serverschema.h); here from the games themselves.
    const auto [where, place] = placeCondition(database, scope, QStringLiteral("f"));
    const QVariantList bothParts = place + place;
    // The name a child last played under, not the largest of their names.
    const QString lastName =
        QStringLiteral("(SELECT l.child_name FROM tessellino_games l WHERE l.child_id = %1 ORDER BY "
                       "l.started DESC LIMIT 1)");
    QSqlQuery games =
        server
            ? run(database,
                  QStringLiteral("SELECT c.child_id, %1, SUM(c.games), SUM(c.finished), MAX(c.school), "
                                 "MAX(c.class_name) FROM (SELECT f.school, f.class_name, f.child_id, "
                                 "f.games, f.finished FROM tessellino_child_figures f WHERE %2 UNION ALL "
                                 "SELECT f.school, f.class_name, f.child_id, f.games, f.finished FROM "
                                 "tessellino_figure_changes f WHERE %2) c GROUP BY c.child_id "
                                 "HAVING SUM(c.games) > 0")
                      .arg(lastName.arg(QStringLiteral("NULLIF(c.child_id, '')")), where),
                  bothParts)
            : run(database, QStringLiteral("SELECT COALESCE(g.child_id, ''), %1, COUNT(*), SUM(g.finished), "
                                           "'', '' FROM tessellino_games g GROUP BY g.child_id")
                                .arg(lastName.arg(QStringLiteral("g.child_id"))));
    QHash<QString, ChildFigures> byChild;
    while (games.next()) {
        ChildFigures& child = byChild[games.value(0).toString()];
        child.childId = games.value(0).toString();
        child.childName = scope.namesNow.value(child.childId, games.value(1).toString());
        child.games = games.value(2).toInt();
        child.finishedGames = games.value(3).toInt();
        child.school = games.value(4).toString();
        child.className = games.value(5).toString();
    }
    QSqlQuery words =
        server
            ? run(database,
                  QStringLiteral("SELECT w.child_id, w.word, SUM(w.dealt), SUM(w.found), SUM(w.wrong_tiles), "
                                 "SUM(w.seconds_sum) / NULLIF(SUM(w.seconds_count), 0) FROM (SELECT "
                                 "f.child_id, f.word, f.dealt, f.found, f.wrong_tiles, f.seconds_sum, "
                                 "f.seconds_count FROM tessellino_word_figures f WHERE %1 UNION ALL SELECT "
                                 "f.child_id, f.word, f.dealt, f.found, f.wrong_tiles, f.seconds_sum, "
                                 "f.seconds_count FROM tessellino_figure_changes f WHERE f.word IS NOT NULL "
                                 "AND %1) w GROUP BY w.child_id, w.word HAVING SUM(w.dealt) > 0")
                      .arg(where),
                  bothParts)
            : run(database, QStringLiteral("SELECT COALESCE(g.child_id, ''), s.word, COUNT(*), SUM(s.found), "
                                           "SUM(s.wrong_tiles), AVG(s.seconds) FROM tessellino_slots s "
                                           "JOIN tessellino_games g ON g.id = s.game_id WHERE s.word <> '' "
                                           "GROUP BY g.child_id, s.word"));
    while (words.next()) {
        const auto found = byChild.find(words.value(0).toString());
        if (found == byChild.end())
            continue; // a child whose last game went between the two reads
        WordFigures figures;
        figures.word = words.value(1).toString();
        figures.dealt = words.value(2).toInt();
        figures.found = words.value(3).toInt();
        figures.wrongTiles = words.value(4).toInt();
        if (!words.value(5).isNull())
            figures.averageSeconds = words.value(5).toDouble();
        found->wordsFound += figures.found;
        found->words.append(figures);
    }

    Progress progress;
    QHash<QString, WordDifficulty> hard;
    for (ChildFigures& child : byChild) {
        std::sort(child.words.begin(), child.words.end(), harderFirst);
        for (const WordFigures& word : child.words)
            if (word.missed() > 0 || word.wrongTiles > 0) {
                WordDifficulty& difficulty = hard[word.word];
                difficulty.word = word.word;
                difficulty.children.append({child.childName, word.missed(), word.wrongTiles});
            }
        progress.children.append(child);
    }
    std::sort(progress.children.begin(), progress.children.end(),
              [](const ChildFigures& a, const ChildFigures& b) {
                  if (a.childId.isEmpty() != b.childId.isEmpty())
                      return b.childId.isEmpty();
                  if (const int order = a.childName.compare(b.childName, Qt::CaseInsensitive))
                      return order < 0;
                  return a.childId < b.childId;
              });
    const auto weight = [](const HardFor& h) { return h.missed * 1000 + h.wrongTiles; };
    const auto total = [&](const WordDifficulty& d) {
        int sum = 0;
        for (const HardFor& h : d.children)
            sum += weight(h);
        return sum;
    };
    QHash<QString, int> totals;
    for (WordDifficulty& difficulty : hard) {
        totals[difficulty.word] = total(difficulty);
        std::sort(difficulty.children.begin(), difficulty.children.end(),
                  [&](const HardFor& a, const HardFor& b) {
                      return weight(a) != weight(b) ? weight(a) > weight(b) : a.childName < b.childName;
                  });
        if (difficulty.children.size() > kHardListed) {
            difficulty.othersHard = static_cast<int>(difficulty.children.size()) - kHardListed;
            difficulty.children.resize(kHardListed);
        }
        progress.words.append(difficulty);
    }

    std::sort(progress.words.begin(), progress.words.end(),
              [&](const WordDifficulty& a, const WordDifficulty& b) {
                  const int ta = totals.value(a.word), tb = totals.value(b.word);
                  return ta != tb ? ta > tb : a.word < b.word;
              });
    return progress;
}

QList<DayFigures> readDays(const QSqlDatabase& database, const ProgressScope& scope, const QString& childId)
{
    const auto [where, place] = placeCondition(database, scope, QStringLiteral("f"));
    // Bound as text, never as NULL: the games of no child are those of the empty id.
    const QVariant child = childId.isNull() ? QStringLiteral("") : childId;
    QSqlQuery query =
        onServer(database)
            ? run(database,
                  QStringLiteral(
                      "SELECT d.day, SUM(d.games), SUM(d.found) FROM (SELECT f.day, f.games, "
                      "f.words_found AS found FROM tessellino_day_figures f WHERE f.child_id = ? AND "
                      "%1 UNION ALL SELECT f.day, f.games, f.found FROM tessellino_figure_changes f "
                      "WHERE f.child_id = ? AND %1) d GROUP BY d.day HAVING SUM(d.games) > 0 "
                      "ORDER BY d.day")
                      .arg(where),
                  QVariantList{child} + place + QVariantList{child} + place)
            // Each game's words found through the slots' key, not by grouping every slot.
            : run(database,
                  QStringLiteral("SELECT g.day, COUNT(*), SUM((SELECT COALESCE(SUM(s.found), 0) FROM "
                                 "tessellino_slots s WHERE s.game_id = g.id)) FROM tessellino_games g WHERE "
                                 "COALESCE(g.child_id, '') = ? GROUP BY g.day ORDER BY g.day"),
                  {child});
    QList<DayFigures> days;
    while (query.next())
        days.append({query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt()});
    return days;
}

QByteArray csvField(const QString& text)
{
    // A control character (a name from the server can hold any) makes Gnumeric refuse
    // the whole file as no CSV: each is written as the replacement character. Tab, CR
    // and LF are the file's own and kept (quoted below).
    QString shown = text;
    for (QChar& c : shown)
        if ((c.category() == QChar::Other_Control) && c != u'\t' && c != u'\r' && c != u'\n')
            c = QChar::ReplacementCharacter;
    QByteArray bytes = shown.toUtf8();
    // A spreadsheet runs a field beginning with one of these as a formula (a name
    // "=HYPERLINK(...)" from any computer of the school would become a live link):
    // a leading apostrophe makes it text, as OWASP advises for CSV files. Quoted too:
    // a file of many fields starting with an apostrophe makes Gnumeric take the
    // apostrophe for the quote character.
    const bool formula = !bytes.isEmpty() && QByteArray("=+-@\t\r").contains(bytes.front());
    if (formula)
        bytes.prepend('\'');
    if (!formula && !bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\n') &&
        !bytes.contains('\r'))
        return bytes;
    bytes.replace('"', "\"\"");
    return '"' + bytes + '"';
}

QByteArray progressCsv(const Progress& progress, const QString& noChildName)
{
    QByteArray csv = "child,word,dealt,found,missed,wrong tiles,average seconds\r\n";
    for (const ChildFigures& child : progress.children) {
        const QString name = child.childId.isEmpty() ? noChildName : child.childName;
        for (const WordFigures& word : child.words) {
            const QString seconds = word.averageSeconds ? tenths(*word.averageSeconds) : QString();
            csv += csvField(name) + ',' + csvField(word.word) + ',' + QByteArray::number(word.dealt) + ',' +
                   QByteArray::number(word.found) + ',' + QByteArray::number(word.missed()) + ',' +
                   QByteArray::number(word.wrongTiles) + ',' + seconds.toUtf8() + "\r\n";
        }
    }
    return csv;
}

QList<DayFigures> chartPeriods(const QList<DayFigures>& days, Period* period)
{
    // As many labels as a netbook's chart shows whole ("28/9", "Sep").
    constexpr int kMostDays = 14;
    constexpr int kMostWeeks = 12;
    const auto grouped = [&](const std::function<QDate(QDate)>& start) {
        QList<DayFigures> periods;
        for (const DayFigures& day : days) {
            const QString first = start(QDate::fromString(day.day, Qt::ISODate)).toString(Qt::ISODate);
            if (periods.isEmpty() || periods.last().day != first)
                periods.append({first, 0, 0});
            periods.last().games += day.games;
            periods.last().wordsFound += day.wordsFound;
        }
        return periods;
    };
    if (days.size() <= kMostDays) {
        *period = Period::Day;
        return days;
    }
    QList<DayFigures> weeks = grouped([](QDate date) { return date.addDays(1 - date.dayOfWeek()); });
    if (weeks.size() <= kMostWeeks) {
        *period = Period::Week;
        return weeks;
    }
    *period = Period::Month;
    return grouped([](QDate date) { return QDate(date.year(), date.month(), 1); });
}

QString tenths(double seconds)
{
    // The stored average is the nearest binary number to the true one, which may lie
    // just under a half: a nudge far below a tenth's precision puts it back.
    return QString::number(std::floor(seconds * 10.0 + 0.5 + 1e-9) / 10.0, 'f', 1);
}

} // namespace classroom
