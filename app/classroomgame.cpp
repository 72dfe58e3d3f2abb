// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroomgame.h"

#include "game/picturename.h"
#include "toolkit/text.h"

#include <QDebug>
#include <QEvent>

namespace app {

namespace {

constexpr int kHouseSide = 56;
const QString kHouseSign = QStringLiteral("🏠");

} // namespace

game::PlayedGames playedGames(const QList<classroom::GameRecord>& games)
{
    game::PlayedGames played;
    for (const classroom::GameRecord& record : games) {
        game::PlayedGame& game = played.emplace_back();
        game.finished = record.finished;
        for (const classroom::SlotRecord& slot : record.wordSlots)
            game.wordSlots.push_back(
                {tk::toWindows1252(slot.word), slot.found, slot.wrongTiles, slot.secondsUntilFound});
    }
    return played;
}

Classroom::Classroom(TPrincipale& window, const QString& programFolder, const ClassroomSettings& settings,
                     const QString& resultsPath)
    : QObject(&window), window_(window), settings_(settings), computer_(classroom::computerName())
{
    const classroom::ClassList list = classroom::loadClassList(programFolder);
    for (const classroom::ListProblem& problem : list.problems)
        qWarning().noquote() << tk::terminalText(classroom::problemText(problem));
    const bool hasClass = !list.children.isEmpty();

    if (hasClass || settings.record || !settings.server.isEmpty()) {
        classroom::ResultsSettings results;
        results.localPath = resultsPath.isEmpty() ? classroom::ResultStore::defaultLocalPath() : resultsPath;
        results.keepDays = settings.keepDays;
        if (!settings.server.isEmpty()) {
            auto parsed = classroom::serverAddressOf(settings);
            if (auto* address = std::get_if<classroom::ServerAddress>(&parsed))
                results.server = *address;
            else
                qWarning().noquote() << tk::terminalText(std::get<QString>(parsed));
        }
        results_ = std::make_unique<classroom::ResultsService>(results);
        window_.onDeal = [this] { dealt(); };
        window_.onDrop = [this](int row, bool right) { dropped(row, right); };
        connect(results_.get(), &classroom::ResultsService::recentGamesRead, this,
                [this](const QString& childId, const QList<classroom::GameRecord>& games) {
                    if (child_ && child_->id == childId)
                        rememberGames(games);
                });
    }
    if (hasClass) {
        picker_ = new ChildPicker(&window_);
        picker_->setChildren(list.children);
        // The signs cover the board, its exit button too: the page has its own.
        auto& boardExit = window_.control<tk::Panel>("Esci");
        const auto followCaption = [this, &boardExit] {
            picker_->exitButton()->setText(boardExit.captionText());
            picker_->exitButton()->setAccessibleName(boardExit.captionText());
        };
        followCaption();
        connect(&boardExit, &tk::Panel::captionChanged, picker_, followCaption);
        if (!settings.kiosk)
            connect(picker_->exitButton(), &QToolButton::clicked, &window_, &QWidget::close);
        picker_->show();
        connect(picker_, &ChildPicker::picked, this, &Classroom::pick);
        house_ = new QToolButton(&window_);
        house_->setIcon(QIcon(ChildPicker::signPicture(kHouseSign, kHouseSide)));
        house_->setIconSize(QSize(kHouseSide, kHouseSide));
        house_->setAccessibleName(QStringLiteral("⌂"));
        house_->setFocusPolicy(Qt::TabFocus);
        house_->hide();
        connect(house_, &QToolButton::clicked, this, &Classroom::goHome);
    }
    if (settings.kiosk) {
        auto& exit = window_.control<tk::Panel>("Esci");
        // The click of the exit button does nothing: the lock's hold closes the window.
        exit.onClick = [] {};
        lock_ = new QuitHold(window_, exit);
        keyboard_ = new KeyboardHold(window_);
        if (picker_)
            lock_->addButton(*picker_->exitButton());
    }
    window_.installEventFilter(this);
    placeOverlays();
}

Classroom::~Classroom()
{
    // The window may be going first (this is its child): its game is not touched now.
    ending_ = true;
    leaveGame();
}

void Classroom::show()
{
    if (settings_.kiosk) {
        window_.setWindowFlag(Qt::FramelessWindowHint);
        window_.showFullScreen();
    } else {
        window_.showMaximized();
    }
    if (picker_)
        picker_->setFocus();
}

void Classroom::placeOverlays()
{
    if (picker_) {
        picker_->setGeometry(window_.rect());
        picker_->raise();
    }
    if (house_) {
        // In the free space under the hint, left of the letter-case box, above the play
        // button: it covers nothing of the board.
        const QWidget& hint = window_.panel(31);
        const QWidget& play = window_.panel(35);
        const QRect hintRect(hint.mapTo(&window_, QPoint(0, 0)), hint.size());
        const QRect playRect(play.mapTo(&window_, QPoint(0, 0)), play.size());
        const int side = std::max(24, playRect.top() - hintRect.bottom() - 8);
        house_->setGeometry(hintRect.left(), hintRect.bottom() + 4, side, side);
        // Drawn again at the button's size: an icon is never drawn larger than its picture.
        const int pictureSide = side - 6;
        if (house_->iconSize() != QSize(pictureSide, pictureSide)) {
            house_->setIcon(QIcon(ChildPicker::signPicture(kHouseSign, pictureSide)));
            house_->setIconSize(QSize(pictureSide, pictureSide));
        }
        if (!picker_ || !picker_->isVisible())
            house_->raise();
    }
}

bool Classroom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        // After the board has followed the window's new size.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            QMetaObject::invokeMethod(this, &Classroom::placeOverlays, Qt::QueuedConnection);
        // The program closing: the game in progress is recorded as left.
        if (event->type() == QEvent::Close && event->isAccepted())
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!window_.isVisible())
                        leaveGame();
                },
                Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void Classroom::dealt()
{
    leaveGame();
    std::array<QString, classroom::kSlots> words;
    const auto& dealtSlots = window_.game().wordSlots();
    for (std::size_t k = 0; k < words.size(); ++k)
        words[k] = tk::fromWindows1252(game::DisplayWord(dealtSlots[k], true));
    recorder_.start(words, child_ ? child_->id : QString(), child_ ? child_->name : QString(), computer_,
                    QDateTime::currentDateTimeUtc());
    results_->record(recorder_.record(), true);
}

