// SPDX-License-Identifier: GPL-3.0-or-later
// The rule of a refused step: the change is not made, and the undo stack keeps its
// index and its commands, so that the same step is offered again.
#include "pictures/refusablechange.h"

#include <QUndoStack>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A number that a change adds to; it refuses while `refuse` says so.
struct Counter {
    int value = 0;
    bool refuse = false;
};

class AddOne : public manager::RefusableChange {
public:
    explicit AddOne(Counter& counter) : RefusableChange(QStringLiteral("add one")), counter_(counter) {}

private:
    QString step(int by)
    {
        if (counter_.refuse)
            return QStringLiteral("refused");
        counter_.value += by;
        return {};
    }
    QString redoChange() override { return step(1); }
    QString undoChange() override { return step(-1); }

    Counter& counter_;
};

TEST(UndoHistory, ARefusedStepLeavesTheChangeAndTheStackAsTheyWere)
{
    Counter counter;
    QUndoStack stack;
    manager::UndoHistory history(stack);
    ASSERT_EQ(history.push(std::make_unique<AddOne>(counter)), QString());
    ASSERT_EQ(history.push(std::make_unique<AddOne>(counter)), QString());
    ASSERT_EQ(history.undo(), QString());
    ASSERT_EQ(counter.value, 1);
    ASSERT_EQ(stack.index(), 1);

    counter.refuse = true;
    const struct {
        const char* step;
        std::function<QString()> take;
    } steps[] = {
        {"a new change", [&] { return history.push(std::make_unique<AddOne>(counter)); }},
        {"undo", [&] { return history.undo(); }},
        {"redo", [&] { return history.redo(); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        EXPECT_EQ(step.take(), QStringLiteral("refused"));
        EXPECT_EQ(counter.value, 1);
        EXPECT_EQ(stack.count(), 2) << "a refused change never enters, the one to redo stays";
        EXPECT_EQ(stack.index(), 1);
    }

    // Once the step can go, it goes from where it was refused.
    counter.refuse = false;
    EXPECT_EQ(history.redo(), QString());
    EXPECT_EQ(counter.value, 2);
    EXPECT_EQ(history.undo(), QString());
    EXPECT_EQ(history.undo(), QString());
    EXPECT_EQ(counter.value, 0);
    EXPECT_EQ(stack.index(), 0);
}

} // namespace
