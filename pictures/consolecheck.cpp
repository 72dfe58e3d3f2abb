// SPDX-License-Identifier: GPL-3.0-or-later
#include "consolecheck.h"

#include "folderexamination.h"
#include "pictureproblems.h"
#include "picturefiles.h"

#include "game/picturebank.h"
#include "game/practice.h"
#include "settings/folderlayout.h"
#include "settings/keys.h"
#include "toolkit/collation.h"
#include "toolkit/filepath.h"
#include "toolkit/filesystem.h"
#include "toolkit/text.h"

#include <QCoreApplication>
#include <QHash>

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
    FolderExamination examination(0);
    const std::vector<game::PictureFile> files = examination.list(programFolder);
    if (files.empty()) {
        out << terminalText(QCoreApplication::translate(
                                "ConsoleCheck", "No pictures: the game cannot deal. Add pictures to %1.")
                                .arg(shownPath(pictureFolder)))
            << Qt::endl;
        return SomeWithProblems;
    }

    // One pass: each picture examined on the examination's threads as the table
    // examines it, without a thumbnail, and only its words kept.
    // Each in the place of its file in the listing, whatever the order they arrive in.
    std::vector<CheckedPicture> checked(files.size());
    QHash<QString, std::size_t> placeOf;
    placeOf.reserve(static_cast<qsizetype>(files.size()));
    for (std::size_t i = 0; i < files.size(); ++i)
        placeOf.insert(files[i].fileName, i);
    const QString language = QStringLiteral("it");
    QObject::connect(&examination, &FolderExamination::examined,
                     [&](const std::vector<ExaminedPicture>& pictures) {
                         for (const ExaminedPicture& picture : pictures) {
                             const QString shownName = shownPath(picture.fileName);
                             checked[placeOf.value(picture.fileName)] = {
                                 shownName, picture.examination.texts.word,
                                 pictureProblems(shownName, picture.examination, language)};
                         }
                     });
    examination.examine(files);
    examination.waitUntilExamined();

    // In the table's order, by name as the language sorts; then the pictures of one
    // word told of each other.
    std::vector<std::size_t> order(checked.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    {
        const tk::Collation collation;
        std::vector<QCollatorSortKey> keys;
        keys.reserve(checked.size());
        for (const CheckedPicture& picture : checked)
            keys.push_back(collation.sortKey(picture.shownName));
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
    }
    placeOf.clear();
    std::vector<std::optional<QString>> words;
    std::vector<QString> shownNames;
    words.reserve(order.size());
    shownNames.reserve(order.size());
    for (const std::size_t i : order) {
        words.emplace_back(checked[i].word);
        shownNames.push_back(checked[i].shownName);
    }
    const std::vector<SameWord> company = sameWordCompany(words, shownNames);
    words.clear();
    shownNames.clear();
    int ready = 0;
    int withProblems = 0;
    for (std::size_t at = 0; at < order.size(); ++at) {
        CheckedPicture& picture = checked[order[at]];
        if (!company[at].others.isEmpty())
            picture.problems.append(sameWordProblem(company[at].others, company[at].more));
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
    out << countsText(ready, withProblems) << Qt::endl;
    // The teacher's syllable limit leaving fewer than ten words to deal: said, though no
    // picture is at fault.
    const int most =
        settings::valueOf(settings::readProgramSettings(programFolder), settings::kPracticeMostSyllables);
    if (most > 0) {
        std::vector<std::string> names;
        for (const game::PictureFile& file : files)
            names.push_back(file.pictureName);
        if (const int within = game::countWithinSyllables(names, most); within < game::kWords)
            out << terminalText(
                       within == 0
                           ? QCoreApplication::translate(
                                 "ConsoleCheck", "[practice] most_syllables=%1: no picture has so few "
                                                 "syllables, so the game deals from every picture.")
                                 .arg(most)
                           : QCoreApplication::translate(
                                 "ConsoleCheck", "[practice] most_syllables=%1: only %2 pictures have at "
                                                 "most %1 syllables, so the game deals them with repeats.")
                                 .arg(most)
                                 .arg(within))
                << Qt::endl;
    }
    return withProblems > 0 ? SomeWithProblems : AllReady;
}

} // namespace manager
