// SPDX-License-Identifier: GPL-3.0-or-later
#include "resizerpanel.h"

#include "combobox.h"

#include <cmath>

namespace tk {

// Scales a tree of child controls along with their container. The first layout walks the children
// and stores bounds, font size and combo item height as fractions; that layout and each later one
// multiply them by the current sizes. Because the stored fractions never change, rounding errors
// do not add up over many resizes. The children must be in place at their design bounds before the
// first layout, since ones added later are not scaled.
ResizerPanel::ResizerPanel(QWidget* parent, Component* owner, std::string name, QSize designSize)
    : QWidget(parent), Control(*this, owner, std::move(name), false), designSize_(designSize)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    // Qt holds back the resize event of a widget that is not yet visible, so no fractions are
    // taken here, before any child exists.
    resize(designSize);
}

void ResizerPanel::setColor(const QColor& color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

float ResizerPanel::fraction(int part, int whole)
{
    // A parent or control of zero extent gives 0 instead of a division by zero.
    return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

int ResizerPanel::scaled(float fraction, int size)
{
    // nearbyint rounds in the current mode, which is to nearest, halves to even.
    return static_cast<int>(std::nearbyint(fraction * static_cast<float>(size)));
}

int ResizerPanel::scaledFontPoints(float widthFraction, float heightFraction, int width, int height)
{
    const float byWidth = widthFraction * static_cast<float>(width);
    const float byHeight = heightFraction * static_cast<float>(height);
    // A 10-point font in a control of 100 x 20 has the fractions 0.1 and 0.5; at 150 x 40 they
    // give 15 and 20, so the font becomes 15 points.
    return std::max(1, static_cast<int>(std::min(byWidth, byHeight)));
}

void ResizerPanel::collect(QWidget& parent, QSize parentSize)
{
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        auto* control = dynamic_cast<Control*>(widget);
        // A child that is no widget arrives here as null too. Skipping a plain widget also skips
        // everything inside it.
        if (!control || widget->isWindow())
            continue;
        const QRect bounds = widget->geometry();
        Fractions f{widget, fraction(bounds.left(), parentSize.width()),
                    fraction(bounds.top(), parentSize.height()), fraction(bounds.width(), parentSize.width()),
                    fraction(bounds.height(), parentSize.height())};
        if (control->hasTextFont()) {
            f.fontByWidth = fraction(control->fontPoints(), bounds.width());
            f.fontByHeight = fraction(control->fontPoints(), bounds.height());
        }
        if (auto* combo = dynamic_cast<ComboBox*>(widget))
            f.itemHeight = fraction(combo->itemHeight(), bounds.height());
        fractions_.push_back(f);
        collect(*widget, bounds.size());
    }
}

void ResizerPanel::takeFractions()
{
    fractions_.clear();
    collect(*this, designSize_);
    fractionsTaken_ = true;
}

void ResizerPanel::layOut()
{
    if (!fractionsTaken_)
        takeFractions();
    // Nothing is painted until every control has its new size.
    setUpdatesEnabled(false);
    for (const Fractions& f : fractions_) {
        if (!f.widget)
            continue; // deleted since the fractions were taken
        // The parent already has its new size, because it stands earlier in the list.
        const QSize parentSize = f.widget->parentWidget()->size();
        const QRect bounds(scaled(f.left, parentSize.width()), scaled(f.top, parentSize.height()),
                           scaled(f.width, parentSize.width()), scaled(f.height, parentSize.height()));
        f.widget->setGeometry(bounds);
        auto* control = dynamic_cast<Control*>(f.widget.data());
        if (control && control->hasTextFont())
            control->setFontPoints(
                scaledFontPoints(f.fontByWidth, f.fontByHeight, bounds.width(), bounds.height()));
        // Truncated, while the bounds are rounded: 0.75 of a height of 25 gives 18, not 19.
        if (auto* combo = dynamic_cast<ComboBox*>(f.widget.data()))
            combo->setItemHeight(static_cast<int>(f.itemHeight * static_cast<float>(bounds.height())));
    }
    setUpdatesEnabled(true);
}

void ResizerPanel::resizeEvent(QResizeEvent*)
{
    layOut();
}

} // namespace tk
