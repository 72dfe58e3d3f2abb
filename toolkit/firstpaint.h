// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace tk {

// Calls `action` once, as soon as the shown top-level `window` has been painted on the
// screen for the first time: for work that must not delay the first sight of it.
void afterFirstPaint(QWidget& window, std::function<void()> action);

} // namespace tk
