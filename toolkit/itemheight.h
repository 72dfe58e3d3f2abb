// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

namespace tk {

// Gives every item of a combo box's list the same height: `height`, or a line of the
// list's font where that is higher.
void setComboItemHeight(QComboBox& combo, int height);

} // namespace tk
