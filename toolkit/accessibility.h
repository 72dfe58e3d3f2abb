// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's controls as assistive technology sees them.

namespace tk {

// Makes QAccessible describe the toolkit's controls: a panel by its own role
// (Panel::accessibleRole), a shape as a button, a picture as a graphic. Their names
// are their accessibleName. Installed once; later calls do nothing.
void installAccessibleRoles();

} // namespace tk
