// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "component.h"

#include <QWidget>

namespace tk {

// A visual component: a widget with a name, an owner and, for the kinds that draw
// text, a font size in whole points that the scaling board adjusts.
class Control : public Component {
public:
    Control(QWidget& self, Component* owner, std::string name, bool hasTextFont);

    QWidget& widget() const { return widget_; }
    bool hasTextFont() const { return hasTextFont_; }

    int fontPoints() const { return fontPoints_; }
    // Sizes are meant at 96 pixels per inch: the font gets the pixel height that
    // many points have there, so text keeps its proportion to the control.
    void setFontPoints(int points);

    static int pointsFromPixels(int pixels);
    static int pixelsFromPoints(int points);

private:
    QWidget& widget_;
    bool hasTextFont_;
    int fontPoints_ = 0;
};

} // namespace tk
