// SPDX-License-Identifier: GPL-3.0-or-later
#include "progresspage.h"

#include "screenfit.h"

#include "charts/chartmodule.h"
#include "classroom/classlist.h"
#include "classroom/classroomsettings.h"
#include "classroom/resultstore.h"
#include "game/picturebank.h"
#include "game/picturename.h"
#include "game/practice.h"
#include "settings/folderlayout.h"
#include "settings/keys.h"
#include "toolkit/filepath.h"
#include "toolkit/filewriter.h"
#include "toolkit/settingsfile.h"
#include "toolkit/text.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QLocale>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <cstring>

namespace manager {

namespace {

// A name set into a text of the program's own: isolated, so that a direction mark or
// override in it (from a class list or the server) reaches no further than the name.
QString isolated(const QString& name)
{
    // U+2068 lets the name take its direction from its own first strong character, and U+2069
    // closes that stretch. The two must stay a pair: without the second, the isolation would run
    // on into the text after the name.
    return QChar(0x2068) + name + QChar(0x2069);
}

// The table starts without rows and cannot be edited. Whoever fills it calls setRowCount first and
// then setRow for each row.
QTableWidget* table(const QStringList& headers, QWidget* parent)
{
    auto* made = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    made->setHorizontalHeaderLabels(headers);
    made->setEditTriggers(QAbstractItemView::NoEditTriggers);
    made->setSelectionBehavior(QAbstractItemView::SelectRows);
    made->setSelectionMode(QAbstractItemView::SingleSelection);
    made->verticalHeader()->hide();
    // Every header reads whole, in Italian too ("Tessere sbagliate"); the last column
    // takes the room left.
    made->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    made->horizontalHeader()->setStretchLastSection(true);
    return made;
}

void setRow(QTableWidget* into, int row, const QStringList& cells)
{
    // The row must exist already. The table owns each item it is given and deletes the one it
    // replaces, so a row can be filled again without clearing it.
    for (int column = 0; column < cells.size(); ++column)
        into->setItem(row, column, new QTableWidgetItem(cells[column]));
}

// A word without an average shows a dash, so that it is not mistaken for one found in 0 seconds.
QString seconds(const std::optional<double>& value)
{
    return value ? classroom::tenths(*value) : QStringLiteral("–");
}

} // namespace

// The tables, labels and the box are made in the initialiser list, because the code below already
// sizes, fills and connects them. The recording and export labels start as null and are made
// further down, so nothing before that point may write to them.
ProgressPage::ProgressPage(const QString& programFolder, QWidget* parent, const QString& resultsPath)
    : QDialog(parent), folder_(programFolder),
      resultsPath_(resultsPath.isEmpty() ? classroom::ResultStore::defaultLocalPath() : resultsPath),
      children_(table({tr("Child"), tr("Games"), tr("Finished"), tr("Words found"), tr("Practice")}, this)),
      missed_(table({tr("Word"), tr("Missed"), tr("Wrong tiles"), tr("Seconds to find")}, this)),
      words_(table({tr("Word"), tr("Children who find it hard (missed, wrong tiles)")}, this)),
      source_(new QLabel(this)), scope_(new QComboBox(this)), practiceLine_(new QLabel(this))
{
    // A name or word as long as a line (from a class list or the server) is cut short
    // with "…" rather than pushing every figure out of sight.
    // (A first and a second name fit; the left half of a netbook's page holds the rest.)
    for (QTableWidget* named : {children_, missed_})
        named->horizontalHeader()->setMaximumSectionSize(named->fontMetrics().averageCharWidth() * 18);
    // One class or one school by default: a district's children are not all listed at once.
    const classroom::ClassroomSettings place =
        classroom::classroomSettingsOf(settings::readProgramSettings(folder_));
    // Each entry carries a pair, school and class, which load() turns into the scope; an empty
    // part leaves that level open. The first entry added becomes the current one, so the narrowest
    // comes first. With both a school and a class set there are three entries and the class is
    // shown; with only a school there are two; with neither, or a class alone, just the last.
    if (!place.server.isEmpty()) {
        if (!place.school.isEmpty() && !place.className.isEmpty())
            scope_->addItem(tr("Class %1").arg(place.className), QStringList{place.school, place.className});
        if (!place.school.isEmpty())
            scope_->addItem(tr("School %1").arg(place.school), QStringList{place.school, QString()});
        scope_->addItem(tr("Every school on the server"), QStringList{QString(), QString()});
    } else {
        scope_->addItem(tr("This computer"), QStringList{QString(), QString()});
    }
    // The box is enabled again only in present(). waitUntilLoaded() takes its enabled state as the
    // sign that the results have arrived, so the two must stay in step.
    scope_->setEnabled(false);
    // Connected after the entries are added: the first addItem changes the current index, and
    // would otherwise start a reading while the page is half built.
    connect(scope_, &QComboBox::currentIndexChanged, this, [this] { load(); });
    // The watcher belongs to the window's thread, so present() runs there and may touch the
    // widgets, although the reading itself ran elsewhere.
    connect(&loading_, &QFutureWatcher<Loaded>::finished, this, [this] { present(loading_.result()); });
    // Days are kept only if they belong to the figures shown now. If a new reading came in
    // between, the numbers differ and the days are dropped; showDays() then finds none for the
    // current child and asks for them again. A child whose days could not be read is kept with an
    // empty list, so the reading is not repeated until the next load.
    connect(&daysLoading_, &QFutureWatcher<DaysRead>::finished, this, [this] {
        const DaysRead read = daysLoading_.result();
        if (read.reading == readings_)
            daysOf_.insert(read.childId, read.days);
        // The child shown now, which may be another by the time these arrive.
        const int row = children_->currentRow();
        if (row >= 0 && row < progress_.children.size())
            showDays(progress_.children[row]);
    });
    setWindowTitle(tr("Progress"));
    // Plain text, because the line holds names and words from elsewhere: a label left to guess the
    // format could take a tag in them as markup.
    practiceLine_->setTextFormat(Qt::PlainText);
    practiceLine_->setWordWrap(true);
    practiceLine_->hide();
    source_->setTextFormat(Qt::PlainText);
    source_->setWordWrap(true);
    // The chart module is loaded now, the first time a page shows a chart.
    const charts::LoadedChartModule& loaded = charts::chartModule();
    // chart_ is set in both branches, so the layout and the accessible names below need no case of
    // their own. Whether a chart can be drawn is told by charts_, which stays null without the
    // module; showChild() and showDays() test it before each use.
    if (loaded.module) {
        charts_ = loaded.module;
        chart_ = charts_->makeDayChart(this);
    } else {
        chartError_ = loaded.error;
        auto* line = new QLabel(this);
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignCenter);
        line->setText(tr("The chart cannot be shown: %1").arg(chartError_));
        chart_ = line;
    }
    chart_->setMinimumHeight(220);