void Classroom::dropped(int row, bool right)
{
    if (!recorder_.playing())
        return;
    recorder_.drop(row, right, QDateTime::currentDateTimeUtc());
    // A copy of the record goes to the writing thread; nothing waits for the disk here.
    results_->record(recorder_.record(), recorder_.playing());
    if (!recorder_.playing() && child_)
        rememberGames({recorder_.record()});
}

void Classroom::leaveGame()
{
    if (!results_ || !recorder_.playing())
        return;
    recorder_.leave(QDateTime::currentDateTimeUtc());
    results_->record(recorder_.record(), false);
    if (child_)
        rememberGames({recorder_.record()});
}

void Classroom::pick(const classroom::Child& child)
{
    child_ = child;
    childGames_.clear();
    updatePractice();
    // Read now, on the results' threads: the play button never waits for a database.
    if (results_ && practice().hardWords)
        results_->readRecentGames(child.id, game::kPracticeGames);
    // Every child starts on the board as the program opens on it and deals with the
    // play button, whether the child before finished the game, left it half played or
    // none was played: nothing of another child's game is handed on. Cleared before
    // the signs go, so that their focus goes straight to the play button.
    window_.clearBoard();
    picker_->hide();
    house_->show();
    house_->raise();
}

void Classroom::goHome()
{
    leaveGame();
    child_.reset();
    childGames_.clear();
    updatePractice();
    house_->hide();
    picker_->show();
    picker_->raise();
    picker_->setFocus();
}

void Classroom::rememberGames(const QList<classroom::GameRecord>& games)
{
    // The same game may come from this computer, the server and the game just played:
    // the newest copy of each (it holds the most moves) is kept.
    for (const classroom::GameRecord& game : games) {
        const auto same =
            std::find_if(childGames_.begin(), childGames_.end(),
                         [&](const classroom::GameRecord& known) { return known.id == game.id; });
        if (same == childGames_.end())
            childGames_.append(game);
        else if (same->ended <= game.ended)
            *same = game;
    }
    std::stable_sort(
        childGames_.begin(), childGames_.end(),
        [](const classroom::GameRecord& a, const classroom::GameRecord& b) { return a.started > b.started; });
    if (childGames_.size() > game::kPracticeGames)
        childGames_.resize(game::kPracticeGames);
    updatePractice();
}

void Classroom::updatePractice()
{
    if (ending_)
        return;
    // Without a child, or when no setting asks for it, the deal is drawn as ever.
    game::PracticeSettings practice;
    if (child_) {
        practice = practiceSettings_;
        practice.hardWords = child_->practice.hardWords.value_or(practice.hardWords);
        practice.mostSyllables = child_->practice.mostSyllables.value_or(practice.mostSyllables);
    }
    window_.setPractice(practice, practice.hardWords ? playedGames(childGames_) : game::PlayedGames{});
}

} // namespace app
