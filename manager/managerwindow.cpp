// SPDX-License-Identifier: GPL-3.0-or-later
#include "managerwindow.h"

#include "picturetablemodel.h"
#include "worddialog.h"

#include "game/picturebank.h"
#include "speech/spokenwords.h"
#include "toolkit/filepath.h"
#include "toolkit/filewriter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace manager {

namespace {

QStringList localFiles(const QMimeData& data)
{
    QStringList paths;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    return paths;
}

} // namespace

ManagerWindow::ManagerWindow(Folders folders, QWidget* parent)
    : QMainWindow(parent), folders_(std::move(folders)), model_(new PictureTableModel(this)),
      view_(new QTableView(this)), banner_(new QLabel(this)),
      copyButton_(new QPushButton(tr("Make My Own Copy"), this)), summary_(new QLabel(this)),
      progress_(new QProgressBar(this))
{
    reader_.setMaxThreadCount(1);
    setWindowTitle(tr("Tessellino pictures"));
    setAcceptDrops(true);

    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSortingEnabled(true);
    view_->sortByColumn(PictureTableModel::FileName, Qt::AscendingOrder);
    view_->setWordWrap(true);
    view_->setIconSize(QSize(PictureTableModel::kThumbnailSide, PictureTableModel::kThumbnailSide));
    view_->verticalHeader()->setDefaultSectionSize(PictureTableModel::kThumbnailSide + 8);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setStretchLastSection(true);
    // Widths for the usual content, never narrower than the heading in the language
    // shown (measured from the heading alone: a thousand rows are not measured).
    const std::pair<int, int> widths[] = {
        {PictureTableModel::Thumbnail, PictureTableModel::kThumbnailSide + 16},
        {PictureTableModel::FileName, 190},
        {PictureTableModel::Tile, 120},
        {PictureTableModel::Word, 110},
        {PictureTableModel::Hint, 60},
        {PictureTableModel::Size, 90}};
    for (const auto& [column, width] : widths)
        view_->setColumnWidth(column, std::max(width, view_->horizontalHeader()->sectionSizeHint(column)));

    banner_->setWordWrap(true);
    auto* bannerRow = new QHBoxLayout;
    bannerRow->addWidget(banner_, 1);
    bannerRow->addWidget(copyButton_);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(bannerRow);
    layout->addWidget(view_);
    setCentralWidget(central);

    progress_->setMaximumWidth(200);
    statusBar()->addWidget(summary_, 1);
    statusBar()->addPermanentWidget(progress_);

    createActions();
    connect(model_, &PictureTableModel::summaryChanged, this, &ManagerWindow::showSummary);
    connect(model_, &PictureTableModel::progress, this, [this](int checked, int total) {
        progress_->setRange(0, total);
        progress_->setValue(checked);
        progress_->setVisible(checked < total);
        updateActions();
    });
    connect(model_, &QAbstractItemModel::modelReset, this, &ManagerWindow::updateActions);
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ManagerWindow::updateActions);
    connect(view_, &QAbstractItemView::doubleClicked, this, &ManagerWindow::renameSelected);
    connect(copyButton_, &QPushButton::clicked, this, &ManagerWindow::makePersonalCopy);

    manage(chooseManagedFolder(folders_.programFolder, folders_.namedOnCommandLine, folders_.personalFolder,
                               folders_.canWrite));
    resize(1100, 700);
}

ManagerWindow::~ManagerWindow() = default;

void ManagerWindow::createActions()
{
    QMenu* pictures = menuBar()->addMenu(tr("&Pictures"));
    QToolBar* tools = addToolBar(tr("Pictures"));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tools->setMovable(false);
    const auto make = [&](const QString& text, const QString& icon, const QKeySequence& keys, auto slot) {
        auto* action = new QAction(QIcon::fromTheme(icon), text, this);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        pictures->addAction(action);
        tools->addAction(action);
        return action;
    };
    add_ = make(tr("&Add Pictures…"), QStringLiteral("list-add"), QKeySequence::New,
                &ManagerWindow::chooseFiles);
    paste_ = make(tr("&Paste Picture"), QStringLiteral("edit-paste"), QKeySequence::Paste,
                  &ManagerWindow::pasteFromClipboard);
    rename_ = make(tr("&Rename…"), QStringLiteral("edit-rename"), QKeySequence(Qt::Key_F2),
                   &ManagerWindow::renameSelected);
    shrink_ = make(tr("&Shrink"), QStringLiteral("zoom-out"), QKeySequence(), &ManagerWindow::shrinkSelected);
    remove_ = make(tr("Move to &Trash"), QStringLiteral("user-trash"), QKeySequence::Delete,
                   &ManagerWindow::removeSelected);
    pictures->addSeparator();
    reload_ = new QAction(QIcon::fromTheme(QStringLiteral("view-refresh")), tr("&Reload"), this);
    reload_->setShortcut(QKeySequence::Refresh);
    connect(reload_, &QAction::triggered, model_, &PictureTableModel::reload);
    pictures->addAction(reload_);
    auto* quit = new QAction(tr("&Quit"), this);
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    pictures->addAction(quit);
    shrink_->setToolTip(tr("Replace a picture larger than 1024 pixels by a smaller copy; the original goes "
                           "to the trash."));
}