    auto* perChild = new QWidget(this);
    auto* childLayout = new QHBoxLayout(perChild);
    auto* right = new QSplitter(Qt::Vertical, perChild);
    right->addWidget(chart_);
    right->addWidget(missed_);
    // The chart gets the larger part: on a netbook's screen its axis needs the height.
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);
    auto* left = new QVBoxLayout;
    left->addWidget(children_, 1);
    left->addWidget(practiceLine_);
    childLayout->addLayout(left, 2);
    childLayout->addWidget(right, 3);
    auto* tabs = new QTabWidget(this);
    tabs->addTab(perChild, tr("&Children"));
    tabs->addTab(words_, tr("&Words"));
    // Named for a screen reader, which reads no table by its place on the page.
    tabs->setAccessibleName(tr("Results"));
    children_->setAccessibleName(tr("Children"));
    missed_->setAccessibleName(tr("The child's words"));
    words_->setAccessibleName(tr("Words children find hard"));
    chart_->setAccessibleName(tr("The child's games day by day"));
    // The search goes through all levels of the chart's inner widgets, and a name that one of them
    // already has is kept.
    for (QWidget* inside : chart_->findChildren<QWidget*>())
        if (inside->accessibleName().isEmpty())
            inside->setAccessibleName(chart_->accessibleName());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* exportButton = buttons->addButton(tr("&Export to CSV…"), QDialogButtonBox::ActionRole);
    // Close has the reject role, so pressing it makes the button box send rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(exportButton, &QPushButton::clicked, this, [this] {
        const QString path =
            QFileDialog::getSaveFileName(this, tr("Export the Results"),
                                         QStringLiteral("tessellino-progress.csv"), tr("CSV files (*.csv)"));
        // The path is empty when the dialog was cancelled; the export line then keeps what it said
        // before.
        if (path.isEmpty())
            return;
        exportCsv(path);
    });
    // The signal also carries the column and the previous cell; only the new row is taken, which
    // is -1 when no cell is current. Moving sideways within a row runs showChild() again, but the
    // days already read are reused.
    connect(children_, &QTableWidget::currentCellChanged, this, [this](int row) { showChild(row); });

    recording_ = new QLabel(this);
    recording_->setTextFormat(Qt::PlainText);
    recording_->setWordWrap(true);
    recording_->setStyleSheet(QStringLiteral("color: #b01c1c;"));
    recording_->hide();
    exported_ = new QLabel(this);
    exported_->setTextFormat(Qt::PlainText);
    exported_->setWordWrap(true);
    exported_->hide();
    auto* shown = new QHBoxLayout;
    auto* shownLabel = new QLabel(tr("&Results of:"), this);
    shownLabel->setBuddy(scope_);
    shown->addWidget(shownLabel);
    shown->addWidget(scope_);
    shown->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(shown);
    layout->addWidget(source_);
    layout->addWidget(recording_);
    layout->addWidget(tabs, 1);
    layout->addWidget(exported_);
    layout->addWidget(buttons);
    fitToScreen(*this, parent, QSize(980, 640));
    // The reading ends by an event, so present() cannot run before the constructor has returned
    // and every widget is there.
    load();
    showRecordingProblem();
}

