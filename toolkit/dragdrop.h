// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's drag and drop, done by hand on the implicit mouse grab that a press
// gives the pressed panel: no drag image, no minimum movement, no event loop of its own.

#include <QCursor>
#include <QPoint>
#include <QWidget>

namespace tk {

class Panel;

// The panel under the point that says yes to `source`, or none: the topmost visible
// control of the source's window there, where a disabled one passes to its container.
Panel* dropTargetAt(Panel& source, QPoint globalPos);

// The pointer during a drag: whether a drop is possible where it is.
Qt::CursorShape dragCursor(const Panel* target);

} // namespace tk
