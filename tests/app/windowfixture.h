// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window on the offscreen platform, with its program folder, source of
// chance and error reports under the test's control.

#include "app/tprincipale.h"
#include "game/rules.h"
#include "support/fixtures.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using app::TPrincipale;

class WindowTest : public ::testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    // Creates and shows the main window over the current program folder.
    void open(QSize clientSize = QSize(738, 465));

    TPrincipale& window() { return *window_; }
    tk::Panel& panel(int number) { return window_->panel(number); }
    // The tile that receives the word of answer row `row` (1..10) in layout `layout`.
    tk::Panel& tileOfRow(int layout, int row)
    {
        return panel(game::TileLayouts[static_cast<std::size_t>(layout)][static_cast<std::size_t>(row - 1)]);
    }
    // The next deal draws the pictures at `indices` of the list, then layout `layout`.
    void scriptDeal(std::vector<int> indices, int layout)
    {
        indices.push_back(layout);
        random.push(std::move(indices));
    }
    template <typename Kind> Kind& control(std::string_view name) { return window_->control<Kind>(name); }

    // Pointer actions routed as a real pointer's, through the window.
    QPoint at(const QWidget& widget) const;
    void click(const QWidget& widget);
    void drag(const QWidget& from, const QWidget& to);
    void hover(const QWidget& widget);

    std::vector<std::string> captions(int first, int last);

    testing_support::TemporaryProgramFolder folder;
    testing_support::ScriptedRandom random;
    tk::Application application;
    testing_support::ErrorReports reports{application};

private:
    std::unique_ptr<TPrincipale> window_;
};