// Gathers the reasons from two places: the results database and the class list. It is asked once,
// as the page opens, and concerns this computer even when the figures shown come from a server.
void ProgressPage::showRecordingProblem()
{
    QStringList problems;
    const QString problem = classroom::ResultStore::recordingProblem(resultsPath_);
    if (!problem.isEmpty())
        problems.append(problem);
    for (const classroom::ListProblem& listProblem : classroom::loadClassList(folder_).problems)
        if (listProblem.line == 0)
            problems.append(tr("The game shows no children's signs and records no results of them: %1")
                                .arg(listProblem.reason));
    recording_->setText(wrappable(problems.join(QLatin1Char('\n'))));
    recording_->setVisible(!problems.isEmpty());
}

// Runs on the loading thread by way of readResults(), so it takes everything as arguments and
// touches no widget. Being static, it has no page: folder_ here is the parameter, not the member
// of that name. A child left out of the result shows as "Off" in the table and has no practice
// line.
QHash<QString, ProgressPage::PracticeShown> ProgressPage::practiceOfChildren(const QString& folder_,
                                                                             classroom::ResultStore& store)
{
    // What the game's rule makes of each child's latest games now: the words it rests,
    // the words it brings back; for the children whose missed words come back.
    const tk::SettingsFile values = settings::readProgramSettings(folder_);
    const game::PracticeSettings settings = game::practiceSettingsOf(values);
    const std::vector<std::string> names = game::ScanPictureFolder(folder_);
    QHash<QString, PracticeShown> shown;
    for (const classroom::Child& child : classroom::loadClassList(folder_).children) {
        // The child's own setting wins, on or off; the program's applies only where the child has
        // none. The syllable limit below follows the same rule.
        if (!child.practice.hardWords.value_or(settings.hardWords))
            continue;
        const int most = child.practice.mostSyllables.value_or(settings.mostSyllables);
        std::vector<std::string> dealtFrom;
        for (const std::string& name : names)
            if (game::withinSyllables(name, most))
                dealtFrom.push_back(name);
        // When no picture passes the child's limit, the words are taken from the whole folder, so
        // that practiceOf() is not left with an empty list while the folder has pictures.
        if (dealtFrom.empty())
            dealtFrom = names;
        // The stored games are turned into the form that the game's rule takes. Words go back to
        // Windows-1252, the encoding of the picture names they are matched with.
        game::PlayedGames played;
        for (const classroom::GameRecord& record : store.recentGamesOf(child.id, game::kPracticeGames)) {
            game::PlayedGame& one = played.emplace_back();
            one.finished = record.finished;
            for (const classroom::SlotRecord& slot : record.wordSlots)
                one.wordSlots.push_back(
                    {tk::toWindows1252(slot.word), slot.found, slot.wrongTiles, slot.secondsUntilFound});
        }
        // The result is read side by side with dealtFrom: boxes[i] tells of the name at i, so
        // dealtFrom must not change between here and the loop.
        const std::vector<game::WordPractice> boxes = game::practiceOf(dealtFrom, played);
        QStringList resting;
        QStringList back;
        // Words in neither of the two boxes are passed over through the null pointer. Several
        // pictures may give the same word, which is listed once, so the counts below are of
        // different words and not of files.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const QString word = tk::fromWindows1252(game::DisplayWord(dealtFrom[i], true));
            QStringList* into = boxes[i].box == game::PracticeBox::Resting ? &resting
                                : boxes[i].box == game::PracticeBox::Hard  ? &back
                                                                           : nullptr;
            if (into && !into->contains(word))
                into->append(word);
        }
        QStringList parts;
        if (!back.isEmpty())
            parts.append(tr("coming back: %1").arg(back.join(QStringLiteral(", "))));
        if (!resting.isEmpty())
            parts.append(tr("resting: %1").arg(resting.join(QStringLiteral(", "))));
        // With two words in back and one in resting, the table says "On: 2 coming back, 1
        // resting", and the line names them as "coming back: …; resting: …". With both lists empty
        // the counts are 0 and the line says that every word is alike.
        shown.insert(child.id,
                     {tr("On: %1 coming back, %2 resting").arg(back.size()).arg(resting.size()),
                      parts.isEmpty() ? tr("every word alike so far") : parts.join(QStringLiteral("; "))});
    }
    return shown;
}

