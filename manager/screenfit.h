// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

namespace manager {

// Sizes the window `window` to `preferred` where the screen has room, else to the
// screen's available geometry less the window manager's frame and title (not known
// before the first show): a netbook's 1024×600 screen shows every button of it.
// `parent` names the screen when the window is not shown yet.
void fitToScreen(QWidget& window, const QWidget* parent, QSize preferred);

} // namespace manager
