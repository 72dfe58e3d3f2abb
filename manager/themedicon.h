// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

namespace manager {

// An icon of the desktop's theme, or the program's own (manager/icons) where the
// theme has none, so that every desktop shows one.
inline QIcon themedIcon(const QString& name)
{
    return QIcon::fromTheme(name, QIcon(QStringLiteral(":/icons/%1.svg").arg(name)));
}

} // namespace manager
