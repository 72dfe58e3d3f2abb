#pragma once

#include <QComboBox>

namespace tk {

// Gives every item of a combo box's list the same height.
void setComboItemHeight(QComboBox& combo, int height);

} // namespace tk
