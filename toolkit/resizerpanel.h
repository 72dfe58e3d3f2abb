// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"

#include <QSize>
#include <QWidget>
#include <QPointer>
#include <vector>

namespace tk {

// A container that keeps every control inside it, recursively, at the same fraction
// of its parent's size, and each control's text at the same fraction of the
// control's own size, whatever size the container takes.
//
// The fractions are taken once, the first time the container lays itself out, from
// the design layout; later changes to a control's bounds or font are not adopted and
// are undone by the next layout.
class ResizerPanel : public QWidget, public Control {
    Q_OBJECT
public:
    ResizerPanel(QWidget* parent, Component* owner, std::string name, QSize designSize);

    void setColor(const QColor& color);
    // Lays the controls out for the container's current size.
    void layOut();

    // The scaling rules as pure arithmetic, in 32-bit floats.
    static float fraction(int part, int whole);
    // fraction x size, rounded to the nearest whole number, halves to the even one.
    static int scaled(float fraction, int size);
    // The font size for a control of the given client size: the smaller product,
    // truncated to whole points and never below 1.
    static int scaledFontPoints(float widthFraction, float heightFraction, int width, int height);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Fractions {
        QPointer<QWidget> widget; // null once the control is gone
        float left, top, width, height;
        float fontByWidth = 0, fontByHeight = 0; // for controls with a text font
        float itemHeight = 0;                    // for the sorted combo box
    };
    void takeFractions();
    void collect(QWidget& parent, QSize parentSize);

    QSize designSize_;
    bool fractionsTaken_ = false;
    std::vector<Fractions> fractions_; // parents before their children
};

} // namespace tk
