// SPDX-License-Identifier: GPL-3.0-or-later
#include "shape.h"

#include "accessibility.h"

#include "application.h"

#include <QPainter>

namespace tk {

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
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Shape::mouseReleaseEvent(QMouseEvent*)
{
    runHandler(onMouseUp);
}

} // namespace tk
