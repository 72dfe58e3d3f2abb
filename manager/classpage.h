// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Class page: the children of the program folder's class list, each a first name
// and a sign from the same emoji as Find a Picture. The teacher adds, renames,
// reorders and removes, each change made on the file as it is then (another
// computer's changes stay; classroom::editClassList); a removal is "Forget this child": the child leaves the
// class list and every result of theirs goes from this computer's database, the queue of unsent games and the
// school's server. Every change is written at once, atomically.

#include "pictures/refusablechange.h"

#include "classroom/classlist.h"
#include "classroom/serveraddress.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QUndoStack;

namespace manager {

class ClassPage : public QDialog {
    Q_OBJECT
public:
    // `resultsPath` empty: the user's own results database.
    ClassPage(const QString& programFolder, bool writable, QWidget* parent = nullptr,
              const QString& resultsPath = {});
    ~ClassPage() override;

    const QList<classroom::Child>& children() const { return children_; }
    QListWidget* list() const { return list_; }
    QLabel* note() const { return note_; }
    // Adding, changing and moving are undone and redone here; forgetting cannot be.
    QUndoStack* undoStack() const { return undo_; }

    // The actions of the buttons, also for tests: empty when done, else why not.
    QString addChild(const QString& name, const QString& sign);
    QString renameChild(int row, const QString& name, const QString& sign);
    QString moveChild(int row, int by);
    // The child's own practice settings (none: as the Settings say), on their line.
    QString setChildPractice(int row, const classroom::ChildPractice& practice);
    // Forgets the child everywhere the program writes; the message of what could not
    // be done. The server's part goes on a thread; a server out of reach forgets when
    // next reached, and the note says so.
    QString forgetChild(int row);
    // For tests: waits, answering events, until the server's part of the forgets is done.
    bool waitForTheServer(int milliseconds = 60000);

private:
    friend class ClassListChange;
    // Makes the edit by the redo() of its command, kept on the undo stack.
    QString change(const QString& text, const classroom::ClassEdit& redo, const classroom::ClassEdit& undo);
    void selectChild(const QString& id);
    void refill();
    // The row chosen in the list, or -1 when none is.
    int selectedRow() const;
    // Change, Move and Forget only when they can act on the chosen child; none of the
    // buttons that write while the list cannot be changed.
    void enableButtons();
    // Whether a change can be written: the folder is the manager's to change and the
    // list can be (classroom::whyClassListCannotChange, asked when the page opens and
    // after a change refused).
    bool canChange() const { return writable_ && unchangeable_.isEmpty(); }
    QString store(const classroom::ClassEdit& edit);
    void editSelected();
    void addByDialog();
    void forgetSelected();
    void forgetOnServer(const QString& name, const classroom::ServerAddress& address);
    void practiceOfSelected();

    QString folder_;
    QString resultsPath_;
    bool writable_;
    QString unchangeable_; // why the class list cannot be changed now, or empty
    QList<classroom::Child> children_;
    QListWidget* list_;
    QLabel* note_;
    QPushButton* changeButton_ = nullptr;
    QPushButton* upButton_ = nullptr;
    QPushButton* downButton_ = nullptr;
    QPushButton* forgetButton_ = nullptr;
    QPushButton* practiceButton_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* undoButton_ = nullptr;
    QPushButton* redoButton_ = nullptr;
    QUndoStack* undo_;
    UndoHistory history_; // of undo_
    int forgetsOnServer_ = 0;
};

// Asks for a first name and a sign; false when cancelled.
// The sign is searched in `searchLanguages` (languagesWithFirst), by default the
// window's language before the others.
bool askForChild(QWidget* parent, QString* name, QString* sign, const QStringList& searchLanguages = {});
// The languages a child's sign is searched in for the class of `programFolder`: the
// window's, then the folder's words' (folderLanguageOf), then the others.
QStringList signSearchLanguages(const QString& programFolder);
// Asks for a child's own practice settings; false when cancelled.
bool askForPractice(QWidget* parent, const QString& name, classroom::ChildPractice* practice);
// The child's own practice settings in a few words; empty when they have none.
QString practiceSummary(const classroom::ChildPractice& practice);

} // namespace manager
