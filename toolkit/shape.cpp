// SPDX-License-Identifier: GPL-3.0-or-later
#include "shape.h"

#include "accessibility.h"

#include "application.h"

#include <QKeyEvent>
#include <QPainter>

namespace tk {

// Paints a filled rectangle and sends mouse releases and the activating keys alike to onMouseUp
// through runHandler. It starts with no focus by Tab or click, so the key handling and focus rings
// matter only once something gives it focus.
Shape::Shape(QWidget* parent, Component* owner, std::string name)
    : QWidget(parent), Control(*this, owner, std::move(name), false)
{
    setFocusPolicy(Qt::NoFocus);
    installAccessibleRoles();
}

void Shape::setBrushColor(const QColor& color)
{
    brush_ = color;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), brush_);
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the rectangle's width and height: at 10 by 10,
    // the 9 by 9 rectangle covers pixels 0 to 9.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        // The keyboard's focus, seen on any of the stripes' colours.
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void Shape::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        runHandler(onMouseUp);
        return;
    }
    // The base class ignores other keys, so they can pass on to the parent.
    QWidget::keyPressEvent(event);
}

void Shape::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void Shape::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void Shape::mouseReleaseEvent(QMouseEvent*)
{
    runHandler(onMouseUp);
}

} // namespace tk
