// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel.h"

#include "accessibility.h"
#include "application.h"
#include "dragdrop.h"
#include "text.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

namespace tk {

Panel::Panel(QWidget* parent, Component* owner, std::string name)
    : QWidget(parent), Control(*this, owner, std::move(name), true), color_(Qt::lightGray)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    installAccessibleRoles();
}

Panel::~Panel()
{
    endDrag();
}

void Panel::setCaption(std::string caption)
{
    if (caption == caption_)
        return;
    caption_ = std::move(caption);
    update();
    emit captionChanged();
}

QString Panel::captionText() const
{
    return fromWindows1252(caption_);
}

void Panel::setCaptionText(const QString& caption)
{
    setCaption(toWindows1252(caption));
}

void Panel::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void Panel::setTextAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, color_);
    // Raised bevel: light top and left edge, dark bottom and right edge.
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
    if (caption_.empty())
        return;
    // A disabled panel (a solved row) keeps its normal look: the text is not greyed.
    painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    painter.setFont(font());
    const QRect textArea = area.adjusted(1, 1, -1, -1);
    painter.drawText(textArea, static_cast<int>(alignment_ | Qt::AlignVCenter | Qt::TextSingleLine),
                     captionText());
}

void Panel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    if (dragAutomatic_ && isEnabled()) {
        dragging_ = true;
        QGuiApplication::setOverrideCursor(
            dragCursor(dropTargetAt(*this, event->globalPosition().toPoint())));
    }
    runHandler(onMouseDown);
}

void Panel::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_) {
        QGuiApplication::changeOverrideCursor(
            dragCursor(dropTargetAt(*this, event->globalPosition().toPoint())));
        return;
    }
    runHandler(onMouseMove);
}

void Panel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressed = std::exchange(pressed_, false);
    if (dragging_) {
        endDrag();
        Panel* target = dropTargetAt(*this, event->globalPosition().toPoint());
        if (target && target->onDragDrop)
            runHandler([&] { target->onDragDrop(this); });
        return;
    }
    if (wasPressed && rect().contains(event->position().toPoint()))
        runHandler(onClick);
}

void Panel::endDrag()
{
    if (std::exchange(dragging_, false))
        QGuiApplication::restoreOverrideCursor();
}

} // namespace tk
