// SPDX-License-Identifier: GPL-3.0-or-later
#include "refusablechange.h"

#include <QUndoStack>

namespace manager {

RefusableChange::RefusableChange(const QString& text, bool made) : made_(made), everMade_(made)
{
    setText(text);
}

QString RefusableChange::tryRedo()
{
    if (made_)
        return {};
    QString why = redoChange();
    made_ = why.isEmpty();
    everMade_ = everMade_ || made_;
    return why;
}

QString RefusableChange::tryUndo()
{
    if (!made_)
        return {};
    QString why = undoChange();
    made_ = !why.isEmpty();
    return why;
}

void RefusableChange::redo()
{
    refusal_ = tryRedo();
}

void RefusableChange::undo()
{
    refusal_ = tryUndo();
}

QString UndoHistory::push(std::unique_ptr<RefusableChange> change)
{
    // The change is made by its redo step before the stack takes it, rather than in the
    // push's redo() with a refused command made obsolete: QUndoStack::push drops the
    // steps that could be redone before it looks at that, and deletes the command with
    // its reason. Pushed, the command's redo() finds its change made.
    if (QString why = change->tryRedo(); !why.isEmpty())
        return why;
    stack_.push(change.release());
    return {};
}

QString UndoHistory::undo()
{
    const RefusableChange* change = nextUndo();
    if (!change)
        return {};
    const int index = stack_.index();
    stack_.undo();
    // QUndoStack::undo() moves the index whatever the command did; a refused step
    // moves it back, and the command's redo() finds its change still made.
    const QString why = change->refusal();
    if (!why.isEmpty())
        stack_.setIndex(index);
    return why;
}

QString UndoHistory::redo()
{
    const RefusableChange* change = nextRedo();
    if (!change)
        return {};
    const int index = stack_.index();
    stack_.redo();
    const QString why = change->refusal();
    if (!why.isEmpty())
        stack_.setIndex(index);
    return why;
}

const RefusableChange* UndoHistory::nextUndo() const
{
    return stack_.canUndo() ? static_cast<const RefusableChange*>(stack_.command(stack_.index() - 1))
                            : nullptr;
}

const RefusableChange* UndoHistory::nextRedo() const
{
    return stack_.canRedo() ? static_cast<const RefusableChange*>(stack_.command(stack_.index())) : nullptr;
}

} // namespace manager
