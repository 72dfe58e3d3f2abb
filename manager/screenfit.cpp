// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenfit.h"

#include <QScreen>
#include <QWidget>

namespace manager {

void fitToScreen(QWidget& window, const QWidget* parent, QSize preferred)
{
    const QScreen* shown = parent ? parent->screen() : window.screen();
    if (!shown)
        return window.resize(preferred);
    const QSize room = shown->availableGeometry().size() - QSize(16, 48);
    window.setMaximumSize(shown->availableGeometry().size());
    window.resize(preferred.boundedTo(room));
}

} // namespace manager
