// SPDX-License-Identifier: GPL-3.0-or-later
#include "control.h"

#include <cmath>

namespace tk {

// Converts font sizes between points and pixels at a fixed 96 pixels per inch.
Control::Control(QWidget& self, Component* owner, std::string name, bool hasTextFont)
    : Component(self, owner, std::move(name)), widget_(self), hasTextFont_(hasTextFont)
{
}

int Control::pointsFromPixels(int pixels)
{
    return static_cast<int>(std::lround(pixels * 72.0 / 96.0));
}

int Control::pixelsFromPoints(int points)
{
    // Rounds to the nearest pixel: 8 points are 10.67, so 11; back again, 11 pixels are 8.25
    // points, so 8.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

void Control::setFontPoints(int points)
{
    fontPoints_ = points;
    QFont font = widget_.font();
    // QFont refuses a pixel size of 0 or less, hence the floor of 1.
    font.setPixelSize(std::max(1, pixelsFromPoints(points)));
    widget_.setFont(font);
}

} // namespace tk
