// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's layout as data: every control in creation order.

#include <QColor>
#include <QRect>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class ControlKind {
    ResizerPanel,
    Shape,
    Panel,
    PictureBox,
    Memo,
    ComboBox,
    DropDown,
    CheckBox,
    Language
};

struct LayoutEntry {
    std::string name{};
    ControlKind kind{};
    std::string parent{}; // "" for the window itself
    QRect bounds{};       // at 96 pixels per inch, on a board of 738 x 465
    QColor color{};       // fill or brush; invalid: the toolkit's default
    int fontPixels = 0;   // own bold font of this character height; 0: the window font
    QColor textColor{};   // invalid: the system's window-text colour
    std::string text{};
    bool enabled = true;
    bool visible = true;
    bool leftAligned = false;
    int itemHeight = 0;
};

inline constexpr int kWindowFontPixels = 13;
inline constexpr QSize kBoardDesignSize{738, 465};

// The controls of the main window in creation order; later ones lie above earlier
// ones where they overlap.
const std::vector<LayoutEntry>& layoutTable();

} // namespace app
