// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"

#include <QWidget>
#include <functional>

namespace tk {

// A rectangle filled with its brush colour and outlined by a one-pixel black pen.
class Shape : public QWidget, public Control {
    Q_OBJECT
public:
    Shape(QWidget* parent, Component* owner, std::string name);

    void setBrushColor(const QColor& color);

    // Any mouse button released over the shape; with the focus, Space or Return too.
    std::function<void()> onMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QColor brush_ = Qt::white;
};

} // namespace tk
