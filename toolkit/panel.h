// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"

#include <QAccessible>
#include <QColor>
#include <QWidget>
#include <functional>
#include <string>

namespace tk {

// A rectangle filled with its colour, with a raised one-pixel bevel and one line of
// caption. A panel can be a drag source (picked up at once by the left button) and a
// drop target (it answers drag-over and takes drops through its handlers).
class Panel : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ captionText WRITE setCaptionText)
public:
    Panel(QWidget* parent, Component* owner, std::string name);
    ~Panel() override;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    QString captionText() const;
    void setCaptionText(const QString& caption);

    void setColor(const QColor& color);
    void setTextAlignment(Qt::Alignment alignment);
    // Pressing the left button on the enabled panel starts a drag at once.
    void setDragAutomatic(bool on) { dragAutomatic_ = on; }

    // What the panel is to assistive technology; its name is its accessibleName.
    QAccessible::Role accessibleRole() const { return accessibleRole_; }
    void setAccessibleRole(QAccessible::Role role) { accessibleRole_ = role; }

    std::function<void()> onClick;
    // The left button pressed on the panel (a finger's touch arrives as this too).
    std::function<void()> onMouseDown;
    std::function<void()> onMouseMove;
    // Asked while a drag is over the panel: may `source` be dropped here?
    std::function<bool(QObject* source)> onDragOver;
    std::function<void(QObject* source)> onDragDrop;

signals:
    void captionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void endDrag();

    std::string caption_;
    QColor color_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    bool dragAutomatic_ = false;
    bool dragging_ = false;
    bool pressed_ = false;
    QAccessible::Role accessibleRole_ = QAccessible::StaticText;
};

} // namespace tk