QString ProgressPage::nameOf(const classroom::ChildFigures& child) const
{
    // An empty id stands for the games played with no child chosen.
    return child.childId.isEmpty() ? tr("(no child chosen)") : child.childName;
}

namespace {

// Where the page reads from and what it says of it; on the loading thread.
ProgressPage::Loaded readResults(const QString& folder, const classroom::ClassroomSettings& settings,
                                 const QString& resultsPath, const classroom::ProgressScope& scope)
{
    // Works on copies and returns everything in one value, for the loading thread. Expected
    // failures become notes: store stays empty unless the server was opened, and an empty store
    // means that this computer's database is read instead.
    ProgressPage::Loaded loaded;
    QStringList& notes = loaded.notes;
    try {
        std::optional<classroom::ResultStore> store;
        if (!settings.server.isEmpty()) {
            auto parsed = classroom::serverAddressOf(settings);
            // The parsed settings hold either an address or a text saying why there is none; the
            // text goes straight into the notes.
            if (auto* address = std::get_if<classroom::ServerAddress>(&parsed)) {
                // Caught here and not by the outer handler, which would end the reading without
                // any figures. The exception leaves store empty, and the work goes on with the
                // local results.
                try {
                    store.emplace(classroom::ResultStore::openServer(*address));
                    notes.append(scope.school.isEmpty()
                                     ? ProgressPage::tr("The results of every school this login may read, on "
                                                        "the server %1.")
                                           .arg(address->shown)
                                     : ProgressPage::tr("The school's results, on the server %1.")
                                           .arg(address->shown));
                } catch (const classroom::StoreError& error) {
                    notes.append(
                        ProgressPage::tr("The server could not be used, so these are this computer's "
                                         "results only: %1")
                            .arg(error.message()));
                }
            } else {
                notes.append(std::get<QString>(parsed));
            }
        }
        QString notice;
        // Opened even when the server answers, because the notice and the number of games still to
        // be sent come from the local database.
        classroom::ResultStore local = classroom::ResultStore::openLocal(resultsPath, &notice);
        if (!notice.isEmpty())
            notes.append(notice);
        // Set aside before, by the game too, which can only tell a terminal: said here.
        for (const QString& aside : classroom::ResultStore::setAside(resultsPath))
            if (!notice.contains(tk::displayFilePath(aside)))
                notes.append(
                    ProgressPage::tr("A damaged results database was set aside as %1: the results in "
                                     "it are not shown here.")
                        .arg(tk::displayFilePath(aside)));
        // Put first, so that it stands above the notes already gathered, such as why the server
        // could not be used.
        if (!store)
            notes.prepend(ProgressPage::tr("This computer's results."));
        if (!settings.server.isEmpty())
            notes.append(
                ProgressPage::tr("Games waiting to be sent to the server: %1.").arg(local.unsentCount()));
        // The figures and the practice come from the same store. Where they were read and for
        // which scope is handed back too, so that a child's days are later read from the same
        // place.
        loaded.progress = classroom::readProgress(store ? store->database() : local.database(), scope);
        loaded.fromServer = store.has_value();
        loaded.scope = scope;
        loaded.practice = ProgressPage::practiceOfChildren(folder, store ? *store : local);
    } catch (const classroom::StoreError& error) {
        // Whatever was read before the error is kept; the rest stays at its defaults, so the
        // tables may be empty while the note says why.
        notes.append(error.message());
    }
    return loaded;
}

// The days of one child, from where the page's figures were read; none when that
// cannot be read now (the page's line already says why the server could not be used).
ProgressPage::DaysRead readDaysOfChild(const classroom::ClassroomSettings& settings,
                                       const QString& resultsPath, bool fromServer,
                                       const classroom::ProgressScope& scope, const QString& childId)
{
    // The reading number is left at 0 here and set by readDaysOf(). Each call opens a store of its
    // own on its own thread, and shares none with the page or with readResults().
    ProgressPage::DaysRead read{childId, {}, 0};
    try {
        if (fromServer) {
            auto parsed = classroom::serverAddressOf(settings);
            if (auto* address = std::get_if<classroom::ServerAddress>(&parsed)) {
                classroom::ResultStore store = classroom::ResultStore::openServer(*address);
                read.days = classroom::readDays(store.database(), scope, childId);
            }
        } else {
            classroom::ResultStore local = classroom::ResultStore::openLocal(resultsPath);
            read.days = classroom::readDays(local.database(), scope, childId);
        }
    } catch (const classroom::StoreError&) {
    }
    return read;
}

} // namespace

