// SPDX-License-Identifier: GPL-3.0-or-later
#include "dragdrop.h"

#include "application.h"
#include "panel.h"

namespace tk {

namespace {
// Finds the panel under the pointer and asks its onDragOver whether it takes the source. Nothing
// is kept between calls, so each pointer position is judged afresh.
QWidget* controlAt(const QWidget& window, QPoint globalPos)
{
    const QWidget* top = window.window();
    const QPoint local = top->mapFromGlobal(globalPos);
    if (!top->rect().contains(local))
        return nullptr;
    // childAt passes over hidden widgets but not disabled ones.
    QWidget* hit = top->childAt(local);
    while (hit && !hit->isEnabled())
        hit = hit->parentWidget();
    return hit;
}
} // namespace

Panel* dropTargetAt(Panel& source, QPoint globalPos)
{
    // Only the control that was hit counts: a panel behind an enabled control of another kind is
    // no target.
    auto* target = qobject_cast<Panel*>(controlAt(source, globalPos));
    if (!target || !target->onDragOver)
        return nullptr;
    // Stays false when onDragOver throws, since runHandler reports the exception and returns
    // normally.
    bool accepted = false;
    runHandler([&] { accepted = target->onDragOver(&source); });
    return accepted ? target : nullptr;
}

Qt::CursorShape dragCursor(const Panel* target)
{
    return target ? Qt::DragMoveCursor : Qt::ForbiddenCursor;
}

} // namespace tk
