// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

namespace manager {

// An icon of the desktop's theme, or the program's own (manager/icons) where the
// theme has none, so that every desktop shows one. Looked up when it is first drawn:
// the search of the theme's folders took about a millisecond an icon before the manager's
// window could show, and most of the icons wait in menus.
QIcon themedIcon(const QString& name);

} // namespace manager
