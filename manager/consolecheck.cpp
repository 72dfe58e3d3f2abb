// SPDX-License-Identifier: GPL-3.0-or-later
#include "consolecheck.h"

#include "picturefiles.h"
#include "picturetablemodel.h"

#include "game/picturebank.h"
#include "toolkit/filepath.h"
#include "toolkit/filesystem.h"
#include "toolkit/text.h"

#include <QCoreApplication>
#include <QHash>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <numeric>
#include <vector>

namespace manager {

namespace {

// What the check keeps of one picture once it is examined: a few words, so that a
// folder of a hundred thousand pictures takes a few tens of megabytes.
struct CheckedPicture {
    QString shownName;
    QString word;
    QStringList problems;
};

} // namespace

QString terminalText(const QString& text)
{
    return tk::terminalText(text);
}

CheckStatus checkFolder(const QString& programFolder, QTextStream& out, QTextStream& errors)
{
    const QString pictureFolder = game::pictureFolderOf(programFolder);
    // Listed as the scan lists it: a folder that is missing or may not be read.
    if (const int code = tk::forEachEntry(pictureFolder, [](std::string_view) {}); code != 0) {
        errors << terminalText(
                      QCoreApplication::translate("ConsoleCheck", "Cannot read the picture folder %1: %2")
                          .arg(shownPath(pictureFolder), reasonOf(code)))
               << Qt::endl;
        return FolderUnreadable;
    }
    const std::vector<game::PictureFile> files = game::ScanPictureFiles(programFolder);
    if (files.empty()) {
        out << terminalText(QCoreApplication::translate(
                                "ConsoleCheck", "No pictures: the game cannot deal. Add pictures to %1.")
                                .arg(shownPath(pictureFolder)))
            << Qt::endl;
        return SomeWithProblems;
    }

    // One pass: each picture examined on the pool's threads as the table examines it,
    // without a thumbnail, and only its words kept.
    std::vector<CheckedPicture> checked(files.size());
    std::vector<std::size_t> order(files.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const QString language = QStringLiteral("it");
    QtConcurrent::blockingMap(order, [&](std::size_t i) {
        PictureTableModel::Entry entry;
        entry.file = files[i];
        entry.shownName = shownPath(entry.file.fileName);
        entry.examination = examinePicture(pictureFolder, entry.file, 0);
        checked[i] = {entry.shownName, entry.examination->texts.word,
                      PictureTableModel::problemsOf(entry, language)};
    });

    // In the table's order, by name; then the pictures of one word told of each other.
    std::vector<QString> keys(files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        keys[i] = checked[i].shownName.toCaseFolded();
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    keys.clear();
    keys.shrink_to_fit();
    QHash<QString, std::vector<std::size_t>> byWord;
    for (const std::size_t i : order)
        byWord[checked[i].word].push_back(i);
    int ready = 0;
    int withProblems = 0;
    for (const std::size_t i : order) {
        CheckedPicture& picture = checked[i];
        const std::vector<std::size_t>& same = byWord[picture.word];
        if (same.size() > 1) {
            QStringList others;
            for (const std::size_t other : same)
                if (other != i && others.size() < PictureTableModel::kSameWordNamesShown)
                    others.append(checked[other].shownName);
            picture.problems.append(PictureTableModel::sameWordProblem(
                others, static_cast<int>(same.size()) - 1 - static_cast<int>(others.size())));
        }
        if (picture.problems.isEmpty()) {
            ++ready;
            continue;
        }
        ++withProblems;
        // One line a picture, whatever its name holds.
        out << terminalText(picture.shownName + QStringLiteral(": ") +
                            picture.problems.join(QLatin1Char(' ')))
            << '\n';
    }
    out << PictureTableModel::countsText(ready, withProblems) << Qt::endl;
    return withProblems > 0 ? SomeWithProblems : AllReady;
}

} // namespace manager