void ManagerWindow::manage(const ManagedFolder& folder)
{
    managed_ = folder;
    const QString pictureFolder = tk::displayFilePath(QDir::cleanPath(game::pictureFolderOf(folder.folder)));
    if (folder.personalCopy)
        banner_->setText(
            tr("These are your own pictures, in %1. The game in the menu uses them.").arg(pictureFolder));
    else if (!folder.writable && folders_.namedOnCommandLine)
        banner_->setText(
            tr("The pictures in %1 cannot be changed: you may not write in this folder.").arg(pictureFolder));
    else if (!folder.writable)
        banner_->setText(tr("The pictures in %1 cannot be changed. Make your own copy of them to add, rename "
                            "and remove pictures; the game in the menu will then use your copy.")
                             .arg(pictureFolder));
    else
        banner_->setText(tr("Pictures of the game in %1.").arg(pictureFolder));
    copyButton_->setVisible(!folder.writable && !folder.personalCopy && !folders_.namedOnCommandLine);
    // A copy whose menu entry was not written (the program stopped in between) gets it.
    if (folder.personalCopy && !folders_.executable.isEmpty() && !tk::pathExists(userDesktopEntryPath()))
        if (const Change entry = writeUserDesktopEntry(folders_.executable, folder.folder); !entry.ok())
            statusBar()->showMessage(entry.error);
    // The first listing waits until the window is on the screen.
    if (isVisible())
        model_->setFolder(folder.folder);
    else
        model_->setFolderLater(folder.folder);
    updateActions();
}

void ManagerWindow::showSummary()
{
    summary_->setText(model_->summary());
}

int ManagerWindow::selectedRow() const
{
    const QModelIndexList rows = view_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ManagerWindow::selectFile(const QString& fileName)
{
    const int row = model_->rowOfFile(fileName);
    if (row < 0)
        return;
    const QModelIndex index = model_->index(row, 0);
    view_->selectRow(index.row());
    view_->scrollTo(index);
}

void ManagerWindow::updateActions()
{
    const bool writable = managed_.writable;
    const int row = selectedRow();
    add_->setEnabled(writable);
    paste_->setEnabled(writable);
    rename_->setEnabled(writable && row >= 0);
    remove_->setEnabled(writable && row >= 0);
    shrink_->setEnabled(writable && row >= 0 && model_->isOversized(row));
}

bool ManagerWindow::report(const Change& change, const QString& done)
{
    if (!change.ok()) {
        QMessageBox::critical(this, windowTitle(), change.error);
        // What failed may have met a folder changed by another program: show it as it is.
        model_->reload();
        return false;
    }
    statusBar()->showMessage(done, 8000);
    return true;
}

bool ManagerWindow::isTaken(const QString& fileName, const QString& except) const
{
    return fileName != except && tk::pathExists(game::pictureFolderOf(managed_.folder) + fileName);
}

void ManagerWindow::chooseFiles()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, tr("Add Pictures"), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        tr("Pictures (%1)").arg(patterns.join(QLatin1Char(' '))));
    addFiles(paths);
}

void ManagerWindow::pasteFromClipboard()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data)
        return;
    if (const QStringList paths = localFiles(*data); !paths.isEmpty())
        addFiles(paths);
    else if (data->hasImage())
        addPicture(qvariant_cast<QImage>(data->imageData()), QString());
    else
        statusBar()->showMessage(tr("The clipboard holds no picture."), 8000);
}

void ManagerWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (managed_.writable && (!localFiles(*event->mimeData()).isEmpty() || event->mimeData()->hasImage()))
        event->acceptProposedAction();
}

void ManagerWindow::dropEvent(QDropEvent* event)
{
    if (const QStringList paths = localFiles(*event->mimeData()); !paths.isEmpty())
        addFiles(paths);
    else if (event->mimeData()->hasImage())
        addPicture(qvariant_cast<QImage>(event->mimeData()->imageData()), QString());
    event->acceptProposedAction();
}

void ManagerWindow::addFiles(const QStringList& paths)
{
    for (const QString& path : paths)
        pending_.push_back({path, {}, QFileInfo(path).completeBaseName()});
    askNextWord();
}