void ProgressPage::load()
{
    // One reading at a time. A call during a reading only leaves a mark: present() then drops the
    // result and loads again with the choice of that moment, so several changes in a row cost a
    // single further reading.
    if (loading_.isRunning()) {
        reloadWanted_ = true;
        return;
    }
    const classroom::ClassroomSettings settings =
        classroom::classroomSettingsOf(settings::readProgramSettings(folder_));
    classroom::ProgressScope scope;
    const QStringList place = scope_->currentData().toStringList();
    if (place.size() == 2) {
        scope.school = place[0];
        scope.className = place[1];
    }
    // The names of the class list as it is now: a renamed child shows by the new name.
    for (const classroom::Child& child : classroom::loadClassList(folder_).children)
        scope.namesNow.insert(child.id, child.name);
    source_->setText(tr("Reading the results…"));
    scope_->setEnabled(false);
    // The lambda holds copies and does not capture the page, so the thread reads no member that
    // the window may change meanwhile.
    loading_.setFuture(QtConcurrent::run([folder = folder_, settings, path = resultsPath_, scope] {
        return readResults(folder, settings, path, scope);
    }));
}

bool ProgressPage::waitUntilLoaded(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    // The box is disabled from load() until present(), which also covers the moment when the
    // thread has finished but its result is not yet shown. Showing a child may then start a
    // reading of days, hence the second condition.
    const auto busy = [&] { return !scope_->isEnabled() || daysLoading_.isRunning(); };
    while (busy() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The days' watcher tells its end by a queued event.
    QCoreApplication::processEvents();
    // Asked afresh, since the events just handled may have started another reading. False means
    // that the time ran out or that work is still going on.
    return !busy();
}

void ProgressPage::present(const Loaded& loaded)
{
    scope_->setEnabled(true);
    // The result belongs to an older choice and is not shown. load() disables the box again at
    // once.
    if (reloadWanted_) {
        reloadWanted_ = false;
        load();
        return;
    }
    progress_ = loaded.progress;
    practice_ = loaded.practice;
    fromServer_ = loaded.fromServer;
    scopeRead_ = loaded.scope;
    // Days read for the earlier figures no longer hold. The new number also shuts out a reading
    // still under way: one started under 1 and arriving when readings_ is 2 is not stored. This
    // comes before the tables are filled, because a change of the current cell runs showChild(),
    // which looks into progress_ and daysOf_.
    daysOf_.clear();
    ++readings_;
    // A long server address wraps within the window.
    source_->setText(wrappable(loaded.notes.join(QLatin1Char('\n'))));
    // A school's or every school's children: told apart by their class and school.
    const QStringList place = scope_->currentData().toStringList();
    // What the scope already fixes is not repeated after the name. For one class both are false
    // and the bare name is shown; for a school the class follows in brackets; with both parts open
    // it is class and school, as in "name (2B, North)".
    const bool wholeSchool = place.size() != 2 || place[1].isEmpty();
    const bool everySchool = place.size() != 2 || place[0].isEmpty();
    const auto shownName = [&](const classroom::ChildFigures& child) {
        QStringList where;
        if (wholeSchool && !child.className.isEmpty())
            where.append(child.className);
        if (everySchool && !child.school.isEmpty())
            where.append(child.school);
        return where.isEmpty()
                   ? nameOf(child)
                   : QStringLiteral("%1 (%2)").arg(isolated(nameOf(child)), where.join(QStringLiteral(", ")));
    };

    children_->setRowCount(static_cast<int>(progress_.children.size()));
    for (int row = 0; row < progress_.children.size(); ++row) {
        const classroom::ChildFigures& child = progress_.children[row];
        // The cells follow the order of the headers given in the constructor; column 4, used for
        // the tooltip below, is Practice.
        setRow(children_, row,
               {shownName(child), QString::number(child.games), QString::number(child.finishedGames),
                QString::number(child.wordsFound),
                practice_.contains(child.childId) ? practice_[child.childId].brief : tr("Off")});
        children_->item(row, 4)->setToolTip(children_->item(row, 4)->text());
    }
    children_->resizeColumnsToContents();
    words_->setRowCount(static_cast<int>(progress_.words.size()));
    for (int row = 0; row < progress_.words.size(); ++row) {
        const classroom::WordDifficulty& word = progress_.words[row];
        QStringList who;
        for (const classroom::HardFor& child : word.children)
            who.append(
                QStringLiteral("%1 (%2, %3)")
                    .arg(isolated(child.childName.isEmpty() ? tr("(no child chosen)") : child.childName))
                    .arg(child.missed)
                    .arg(child.wrongTiles));
        QString text = who.join(QStringLiteral("; "));
        // othersHard counts the children beyond those listed: with 3, the cell ends in "; and 3
        // more".
        if (word.othersHard > 0)
            text += tr("; and %1 more").arg(word.othersHard);
        setRow(words_, row, {word.word, text});
    }
    words_->resizeColumnToContents(0);
    if (!progress_.children.isEmpty())
        children_->setCurrentCell(0, 0);
    else
        showChild(-1);
}

// Takes any row. With -1 or a row past the end it empties the child's words, hides the practice
// line and clears the chart. The old rows go first, so that this early return leaves none of the
// previous child's words.
void ProgressPage::showChild(int row)
{
    missed_->setRowCount(0);
    const bool practised =
        row >= 0 && row < progress_.children.size() && practice_.contains(progress_.children[row].childId);
    if (practised)
        practiceLine_->setText(
            tr("Practice of %1: %2")
                .arg(nameOf(progress_.children[row]), practice_[progress_.children[row].childId].words));
    practiceLine_->setVisible(practised);
    if (row < 0 || row >= progress_.children.size()) {
        if (charts_)
            charts_->clearDays(chart_);
        return;
    }
    const classroom::ChildFigures& child = progress_.children[row];
    // At most the first ten words, in the order progress_ has them: 14 words give 10 rows, 3 give
    // 3. Nothing is sorted here.
    const int shown = std::min(10, static_cast<int>(child.words.size()));
    missed_->setRowCount(shown);
    for (int i = 0; i < shown; ++i) {
        const classroom::WordFigures& word = child.words[i];
        setRow(missed_, i,
               {word.word, QString::number(word.missed()), QString::number(word.wrongTiles),
                seconds(word.averageSeconds)});
    }
    missed_->resizeColumnsToContents();
    showDays(child);
}

// Works in a loop with showDays() and the watcher's handler. If a second child is chosen while the
// first one's days are being read, this returns at once; when the first reading ends, the handler
// calls showDays() for the second child, finds no days and comes back here.
void ProgressPage::readDaysOf(const QString& childId)
{
    if (daysLoading_.isRunning())
        return; // its end shows the child shown then, and reads their days if need be
    // The server flag and the scope are those of the figures shown, not the box's present choice,
    // which may already be ahead of them. The reading number is taken now, so that the handler can
    // tell whether the figures have changed since.
    daysLoading_.setFuture(QtConcurrent::run(
        [settings = classroom::classroomSettingsOf(settings::readProgramSettings(folder_)),
         path = resultsPath_, server = fromServer_, scope = scopeRead_, childId, reading = readings_] {
            ProgressPage::DaysRead read = readDaysOfChild(settings, path, server, scope, childId);
            read.reading = reading;
            return read;
        }));
}

void ProgressPage::showDays(const classroom::ChildFigures& child)
{
    if (!charts_)
        return;
    const auto days = daysOf_.constFind(child.childId);
    // The chart is cleared first, so that the previous child's days do not stand under the new
    // name while these are read. An empty list counts as read and goes on to the drawing.
    if (days == daysOf_.constEnd()) {
        charts_->clearDays(chart_);
        readDaysOf(child.childId);
        return;
    }
    // The days played, by their dates (day/month); the legends tell the lines by their
    // style and marks, not by colour alone. The title is plain text.
    charts::DayFigures figures;
    figures.title = tr("%1, day by day").arg(isolated(nameOf(child)));
    classroom::Period period = classroom::Period::Day;
    // Must come before the axis title: chartPeriods() writes into period whether its entries are
    // days, weeks or months.
    const QList<classroom::DayFigures> periods = classroom::chartPeriods(*days, &period);
    figures.daysTitle = period == classroom::Period::Day    ? tr("Days played")
                        : period == classroom::Period::Week ? tr("Weeks played (from Monday)")
                                                            : tr("Months played");
    figures.wordsFoundName = tr("Words found (solid, ●)");
    figures.gamesName = tr("Games (dashed, ■)");
    for (const classroom::DayFigures& day : periods) {
        // The first day of the period gives its label: 5 March reads "5/3" for a day or a week,
        // and the month's short name in the program's language for a month. The labels and both
        // series grow together, so the same index means the same period in all three.
        const QDate first = QDate::fromString(day.day, Qt::ISODate);
        figures.days.append(period == classroom::Period::Month
                                ? QLocale().toString(first, QStringLiteral("MMM"))
                                : first.toString(QStringLiteral("d/M")));
        figures.wordsFound.append(day.wordsFound);
        figures.games.append(day.games);
    }
    charts_->showDays(chart_, figures);
}

QString ProgressPage::exportCsv(const QString& path)
{
    // Exports the figures last shown, for the scope they were read with, without reading anything
    // again. The result is 0 or a system error number, which strerror() puts into words.
    const int error = tk::writeFileAtomically(
        path, classroom::progressCsv(progress_, tr("(no child chosen)")), tk::PendingFile::Place::Over);
    QString problem;
    if (error == 0)
        exported_->setText(wrappable(tr("The results were exported to %1.").arg(tk::displayFilePath(path))));
    else
        exported_->setText(wrappable(
            problem = tr("The results could not be written to %1: %2")
                          .arg(tk::displayFilePath(path), QString::fromLocal8Bit(std::strerror(error)))));
    exported_->show();
    return problem;
}

} // namespace manager