void ManagerWindow::addPicture(const QImage& picture, const QString& suggestedWord)
{
    if (picture.isNull())
        return;
    pending_.push_back({{}, pictureForGame(picture), suggestedWord});
    askNextWord();
}

void ManagerWindow::askNextWord()
{
    if (dialog_ || reading_ || pending_.empty() || !managed_.writable)
        return;
    PendingPicture next = std::move(pending_.front());
    pending_.pop_front();
    if (next.path.isEmpty()) {
        askWord(next.picture, next.word);
        return;
    }
    struct Read {
        QImage picture;
        QString error;
    };
    reading_ = true;
    auto* watcher = new QFutureWatcher<Read>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, word = next.word] {
        reading_ = false;
        const Read read = watcher->result();
        watcher->deleteLater();
        if (!read.picture.isNull()) {
            askWord(read.picture, word);
            return;
        }
        auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), read.error, QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        connect(box, &QDialog::finished, this, &ManagerWindow::askNextWord, Qt::QueuedConnection);
        box->open();
    });
    // Only what will be saved is kept: the picture at the size the game gets.
    watcher->setFuture(QtConcurrent::run(&reader_, [path = next.path] {
        Read read;
        const QImage picture = readPictureUpright(path, &read.error, kLargestQuickPicture);
        if (!picture.isNull())
            read.picture = pictureForGame(picture);
        return read;
    }));
}

void ManagerWindow::askWord(const QImage& picture, const QString& word)
{
    dialog_ = new WordDialog(
        tr("Add a Picture"), picture, word, [this](const QString& name) { return isTaken(name, QString()); },
        this);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog_, &QDialog::accepted, this, [this, picture] {
        const WordName name = dialog_->wordName();
        // The first picture of a new content folder makes its picture folder.
        QDir().mkdir(game::pictureFolderOf(managed_.folder));
        if (report(manager::addPicture(picture, game::pictureFolderOf(managed_.folder), name.fileName),
                   tr("Added %1.").arg(name.fileName))) {
            model_->reload();
            selectFile(name.fileName);
        }
    });
    connect(dialog_, &QDialog::finished, this,
            [this] { QMetaObject::invokeMethod(this, &ManagerWindow::askNextWord, Qt::QueuedConnection); });
    dialog_->open();
}

void ManagerWindow::renameSelected()
{
    const int row = selectedRow();
    if (row < 0 || !managed_.writable || dialog_)
        return;
    const QString path = model_->pathOf(row);
    const QString current = model_->entry(row).file.fileName;
    QString ignored;
    dialog_ = new WordDialog(
        tr("Rename a Picture"), readPictureUpright(path, &ignored),
        typedWordOf(model_->entry(row).file.pictureName),
        [this, current](const QString& name) { return isTaken(name, current); }, this);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    const QString recording = speech::recordedWordPath(managed_.folder, model_->entry(row).file.pictureName);
    connect(dialog_, &QDialog::accepted, this,
            [this, path, current, recording, examined = model_->identityOf(row)] {
                const QString fileName = dialog_->wordName().fileName;
                if (fileName == current)
                    return;
                if (report(renamePicture(path, fileName, recording, examined),
                           tr("Renamed %1 to %2.").arg(tk::displayFilePath(current), fileName))) {
                    model_->reload();
                    selectFile(fileName);
                }
            });
    dialog_->open();
}

void ManagerWindow::shrinkSelected()
{
    const int row = selectedRow();
    if (row < 0 || !managed_.writable || !model_->isOversized(row))
        return;
    const QString fileName = model_->entry(row).file.fileName;
    if (report(shrinkPicture(model_->pathOf(row), model_->identityOf(row)),
               tr("Shrunk %1; the original is in the trash.").arg(tk::displayFilePath(fileName)))) {
        model_->reload();
        selectFile(tk::displayFilePath(fileName));
    }
}

void ManagerWindow::removeSelected()
{
    const int row = selectedRow();
    if (row < 0 || !managed_.writable)
        return;
    const QString fileName = tk::displayFilePath(model_->entry(row).file.fileName);
    const QString recording = speech::recordedWordPath(managed_.folder, model_->entry(row).file.pictureName);
    if (report(removePicture(model_->pathOf(row), recording, model_->identityOf(row)),
               tr("Moved %1 to the trash.").arg(fileName)))
        model_->reload();
}

void ManagerWindow::makePersonalCopy()
{
    const QString copy = folders_.personalFolder;
    if (!report(manager::makePersonalCopy(managed_.folder, copy), QString()))
        return;
    // Without its menu entry the copy is only half made: the next start finishes it.
    if (!report(writeUserDesktopEntry(folders_.executable, copy),
                tr("Your own copy is in %1; the game in the menu now uses it.").arg(copy)))
        return;
    manage({copy, folders_.canWrite(copy), true});
}

} // namespace manager
